/*
 * Runs the two popups for signing in and registering with typed credentials. Both find the
 * LoginMainController among their parents, so they must sit below it in the scene; it performs the
 * login and lets one panel open the other. Registration keeps a verdict per field in check,
 * refreshed as fields are edited, and sends the request once all four are true.
 */
#include "account/login/DeveloperPanels.h"

#include "account/login/LoginMainController.h"
#include "app/Game.h"
#include "app/sdk/StoredAccount.h"
#include "engine/core/Utf8.h"

namespace velkars {

namespace {

// Counted in UTF-16 units: six Latin letters reach it, and so do three emoji of two units each.
constexpr size_t kShortestEntry = 6;
// Indexed by Field, so the order must follow that enum.
constexpr const char* kFieldHints[] = {"register.needUsername", "register.needPassword", "register.needConfirm",
                                       "register.needCode"};

}  // namespace

REGISTER_COMPONENT(LoginPanelController);
REGISTER_COMPONENT(RegisterPanelController);

void LoginPanelController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Username, Password, OnLoginClicked, OnRegClicked, HidePanel);
}

void LoginPanelController::ShowPanel() {
  Present({this, &LoginPanelController::HidePanel});
  // A name already typed survives reopening. The test looks at the name alone, so with an empty
  // name the password is overwritten too.
  if (!Username->GetText().empty()) return;
  Username->SetText(StoredAccount::Account().value_or(""));
  Password->SetText(StoredAccount::Password().value_or(""));
}

void LoginPanelController::OnLoginClicked() {
  if (Username->GetText().empty() || Password->GetText().empty()) return;
  GetNode()->GetInParents<LoginMainController>()->LogInAs(Username->GetText(), Password->GetText());
}

void LoginPanelController::OnRegClicked() {
  Dismiss(Owned([this] { GetNode()->GetInParents<LoginMainController>()->RegPanel->ShowPanel(); }));
}

void RegisterPanelController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Username, Password, Confirm, Activation, Marks, BtnReg, OnFieldEdited, OnBtnSignClicked, OnBtnBackClicked);
}

void RegisterPanelController::ShowPanel() {
  Present({this, &RegisterPanelController::OnBtnBackClicked});
  // OnBtnSignClicked turns the button off, and without this a reopened panel could stay that way.
  BtnReg->SetInteractable(true);
}

bool RegisterPanelController::IsValid(Field field) const {
  if (field == kConfirm) return Confirm->GetText() == Password->GetText();
  if (field == kActivation) return !Activation->GetText().empty();
  return Utf8::Utf16Length((field == kUsername ? Username : Password)->GetText()) >= kShortestEntry;
}

void RegisterPanelController::OnFieldEdited(int field) {
  // at() throws on an index outside the four fields, which would come from a wrong number set in
  // the scene.
  const bool isValid = check.at(field) = IsValid(static_cast<Field>(field));
  Marks.at(field)->SetSprite(isValid ? "Login/Marks/valid" : "Login/Marks/invalid");
  Marks.at(field)->SetAlpha(1);
}

void RegisterPanelController::OnBtnSignClicked() {
  // check starts all false, so a field never edited counts as failed. The first failure picks the
  // hint: true, true, false, false gives index 2, register.needConfirm.
  if (const auto failed = std::ranges::find(check, false); failed != check.end()) {
    return ShowMessage(CodeText("register.hint"), CodeText(kFieldHints[failed - check.begin()]));
  }
  // Off until ShowRefusal or ShowPanel turns it on again, so a second click sends no second
  // request.
  BtnReg->SetInteractable(false);
  NotificationHandler::Send("Register", {Username->GetText(), Password->GetText(), Activation->GetText()});
}

void RegisterPanelController::ShowRefusal(const std::string& code) {
  // A code without a text of its own falls back to the general text with the code appended.
  ShowMessage(CodeText("register.failed"), CodeTextOr("register.refused." + code, CodeText("1") + code));
  BtnReg->SetInteractable(true);
}

void RegisterPanelController::OnBtnBackClicked() {
  Dismiss(Owned([this] { GetNode()->GetInParents<LoginMainController>()->OpenLoginPanel(); }));
}

}  // namespace velkars
