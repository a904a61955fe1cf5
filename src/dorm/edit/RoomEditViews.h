#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Text;
struct ItemRoom;
struct RoomGoods;

enum class RoomEditViewState { PlaceItem, PlaceSet, BuyItem, BuySet, EditItem, PlaceDec, BuyDec };

// The entry into editing: the warehouse, the room sets, saving a set, clearing the room, done.
class RoomEditMainView : public UIPanel {
 public:
  static constexpr char kName[] = "EditMainView";

  void LoadPanel();
  void ShowRoot(bool shown);
  void OnPanelClose() override;
  void ShowAgain() override;

  void Bind(Binder& bind) override;

 private:
  void OnBtnWarehouse();
  void OnBtnRoomset();
  void OnBtnSaveSet();
  void OnBtnRemoveAll();
  void OnBtnConfirm();
  void OpenWarehouse(int state);

  Ref<Node> Root;
  Ref<Button> BtnWarehouse, BtnRoomSet, BtnRemoveAll, BtnSaveRoom, BtnConfirm;
};

// The buttons of one piece, skin or set being edited; what they do is the editor's.
class RoomEditView : public UIPanel {
 public:
  static constexpr char kName[] = "EditView";

  void LoadPanel();
  void SetBtnState(RoomEditViewState state);
  void ShowName(const std::string& name);
  void HideName();
  void SetCancelInteractable(bool on);
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  RoomEditViewState State = RoomEditViewState::PlaceItem;

 private:
  void OnBtnSilentBuy();

  Ref<Button> BtnCancel, BtnPlace, BtnFlip, BtnBuy, BtnSilentBuy, BtnRemove;
  Ref<Node> FNameRoot;
  Ref<Text> FName;
};

// A piece of furniture on sale in the store, or held in the warehouse.
class FurnitureCard : public Component {
 public:
  void SetShopData(const RoomGoods& goods);
  void SetData(const ItemRoom& item);
  bool BuyEnable() const { return buyenable; }

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;

 private:
  void ShowPictures(const std::string& item, const ItemRoom* record);

  Ref<CanvasGroup> RootCG;
  Ref<Image> ImgBG, ImgFurniture, ImgGrid, ImgRes, ImgItem;
  Ref<Text> TxtLimitCount, TxtDressUpValue, TxtCountDown, TxtName, TxtPriceRes, TxtPriceItem;
  Ref<Node> PurchaseRoot, CountDownRoot, ItemPriceRoot, ResPriceRoot, ImgOr;
  std::vector<std::shared_ptr<Sprite>> BGSprites;
  bool buyenable = false;
};

// One row of a list of furniture and counts.
class FurnitureItem : public Component {
 public:
  void SetData(const ItemRoom& item, int count);

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgFurniture;
  Ref<Text> TxtName, TxtCount;
};

// The pieces that a room set lacks.
class FurnitureListWindow : public PopupWindow {
 public:
  void OpenWindow(const std::string& title, const OrderedMap<std::string, int>& items);
  void CloseWin();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> ContentRoot;
  Ref<Text> TxtTitle, TxtTotalCount;
  Template FurObj;
};

// The texts and icons that the store's cards and the buy windows share.
namespace room_store {

// Whole days left, or whole hours when less than a day is.
std::string TimeLeftText(int64_t endTime);
// A resource price of kind 7 or more shares one icon.
std::string ResIconName(int kind);
std::string PriceItemIcon(const std::string& itemId);
// A good without a window of sale always sells; one with a window sells within it.
bool OnSale(const RoomGoods& goods);
// The item that a good sells: the last of its contents.
std::string ItemOf(const RoomGoods& goods);

}  // namespace room_store

}  // namespace velkars
