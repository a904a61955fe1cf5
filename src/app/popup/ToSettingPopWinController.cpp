/*
 * Asks a question before the game proper, with its own fade in place of the PopupWindow life
 * cycle. OpenView fills in the texts and stores the two actions. A tap on either button goes
 * through Close, which fades out, hides the node and then runs the chosen action.
 */
#include "app/popup/ToSettingPopWinController.h"

#include "app/GameManager.h"
#include "app/KeltoHelper.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(ToSettingPopWinController);

ToSettingPopWinController* ToSettingPopWinController::Shared() {
  return GameManager::SharedPopup<ToSettingPopWinController>("ToSettingPopWin");
}

void ToSettingPopWinController::Bind(Binder& bind) {
  BIND(bind, TrfConfirm, TrfCancel, Title, Content, OnConfirmClick, OnCancelClick);
}

void ToSettingPopWinController::OpenView(const std::string& title, const std::string& content,
                                         std::function<void()> onconfirm, std::function<void()> oncancel) {
  SetVisible(true);
  Title->SetText(KeltoHelper::ReplaceSpace(title));
  Content->SetText(KeltoHelper::ReplaceSpace(content));
  OnConfirm = std::move(onconfirm);
  OnCancel = std::move(oncancel);
  TrfConfirm->SetActive(OnConfirm != nullptr);
  TrfCancel->SetActive(OnCancel != nullptr);
  Fade(1, nullptr);
}

void ToSettingPopWinController::Close(std::function<void()> afterwards) {
  // The action is held by copy, so a later OpenView that replaces OnConfirm or OnCancel does not
  // change it.
  Fade(0, [this, afterwards] {
    // Hidden before the action runs, so an action that opens the popup again is not undone.
    SetVisible(false);
    if (afterwards) afterwards();
  });
}

void ToSettingPopWinController::Fade(float opacity, std::function<void()> afterwards) {
  auto* group = Get<CanvasGroup>();
  Tween::KillAll(group);
  Tween::Fade(group, opacity, 0.3f).Unscaled().OnComplete(this, std::move(afterwards));
}

}  // namespace velkars
