/*
 * Handles clicks on the doors of the city map, and the lock and red dot some of them carry. A
 * click passes CheckLock, then the EventId test, and only then reaches the map with its BuildType.
 * The derived door sets its look when enabled and, for two kinds, keeps a copy of its dot at the
 * screen's edge in step every frame.
 */
#include "city/map/MainCityBtn.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "city/MainCitySceneController.h"
#include "city/map/MainCityView.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "ui/RedIconCtrl.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

REGISTER_COMPONENT(MainCityBtn);

void MainCityBtn::Bind(Binder& bind) { BIND(bind, BuildType, EventId); }

void MainCityBtn::OnBtnClick() {
  // CheckLock shows its own message when it refuses, so nothing more is said here.
  if (!CheckLock()) return;
  if (!EventId.empty()) return UnlockEvent::ToastLocked(EventId);
  if (auto* city = GameMediator::Shown<MainCitySceneController>()) city->Map()->OnBtnBuildItemClick(BuildType);
}

namespace {

// A door with a locked look and a red dot, which some repeat at the screen's edge while they are out of sight.
class MainCityBtnHasRedIcon : public MainCityBtn {
  static constexpr float kPassedPosition = 0.44f;

  void Bind(Binder& bind) override {
    MainCityBtn::Bind(bind);
    // Optional, since not every door has these nodes; CheckLock treats a door without TrfLock as
    // open.
    BIND_OPTIONAL(bind, TrfLock, TrfNormal, TrfRedIcon);
  }

  bool CheckLock() override {
    // The visible lock decides, so OnEnable must have set the look before a click is judged.
    if (!TrfLock || !TrfLock->IsActive()) return true;
    const auto& stackUpEvents = BaseDataLibrary::Instance().GameConfig->CharCmdCampaigneventReq;
    if (BuildType == kStackUpDoor && !stackUpEvents.empty()) UnlockEvent::ToastLocked(stackUpEvents.front());
    if (BuildType == kDormDoor) UnlockEvent::ToastLocked(UnlockEvent::UnlockMainCity);
    // Only these two kinds are held back by a visible lock; other kinds let the click through.
    return BuildType != kStackUpDoor && BuildType != kDormDoor;
  }

  void OnEnable() override {
    if (BuildType == kStackUpDoor) {
      const bool isOpen = RedIconCtrl::GetStackUpSceneLock();
      ShowOpen(isOpen);
      // A locked door shows no dot, even if there is something new behind it.
      TrfRedIcon->SetActive(isOpen && RedIconCtrl::CheckStackUpRedIcon());
    }
    if (BuildType == kOrderDoor) TrfRedIcon->SetActive(RedIconCtrl::CheckOrderRedIcon());
    if (BuildType == kFavorDoor) TrfRedIcon->SetActive(RedIconCtrl::CheckFavoritesRedIcon());
    if (BuildType == kDormDoor) ShowOpen(UnlockEvent::IsCleared(UnlockEvent::UnlockMainCity));
  }

  void ShowOpen(bool isOpen) {
    TrfNormal->SetActive(isOpen);
    TrfLock->SetActive(!isOpen);
  }

  void OnLateFrame() override {
    if ((BuildType != kStackUpDoor && BuildType != kOrderDoor) || !TrfRedIcon->IsActive()) return;
    auto* city = GameMediator::Shown<MainCitySceneController>();
    if (!city) return;
    Node* right = (BuildType == kStackUpDoor ? city->RectRightBuild4RedIcon : city->RectRightBuild5RedIcon).Get();
    Node* left = (BuildType == kStackUpDoor ? city->RectLeftBuild4RedIcon : city->RectLeftBuild5RedIcon).Get();
    // Just the height is taken from the door, while the horizontal inset is fixed on each side. If
    // the point cannot be projected, the icons keep their last place.
    if (const auto point = ProjectInto(*right->Parent(), TrfRedIcon->Position())) {
      right->SetAnchoredPosition({-29, point->y});
      left->SetAnchoredPosition({21, point->y});
    }
    const bool isAway = !IsInView(TrfRedIcon->Position());
    // Tells on which side the unseen door lies. With CurPost at 0.6 the map has moved past it and
    // the left icon lights; at 0.12 it is still ahead and the right one does.
    const bool isPassed = city->Map()->CurPost > kPassedPosition;
    left->SetActive(isAway && isPassed);
    right->SetActive(isAway && !isPassed);
  }

  Ref<Node> TrfLock, TrfNormal, TrfRedIcon;
};
REGISTER_COMPONENT(MainCityBtnHasRedIcon);

}  // namespace
}  // namespace velkars
