#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

// What nearly every view and mediator asks of the frame.
namespace velkars {

class GameMainModel;

GameMainModel& Model();
int64_t ServerTime();  // Milliseconds since 1970.

// The code text of that key, else the client's own text, with "{0}" and so on filled in. A missing key is a warning
// and gives "".
std::string CodeText(std::string_view key);
template <class... Arguments>
std::string CodeText(std::string_view key, const Arguments&... arguments) {
  return FormatText(CodeText(key), arguments...);
}
// The same, or the fallback without a warning: for keys made up of a code that the server sends.
std::string CodeTextOr(std::string_view key, std::string_view fallback);

void Toast(const std::string& text);
// The actions run once the popup has faded out. Wrap one that uses a view in that view's Owned().
void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onClose = nullptr);
void ShowConfirm(const std::string& title, const std::string& content, std::function<void()> onConfirm,
                 std::function<void()> onCancel = nullptr);
// The popup for a request that the server refused: code text "1" with the code, over code text "81".
void ShowRequestError(const std::string& code, std::function<void()> onClose = nullptr);

// Raises or drops the mask that swallows taps and the back key.
void IgnoreUserAction(bool ignore);

}  // namespace velkars
