#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class LayoutGroup;
struct Sprite;
class Text;
struct Favorite;
struct Skill;

// A story's name or a voice's title in a row of the level details.
class FavorableInfoCVItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Text> TextValue;
};

// A skill that a level brings.
class FavorableInfoSkillItem : public Component {
 public:
  void SetUI(const Skill* skill);
  void OnBtnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImageBg, ImageSkillIcon;
  Ref<Text> TextLv;
  Ref<Node> TrfLvRoot;
  const Skill* SkillData = nullptr;
};

// A reward of a level: an item or a resource, with its claimed mark.
class FavorableInfoGetItem : public Component {
 public:
  void SetUI(const std::string& reward);
  // The amount of one of the seven resources, in price order.
  void SetResource(int slot, int amount);
  void ShowClaimed(bool claimed);
  Ref<ItemSmallBox> Card();
  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfGeted;
  Ref<ItemSmallBox> itemSmallBox;
};

// One favor level's row.
class FavorableInfoItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CGRoot;
  Ref<Node> RectRoot, TrfLock, TrfLockItemAndSkill;
  Ref<Text> TextLevel;
  std::vector<Ref<FavorableInfoCVItem>> CVItemArray, AVGItemArray;
  std::vector<Ref<FavorableInfoSkillItem>> SkillItemArray;
  std::vector<Ref<FavorableInfoGetItem>> GetItemArray;
};

// The level details: a row for each favor level of the doll, with what it brings, and the claim of what is due.
class FavorableInfoCtrl : public Component {
 public:
  void Init();
  // With setAlpha the rows start transparent for the main view's reveal.
  void SetUI(bool setAlpha);
  void OnBtnGetRewardClick();
  void OnBtnBackClick();
  bool HasReward() const { return hasReward; }

  void Bind(Binder& bind) override;

  Ref<Node> RectRoot, ScrollBarRoot;
  Ref<CanvasGroup> CGRoot, CGScrollBar;
  Ref<LayoutGroup> VerticalLayoutGroup;
  std::vector<Ref<FavorableInfoItem>> ItemArray;

 private:
  void FillRow(FavorableInfoItem& row, const Favorite& favor, int level, int current, bool claimed);

  Ref<Button> BtnBack, BtnGetReward;
  Ref<Image> ImageExpSlider;
  Ref<Text> TextFavorableLv, TextFavorableExp;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  bool hasReward = false;
};

}  // namespace velkars
