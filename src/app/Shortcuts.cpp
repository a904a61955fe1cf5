/*
 * Gives views short calls to the model, the code texts, the popups and the input mask. Toast and
 * the popup functions go through GameManager::Instance and need it to be there. The text lookups
 * return copies, which callers may keep.
 */
#include "app/Shortcuts.h"

#include "app/GameManager.h"
#include "app/WaitEffectManager.h"
#include "app/popup/GeneralPopups.h"
#include "model/GameMainModel.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/TextTables.h"

namespace velkars {

GameMainModel& Model() { return GameMainModel::Instance(); }
int64_t ServerTime() { return Model().PlayerData()->PlayerState.ServerTime(); }

// A caller cannot tell a missing key from an empty text by the result; only the log shows the
// difference.
std::string CodeText(std::string_view key) {
  if (const std::string* text = TextTables::Instance().FindText(key)) return *text;
  Log::Warning("missing code text \"{}\"", key);
  return "";
}

std::string CodeTextOr(std::string_view key, std::string_view fallback) {
  const std::string* text = TextTables::Instance().FindText(key);
  return text ? *text : std::string(fallback);
}

void Toast(const std::string& text) { GameManager::Instance->GeneralTipPopWin->Show(text); }

void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onClose) {
  GameManager::Instance->GeneralPopwin->OpenView(title, content, std::move(onClose));
}

void ShowConfirm(const std::string& title, const std::string& content, std::function<void()> onConfirm,
                 std::function<void()> onCancel) {
  GameManager::Instance->OptionPopwin->OpenView(title, content, std::move(onConfirm), std::move(onCancel));
}

// The code is appended to the title, so a text "Error " and the code "7" give "Error 7".
void ShowRequestError(const std::string& code, std::function<void()> onClose) {
  // The mask of the action that failed would keep the player from closing the popup.
  IgnoreUserAction(false);
  ShowMessage(CodeText("1") + code, CodeText("81"), std::move(onClose));
}

// Without a WaitEffectManager the request is dropped, and the mask is not raised later when one
// appears.
void IgnoreUserAction(bool ignore) {
  if (WaitEffectManager::Instance) WaitEffectManager::Instance->IgnoreUserAction(ignore);
}

}  // namespace velkars
