#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
class Text;
struct Quest;
struct QuestSimpleData;

// One task of a promotion or of a phased event, with its reward and a claim button.
class PromotionTaskItem : public Component {
 public:
  void SetUI(std::shared_ptr<QuestSimpleData> state);
  void OnBtnClick();
  void OnBtnItemClick();
  ItemSmallBox& SmallBox();

  void Bind(Binder& bind) override;

 private:
  void ClickEffct();

  Ref<Text> TextDes, TextCount;
  Ref<Image> ImageState, ImageSlider, ImageBtnState, ImageItemMask;
  Ref<Button> BtnClick, BtnJump;
  Ref<Node> TrfRoot;
  std::vector<SpritePtr> SpriteArray;
  std::vector<Color> StateColors;  // Of the bar and its count: in progress, claimable, claimed; none keeps the look.
  float ClickDip = 0.8f / 0.9f;    // How far the reward shrinks, of its own size, when tapped.
  float restScale_ = 1;
  Lazy<ItemSmallBox> mSmallBox{"Prefabs/General/ItemSmallBox"};
  const Quest* q = nullptr;
  std::shared_ptr<QuestSimpleData> questSimpleData;
};

}  // namespace velkars
