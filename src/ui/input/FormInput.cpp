#include "app/Shortcuts.h"
#include "app/net/SornForm.h"
#include "engine/ui/Ui.h"

namespace velkars {

namespace {

// Keeps out of its input field what a request's form cannot carry.
class FormInput : public Component {
  void OnWake() override {
    GetNode()->Require<InputField>()->filter = [](char32_t character) {
      if (character > 0x7f || SornForm::CanCarry(std::string(1, static_cast<char>(character)))) return true;
      Toast(CodeText("form.refusedCharacter"));
      return false;
    };
  }
};

}  // namespace

REGISTER_COMPONENT(FormInput);

}  // namespace velkars
