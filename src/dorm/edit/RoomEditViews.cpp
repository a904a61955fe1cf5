/*
 * Runs the room editing panels and fills the cards that show furniture for sale, owned or listed.
 * The main view puts the room into editing and opens the warehouse in one of three modes. The edit
 * view shows buttons to suit its State, which has to be set before LoadPanel, passes clicks on to
 * the shared RoomEditor, and on closing takes back what was not confirmed. The room_store helpers
 * work out sale times, icons and the item behind an offer, and the shop card builds on them.
 */
#include "dorm/edit/RoomEditViews.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/warehouse/RoomWarehousePanel.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomEditMainView);
REGISTER_COMPONENT(RoomEditView);
REGISTER_COMPONENT(FurnitureCard);
REGISTER_COMPONENT(FurnitureItem);
REGISTER_COMPONENT(FurnitureListWindow);

namespace {

constexpr char kIcons[] = "icon_room";
// Both spans are in milliseconds, the unit in which ServerTime and the sale times are compared.
constexpr int64_t kDay = 24 * 3600 * 1000LL;
constexpr int64_t kHour = 3600 * 1000LL;

RoomEditor& RoomEditEditor() { return *RoomEditor::Instance; }
RoomController& Room() { return *RoomController::Instance; }
RoomData& RoomEditViewsOwnRoom() { return Model().RoomData()->PlayerRoomData; }

// The footprint picture, which a piece may lack: the card then shows none.
void ShowGrid(Image& image, const ItemRoom* record, const std::string& item) {
  // A record without IconArea, or no record at all, falls back to the item id with "_g" added.
  const std::string name = record && !record->IconArea.empty() ? record->IconArea : item + "_g";
  auto sprite = ResMgr::GetResFormType<Sprite>(name, kIcons);
  image.GetNode()->SetActive(sprite != nullptr);
  if (sprite) image.SetSprite(sprite);
}

}  // namespace

namespace room_store {

// Rounds down to whole units and treats a past end as zero. With 90,000,000 ms left (25 hours) it
// shows 1 day, with 5,400,000 ms (an hour and a half) 1 hour, and with less than an hour 0 hours.
std::string TimeLeftText(int64_t endTime) {
  const int64_t left = std::max<int64_t>(0, endTime - ServerTime());
  if (left < kDay) return FormatText(RoomText("TimeLeftHours"), left / kHour);
  return FormatText(RoomText("TimeLeftDay"), left / kDay);
}

// Kinds up to 6 have an icon each, so 4 gives "Icon_Res_4"; every higher kind shares the last one.
std::string ResIconName(int kind) { return kind <= 6 ? fmt::format("Icon_Res_{}", kind) : "Icon_Res_6_7_it"; }

// An item missing from the item data uses its own id as the icon name.
std::string PriceItemIcon(const std::string& itemId) {
  const Item* item = Model().ItemData()->GetItem(itemId);
  return "Icon_Item_" + (item ? item->Icon : itemId);
}

// A start below 1 means the offer has no time limit, and EndTime is then ignored. Otherwise both
// ends of the period count as on sale.
bool OnSale(const RoomGoods& goods) {
  const int64_t now = ServerTime();
  return goods.StartTime < 1 || (goods.StartTime <= now && now <= goods.EndTime);
}

// Takes the last entry of the contents. The empty check must come first, as size() - 1 would wrap
// around on an empty list.
std::string ItemOf(const RoomGoods& goods) {
  return goods.Contents.empty() ? "" : goods.Contents.EntryAt(goods.Contents.size() - 1).first;
}

}  // namespace room_store

// The edit main view.

void RoomEditMainView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, BtnWarehouse, BtnRoomSet, BtnRemoveAll, BtnSaveRoom, BtnConfirm, OnBtnWarehouse, OnBtnRoomset,
       OnBtnSaveSet, OnBtnRemoveAll, OnBtnConfirm);
}

void RoomEditMainView::LoadPanel() {
  Room().State = RoomController::kEditing;
  SetVisible(true);
  ShowRoot(true);
  RoomEditEditor().OnSelect(nullptr);
  RoomEditEditor().EditorState = RoomEditorState::EditMode;
  ReportLoaded();
}

void RoomEditMainView::ShowRoot(bool shown) { Root->SetActive(shown); }

// The number is cast straight to RoomWarehouseState, so the 0, 1 and 2 passed by the three buttons
// below must keep matching that enum. ViewState is set before the panel loads, and the hidden root
// comes back through ShowAgain.
void RoomEditMainView::OpenWarehouse(int state) {
  DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>();
  if (!root) return;
  root->WarehouseView()->ViewState = static_cast<RoomWarehouseState>(state);
  ShowRoot(false);
  root->LoadPanel(RoomWarehousePanel::kName);
}

void RoomEditMainView::OnBtnWarehouse() { OpenWarehouse(0); }
void RoomEditMainView::OnBtnRoomset() { OpenWarehouse(1); }
void RoomEditMainView::OnBtnSaveSet() { OpenWarehouse(2); }

void RoomEditMainView::OnBtnRemoveAll() {
  // Only asks for an empty room; the editor is not touched here but when the RoomSetFloorBack
  // reply arrives.
  NotificationHandler::Send("RoomSetFloor", {std::to_string(RoomEditViewsOwnRoom().Floor), RoomSetInfo{}});
}

void RoomEditMainView::OnBtnConfirm() { PanelManager::Instance().PanelBack(); }

void RoomEditMainView::OnPanelClose() {
  UIPanel::OnPanelClose();
  ShowRoot(false);
  SetVisible(false);
}

void RoomEditMainView::ShowAgain() {
  UIPanel::ShowAgain();
  ShowRoot(true);
}

// The edit view.

void RoomEditView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, BtnCancel, BtnPlace, BtnFlip, BtnBuy, BtnSilentBuy, BtnRemove, FNameRoot, FName, OnBtnSilentBuy);
}

void RoomEditView::LoadPanel() {
  BtnCancel->Clicked.Set(this, [] { RoomEditEditor().OnBtnCancel(); });
  BtnRemove->Clicked.Set(this, [] { RoomEditEditor().OnBtnDelete(); });
  BtnPlace->Clicked.Set(this, [] { RoomEditEditor().OnBtnPlace(); });
  // Both confirm buttons lead to the same editor call, and SetBtnState keeps just one of them on
  // show.
  BtnBuy->Clicked.Set(this, [] { RoomEditEditor().OnBtnPlace(); });
  BtnFlip->Clicked.Set(this, [] { RoomEditEditor().OnBtnFlip(); });
  Room().HideAvatar(true);
  Room().ActivateAvatars(false);
  Room().State = RoomController::kEditing;
  SetBtnState(State);
  SetVisible(true);
  ReportLoaded();
}

// Does not store the state it is given. OnPanelClose goes by State, so whoever changes the mode
// must set that field as well.
void RoomEditView::SetBtnState(RoomEditViewState state) {
  using enum RoomEditViewState;
  const bool buying = state == BuyItem || state == BuySet || state == BuyDec;
  BtnPlace->GetNode()->SetActive(!buying);
  BtnBuy->GetNode()->SetActive(buying);
  BtnSilentBuy->GetNode()->SetActive(buying);
  // Turning makes sense for a single piece only, not for a set or a skin.
  BtnFlip->GetNode()->SetActive(state == PlaceItem || state == BuyItem || state == EditItem);
  const bool fromWarehouse = RoomEditEditor().EditorState == RoomEditorState::WarehouseMode;
  // A piece already in the room can be removed, and so can one being placed, unless it came from
  // the warehouse.
  BtnRemove->GetNode()->SetActive(state == EditItem || (state == PlaceItem && !fromWarehouse));
  Button* confirm = buying ? BtnBuy.Get() : BtnPlace.Get();
  // The editor has to hold the button now on show before CheckPlace runs, or it would still be
  // working with the one from the previous mode.
  RoomEditEditor().BtnPlace = confirm;
  // A set or a skin has no cells to test.
  const bool followsTest = state == PlaceItem || state == BuyItem || state == EditItem;
  if (followsTest) {
    RoomEditEditor().CheckPlace();
  } else {
    // An earlier test may have left the button disabled, so it is enabled explicitly.
    confirm->SetInteractable(true);
  }
}

void RoomEditView::ShowName(const std::string& name) {
  FNameRoot->SetActive(true);
  FName->SetText(name);
}

void RoomEditView::HideName() { FNameRoot->SetActive(false); }

void RoomEditView::SetCancelInteractable(bool on) { BtnCancel->SetInteractable(on); }

void RoomEditView::OnBtnSilentBuy() {
  const RoomGoods* goods = RoomEditEditor().GoodsInfo;
  // Goes no further than the two goods types for which DormEditMed::OnPurchased has a silent
  // branch.
  if (!goods || (goods->GoodsType != 1 && goods->GoodsType != 2)) return;
  RoomEditEditor().OnSilentBuy();
}

void RoomEditView::OnPanelClose() {
  using enum RoomEditViewState;
  UIPanel::OnPanelClose();
  RoomEditor& editor = RoomEditEditor();
  if (State == PlaceDec || State == BuyDec) editor.OnSetRes("");
  // A confirmed piece is deselected by the reply handler before the panel goes back, so one still
  // selected here was not confirmed. A piece being bought or placed is removed, while one that
  // already stood in the room goes through UndoEdit instead.
  if (editor.EditorState == RoomEditorState::BuyMode && editor.SelectedFurniture) editor.RemoveFurniture();
  if (State == PlaceItem && editor.SelectedFurniture) {
    editor.RemoveFurniture();
  } else if (editor.EditorState == RoomEditorState::EditMode && editor.SelectedFurniture) {
    editor.UndoEdit();
  }
  // A previewed set is no part of the room: what a later edit confirms must not carry it.
  if (State == PlaceSet || State == BuySet) {
    editor.InPreview = false;
    editor.OnLoadRoom(RoomEditViewsOwnRoom().RoomInfo);
  }
  HideName();
  SetVisible(false);
}

// Furniture cards.

void FurnitureCard::Bind(Binder& bind) {
  BIND(bind, BtnCard, RootCG, ImgBG, ImgFurniture, ImgGrid, ImgRes, ImgItem, TxtLimitCount, TxtDressUpValue,
       TxtCountDown, TxtName, TxtPriceRes, TxtPriceItem, PurchaseRoot, CountDownRoot, ItemPriceRoot, ResPriceRoot,
       ImgOr, BGSprites);
}

// Shared by shop and owned cards. The record may be null, in which case the footprint name comes
// from the item id and the dress value shows as 0.
void FurnitureCard::ShowPictures(const std::string& item, const ItemRoom* record) {
  ImgFurniture->SetSprite(ResMgr::GetIconOther("Icon_Item_" + item, kIcons));
  // A tall piece shrinks into the picture's area instead of losing its foot.
  ImgFurniture->SetNativeSizeWithin(ImgFurniture->GetNode()->Parent()->Size());
  ShowGrid(*ImgGrid, record, item);
  TxtDressUpValue->SetText(std::to_string(record ? record->DressValue : 0));
}

void FurnitureCard::SetShopData(const RoomGoods& goods) {
  PurchaseRoot->SetActive(true);
  ImgBG->SetSprite(BGSprites.at(0));
  const std::string item = room_store::ItemOf(goods);
  const ItemRoom* record = Model().ItemData()->GetItemRoom(item);
  ShowPictures(item, record);
  // Shows what is left of the limit: with a limit of 5 and 2 bought, the values are 3 and 5.
  TxtLimitCount->SetText(
      FormatText(RoomText("SotrageCount"), goods.PurchaseLimit - goods.BuyCount, goods.PurchaseLimit));
  TxtName->SetText(goods.GoodsName);
  if (goods.StartTime >= 1) {
    const int64_t now = ServerTime();
    // Outside its sale period the whole card is hidden and the rest is left unfilled, so nothing
    // below may be relied on for such a card.
    if (!(goods.StartTime < now && now < goods.EndTime)) return GetNode()->SetActive(false);
    TxtCountDown->SetText(room_store::TimeLeftText(goods.EndTime));
  }
  CountDownRoot->SetActive(goods.StartTime >= 1);
  // A price counts as present from an amount of 1 up. An item may have both a resource and an item
  // price, and only then does the "or" sign between them show.
  const bool byResource = record && record->PriceBR.second >= 1;
  const bool byItem = record && record->PriceItem.second >= 1;
  ResPriceRoot->SetActive(byResource);
  if (byResource) {
    ImgRes->SetSprite(ResMgr::GetIcon(room_store::ResIconName(record->PriceBR.first)));
    TxtPriceRes->SetText(std::to_string(record->PriceBR.second));
  }
  ItemPriceRoot->SetActive(byItem);
  if (byItem) {
    ImgItem->SetSprite(ResMgr::GetIcon(room_store::PriceItemIcon(record->PriceItem.first)));
    TxtPriceItem->SetText(std::to_string(record->PriceItem.second));
  }
  ImgOr->SetActive(byResource && byItem);
  // A used-up limit dims the card and moves it behind its siblings. BtnCard is not disabled here,
  // so code handling the click has to look at buyenable.
  buyenable = goods.BuyCount < goods.PurchaseLimit;
  RootCG->SetAlpha(buyenable ? 1 : 0.8f);
  if (!buyenable) GetNode()->SetAsLastSibling();
}

// The owned variant of the card: no purchase part, the second background, and the number owned in
// the label that holds the remaining limit in the shop.
void FurnitureCard::SetData(const ItemRoom& item) {
  PurchaseRoot->SetActive(false);
  ImgBG->SetSprite(BGSprites.at(1));
  ShowPictures(item.ID, &item);
  TxtLimitCount->SetText(FormatText(RoomText("BuyCount"), item.NowNum));
  TxtName->SetText(item.Name);
}

void FurnitureItem::Bind(Binder& bind) { BIND(bind, ImgFurniture, TxtName, TxtCount); }

void FurnitureItem::SetData(const ItemRoom& item, int count) {
  TxtName->SetText(item.Name);
  TxtCount->SetText("x" + std::to_string(count));
  ImgFurniture->SetSprite(ResMgr::GetIconOther("Icon_Item_" + item.ID, kIcons));
}

// The missing pieces.

void FurnitureListWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ContentRoot, TxtTitle, TxtTotalCount, FurObj, CloseWin);
}

// Rows from an earlier opening are destroyed first, or the lists would pile up. Ids without a room
// item record get no row.
void FurnitureListWindow::OpenWindow(const std::string& title, const OrderedMap<std::string, int>& items) {
  TxtTitle->SetText(title);
  ContentRoot->DestroyChildren();
  for (const auto& [id, count] : items) {
    const ItemRoom* item = Model().ItemData()->GetItemRoom(id);
    if (!item) continue;
    FurObj.Instantiate<FurnitureItem>(ContentRoot.Get())->SetData(*item, count);
  }
  // Counts the different ids, not the pieces: one item needed twice and another three times give
  // 2.
  TxtTotalCount->SetText(FormatText(RoomText("TotalCount"), items.size()));
  TopBarManager::Instance().HideTopBar();
  // Hands over CloseWin rather than Dismiss, since CloseWin also brings back the top bar hidden
  // just above.
  Present({this, &FurnitureListWindow::CloseWin});
}

void FurnitureListWindow::CloseWin() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

}  // namespace velkars
