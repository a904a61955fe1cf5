#pragma once

#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class ActionPips;
class CanvasGroup;
class Image;
class Piece;
class ScrollView;
class SkillEmblem;
class Text;
struct Skill;

// A skill's name, description, costs, power and tags.
class SkillInfoBox : public Component {
 protected:
  void Bind(Binder& bind) override;
  void Describe(const Skill& skill, const Piece& piece);

  Ref<CanvasGroup> Group;
  const Skill* ShowSkill = nullptr;
  // Where the tag list opens.
  int TagPlacement = 1;
  Tween ShowAnim;

 private:
  void OnFixedStep() override;
  void ShowTagWindows();

  Ref<Text> Skill_Name, Skill_Info, Text_CP, Text_Power;
  Ref<ScrollView> InfoScroll;
  Ref<SkillEmblem> Skill_Icon;
  Ref<Image> Tip_LB;
  Ref<ActionPips> AP_Point;
  // No MP cost, no AP cost, no power.
  std::vector<Ref<Node>> Null_Tip;
  Ref<Node> MoreBelow, SkillTagList;
};

// The skill chosen for the selected unit.
class PlayerList_Single_SkillInfo : public SkillInfoBox {
 public:
  // None hides the box.
  void showSkillinfo(const Skill* skill, const Piece* piece);
  void HidePlane(float useTime);

 private:
  void Bind(Binder& bind) override;

  bool ModeB = false;
};

// The detail panel's skill popup.
class MoreSkill : public SkillInfoBox {
 public:
  void ShowSkillInfo(const Skill& skill, const Piece& piece);
  void Close();
};

}  // namespace velkars
