/*
 * Lays the buttons out on an arc round the unit in hand. AnimateTo() sets a target radius and step
 * angle, OnFixedStep() brings current_ there in 0.2 seconds, and Place() turns current_ into
 * positions. UpdateRootPost() moves the whole ring to the unit.
 */
#include "battle/hud/Skill_List.h"

#include <cmath>

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/HudWidgets.h"
#include "engine/ui/Input.h"

namespace velkars {
namespace {

constexpr float kSkillListSeconds = 0.2f;
constexpr float kLeftRoom = 240, kTopRoom = 296;

}  // namespace

REGISTER_COMPONENT(Skill_List);

void Skill_List::ChangeSkill(const Skill* skill, bool noChoice) {
  // Pressing the chosen skill again, or a blocked one, leaves the unit with no skill.
  if (MyPieceData) Choose(noChoice || skill == MyPieceData->UseSkill ? nullptr : skill);
}

void Skill_List::Unfold() {
  const float depth = MyPieceData->GetNode()->LocalPosition().z;
  // Only the starting scale, 0.95 at depth 0 and 0.9 at depth 2; SetListAnimData() then tweens it
  // to 0.8 or 1.
  GetNode()->SetLocalScale(((depth + 2) * -0.25f + 1) * 0.1f + 0.9f);
  current_ = {};
  Place(0);
  UpdateRootPost();
  SetListAnimData(hud::Director().SceneMode() == BattleScene::kSideLeft, kRadiusOnly, true);
}

void Skill_List::UpdateOrderButtons() {
  Button_SetIdle->SetVisible(!MyPieceData->UseIdle);
  Button_Reset->SetVisible(MyPieceData->SetAction());
  // During an animation OnFixedStep() does the placing; doing it here at full alpha would break
  // the fade.
  if (!isAnimating_) Place(1);
}

void Skill_List::Bind(Binder& bind) {
  SkillBar::Bind(bind);
  BIND(bind, DebugRadius, DebugStep);
}

void Skill_List::SetListAnimData(bool isAll, int changeMode, bool fade) {
  if (!IsVisible()) return;
  AnimateTo(isAll ? Shape{160, 42} : Shape{180, 38}, changeMode, fade);
  hud::Renew(scale_, this).Append(Tween::Scale(this, isAll ? 0.8f : 1.0f, kSkillListSeconds));
}

void Skill_List::AnimateTo(Shape target, int changeMode, bool fade) {
  elapsed_ = 0;
  changeMode_ = changeMode;
  fades_ = fade;
  isAnimating_ = true;
  // Starts from the present shape, so a target set in mid-animation causes no jump in what is
  // interpolated.
  old_ = current_;
  target_ = target;
}

void Skill_List::OnFrame() {
  if (Input::KeyDown(Key::X)) AnimateTo({DebugRadius, DebugStep}, kRadiusAndStep, false);
}

void Skill_List::OnFixedStep() {
  if (!isAnimating_) return;
  elapsed_ += Time::Delta();
  // The step that passes the time limit still runs to the end with progress held at 1, so the ring
  // lands exactly on its target.
  isAnimating_ = elapsed_ <= kSkillListSeconds;
  const float progress = std::min(elapsed_ / kSkillListSeconds, 1.0f);
  current_.radius = std::lerp(old_.radius, target_.radius, changeMode_ == kStepOnly ? 1 : progress);
  current_.step = std::lerp(old_.step, target_.step, changeMode_ == kRadiusOnly ? 1 : progress);
  Place(fades_ ? progress : 1);
}

// Angle 0 is straight up and grows to the left. With step 38, a pose button, two skills and both
// orders stand at -20, 13, 51, 84 and 109 degrees. Hidden elements take no index, so they leave no
// gap.
void Skill_List::Place(float alpha) {
  Get<CanvasGroup>()->SetAlpha(alpha);
  int index = 0;
  int orders = 0;
  const auto place = [&](Node& element, bool isOrder) {
    if (!element.IsActive()) return;
    orders += isOrder;
    float degrees = current_.step * index - 20;
    if (index != orders) degrees -= 5;
    degrees -= orders == 1 ? 5 : orders == 2 ? 18 : 0;
    const float angle = glm::radians(degrees);
    element.SetAnchoredPosition(Vec2(-std::sin(angle), std::cos(angle)) * current_.radius);
    ++index;
  };
  place(*Button_ChangeStatus->GetNode(), false);
  for (const auto& button : SkillButtonList) place(*button->GetNode(), false);
  place(*Button_SetIdle->GetNode(), true);
  place(*Button_Reset->GetNode(), true);
}

void Skill_List::UpdateRootPost() {
  if (!MyPieceData) return;
  Node& ring = *GetNode();
  BattlePieceRoot::Follow(ring, *MyPieceData);
  // Round a unit near an edge the buttons would leave the screen, or lie under the time line.
  const Rect screen = ring.Parent()->LocalRect();
  const Vec3 at = ring.LocalPosition();
  // Must follow Follow(), whose position it limits: with a left edge of -960, a unit at x -900
  // gets its ring at -720.
  ring.SetLocalPosition({std::max(at.x, screen.x + kLeftRoom), std::min(at.y, screen.y + screen.height - kTopRoom), 0});
}

}  // namespace velkars
