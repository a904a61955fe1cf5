#pragma once

#include <string>

#include "app/popup/PopupWindow.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "model/RowFormats.h"

namespace velkars {

class Button;
class Image;
class RoomTopBar;
class Text;
class Toggle;
struct Item;
struct ItemRoom;
struct RoomGoods;

// What the player holds of a price's resource kind; kind 6 counts free and paid tokens together.
int64_t HeldOfKind(int kind);

// The parts that the four buy windows share: the goods, its time left and the two ways to pay.
class RoomBuyWindow : public PopupWindow {
 public:
  void OnTglPrice(bool on);
  void OnTglItem(bool on);
  void OnBtnCancel() { CloseWindow(); }
  void CloseWindow();

  void Bind(Binder& bind) override;

  int buymethod = -1;  // 0 pays with the resource, 1 with the item.

 protected:
  // Opens at the goods and fills the parts above; false when the data holds no such goods.
  bool Begin(const std::string& goodsId);
  void ShowPriceToggles(const ItemRoom& item);
  void ShowResourceBar(const std::string& priceItem, const std::string& resourceName);
  // A toast says what is short; false then.
  bool Check(bool enough) const;
  virtual int ResourceKind() const;
  virtual int64_t ResourcePrice() const;
  virtual std::string PriceItemId() const;
  virtual int64_t ItemPrice() const;

  // The scene's bar that it showed, hidden when it closes wherever the player is by then.
  Ref<RoomTopBar> shownBar_;

  Ref<Node> Root, CountDownRoot;
  Ref<Text> TxtCountDown, TxtName, TxtDesc, TxtCount, TxtBRPrice, TxtItemPrice;
  Ref<Image> ImgRes, ImgItem;
  Ref<Toggle> TglBuyBR, TglBuyItem;
  const RoomGoods* shopdata = nullptr;
  const ItemRoom* itemdata = nullptr;
  bool rescheck = false;
  bool itemcheck = false;
};

// A window that shows the piece it sells, and its footprint when the piece has one.
class FurnitureBuyWindow : public RoomBuyWindow {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowFurniture();

  Ref<Image> ImgFurniture, ImgGrid;
};

// One piece that the player has placed in the room and now buys.
class BuyFurnitureWindow : public FurnitureBuyWindow {
 public:
  void OpenWindow(const std::string& goodsId);
  void OnBtnBuy();

  void Bind(Binder& bind) override;
};

// Pieces bought straight into the warehouse, as many as the limit leaves.
class BuyFurnitureSilentWindow : public FurnitureBuyWindow {
 public:
  void OpenWindow(const std::string& goodsId);
  void OnBtnBuy();
  void OnBtnMin();
  void OnBtnMax();
  void OnBtnSub();
  void OnBtnAdd();
  int BuyCount() const { return buycount; }

  void Bind(Binder& bind) override;

 private:
  void UpdateCount();
  int Rest() const;

  Ref<Button> BtnAdd, BtnSub, BtnMin, BtnMax, BtnConfirm, BtnCancel;
  Ref<Text> TxtBuyCount;
  int buycount = 1;
};

// A doll's room look.
class BuySkinWindow : public RoomBuyWindow {
 public:
  void OpenWindow(const std::string& goodsId);
  void OnBtnBuy();

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgSkin;
};

// A whole room set, paying only for the pieces that the player does not hold.
class BuyRoomSetWindow : public RoomBuyWindow {
 public:
  void OpenWindow(const std::string& goodsId);
  void OnBtnBuy();

  void Bind(Binder& bind) override;

  bool silent = false;
  int64_t pricebr = 0;
  int64_t priceitem = 0;

 private:
  int ResourceKind() const override { return resid; }
  int64_t ResourcePrice() const override { return pricebr; }
  std::string PriceItemId() const override;
  int64_t ItemPrice() const override { return priceitem; }

  Ref<Image> ImgRoomSet;
  CountMap buyitems;
  int resid = 0;
  const Item* it = nullptr;
};

// What a room set holds.
class RoomSetPreviewWindow : public PopupWindow {
 public:
  void OpenWindow(const std::string& shopId);
  void CloseWindow();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> ContentRoot;
  Ref<Text> TxtName;
  Template FurnitureItemObj;
};

}  // namespace velkars
