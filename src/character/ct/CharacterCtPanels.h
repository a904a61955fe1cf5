#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "model/doll/DollSimpleData.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterInfoView;
class CharacterSkillItem;
class Image;
class Text;
struct Equipment;
struct Skill;
struct Sprite;

// A CT as the editor counts it: the copies this doll may choose, and those left after the staged slots.
struct TempEquipment {
  // Both counts start at the copies that no doll wears.
  explicit TempEquipment(const Equipment& item);

  const Equipment* equipment = nullptr;
  int TotleCount = 0;
  int NowCount = 0;
  void AddTotleCount() { ++TotleCount; }
  void InitNowCount() { NowCount = TotleCount; }
  void SubCount() { --NowCount; }
};

// Points that the fitted small CTs add to each of the five types, index = type - 1.
using CtPoints = std::array<int, 5>;
CtPoints SumCtPoints(const EquipSlots& slots);
// Whether a level of a main CT is met by the points; a level without a row needs nothing.
bool IsCtLevelActive(const Equipment& main, int level, const CtPoints& points);
// The rule of small slot 1 to 5 under the main CT: -1 closed, 0 any small CT, 1 to 5 that type only.
int CtSlotRule(const Equipment* main, int slot);
// Six fields, each closed by a comma; an empty slot is the comma alone.
std::string CtSlotText(const EquipSlots& slots);

// A small slot.
class CharacterCtPoint : public Component {
 public:
  void SetUI(const EquipSlots& slots, int selected);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  int CtIndex = 1;
  Ref<Button> BtnChange;
  Ref<Image> ImageBoxType, ImageBoxTypeIcon, ImageCtIcon, ImagePointType;
  Ref<Node> ImageSelect, TrfNullState, TrfNormalState;
  Ref<Text> TextCtName, TextAddPoint;
  Ref<Text> TextFanYing, TextCunZai, TextHuoLiGround, TextHuoLiSky, TextHit, TextJiDong, TextGuanTong, TextDef,
      TextLuck, TextBaoJi, TextBaoJiShangHai;
  std::vector<std::shared_ptr<Sprite>> spriteArray;
};

// The main slot; held for more than a second it describes its CT.
class CharacterMainCtPoint : public Component {
 public:
  void SetUI(const EquipSlots& slots, int selected);
  void SetSelected(bool selected);
  void OnFrame() override;

  void Bind(Binder& bind) override;

  Ref<Image> ImageIcon;
  Ref<Text> TextCtName;
  Ref<Node> ImageSelect, TrfNormalState, TrfSmCtNullIcon;
  Ref<Button> BtnChange;
  const Equipment* MainEquip = nullptr;
  bool isDown = false;
  double lastIsDownTime = 0;

 private:
  bool wasPressed_ = false;
};

// A card of the CT list.
class CharacterCtItem : public Component {
 public:
  void Init(const Equipment& equipment);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  const Equipment* equipment = nullptr;
  int Count = 0;
  Ref<Image> ImageIcon;
  Ref<Text> TextName, TextCount;
  Ref<Node> ImageSelect, ImageSelect2;
  Ref<Button> BtnClick;
};

// A picture that grows in from the scale of its layout.
class CharacterCtItemEffect : public Component {
 public:
  void OnEnable() override;
  void Bind(Binder& bind) override;

  float TargetVt3 = 1.3f;
};

class CharacterCtRightCtrl;

// The slots column and the skill ladder of the main CT; it owns the working copy of the six slots.
class CharacterCtLeftCtrl : public Component {
 public:
  void Init(CharacterInfoView& view);
  // keepSlot reopens on the slot that was being changed, after a refused change.
  void OpenView(bool keepSlot = false);
  void CloseView();
  void ChangeTheCtId(int type, const std::string& ctId);
  void ChangeCancelAllCt();
  void OnCtBoxClick(int index);
  void UpdateMainCt();
  void UpdateSmallCt(int index);
  void FindTheMaxActive();
  void UpdateActive();
  const Equipment* MainCt() const;
  bool IsReady() const { return view_ != nullptr; }

  void Bind(Binder& bind) override;

  EquipSlots CurrCtStrArray = kNoEquipment;
  int SelectCtIndex = -1;
  int SelectSkillIndex = -1;
  const Skill* CurrSkill = nullptr;
  Ref<CharacterSkillItem> mCharacterSkillItem;

  Ref<CharacterMainCtPoint> mainCt;
  std::vector<Ref<CharacterCtPoint>> ctArray;  // Small slots 1 to 5.
  std::vector<Ref<Button>> BtnCtChangeArray, BtnSkillSelecetdArray;
  std::vector<Ref<Node>> TrfSkillSelectedArray, TrfActiveLightArray, TrfActiveType;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::vector<Ref<Image>> ImageActiveSlider;
  std::vector<Ref<Text>> TextValue;
  Ref<Node> ImageActiveLight, ImageUnActiveLight, TrfSkillRoot, TrfSkillItemRoot, RectUp, RectDown;
  Ref<Image> ImageCurrLevel;
  Ref<CanvasGroup> CGRootUp, CGRootDown;

 private:
  void RestShow();
  void OpenTwieen();
  void Send();
  void ReopenList();
  CharacterCtRightCtrl* List() const;

  Ref<CharacterInfoView> view_;
};

// The CTs that the selected slot takes.
class CharacterCtRightCtrl : public Component {
 public:
  void Init(CharacterInfoView& view, CharacterCtLeftCtrl& left);
  void OpenView();
  void CloseView();
  bool IsOpen() const { return TempEquDic != nullptr; }
  std::vector<TempEquipment*> GetBigCt() const;
  std::vector<TempEquipment*> GetSmallCt(int type) const;

  void Bind(Binder& bind) override;

  // In the order of the player's items, then the CTs that the doll wore.
  std::unique_ptr<OrderedMap<std::string, TempEquipment>> TempEquDic;
  std::vector<Ref<CharacterCtItem>> CharacterCtItemList;
  Template CharacterCtItemTemplate;
  Ref<Node> TrfCtGroup;
  Ref<Image> ImageTitle;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  Ref<Button> BtnSetNull, BtnCanAllCt;

 private:
  // Keeps the counts while the list stays open, so that several changes agree.
  void UpdateInfo();
  void InitEquDic();
  void UpdateTempEquDicNowCount();
  void UpdateCtItemGroup();
  void ClearCards();

  Ref<CharacterInfoView> view_;
  Ref<CharacterCtLeftCtrl> left_;
};

}  // namespace velkars
