#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "ui/popup/ShopFaAnPop.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterCard;
class CountStepper;
class Image;
class ItemSmallBox;
struct RandomShop;
struct RefreshShop;
struct Shop;
class ShopItem;
class ShopMainViewController;
class Text;

// Base of the store's popups: the back key closes them.
class StorePopup : public PopupWindow {
 public:
  virtual void CloseView() { Dismiss(); }

  void Bind(Binder& bind) override;

 protected:
  void Open(Node* grow = nullptr, float from = 0.5f, float seconds = 0.2f);
  // In a pop-up of three blocks: the lower fades in, then the middle rises and the upper slides in from the right.
  // The tweens carry `id`, and a second opening ends the first.
  void OpenInBlocks(const char* id);

 private:
  Ref<CanvasGroup> CGRootDown, CGRootCenter, CGRootTop;
  Ref<Node> RectRootCenter, RectRootTop;
  std::optional<std::pair<Vec2, Vec2>> homes_;
};

// Buys ordinary goods, several at once where the page allows it.
class ShopNormalItemPop : public StorePopup {
 public:
  static constexpr int kMostAtOnce = 999;

  void Init();
  void OpenView(const ShopItem& card);
  void OnBtnBuyClick();
  void OnBtnMaxClick();
  void OnBtnMinClick();

  void Bind(Binder& bind) override;

  int CurrBuyCount = 1, CanBuyCount = 0, CurrIndexTotalCount = 0, EachRewardCount = 0, HasRes = 0;
  float CurrPrice = 0;
  bool CanBuy = false, IsMoney = false;

 private:
  void SetInfo();
  void SetNumShow();
  void ShowReward();
  void ShowHolding(int slot, const std::string& icon, int count);

  std::shared_ptr<Shop> TempShop;
  Ref<Node> TrfResIcon1, TrfResIcon2, TrfChangeCount, TrfNormalCount, TrfHasCount, TrfRes1, TrfRes2;
  Ref<Text> TextShopName, TextNormalDes, TextEachPrice, TextTotalPrice, TextTotalCount, TextCanBuyCount, TextHasCount,
      TextTopCount1, TextTopCount2;
  Ref<ItemSmallBox> ItemSmallBox;
  Ref<Button> BtnNormalBuy, BtnPopCanBuyInfo;
  Ref<CountStepper> Stepper;
  Ref<Image> ImagePriceTop1, ImagePriceTop2, ImageNormalPriceIcon, ImageNormalPriceIcon2;
};

// Base of the popups that buy one piece of a good at a time: its price on the buy button, what the player holds of
// what it costs, and the purchase.
class OnePiecePop : public StorePopup {
 public:
  void Init();

  void Bind(Binder& bind) override;

 protected:
  // Takes the good; false, logged, when it is priced in an item that the player's tables do not know.
  bool Take(std::shared_ptr<Shop> good);
  // The price on the buy button and the holdings above it, then the popup opens in its blocks.
  void ShowPrice(Image& icon, Text& price, Button& buy, const char* id);

  std::shared_ptr<Shop> TempShop;

 private:
  void OnBtnBuyClick();

  Ref<Node> TrfRes1, TrfRes2;
  Ref<Text> TextTopCount1, TextTopCount2;
  Ref<Image> ImagePriceTop1, ImagePriceTop2;
  bool CanBuy = false, IsMoney = false;
};

// Buys a bundle, one at a time.
class ShopBoxItemPop : public OnePiecePop {
 public:
  void OpenView(const ShopItem& card);

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfItemListRoot, ItemTemplate;
  Ref<Text> TextShopName, TextNormalDes, TextEachPrice;
  Ref<Image> ImageNormalPriceIcon;
  Ref<Button> BtnNormalBuy;
};

// Buys a doll.
class ShopCharPop : public OnePiecePop {
 public:
  void OpenView(std::shared_ptr<Shop> good);

  void Bind(Binder& bind) override;

 private:
  Ref<CharacterCard> Card;
  Ref<Text> TextName, TextDes, TextPrice;
  Ref<Image> ImagePriceIcon;
  Ref<Button> BtnBuy;
};

// Buys skin goods from a card.
class ShopSkinPop : public StorePopup {
 public:
  void Init();
  void OpenView(std::shared_ptr<Shop> good);

  void Bind(Binder& bind) override;

 private:
  void OnBtnBuyClick();
  void OpenTwitten();

  std::shared_ptr<Shop> TempShop;
  Ref<Node> RectRoot;
  Ref<CanvasGroup> CGRoot, DownCGRoot;
  Ref<Image> ImageAd, ImagePriceIcon, ImagePriceTop1, ImagePriceTop2;
  Ref<Text> TextPrice, TextTopCount1, TextTopCount2, TextName;
  Ref<Node> TrfRes1, TrfRes2, TrfResIcon;
  Ref<Button> BtnBuy;
  int HasRes = 0;
  bool CanBuy = false, UseMoney = false;
};

// Confirms a skin of the skin store, with a discount coupon where its price allows one.
class ShopSkinEnterPop : public StorePopup {
 public:
  static constexpr char kCouponItem[] = "IM0003";

  // What `price` costs with a coupon that leaves `percent` of it to pay, halves rounded up as in decimal.
  static int CouponPrice(int price, int percent);

  // `page` shows the price of a skin whose step has no item price.
  void OpenPop(std::shared_ptr<Shop> good, const ShopMainViewController& page);
  void SetSelected(bool selected);
  void OnBtnSelectedClick();
  void OnBtnBuyClick();

  void Bind(Binder& bind) override;

  std::string DaZheTrueItem;
  float price = 0, DaZheTrueValue = 0, hasCount = 0;
  int finallyPrice = 0;
  bool isSelected = false;

 private:
  std::shared_ptr<Shop> TempShop;
  const struct Item* dazheJuan = nullptr;
  Ref<Node> TrfItemRoot, TrfGou, RectDazhe;
  Ref<ItemSmallBox> itemSmallBox;
  Ref<Image> ImageDaZheItem, ImagUseItem;
  Ref<Text> TextItemDes, TextDaZheItem, TextDaZheCount, TextPrice, TextPriceFinally;
  Ref<Button> BtnBuy;
};

// The notice that a good's price went up a step.
class ShopChangePricePop : public StorePopup {
 public:
  // Opens only for a step that has a price in resources or items.
  void OpenView(const Shop& good);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextDes;
  Ref<Node> RectPop;
};

// A good's price steps.
class ShopCanBuyInfoPop : public StorePopup {
 public:
  void OpenView(const Shop& good);
  void CloseView() override;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfRoot, InfoItem;
  Ref<Text> TextInfo;
  std::vector<Ref<Node>> TempItemList;
};

// Confirms a redraw of a page's goods.
class ShopUpdatePop : public StorePopup {
 public:
  void Init() {}
  void OpenView(std::shared_ptr<RandomShop> shop);
  void OpenView(std::shared_ptr<RefreshShop> shop);
  void OnBtnUpdateClick();

  void Bind(Binder& bind) override;

 private:
  void Fill(const RefreshShop& shop);

  std::shared_ptr<RandomShop> randomShop;
  std::shared_ptr<RefreshShop> refreshShop;
  Ref<Text> TextHasUpdateCount, TextUseCount, TextHasCount;
  Ref<Button> BtnEnter;
  Ref<Node> TrfNotEnter, RectRoot;
};

// The help of a page's currency.
class ShopResDesPop : public StorePopup {
 public:
  void Init() {}
  void OpenView(const std::string& des);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextDes;
  Ref<Node> RectRoot;
};

}  // namespace velkars
