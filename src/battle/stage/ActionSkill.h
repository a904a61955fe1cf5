#pragma once

#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class ActionSkillList;
class Image;
class Piece;
class SkillEmblem;
class Text;
struct Skill;

// An entry that says which unit acts, and with which skill.
class ActionSkillItem : public Component {
 public:
  void SetItem(ActionSkillList* list, Piece* unit, const Skill* skill, bool hasNoTarget);
  // Shrinks the entry, and slides it out after a while.
  void ChangeOverWait();
  void Close();

  Ref<Piece> MyPiece;
  const Skill* UseSkill = nullptr;

 private:
  void Bind(Binder& bind) override;
  void ShowSkill(const Skill& skill);
  Tween SlideOut();

  Ref<SkillEmblem> Emblem;
  Ref<Node> NullIcon, Bar, SkillTagList, buffer;
  Ref<Image> Avatar;
  Ref<Text> SkillName;
  float waittime = 3;
  Ref<ActionSkillList> ListScript;
  Tween Anim, Anim_Scale;
};

// One side's entries: the current one, and at most two retired ones above it.
class ActionSkillList : public Component {
 public:
  void AddUseSkill(Piece* unit, const Skill* skill, bool hasNoTarget);
  void ChangeNext();
  void CloseAll();
  void ItemClose(ActionSkillItem* item);

 private:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void ChangeListPost();

  Ref<Node> ListRoot, Buffer;
  std::vector<Ref<ActionSkillItem>> MyItemList;
  Ref<ActionSkillItem> CurItem;
  Tween Anim;
};

// The lists of used skills at both edges of the screen.
class ActionSkill : public Component {
 public:
  static constexpr float AnimSpeed = 0.3f;

  // Without a skill the unit is shown as waiting.
  void SetUseSkill(Piece* unit, const Skill* skill, bool hasNoTarget);
  void SetAllNext();
  void CloseAllList();

 private:
  void Bind(Binder& bind) override;

  Ref<ActionSkillList> PlayerList, EnemyList;
};

}  // namespace velkars
