/*
 * Runs three separate pieces of the battle display: the question before a round, a skill banner
 * and a two-way knob. ShowTip takes the back key and OnDisable returns it; StartBattle closes the
 * window before it switches the controller, the camera and the battle status. The banner and the
 * knob each keep one tween.
 */
#include "battle/hud/OrderPopups.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

constexpr char kQuickStart[] = "QuickStartBattle";

}  // namespace

REGISTER_COMPONENT(StartWindows);
REGISTER_COMPONENT(ShowSkill);
REGISTER_COMPONENT(Slider_Button);

void StartWindows::Bind(Binder& bind) { BIND(bind, NeverShow, NeverButton, StartBattle, Close); }

void StartWindows::ShowTip() {
  SetVisible(true);
  backKey_.Take({this, &StartWindows::Close});
  NeverShow->SetOnWithoutNotify(Prefs::GetInt(kQuickStart) != 0);
}

void StartWindows::NeverButton() {
  // A stored 0 becomes 1 and any other value becomes 0, and the tick then follows the stored
  // setting.
  const bool skips = Prefs::GetInt(kQuickStart) == 0;
  Prefs::SetInt(kQuickStart, skips);
  NeverShow->SetOnWithoutNotify(skips);
}

void StartWindows::StartBattle() {
  Close();
  hud::Controller().SetMode(false);
  hud::Director().ChangeSceneMode(BattleScene::kOverview, 0.5f);
  hud::Director().ChangeMainStatus(BattleScene::BattleStatus::Send);
}

void ShowSkill::Bind(Binder& bind) { BIND(bind, ArmsImage, SkillName, ShowSkillInfo); }

void ShowSkill::ShowSkillInfo(const std::string& armsId, const std::string& skillName) {
  constexpr float kRestX = -164.55f, kSlide = 50, kHoldSeconds = 1;
  if (armsId.starts_with("EMY")) {
    ResMgr::ShowEnemyPicture(ArmsImage.Get(), armsId, EnemyResourceType::Battle);
  } else {
    ResMgr::ShowArmPicture(ArmsImage.Get(), armsId, ArmResourceType::Battle);
  }
  SkillName->SetText(skillName);
  // The banner starts flat, opens for 0.5 seconds, holds for 1 and shuts for 0.5. Meanwhile the
  // picture drifts left from -114.55 through -164.55 to -214.55.
  GetNode()->SetLocalScale({1, 0, 1});
  hud::PlaceX(ArmsImage, kRestX + kSlide);
  SetVisible(true);
  hud::Renew(show_, this)
      .Append(Tween::ScaleY(this, 1, 0.5f))
      .Join(Tween::AnchorPosX(ArmsImage, kRestX, 0.5f))
      .AppendInterval(kHoldSeconds)
      .Append(Tween::ScaleY(this, 0, 0.5f))
      .Join(Tween::AnchorPosX(ArmsImage, kRestX - kSlide, 0.5f))
      .OnComplete(this, [this] { SetVisible(false); });
}

void Slider_Button::Bind(Binder& bind) { BIND(bind, Knob, SetStatus); }

void Slider_Button::SetStatus(bool isFirst, bool isAnim) {
  hud::Renew(slide_, this).Append(Tween::AnchorPos(Knob, {isFirst ? -28 : 28, 0.5f}, 0.5f));
  // Without animation the same tween jumps to its end, so both ways share one target.
  if (!isAnim) slide_.Complete();
}

}  // namespace velkars
