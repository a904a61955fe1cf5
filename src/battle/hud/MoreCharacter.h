#pragma once

#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class ActionPips;
class BuffIconRow;
class Button;
class CanvasGroup;
class HpGauge;
class Image;
class MoreSkill;
class Piece;
class ScrollView;
class SkillEmblem;
class TargetWeightBadge;
class Text;
class Toggle;
struct BuffEntry;
struct Skill;

// One row of the buff popup.
class MoreInfo_Buff : public Component {
 public:
  void CreateBuffInfo(const BuffEntry& entry);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> Icon;
  Ref<Text> Buff_Info, Buff_Time;
};

// The popup that lists a unit's buffs and their remaining rounds.
class MoreCharacter_Buff : public Component {
 public:
  void Fill(const std::vector<BuffEntry>& entries);
  void ShowSkillInfo();
  void Close();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> BuffList, Tip;
  Tween ShowAnim;
};

// One skill of the detail panel's list.
class MoreCharacter_Skill : public Component {
 public:
  // `charType` is -1 for an enemy.
  void CreateSkillButton(int charType, bool isAction, const Skill& skill, bool hasNext);
  void CloseSelect();

  const Skill* MySkillData = nullptr;

 private:
  void Bind(Binder& bind) override;
  void OnClick();

  Ref<SkillEmblem> Emblem;
  Ref<Node> SelectEffect, Line;
  Ref<Text> SkillName, Text_Level, Kind;
  Tween SelectAnim;
};

// A unit's values, buffs and skills, with a preview of a skill's reach on the field.
class MoreCharacter : public Component {
 public:
  void ShowSkillInfo(Piece* piece);
  void SelectSkillList(bool isZhuDong, float animStartTime);
  void SelectSkill(MoreCharacter_Skill* button);
  void ShowBuffInfo();
  // One step back: a popup, or else the panel.
  void Close();
  void CloseAll();
  bool isShowMore() const { return static_cast<bool>(SetData); }

 private:
  enum class View { Base, Buffs, Skill };

  void Bind(Binder& bind) override;
  void ShowBaseInfo(const Piece& piece);
  void ShowValues(const Piece& piece);
  void ShowStartEffect();
  void OnListTab(int index) { SelectSkillList(index == 0, 0); }
  void CloseSkill();
  void CloseBuff();
  void ClosePanel();
  void ShowSkillAre(const Skill* skill);
  void FrameReach(const Skill& skill);
  void ResetCamera();

  Ref<CanvasGroup> CG_Status, CG_BaseInfo, CG_SkillList;
  Ref<MoreCharacter_Buff> ShowBuffData;
  Ref<MoreSkill> ShowSkillData;
  Ref<Text> CharacterText_Name, BaseText_HP, BaseText_HD, BaseText_DD, BaseText_DK, BaseText_MZ, BaseText_GT,
      BaseText_ZJ, BaseText_JD, BaseText_XY, BaseText_FY, Text_Stack, Text_Stack_Max, Job_Text;
  Ref<HpGauge> Bar_HP;
  Ref<Image> Type_Image, Type_Weight, Job_Image;
  Ref<ActionPips> AP_Cur;
  Ref<Button> BuffButton;
  Ref<BuffIconRow> BuffList_Root;
  Ref<TargetWeightBadge> Weight;
  Ref<Node> Tip, SkillButtonList;
  Ref<ScrollView> SkillScroll;
  std::vector<Ref<Toggle>> SelectSkillButton;

  Ref<Piece> SetData;
  View Status = View::Base;
  bool SelectZhuDong = true;
  Ref<MoreCharacter_Skill> CurSelectSkill;
  Tween ShowAnim, SelectListAnim;
};

}  // namespace velkars
