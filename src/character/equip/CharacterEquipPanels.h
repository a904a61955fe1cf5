#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterInfoView;
class CharacterSkillItem;
class Image;
class Text;
struct Arms;
struct Improvement;
struct Skill;
struct Sprite;

// The stat rows of an improvement block that are not 0: each row's text is its label followed by the value.
struct ImproveStatLine {
  const char* row;  // The row's name in the block, after "text" and the slot's name.
  std::string text;
};
std::vector<ImproveStatLine> ImproveStatLines(const Improvement& imp);
// Long names get room on both sides; every blank becomes a no-break space.
std::string ImproveListName(const std::string& name);
// The picture of an improvement by its slot; empty for another slot.
std::string ImproveIcon(const Improvement& imp);

// One improvement of the list of a slot.
class CharacterEquipItem : public Component {
 public:
  void SetUI(const Improvement& imp, bool isSelect, bool canSelect);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  Ref<Text> TextName;
  Ref<Image> ImageIcon;
  Ref<Button> BtnEnterSelect;
  Ref<Node> ImageLigth2, ImageLigth, ImageCanNotSelect;
  const Improvement* Imp = nullptr;
  bool canSelect = false;
};

// The three improvements that the doll's arms has fitted, one block a slot; a block's button lists that slot.
class CharacterEquipLeftCtrl : public Component {
 public:
  static constexpr int kSlots = 3;

  void Init(CharacterInfoView& view);
  void OpenView(bool useTwieen);
  void RestShow();
  void CheckEquipInfo();
  // canUse makes it the block's current improvement; otherwise the block only previews it.
  void SetSlot(int slot, const Improvement& imp, bool canUse);
  void SetWeapon(const Improvement& imp, bool canUse) { SetSlot(1, imp, canUse); }
  void SetEquip(const Improvement& imp, bool canUse) { SetSlot(2, imp, canUse); }
  void SetBullet(const Improvement& imp, bool canUse) { SetSlot(3, imp, canUse); }
  void CloseView();
  // The block's current improvement of slot 1 to 3.
  const Improvement* Current(int slot) const { return blocks_.at(slot - 1).imp; }
  bool IsReady() const { return view_ != nullptr; }

  void Bind(Binder& bind) override;

  Ref<Node> RectWeapon, RectEquip, RectBullet;
  Ref<CanvasGroup> CGRootWeapon, CGRootEquip, CGRootBullet;
  Ref<Button> BtnWeapon, BtnEquip, BtnBullet;
  Ref<Image> ImageWeaponBg, ImageEquipBg, ImageBulletBg, ImageWeaponIcon, ImageEquipIcon, ImageBulletIcon;
  Ref<Text> TextWeaponName, TextEquipName, TextBulletName;
  Ref<Node> TrfWeaponSkillRoot, TrfEquipSkillRoot, TrfBulletSkillRoot;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;

 private:
  struct Block {
    Ref<Node> rect;
    Ref<CanvasGroup> group;
    Ref<Button> button;
    Ref<Image> background, icon;
    Ref<Text> name;
    Ref<Node> skillRoot;
    Ref<CharacterSkillItem> skillItem;
    const Improvement* imp = nullptr;
    const Skill* skill = nullptr;
  };

  void ShowFitted();
  void OpenTween();
  void OpenList(int slot);
  void SetBackground(int slot, int sprite);

  Ref<CharacterInfoView> view_;
  std::array<Block, kSlots> blocks_;
};

// The improvements of one slot: the unlocked ones, which a tap fits at once, then those that the rank tree has still
// to give, which a tap only previews.
class CharacterEquipRightCtrl : public Component {
 public:
  void Init(CharacterInfoView& view, CharacterEquipLeftCtrl& left);
  void OpenView(int openType);
  void OnEquipItemClick(CharacterEquipItem& item, bool CanUse);
  void RestShow();
  void CloseView();
  void ClearItem();

  void Bind(Binder& bind) override;

  int OpenType = 1;
  std::vector<Ref<CharacterEquipItem>> characterEquipItemList;
  const Arms* currArms = nullptr;
  Ref<CharacterEquipItem> CurrEquipItem;
  Ref<Node> trfEquipGroup;
  Template EquipItem;
  Ref<Image> ImageTitle;
  Ref<Text> TextTitle;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::vector<std::string> TitleKeys;
  Ref<Button> BtnClose;

 private:
  void AddItem(const Improvement& imp, bool isSelect, bool canSelect);

  Ref<CharacterInfoView> view_;
  Ref<CharacterEquipLeftCtrl> left_;
};

}  // namespace velkars
