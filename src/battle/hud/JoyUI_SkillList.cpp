/*
 * Handles presses on the joystick panel's skill buttons, fans those buttons out and updates the
 * reset button. A first press chooses a skill; pressing the one already in use confirms it and
 * moves the selection on.
 */
#include "battle/hud/JoyUI_SkillList.h"

#include <array>

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Battlefield.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"

namespace velkars {

REGISTER_COMPONENT(JoyUI_SkillList);

void JoyUI_SkillList::ChangeSkill(const Skill* skill, bool noChoice) {
  if (!MyPieceData || !skill) return;
  // With `noChoice`, a press on a different skill passes null to Choose in place of that skill.
  if (skill != MyPieceData->UseSkill) return Choose(noChoice ? nullptr : skill);
  hud::Director().MyBattleField_Sky->MyTouchEffect->ShowEffect();
  hud::Director().MyBattleField_Ground->MyTouchEffect->ShowEffect();
  hud::Controller().SelectNext();
}

void JoyUI_SkillList::Unfold() {
  // One place for each button, so the list may hold three at most; at() throws for a fourth.
  static constexpr std::array kPlaces{Vec2(-312.7f, 81), Vec2(-193, 154.7f), Vec2(-74.77f, 229.34f)};
  hud::Renew(ShowAnim, this);
  for (size_t index = 0; index < SkillButtonList.size(); ++index) {
    const auto& button = SkillButtonList[index];
    auto* group = button->Get<CanvasGroup>();
    group->SetAlpha(0);
    button->GetNode()->SetAnchoredPosition({0, 0});
    ShowAnim.Insert(0, Tween::AnchorPos(button, kPlaces.at(index), 0.5f)).Insert(0, Tween::Fade(group, 1, 0.5f));
  }
}

// SetAction is called on the current unit, so one must be set; its result decides whether reset
// can be pressed.
void JoyUI_SkillList::UpdateOrderButtons() { Button_Reset->SetInteractable(MyPieceData->SetAction()); }

}  // namespace velkars
