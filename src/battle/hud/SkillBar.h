#pragma once

#include <string>
#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class ActionPips;
class Button;
class Image;
class Piece;
class SkillEmblem;
class Text;
struct Skill;

// Whether a unit may choose a skill. It may choose an Unmarked one, which then finds no target.
enum class SkillUse { Usable, LacksAP, LacksMP, Unmarked, Silenced, Stunned };

// Changes the selected unit's pose.
class ChangeButton : public Component {
 public:
  void SetButton(int charType, int pose);
  void isinteractable(bool usable);

  bool interactable = true;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> PoseName;
  Ref<Image> PoseIcon;
};

// One skill of the ring or of the fan.
class Skill_Button : public Component {
 public:
  void SetSkillButton(const Skill& skill, SkillUse use, bool isChosen, int apCost);

 private:
  void Bind(Binder& bind) override;
  void SelectSkill();

  Ref<SkillEmblem> Emblem;
  Ref<Node> Face, Label, SelectObject, DontSelectTip, LightBulb_Tip;
  Ref<Text> SkillName, DontSelectText;
  Ref<Image> LightBulb;
  // Only the fan's buttons show the cost.
  Ref<ActionPips> AP_Point;
  const Skill* Item_Skill = nullptr;
  SkillUse InteractableType = SkillUse::Usable;
  // The fan fades a skill that cannot be chosen; the ring leaves it whole under its mark.
  float UnusableAlpha = 1;
};

// The orders that the unit in hand can be given: what the ring and the fan have in common.
class SkillBar : public Component {
 public:
  static bool CheckChangeButtonStatus(const Piece& piece);
  static bool EqualList(const std::vector<const Skill*>& first, const std::vector<const Skill*>& second);
  // The costs of the skill already chosen count as available.
  static SkillUse Judge(const Piece& piece, const Skill& skill);

  void initialization() { SetVisible(false); }
  // Always false: no showing is left waiting.
  bool ShowSkill(Piece* piece);
  void CloseSkill();
  void UpdateSkillStatus(bool isOpening);
  virtual void ChangeSkill(const Skill* skill, bool noChoice) = 0;
  // Whether there was a skill to cancel.
  bool CancleSkill();
  void ChangePose();
  void SetIdle();
  void ResetButton();

 protected:
  void Bind(Binder& bind) override;
  virtual void Unfold() = 0;
  virtual void UpdateOrderButtons() = 0;
  // Gives the chosen skill's MP back, and pays for `skill` unless it is none.
  void Choose(const Skill* skill);

  std::vector<Ref<Skill_Button>> SkillButtonList;
  Ref<ChangeButton> Button_ChangeStatus;
  Ref<Button> Button_SetIdle, Button_Reset;
  Ref<Piece> MyPieceData;

 private:
  std::vector<const Skill*> MySkillList;
};

}  // namespace velkars
