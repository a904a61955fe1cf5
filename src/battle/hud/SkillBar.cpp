/*
 * Turns the state of the unit in hand into buttons, and presses into changes of its skill, pose or
 * idle mark. ShowSkill() sets the unit, UpdateSkillStatus() judges its skills and fills the
 * buttons, and a pressed skill goes through the subclass's ChangeSkill(). Choose() keeps the
 * team's MP in step with the chosen skill. MyPieceData is null once the bar is closed, and the
 * order handlers then do nothing.
 */
#include "battle/hud/SkillBar.h"

#include <algorithm>

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// An empty key means that the skill can be chosen, which holds for Usable and Unmarked. Callers
// use that emptiness as their test, so a new blocking value needs a key here.
std::string BlockKey(SkillUse use) {
  switch (use) {
    case SkillUse::LacksAP:
      return "provak_BT_4";
    case SkillUse::LacksMP:
      return "provak_BT_3";
    case SkillUse::Silenced:
      return "hud.silenced";
    case SkillUse::Stunned:
      return "hud.stunned";
    default:
      return {};
  }
}

// Only the AP and MP shortages reach the default branch, so the key looked up there is not empty.
void Explain(SkillUse use) {
  PlayerController& controller = hud::Controller();
  switch (use) {
    case SkillUse::Usable:
      return;
    case SkillUse::Unmarked:
      return controller.ShowInfoText("provak_BT_2", false);
    case SkillUse::Silenced:
      return controller.ShowInfoText({}, true, CodeText("provak_BT_19") + CodeText("provak_BT_22"));
    case SkillUse::Stunned:
      return controller.ShowInfoText({}, true, CodeText("provak_BT_20") + CodeText("provak_BT_22"));
    default:
      return controller.ShowInfoText(BlockKey(use), true);
  }
}

}  // namespace

REGISTER_COMPONENT(ChangeButton);
REGISTER_COMPONENT(Skill_Button);

void ChangeButton::Bind(Binder& bind) { BIND(bind, PoseName, PoseIcon); }

void ChangeButton::SetButton(int charType, int pose) {
  PoseName->SetText(CodeText(hud::PoseKey(charType, pose)));
  PoseIcon->SetSprite(charType == field::kSky ? "Icons/plane" : pose == 1 ? "Icons/tank" : "Icons/shield");
}

// Only dims the button and records the state; SkillBar::ChangePose() reads the flag and explains
// the refusal.
void ChangeButton::isinteractable(bool usable) {
  interactable = usable;
  Get<CanvasGroup>()->SetAlpha(usable ? 1 : 0.5f);
}

void Skill_Button::Bind(Binder& bind) {
  BIND(bind, Face, Label, Emblem, SelectObject, DontSelectTip, LightBulb_Tip, SkillName, DontSelectText, LightBulb,
       SelectSkill, UnusableAlpha);
  BIND_OPTIONAL(bind, AP_Point);
}

void Skill_Button::SetSkillButton(const Skill& skill, SkillUse use, bool isChosen, int apCost) {
  // Kept for a later press, so the skill must outlive its time on this button.
  Item_Skill = &skill;
  InteractableType = use;
  SkillName->SetText(hud::Shortened(skill.Name, 6));
  Emblem->Show(skill);
  LightBulb->SetVisible(skill.TargetState == BattleScene::LigthBulbSkill);
  LightBulb->SetColor(hud::SkillColor(skill));
  LightBulb_Tip->SetActive(use == SkillUse::Unmarked);
  const std::string block = BlockKey(use);
  DontSelectTip->SetActive(!block.empty());
  // The mark between the two stays whole, so that the reason can be read.
  for (Node* part : {Face.Get(), Label.Get()}) part->Get<CanvasGroup>()->SetAlpha(block.empty() ? 1 : UnusableAlpha);
  if (!block.empty()) DontSelectText->SetText(CodeText(block));
  if (AP_Point) AP_Point->Show(apCost, apCost);
  SelectObject->SetActive(isChosen);
}

void Skill_Button::SelectSkill() {
  // Choosing refreshes the buttons, and may go on to another unit.
  const SkillUse use = InteractableType;
  // A blocked skill is passed on too, with noChoice set, so the subclass decides what happens to
  // the current choice.
  GetNode()->GetInParents<SkillBar>()->ChangeSkill(Item_Skill, !BlockKey(use).empty());
  Explain(use);
}

void SkillBar::Bind(Binder& bind) {
  BIND(bind, SkillButtonList, Button_ChangeStatus, Button_SetIdle, Button_Reset, ChangePose, SetIdle, ResetButton);
}

// With AP left the pose can be changed freely. Without AP, a sky unit may only leave a pose that
// differs from unit.Pose. For a ground unit with unit.Pose 2, MyPose 1 allows the change while it
// has not moved, and another MyPose only once it has. With any other unit.Pose, the change is open
// unless MyPose is 1.
bool SkillBar::CheckChangeButtonStatus(const Piece& piece) {
  const BattleCharInfo& unit = *piece.CharData;
  if (unit.ActionPoint > 0) return true;
  if (piece.IsSky()) return piece.MyPose != unit.Pose;
  const bool hasMoved = unit.Pointx_New != unit.Pointx;
  if (unit.Pose == 2) return piece.MyPose == 1 ? !hasMoved : hasMoved;
  return piece.MyPose != 1;
}

// Compares IDs in order, so the same skills in another order count as a different list.
bool SkillBar::EqualList(const std::vector<const Skill*>& first, const std::vector<const Skill*>& second) {
  return std::ranges::equal(first, second, {}, &Skill::ID, &Skill::ID);
}

// The first obstacle found is the one reported: a stunned unit that also lacks AP is Stunned, and
// Unmarked comes up only when both costs can be met.
SkillUse SkillBar::Judge(const Piece& piece, const Skill& skill) {
  if (piece.isStun) return SkillUse::Stunned;
  if (piece.isSilence) return SkillUse::Silenced;
  const Skill* chosen = piece.UseSkill;
  // Switching skills frees the old cost: with 1 AP left and a chosen skill of 2, a skill of 3
  // passes because 1 + 2 is not below 3.
  if (piece.CharData->ActionPoint + (chosen ? piece.SkillAPCost(*chosen) : 0) < piece.SkillAPCost(skill)) {
    return SkillUse::LacksAP;
  }
  const BattleScene& director = hud::Director();
  // Choose() has already taken the chosen skill's MP from the team, so it is added back for the
  // comparison.
  if (director.TeamMPCount + (chosen ? piece.SkillMPCost(*chosen) : 0) < piece.SkillMPCost(skill)) {
    return SkillUse::LacksMP;
  }
  const bool needsMark = skill.TargetState == BattleScene::LigthBulbSkill;
  return needsMark && !director.CheckLightBulb(skill.TargetCharType, true) ? SkillUse::Unmarked : SkillUse::Usable;
}

bool SkillBar::ShowSkill(Piece* piece) {
  if (!piece) return false;
  SetVisible(true);
  MyPieceData = piece;
  // The unit must be set by now, because both this call and Unfold() read it.
  UpdateSkillStatus(true);
  Unfold();
  return false;
}

void SkillBar::CloseSkill() {
  MyPieceData = nullptr;
  SetVisible(false);
}

void SkillBar::UpdateSkillStatus(bool isOpening) {
  if (!MyPieceData) return;
  Piece& piece = *MyPieceData;
  const std::vector<const Skill*> skills = piece.CharData->getSkillList(piece.MyPose);
  // A changed list, for instance after a change of pose, opens the bar anew. ShowSkill() comes
  // back here with isOpening true, which skips this test and ends the recursion.
  if (!isOpening && !EqualList(skills, MySkillList)) {
    ShowSkill(&piece);
    return;
  }
  MySkillList = skills;
  // Buttons beyond the list are hidden, and skills beyond the buttons are not shown.
  for (size_t index = 0; index < SkillButtonList.size(); ++index) {
    SkillButtonList[index]->SetVisible(index < skills.size());
    if (index >= skills.size()) continue;
    const Skill& skill = *skills[index];
    SkillButtonList[index]->SetSkillButton(skill, Judge(piece, skill), piece.UseSkill == &skill,
                                           piece.SkillAPCost(skill));
  }
  Button_ChangeStatus->SetButton(piece.CharData->CharType, piece.MyPose);
  Button_ChangeStatus->isinteractable(CheckChangeButtonStatus(piece));
  // Comes after the skill buttons' visibility is settled, since a subclass may lay out the visible
  // buttons here.
  UpdateOrderButtons();
}

// Needs a unit in hand, which callers check first. Going from a skill of 3 MP to one of 2 gives 3
// back and then takes 2, so the team ends 1 higher.
void SkillBar::Choose(const Skill* skill) {
  Piece& piece = *MyPieceData;
  if (piece.UseSkill) hud::Director().UpdateTeamMPS(piece.SkillMPCost(*piece.UseSkill), false);
  piece.UseSkill = skill;
  if (skill) hud::Director().UpdateTeamMPS(-piece.SkillMPCost(*skill), false);
  hud::Controller().UpdatePieceActionPoint(&piece, skill != nullptr);
}

bool SkillBar::CancleSkill() {
  if (!MyPieceData) return false;
  // Read before Choose() clears it. Choose() runs even without a skill, so the controller is told
  // either way.
  const bool hadSkill = MyPieceData->UseSkill != nullptr;
  Choose(nullptr);
  return hadSkill;
}

void SkillBar::ChangePose() {
  if (!MyPieceData) return;
  PlayerController& controller = hud::Controller();
  if (!Button_ChangeStatus->interactable) return controller.ShowInfoText("provak_BT_4", true);
  MyPieceData->ChangePose(Piece::kTogglePose);
  controller.UpdatePieceActionPoint(MyPieceData.Get(), false);
  controller.OpenMove(true);
}

// The idle mark and the refund come before SelectNext(), after which MyPieceData may be another
// unit.
void SkillBar::SetIdle() {
  if (!MyPieceData) return;
  MyPieceData->UseIdle = true;
  CancleSkill();
  hud::Controller().SelectNext();
}

void SkillBar::ResetButton() {
  if (MyPieceData) hud::Controller().ResetArms();
}

}  // namespace velkars
