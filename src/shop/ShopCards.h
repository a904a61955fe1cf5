#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
struct Shop;
class Text;

// A good of a store page, refilled by its grid whenever its place comes into view.
class ShopItem : public Component {
 public:
  static constexpr int kUnbounded = 999;

  virtual void SetInfo(std::shared_ptr<Shop> shop, int index);
  // Brings the card in; the grid does so one card after another while the page first opens.
  void Show();
  void ShowNewIcon(bool shown);
  // The press feedback.
  void Press();

  void Bind(Binder& bind) override;

  std::shared_ptr<Shop> TempShop;
  bool CanBuy = false;
  int CurrCanBuyCount = kUnbounded, CurrIndexTotalCount = kUnbounded, EachRewardCount = 0;
  int ItemIdex = 0;
  // Set by the grid: the cards of the first screen wait hidden for their turn.
  bool StartsHidden = false;
  Ref<Button> BtnClick;

 protected:
  // The content and the main amount of one purchase; false when there is nothing to show.
  virtual bool ShowContent();
  void ShowPrice(float price, const std::string& icon);
  void ShowCountLine();
  std::string TimeLeftText() const;

  Ref<CanvasGroup> CGRoot;
  Ref<Node> TrfResIcon, TrfHasTime, TrfNewIcon, TrfPriceIconDown, TrfPriceDownRoot;
  Ref<Text> TextHasTime, TextPriceIconDown, TextPrice, TextPriceNow, TextCostPrice, TextCount, TextName,
      TextCanBuyCount;
  Ref<Image> ImageBoxType, ImageIcon, ImagePriceIcon;
  Ref<Node> ImageSellFinish, ImageSellHasDoll;
  Ref<ItemSmallBox> Content;
};

// The large card, with the description and a label.
class ShopItem2 : public ShopItem {
 public:
  void SetInfo(std::shared_ptr<Shop> shop, int index) override;

  void Bind(Binder& bind) override;

 private:
  bool ShowContent() override;
  void ShowLabel(const std::string& label);

  Ref<Text> TextDesName, TextDes, TextItemSellDes;
  Ref<Node> TrfItemSellDes, TrfItemSellNonDes;
};

}  // namespace velkars
