/*
 * Runs the battle's settings panel and the bar with the auto, help and settings buttons. The panel
 * stops time when it opens; its toggles write preferences at once, while a new speed waits in
 * CurTimeScale until Close. The bar keeps the auto state in three places that SetAuto changes
 * together: the static AutoModeState, the stored preference and the glowing effect node.
 */
#include "battle/hud/BattleTitle.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "app/sdk/PellmarGameSdk.h"
#include "battle/core/BattleScene.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"

namespace velkars {
namespace {

constexpr char kAutoMode[] = "isBattleAutoMode";

// The bool is the index: false picks the first toggle, true the second. Setting it without notice
// keeps the setters below from running while the panel is only being filled.
void ShowChoice(const std::vector<Ref<Toggle>>& pair, bool isSecond) { pair.at(isSecond)->SetOnWithoutNotify(true); }

}  // namespace

REGISTER_COMPONENT(BattleSetting);
REGISTER_COMPONENT(BattleTitle);

void BattleSetting::Bind(Binder& bind) {
  BIND(bind, SpeedButton, AnimButton, TipButton, Mode_Button, SetSpeed, SetAnim, SetTip, SetMode, Close);
}

void BattleSetting::OpenSetting() {
  // Only the first opening saves the time scale. A second call while the panel is shown would save
  // the paused 0, and Close would then leave the battle frozen.
  if (!IsVisible()) {
    SetVisible(true);
    CurTimeScale = Time::Scale();
    Time::SetScale(0);
    backKey_.Take({this, &BattleSetting::Close});
  }
  ShowChoice(SpeedButton, Prefs::GetInt("QuickAnimMode") == 1);
  // This preference and the next are stored inverted: 0 selects the second toggle, and
  // SetAnim(true) writes 0.
  ShowChoice(AnimButton, Prefs::GetInt("CloseAnimMode") == 0);
  ShowChoice(TipButton, Prefs::GetInt("QuickStartBattle") == 0);
  ShowChoice(Mode_Button, Prefs::GetInt("ControllerMode") == 1);
}

// Off gives 1, on gives 3 in AnimMode and 1.5 otherwise. The scale is only noted here, as time
// must stay stopped while the panel is open.
void BattleSetting::SetSpeed(bool isOn) {
  if (isOn) PellmarGameSdk::ReportFirstTime(FirstClick::UseQuickSpeed, "FirstOpenSpeedTwo");
  // An agent battle keeps its own pace.
  if (!hud::Director().isAgent) CurTimeScale = !isOn ? 1 : hud::Director().AnimMode ? 3 : 1.5f;
  Prefs::SetInt("QuickAnimMode", isOn);
}

void BattleSetting::SetAnim(bool isOn) { Prefs::SetInt("CloseAnimMode", !isOn); }

void BattleSetting::SetTip(bool isOn) { Prefs::SetInt("QuickStartBattle", !isOn); }

void BattleSetting::SetMode(bool isOn) { Prefs::SetInt("ControllerMode", isOn); }

void BattleSetting::Close() {
  backKey_.GiveBack();
  SetVisible(false);
  Time::SetScale(CurTimeScale);
  hud::Controller().ChangeControllerMode();
}

void BattleTitle::Bind(Binder& bind) {
  BIND(bind, Setting, Group, AutoButton, AutoButtonEffect, ChangeAutoMode, Help, ShowSetting);
}

// Locking stores auto as off in the preference but leaves AutoModeState as it was. The director
// hears of the mode only when the button is not locked.
void BattleTitle::initialization(bool lockAuto) {
  Setting->SetVisible(false);
  Group->SetAlpha(0);
  Group->interactable = false;
  if (lockAuto) Prefs::SetInt(kAutoMode, kAutoOff);
  const bool isLocked = lockAuto || AutoModeState == kAutoLocked;
  LockAuto(isLocked);
  AutoButtonEffect->SetActive(!isLocked && AutoModeState == kAutoOn);
  if (!isLocked) hud::Director().ChangeAutoMode(AutoModeState == kAutoOn);
}

void BattleTitle::LockAuto(bool isLocked) {
  AutoButton->SetInteractable(!isLocked);
  AutoButton->Icon()->SetSprite(isLocked ? "Icons/lock" : "Icons/auto");
}

void BattleTitle::SetAuto(bool isOn) {
  AutoModeState = isOn ? kAutoOn : kAutoOff;
  Prefs::SetInt(kAutoMode, AutoModeState);
  AutoButtonEffect->SetActive(isOn);
  hud::Director().ChangeAutoMode(isOn);
}

void BattleTitle::ChangeAutoMode() {
  PellmarGameSdk::ReportFirstTime(FirstClick::UseAutoMode, "FirstAutoBattle");
  // The effect node's active state, not AutoModeState, decides which way the button switches.
  SetAuto(!AutoButtonEffect->IsActive());
}

void BattleTitle::CloseAuto() {
  // A locked battle keeps kAutoLocked, so neither the state nor the preference is overwritten.
  if (AutoModeState != kAutoLocked) SetAuto(false);
}

void BattleTitle::ActionAuto() {
  if (!hud::Director().isFakerMode) LockAuto(false);
}

void BattleTitle::ShowHide(bool isShow) {
  Group->interactable = isShow;
  // The bool serves as the target alpha, 1 or 0. Clicks are switched at once, before the
  // half-second fade ends.
  hud::Renew(fade_, this).Append(Tween::Fade(Group, isShow, 0.5f));
}

void BattleTitle::Help() { Story().ShowPPT("Help_Battle"); }

void BattleTitle::ShowSetting() { Setting->OpenSetting(); }

}  // namespace velkars
