/*
 * Runs the dorm shop's purchase windows for single furniture, bulk furniture, doll looks and room
 * sets, plus a preview of what a set contains. A buy window opens through Begin, which finds the
 * goods and fills the common parts, then adds its own art, counts and prices and picks a way to
 * pay. The payment toggles set buymethod and record whether the player can afford it. The buy
 * button checks that again or reads the stored result, sends one RoomPurchase notification and
 * closes. Opening hides the main top bar, and closing brings it back.
 */
#include "dorm/store/RoomBuyWindows.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/views/RoomMainView.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BuyFurnitureWindow);
REGISTER_COMPONENT(BuyFurnitureSilentWindow);
REGISTER_COMPONENT(BuySkinWindow);
REGISTER_COMPONENT(BuyRoomSetWindow);
REGISTER_COMPONENT(RoomSetPreviewWindow);

namespace {

constexpr char kBuyIcons[] = "icon_room";

ItemsDataProxy& Items() { return *Model().ItemData(); }

// The body holds the goods id, the count as text and the silent flag, in that order. The price
// item's id follows only for method 1, so a receiver can tell the methods apart by its presence.
// No price is sent.
void Purchase(const std::string& goodsId, int count, bool silent, int method, const std::string& priceItem) {
  Body body{goodsId, std::to_string(count), silent};
  if (method == 1) body.Append(priceItem);
  NotificationHandler::Send("RoomPurchase", std::move(body));
}

}  // namespace

int64_t HeldOfKind(int kind) {
  const PlayerDataProxy& player = *Model().PlayerData();
  switch (kind) {
    case 1:
      return player.OilCount;
    case 3:
      return player.GoldCount;
    case 4:
      return player.IntenCoin;
    case 5:
      return player.BulidCoin;
    case 6:
      return player.TokenAll();
    case 7:
      return player.TokenMoney;
    default:
      // A kind not listed counts as none held, so a price of 1 or more in it can't be met.
      return 0;
  }
}

// What the windows share.

void RoomBuyWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Root, CountDownRoot, TxtCountDown, TxtName, TxtDesc, TxtCount, TxtBRPrice, TxtItemPrice, ImgRes, ImgItem,
       TglBuyBR, TglBuyItem, OnTglPrice, OnTglItem, OnBtnCancel);
}

// The lookup comes before the top bar is hidden, so an unknown id changes nothing on screen. True
// doesn't promise an itemdata: the goods may exist without a matching room item, and callers that
// need one test for it.
bool RoomBuyWindow::Begin(const std::string& goodsId) {
  shopdata = Lookup(Model().RoomData()->GoodsDic, goodsId);
  if (!shopdata) return false;
  TopBarManager::Instance().HideTopBar();
  itemdata = Items().GetItemRoom(room_store::ItemOf(*shopdata));
  TxtName->SetText(shopdata->GoodsName);
  const int64_t now = ServerTime();
  // The countdown shows only strictly inside the sale period: with a start of 100 and an end of
  // 200 it shows at 150, but not at 100 or 200. A start of 0 means no countdown.
  const bool timed = shopdata->StartTime > 0 && shopdata->StartTime < now && now < shopdata->EndTime;
  CountDownRoot->SetActive(timed);
  if (timed) TxtCountDown->SetText(room_store::TimeLeftText(shopdata->EndTime));
  return true;
}

// A price below 1 means that way of paying isn't offered, and its toggle is hidden with its icon
// and text left as they were.
void RoomBuyWindow::ShowPriceToggles(const ItemRoom& item) {
  const bool byResource = item.PriceBR.second >= 1;
  TglBuyBR->GetNode()->SetActive(byResource);
  if (byResource) {
    ImgRes->SetSprite(ResMgr::GetIcon(room_store::ResIconName(item.PriceBR.first)));
    TxtBRPrice->SetText(std::to_string(item.PriceBR.second));
  }
  const bool byItem = item.PriceItem.second >= 1;
  TglBuyItem->GetNode()->SetActive(byItem);
  if (byItem) {
    ImgItem->SetSprite(ResMgr::GetIcon(room_store::PriceItemIcon(item.PriceItem.first)));
    TxtItemPrice->SetText(std::to_string(item.PriceItem.second));
  }
}

void RoomBuyWindow::ShowResourceBar(const std::string& priceItem, const std::string& resourceName) {
  // A side that the goods cannot be paid with has nothing to count.
  std::vector<std::string> ids;
  if (!priceItem.empty()) ids.push_back(priceItem);
  // A resource name of "0" stands for no resource, just as an empty one does.
  if (!resourceName.empty() && resourceName != "0") ids.push_back(resourceName);
  DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>();
  if (!root) return;
  shownBar_ = root->FakeTopBar;
  shownBar_->SetData(ids);
  shownBar_->Show();
}

// These four read the single item and fall back to zero or empty without one. The room set window
// overrides them with its totals, so the toggle handlers serve both cases.
int RoomBuyWindow::ResourceKind() const { return itemdata ? itemdata->PriceBR.first : 0; }
int64_t RoomBuyWindow::ResourcePrice() const { return itemdata ? itemdata->PriceBR.second : 0; }
std::string RoomBuyWindow::PriceItemId() const { return itemdata ? itemdata->PriceItem.first : ""; }
int64_t RoomBuyWindow::ItemPrice() const { return itemdata ? itemdata->PriceItem.second : 0; }

// The toggle also reports being switched off, which is ignored so that only the chosen side sets
// the method. The result is a snapshot taken now, and OnBtnBuy may read it later.
void RoomBuyWindow::OnTglPrice(bool on) {
  if (!on) return;
  buymethod = 0;
  rescheck = HeldOfKind(ResourceKind()) >= ResourcePrice();
}

void RoomBuyWindow::OnTglItem(bool on) {
  if (!on) return;
  buymethod = 1;
  itemcheck = Items().Count(PriceItemId()) >= ItemPrice();
}

bool RoomBuyWindow::Check(bool enough) const {
  if (!enough) Toast(RoomText(buymethod == 1 ? "NoItem" : "NoRes"));
  return enough;
}

void RoomBuyWindow::CloseWindow() {
  // The reference is emptied before the bar is hidden, so a second close finds nothing to hide.
  if (shownBar_) std::exchange(shownBar_, {})->Hide();
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

// One piece.

void FurnitureBuyWindow::Bind(Binder& bind) {
  RoomBuyWindow::Bind(bind);
  BIND(bind, ImgFurniture, ImgGrid);
}

// Needs itemdata, so callers return early when it is null.
void FurnitureBuyWindow::ShowFurniture() {
  const std::string& item = itemdata->ID;
  ImgFurniture->SetSprite(ResMgr::GetIconOther("Icon_Item_" + item, kBuyIcons));
  ImgFurniture->SetNativeSize();
  // Without an IconArea the footprint's name is the item id plus "_g". The grid image is hidden
  // when no such sprite loads.
  auto grid = ResMgr::GetResFormType<Sprite>(itemdata->IconArea.empty() ? item + "_g" : itemdata->IconArea, kBuyIcons);
  ImgGrid->GetNode()->SetActive(grid != nullptr);
  if (grid) ImgGrid->SetSprite(grid);
}

void BuyFurnitureWindow::Bind(Binder& bind) {
  FurnitureBuyWindow::Bind(bind);
  BIND(bind, OnBtnBuy);
}

void BuyFurnitureWindow::OpenWindow(const std::string& goodsId) {
  if (!Begin(goodsId) || !itemdata) return;
  ShowFurniture();
  TxtCount->SetText(FormatText(RoomText("StorageCount"), itemdata->NowNum, itemdata->MaxOwnCount));
  TxtDesc->SetText(itemdata->Dec);
  ShowPriceToggles(*itemdata);
  // The resource is preferred, and the item is chosen only when the resource price is below 1.
  buymethod = itemdata->PriceBR.second < 1 ? 1 : 0;
  TglBuyBR->SetOnWithoutNotify(buymethod == 0);
  TglBuyItem->SetOnWithoutNotify(buymethod == 1);
  // The toggles were set without notifying, so the handler is called by hand. Without it rescheck
  // and itemcheck would keep their old values and the buy button would act on them.
  if (TglBuyBR->IsOn()) {
    OnTglPrice(true);
  } else {
    OnTglItem(true);
  }
  ShowResourceBar(itemdata->PriceItem.first, itemdata->PriceBRStr.first);
  Present({this, &BuyFurnitureWindow::CloseWindow});
}

void BuyFurnitureWindow::OnBtnBuy() {
  // Stops a purchase when no way to pay has been chosen; buymethod starts at -1.
  if (buymethod != 0 && buymethod != 1) return Toast("");
  if (!Check(buymethod == 1 ? itemcheck : rescheck)) return;
  // The goods that the editor is placing is the one this window was opened for.
  const RoomGoods* goods = RoomEditor::Instance->GoodsInfo;
  Purchase(goods ? goods->GoodsID : shopdata->GoodsID, 1, false, buymethod, PriceItemId());
  CloseWindow();
}

// Straight into the warehouse.

void BuyFurnitureSilentWindow::Bind(Binder& bind) {
  FurnitureBuyWindow::Bind(bind);
  BIND(bind, BtnAdd, BtnSub, BtnMin, BtnMax, BtnConfirm, BtnCancel, TxtBuyCount, OnBtnBuy, OnBtnMin, OnBtnMax, OnBtnSub,
       OnBtnAdd);
}

void BuyFurnitureSilentWindow::OpenWindow(const std::string& goodsId) {
  if (!Begin(goodsId) || !itemdata) return;
  ShowFurniture();
  // Counts purchases of these goods against their limit, whereas the single-piece window shows
  // pieces owned.
  TxtCount->SetText(FormatText(RoomText("StorageCount"), shopdata->BuyCount, shopdata->PurchaseLimit));
  TxtDesc->SetText(itemdata->Dec);
  ShowPriceToggles(*itemdata);
  buymethod = itemdata->PriceBR.second < 1 ? 1 : 0;
  (buymethod == 1 ? TglBuyItem : TglBuyBR)->SetOn(true);
  buycount = 1;
  // Must follow ShowPriceToggles, which writes the price of one piece; this writes the prices for
  // the chosen count.
  UpdateCount();
  ShowResourceBar(itemdata->PriceItem.first, itemdata->PriceBRStr.first);
  Present({this, &BuyFurnitureSilentWindow::CloseWindow});
}

// With a limit of 5 and 2 bought, 3 remain. It is zero once the limit is reached, and the count
// then stays at 1 with add and max disabled.
int BuyFurnitureSilentWindow::Rest() const { return shopdata->PurchaseLimit - shopdata->BuyCount; }

// Call after each change of buycount, as it keeps the buttons, the count and both totals in step.
// Three pieces at 30 show 90.
void BuyFurnitureSilentWindow::UpdateCount() {
  BtnSub->SetInteractable(buycount > 1);
  BtnMin->SetInteractable(buycount > 1);
  BtnAdd->SetInteractable(buycount < Rest());
  BtnMax->SetInteractable(buycount < Rest());
  TxtBuyCount->SetText(std::to_string(buycount));
  TxtItemPrice->SetText(std::to_string(itemdata->PriceItem.second * buycount));
  TxtBRPrice->SetText(std::to_string(itemdata->PriceBR.second * buycount));
}

void BuyFurnitureSilentWindow::OnBtnMin() {
  buycount = 1;
  UpdateCount();
}

void BuyFurnitureSilentWindow::OnBtnMax() {
  // Never drops below 1, even when nothing remains.
  buycount = std::max(1, Rest());
  UpdateCount();
}

void BuyFurnitureSilentWindow::OnBtnSub() {
  if (buycount > 1) --buycount;
  UpdateCount();
}

void BuyFurnitureSilentWindow::OnBtnAdd() {
  if (buycount < Rest()) ++buycount;
  UpdateCount();
}

void BuyFurnitureSilentWindow::OnBtnBuy() {
  bool enough = false;
  // Worked out again here because the toggles' check covers one piece only. At a price of 40 and a
  // count of 3 the player needs 120; holding 100 passes the toggle's check but fails this one.
  if (buymethod == 1) enough = Items().Count(PriceItemId()) >= ItemPrice() * buycount;
  if (buymethod == 0) enough = HeldOfKind(ResourceKind()) >= ResourcePrice() * buycount;
  if (!enough) return Toast(buymethod == 1 ? RoomText("NoItem") : buymethod == 0 ? RoomText("NoRes") : "");
  Purchase(shopdata->GoodsID, buycount, true, buymethod, PriceItemId());
  CloseWindow();
}

// A doll's look.

void BuySkinWindow::Bind(Binder& bind) {
  RoomBuyWindow::Bind(bind);
  BIND(bind, ImgSkin, OnBtnBuy);
}

void BuySkinWindow::OpenWindow(const std::string& goodsId) {
  if (!Begin(goodsId)) return;
  // Replaces the item that Begin looked up with the entry from the skin lookup under the same id.
  // The shared price methods then read the skin's prices.
  itemdata = Items().GetItemRoomSkin(room_store::ItemOf(*shopdata));
  if (!itemdata) return;
  ImgSkin->SetSprite(ResMgr::GetIconOther("Icon_Item_" + itemdata->Icon, kBuyIcons));
  TxtCount->SetText(FormatText(RoomText("StorageCount"), itemdata->NowNum, itemdata->MaxOwnCount));
  TxtDesc->SetText(itemdata->Dec);
  ShowPriceToggles(*itemdata);
  // Relies on ShowPriceToggles having just shown or hidden this toggle, so it must stay after that
  // call.
  if (TglBuyBR->GetNode()->IsActive()) {
    TglBuyBR->SetOnWithoutNotify(true);
    OnTglPrice(true);
  } else {
    TglBuyItem->SetOnWithoutNotify(true);
    OnTglItem(true);
  }
  ShowResourceBar(itemdata->PriceItem.first, itemdata->PriceBRStr.first);
  Present({this, &BuySkinWindow::CloseWindow});
}

void BuySkinWindow::OnBtnBuy() {
  if (buymethod != 0 && buymethod != 1) return Toast("");
  if (!Check(buymethod == 1 ? itemcheck : rescheck)) return;
  Purchase(shopdata->GoodsID, 1, false, buymethod, PriceItemId());
  CloseWindow();
}

// A room set.

void BuyRoomSetWindow::Bind(Binder& bind) {
  RoomBuyWindow::Bind(bind);
  BIND(bind, ImgRoomSet, OnBtnBuy);
}

// Takes the id from the price item found when the window opened, and is empty when the set has
// none.
std::string BuyRoomSetWindow::PriceItemId() const { return it ? it->ID : ""; }

// Works in two passes. The first lists the pieces and how many of each are missing; the second
// adds up the cost of the missing ones. The affordability check comes last because it reads those
// totals.
void BuyRoomSetWindow::OpenWindow(const std::string& goodsId) {
  if (!Begin(goodsId)) return;
  ImgRoomSet->SetSprite(ResMgr::GetIconOther(goodsId + "_P", kBuyIcons));
  std::string description;
  int pieces = 0;
  // The window can be opened again for another set, so the last set's pieces must go first.
  buyitems.clear();
  for (const auto& [id, count] : shopdata->Contents) {
    const ItemRoom* item = Items().GetItemRoom(id);
    // Ids without a room item are left out of the text, the counts and the price. The second pass
    // can therefore dereference its lookup.
    if (!item) continue;
    // Pieces are listed only for a set with two or more entries; with one the description stays
    // empty.
    if (shopdata->Contents.size() >= 2) description += fmt::format("{}x{},\n", item->Name, count);
    // Spare pieces don't lower the price of others: needing 4 and holding 6 gives 0, not -2.
    buyitems.Set(id, std::max(0, count - item->NowNum));
    pieces += count;
  }
  TxtDesc->SetText(description);
  pricebr = priceitem = 0;
  resid = 0;
  int toBuy = 0;
  int firstKind = 0;
  std::string priceItem, resourceName;
  for (const auto& [id, missing] : buyitems) {
    const ItemRoom& item = *Items().GetItemRoom(id);
    if (toBuy == 0 && firstKind == 0) firstKind = item.PriceBR.first;
    toBuy += missing;
    // Widened before multiplying so that the product is 64-bit. Two missing at 30 and one at 50
    // come to 110.
    pricebr += int64_t{missing} * item.PriceBR.second;
    priceitem += int64_t{missing} * item.PriceItem.second;
    resid = item.PriceBR.first;
    priceItem = item.PriceItem.first;
    resourceName = item.PriceBRStr.first;
  }
  it = priceItem.empty() ? nullptr : Items().GetItem(priceItem);
  ImgRes->SetSprite(ResMgr::GetIcon(room_store::ResIconName(firstKind)));
  ShowResourceBar(priceItem, resourceName);
  TxtBRPrice->SetText(std::to_string(pricebr));
  TxtItemPrice->SetText(std::to_string(priceitem));
  // A set whose pieces have no price item has no item to pay with.
  TglBuyItem->GetNode()->SetActive(it != nullptr);
  if (it) ImgItem->SetSprite(ResMgr::GetIcon("Icon_Item_" + it->Icon));
  TxtCount->SetText(FormatText(RoomText("RoomSetCount"), toBuy, pieces));
  TglBuyBR->SetOnWithoutNotify(true);
  TglBuyItem->SetOnWithoutNotify(false);
  // Selecting the toggle above didn't notify, so this sets buymethod to 0 and compares the
  // player's holdings with the set's total.
  OnTglPrice(true);
  Present({this, &BuyRoomSetWindow::CloseWindow});
}

void BuyRoomSetWindow::OnBtnBuy() {
  if (buymethod != 0 && buymethod != 1) return Toast("");
  if (!Check(buymethod == 1 ? itemcheck : rescheck)) return;
  // The whole set is sent as one purchase of its goods id, without the list or number of missing
  // pieces.
  Purchase(shopdata->GoodsID, 1, silent, buymethod, PriceItemId());
  CloseWindow();
}

// What a set holds.

void RoomSetPreviewWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ContentRoot, TxtName, FurnitureItemObj, CloseWindow);
}

void RoomSetPreviewWindow::OpenWindow(const std::string& shopId) {
  const RoomGoods* goods = Lookup(Model().RoomData()->GoodsDic, shopId);
  if (!goods) return;
  TxtName->SetText(goods->GoodsName);
  // Clears the entries of an earlier preview, which would otherwise stay above the new ones.
  ContentRoot->DestroyChildren();
  for (const auto& [id, count] : goods->Contents) {
    // Ids with no room item get no entry.
    if (const ItemRoom* item = Items().GetItemRoom(id))
      FurnitureItemObj.Instantiate<FurnitureItem>(ContentRoot.Get())->SetData(*item, count);
  }
  TopBarManager::Instance().HideTopBar();
  Present({this, &RoomSetPreviewWindow::CloseWindow});
}

// Restores the top bar that OpenWindow hid; the two calls must stay paired.
void RoomSetPreviewWindow::CloseWindow() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

}  // namespace velkars
