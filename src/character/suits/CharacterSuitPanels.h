#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/info/CharacterInfoParts.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterInfoView;
class Image;
class ScrollView;
class Text;
struct Arms;
struct ItemSuit;
struct Skill;
struct Sprite;

// How many of a suit the stock of its first cost item and of its first cost resource pay for; an amount per forge
// of 0 pays for none, and an unknown resource holds -1.
struct SuitForgeLimits {
  std::string itemId;
  int itemCost = 0, itemHeld = 0;
  std::string resourceIcon;  // Empty for an unknown resource.
  int resourceCost = 0, resourceHeld = -1;
  int ItemLimit() const { return itemCost > 0 ? itemHeld / itemCost : 0; }
  int ResourceLimit() const { return resourceCost > 0 ? resourceHeld / resourceCost : 0; }
  int Limit() const { return std::min(ItemLimit(), ResourceLimit()); }
};
SuitForgeLimits ForgeLimitsOf(const ItemSuit& suit);
// The suits an arms may wear, in the list's order: the worn one, then its own suits, then those of its class, each
// part by id.
std::vector<const ItemSuit*> SuitsFor(const Arms& arms);
// The wear, swap and take-off buttons: which one a suit shows.
enum class SuitButton { Wear, WearInactive, Swap, TakeOff };
SuitButton SuitButtonFor(const ItemSuit& suit, const Arms& arms);
// A number of at most eight digits, else "99999999+".
std::string CappedCount(int64_t count);

class CharacterSuitLeftCtrl;

// A suit of the list, with its stock and its forge button.
class ItemSuitCard : public Component {
 public:
  void Init(CharacterSuitLeftCtrl& left);
  void SetData(const ItemSuit& suit, bool isEquiped, int charClass);
  void CancelSelect();
  bool IsSelected() const;
  void RefreshAnim(std::function<void()> done);
  void OnBtnSelectClick();
  void OnBtnAddClick();
  void OnBtnAdd_InactiveClick();

  void Bind(Binder& bind) override;

  Ref<Node> RtfIconRoot;
  Ref<Image> ImgShine, ImgShadow, ImgBreath, ImgIcon, ImgSelected;
  Ref<Node> ImgEquiped, ImgBotEnough;
  Ref<Text> TxtName, TxtNum;
  Ref<Button> BtnSelect, BtnAdd, BtnAdd_Inactive;
  const ItemSuit* suitData = nullptr;
  std::string showInfo;

 private:
  Ref<CharacterSuitLeftCtrl> left_;
};

// One attribute that the selected suit changes.
class CharacterSuitRight_Bar : public Component {
 public:
  void SetData(int addNum);

  void Bind(Binder& bind) override;

  Ref<Text> TxtAddNum;
  Ref<Image> ImgTrend;
  std::vector<std::shared_ptr<Sprite>> SptTrend;
};

// A skill cell of the right half, with the mark of a replacement or an added skill.
class CharacterSuitRight_SkillRoot : public CharacterSkillRoot {
 public:
  void SetData(const Skill* skill, int mark);

  void Bind(Binder& bind) override;

  Ref<Image> ImgSkillMark;
  std::vector<std::shared_ptr<Sprite>> SptMark;
};

// A skill the suit replaces, beside its replacement.
class CharacterSuitRight_ReplaceSkill : public Component {
 public:
  void SetData(const Skill* replaced, const Skill* replacement);

  void Bind(Binder& bind) override;

  std::vector<Ref<CharacterSuitRight_SkillRoot>> ArrReplSkill;
};

// What the selected suit gives, the stock of its forge costs, and the wear, swap and take-off buttons.
class CharacterSuitRightCtrl : public Component {
 public:
  static constexpr const char* kBarNames[] = {
      "AP",  "Armor", "ArmorPenetration", "CmdValue", "CP",   "CritDamage", "Critical",    "Dodge",
      "Hit", "Luck",  "PowerAA",          "PowerAG",  "Reac", "Hp",         "TargetWeight"};

  void Init(CharacterSuitLeftCtrl& left);
  void SetData(ItemSuitCard& card);
  void SetTopBar(const ItemSuit& suit);
  void SetBarData(const std::string& barName, int addNum);
  void SetBtnState();
  void OpenView();
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<Node> RtfBtm, RtfScrollView, RtfAction;
  Ref<CanvasGroup> CvgRoot, CvgScrollView, CvgAction;
  Ref<Image> ImgItemIcon, ImgResIcon;
  Ref<Text> TxtItemNum, TxtResNum;
  Ref<Button> BtnItemHelp, BtnEquip, BtnEquip_InActive, BtnReplace, BtnUninstall;
  std::vector<Ref<CharacterSuitRight_Bar>> ListBar;
  Ref<Node> TrfBtnEquipRoot, TrfBtnEquip_InActiveRoot, TrfBtnReplaceRoot, TrfBtnUninstallRoot;
  std::vector<Ref<CharacterSuitRight_ReplaceSkill>> ListReplaceSkill;
  std::vector<Ref<CharacterSuitRight_SkillRoot>> ListAddSkill;
  Ref<Node> TxtReplacedTitle, TxtAddedTitle, TrfAddedRow;  // Shown only with something under them.
  Ref<ItemSuitCard> suitCard;
  const Arms* armsData = nullptr;

 private:
  void ResetPlaces();
  void OnBtnEquipClick();
  void OnBtnEquip_InActiveClcik();
  void OnBtnReplaceClick();
  void OnBtnUninstallClick();
  void OnBtnItemHelpClick();

  Ref<CharacterSuitLeftCtrl> left_;
  float btmX_ = 0, listY_ = 0;
};

// The suit slot of the doll's arms, the selected suit's name, text and forge costs, and the suits she may wear.
class CharacterSuitLeftCtrl : public Component {
 public:
  static constexpr char kLeftPath[] = "CharacterSuitPanel/CharacterSuitLeftPanel";
  static constexpr char kRightPath[] = "CharacterSuitPanel/CharacterSuitRightPanel";

  void Init(CharacterInfoView& view);
  void OpenView();
  void CloseView();
  void RefreshView();
  void EquipReturnShow(const std::string& operation);
  void ForgeReturnShow();
  void SetInfo(const ItemSuit& suit);
  void CancelSuitCardSelect(const ItemSuitCard& card);
  Ref<ItemSuitCard> GetItemSuitCardBySuitId(const std::string& id) const;
  CharacterSuitRightCtrl* Right() const;
  bool IsReady() const { return view_ != nullptr; }

  void Bind(Binder& bind) override;

  Ref<Node> RtfSlot;
  Ref<CanvasGroup> CvgSlot;
  Ref<Image> ImgSlotBar, ImgShine, ImgIconEquip, ImgIconEquipTmp, ImgIconUnequip;
  Ref<Node> ImgSlotMask, ImgIconMask;
  Ref<Node> RtfSuitInfo;
  Ref<CanvasGroup> CvgSuitInfo;
  Ref<Text> TxtName, TxtDec, TxtItemCost, TxtResCost;
  Ref<Image> ImgItemIcon, ImgResIcon;
  Ref<CanvasGroup> CvgSuitList;
  Ref<ScrollView> ScrollCtr;
  Ref<Node> RtfContent, ImgArrow_Left, ImgArrow_Right;
  std::string suitCardpath = "Prefabs/CharacterScene/CharacterSuitPanel/ItemSuitCard";
  std::vector<Ref<ItemSuitCard>> listSuitCard;
  std::vector<const ItemSuit*> listSuit;
  const ItemSuit* SelectItemSuit = nullptr;
  const ItemSuit* ForgeItemSuit = nullptr;
  const Arms* armsData = nullptr;

 private:
  void BuildList();
  void ResetBlocks();
  void OnScroll(float position);
  void OpenTween();
  void SlotTween();
  void EquipFlash();

  Ref<CharacterInfoView> view_;
  float infoX_ = 0;
  bool listensToScroll_ = false;
};

// The suit view of the info view while it is in its suit mode, else none.
CharacterSuitLeftCtrl* ShownSuitPanel(CharacterInfoView& view);

}  // namespace velkars
