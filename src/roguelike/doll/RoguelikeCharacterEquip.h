#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ScrollRectArrow;
class ScrollView;
class Text;
struct Job;
struct RoguelikeDollInfo;
struct RoguelikeEquipment;
struct RogueLikeMyEquipment;
struct Sprite;

class Roguelike_CharacterInfo;
class Roguelike_CharacterInfo_EquipList;
class Roguelike_CharacterInfo_SelectEquip;
class Roguelike_CharacterInfo_EquipDollSet;

// Loads a skill's two icon layers from "L_" and the parts of its icon; a single-part icon leaves both as they were.
void ShowSkillLayers(const std::string& icon, Image& lower, Image& upper);

// One label of the strip: the job, or an equipment slot.
class Roguelike_CharacterInfo_EquipLabel : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetLabel(bool usable);
  void SetLabel(const Job& job);
  void SetLabel(const RoguelikeEquipment& equipment);
  void ClickEquipButton();

  int Index = 0;
  Ref<Roguelike_CharacterInfo_EquipList> MyEquipList;
  Ref<Node> UnLockObject;
  Ref<Image> Icon;
  Ref<Image> AddTip;
  std::vector<Ref<Image>> SkillImage;
  std::vector<Ref<Text>> Skill_Dec;

 private:
  void ShowLines(const std::vector<std::string>& lines, size_t from = 0);

  Tween Anim_Add;
};

// A card of the choice list: a job or a piece, with its block of attribute and skill rows.
class Roguelike_CharacterInfo_EquipItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetEquipItem(const Job& job, bool isSet);
  void SetEquipItem(std::shared_ptr<RogueLikeMyEquipment> equipment, bool isSet);
  void ChangeShowInfo(bool show, bool animated);
  void ShowInfo();
  void CloseInfo();
  void ClickSelect();

  Ref<Image> EquipIcon, UseTip, Select, ZeroMask;
  Ref<Text> CurCount;
  std::vector<Color> UseColor;
  Ref<Image> Name_BG;
  Ref<Text> Name_Text;
  Ref<CanvasGroup> ListRoot;
  std::vector<Ref<Image>> Label_Text, Label_Skill;
  std::vector<Ref<Node>> ButtonShowInfo;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<Roguelike_CharacterInfo_SelectEquip> MySelectEquip;
  const Job* CurJob = nullptr;
  std::shared_ptr<RogueLikeMyEquipment> CurEquipment;
  bool ClickClose = false;

 private:
  void Begin(bool isSet);
  void FillRows(const std::vector<std::string>& lines, bool isSet);
  void LayOutRows();

  Tween Anim_ShowInfo, WaitSet;
};

// The choice list beside a tapped label: the jobs the doll may take or the pieces it may wear.
class Roguelike_CharacterInfo_SelectEquip : public Roguelike_Panel {
 public:
  Roguelike_CharacterInfo_SelectEquip() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init(Roguelike_CharacterInfo& detail);
  void ShowSelectList(std::shared_ptr<RoguelikeDollInfo> doll, int index, Vec3 position);
  void UpdateEquipmentList();
  void SelectItem(Roguelike_CharacterInfo_EquipItem& card);
  void SelectItem(const RogueLikeMyEquipment& entry, const std::string& source);
  void RemoveEquip();
  void ChangeAllInfoStatus(bool show);
  void SetCurPanel() override;
  void CloseView();
  bool IsOpen() const;

  Ref<Node> ListRoot;
  Ref<ScrollRectArrow> MyArrowGroup;
  Ref<ScrollView> ListScroll;
  Ref<Button> DelectButton;
  Ref<Node> NullList;
  std::vector<Ref<Roguelike_CharacterInfo_EquipItem>> MyItemList;
  std::shared_ptr<RoguelikeDollInfo> SelectDoll;
  int SelectIndex = 0;
  OrderedMap<std::string, std::shared_ptr<RogueLikeMyEquipment>> AllEquipmentList;
  Ref<Roguelike_CharacterInfo_EquipDollSet> MyEquipDollSet;

 private:
  Roguelike_CharacterInfo_EquipItem& Card(size_t index);

  Ref<Roguelike_CharacterInfo> detail_;
};

// One doll card of the take-from-doll dialog.
class Roguelike_CharacterInfo_EquipDollSet_Card : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_CharacterInfo_EquipDollSet& dialog);
  void SetCard(std::shared_ptr<RoguelikeDollInfo> doll, bool isCur);
  void ChangeSelect(bool selected);
  void ClickDoll();

  Ref<Image> DollImage;
  Ref<Button> SetButton;
  Ref<Image> SelectEffect, Mask;
  std::shared_ptr<RoguelikeDollInfo> DollData;
  Ref<Roguelike_CharacterInfo_EquipDollSet> MyEquipDollSet;

 private:
  Tween Anim_SelectEffect;
};

// The dialog that lists who wears a piece that has none left, to take it from one of them.
class Roguelike_CharacterInfo_EquipDollSet : public Roguelike_Panel {
 public:
  Roguelike_CharacterInfo_EquipDollSet() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init(Roguelike_CharacterInfo_SelectEquip& list);
  void ShowDollSet(std::shared_ptr<RogueLikeMyEquipment> equipment, const std::string& current);
  void SetCurPanel() override;
  void SelectDoll(Roguelike_CharacterInfo_EquipDollSet_Card& card);
  void ConfirmSet();
  void CloseView();

  Ref<Text> Title;
  Ref<Button> ConfirmButton;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<ScrollRectArrow> MyArrowGroup;
  std::vector<Ref<Roguelike_CharacterInfo_EquipDollSet_Card>> MyCardList;
  Ref<Roguelike_CharacterInfo_EquipDollSet_Card> CurCard;
  std::shared_ptr<RogueLikeMyEquipment> ShowEquip;

 private:
  Roguelike_CharacterInfo_EquipDollSet_Card& Card(size_t index);

  Ref<Roguelike_CharacterInfo_SelectEquip> list_;
};

// The strip of three labels under the doll's values: its job and its two slots.
class Roguelike_CharacterInfo_EquipList : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_CharacterInfo& detail);
  void UpdateCharEquipList(std::shared_ptr<RoguelikeDollInfo> doll);
  void OpenSelectView(Roguelike_CharacterInfo_EquipLabel& label);

  Ref<Roguelike_CharacterInfo_SelectEquip> MySelectEquip;
  Ref<Roguelike_CharacterInfo_EquipDollSet> MyEquipDollSet;
  std::vector<Ref<Roguelike_CharacterInfo_EquipLabel>> EquipLabelList;
  std::shared_ptr<RoguelikeDollInfo> CurDoll;
};

}  // namespace velkars
