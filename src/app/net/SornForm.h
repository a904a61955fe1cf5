#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkars {

// The arguments of one request: key=value pairs joined by "&", unescaped, in the order they were added.
class SornForm {
 public:
  static SornForm NewSornForm() { return {}; }
  // Whether a text can travel as a value. Inputs check this before they send.
  static bool CanCarry(std::string_view value) { return value.find('&') == std::string_view::npos; }

  SornForm& AddField(std::string_view key, std::string_view value);
  template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
  SornForm& AddField(std::string_view key, Number value) {
    return AddField(key, std::to_string(value));
  }

  // False once a value would have added pairs of its own; such a form is never sent.
  bool IsSendable() const { return sendable_; }

  void EncodeForm() { formstrEncoded = formstr; }
  // The HTTP form: the one field "data". Throws when the cipher fails.
  std::vector<std::pair<std::string, std::string>> GetEncodeForm() const;

  std::string formstr;
  std::string formstrEncoded;

 private:
  bool sendable_ = true;
};

}  // namespace velkars
