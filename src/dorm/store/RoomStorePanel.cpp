/*
 * Fills the dorm store from two tables of the dorm data: the tags with their goods ids, and the
 * goods by id. Opening the panel builds the tag bar once and asks the server for buy counts; the
 * list itself is drawn by a separate step. A chosen tag, clicked or replayed, leads to a filtered
 * list of ids, and the cards are built anew from that list. A click on a card looks the goods up
 * again by id and checks the purchase limit before the room editor or the skin window takes over.
 */
#include "dorm/store/RoomStorePanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/store/RoomBuyWindows.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomTag);
REGISTER_COMPONENT(RoomSetCard);
REGISTER_COMPONENT(RoomSkinCard);
REGISTER_COMPONENT(RoomStorePanel);

namespace {

constexpr char kRoomStoreIcons[] = "icon_room";

DormDataProxy& RoomStorePanelDorm() { return *Model().RoomData(); }

std::string TagText(const std::string& key) { return ResMgr::GetStringTable("ROOMTAG", key); }

// Shown only within its window of sale, ends excluded.
bool WithinWindow(const RoomGoods& goods) {
  const int64_t now = ServerTime();
  return goods.StartTime < now && now < goods.EndTime;
}

// Fills one price line of a card. A hidden line returns before the icon lookup, so it may be
// passed an empty icon name and a value of 0.
void ShowPrice(Node& root, Image& icon, Text& amount, bool shown, const std::string& iconName, int value) {
  root.SetActive(shown);
  if (!shown) return;
  icon.SetSprite(ResMgr::GetIcon(iconName));
  amount.SetText(std::to_string(value));
}

// The card is only dimmed, not disabled: a click still arrives, and Buyable answers it with the
// limit message.
void MarkSoldOut(const RoomGoods& goods, Component& card, CanvasGroup& group) {
  if (goods.BuyCount != goods.PurchaseLimit) return;
  card.GetNode()->SetAsLastSibling();
  group.SetAlpha(0.8f);
}

}  // namespace

// Tags.

void RoomTag::Bind(Binder& bind) { BIND(bind, Btn, ImgBG, TxtName, TagSprites, SelectedColor); }

// The node name carries the three numbers, with -1 for a level that does not apply: type 1 with
// main tag 3 and no sub-tag becomes "Tag1_3_-1". A fresh tag starts in the unselected look.
void RoomTag::SetData(const std::string& caption, int type, int mainTag, int secTag) {
  TxtName->SetText(caption);
  Type = type;
  MainTag = mainTag;
  SecTag = secTag;
  GetNode()->SetName(fmt::format("Tag{}_{}_{}", type, mainTag, secTag));
  SetSelected(false);
}

// Changes the look only. Which tag counts as chosen is kept by the panel in SelectedTag and
// SelectedSecTag, so the two have to be changed together. TagSprites needs both entries, since
// at() throws on a missing one.
void RoomTag::SetSelected(bool selected) {
  ImgBG->SetSprite(TagSprites.at(selected ? 1 : 0));
  TxtName->SetColor(selected ? SelectedColor : Theme::GetColor("text"));
}

// Room set cards.

void RoomSetCard::Bind(Binder& bind) {
  BIND(bind, BtnCard, BtnInfo, RootCG, ImgBG, ImgRes, ImgItem, TxtPriceRes, TxtPriceItem, TxtCountDown, TxtName,
       ResPriceRoot, ItemPriceRoot, ImgOr, CountDownRoot, PurchaseRoot);
}

void RoomSetCard::SetShopData(const RoomGoods& goods) {
  BtnInfo->GetNode()->SetActive(true);
  PurchaseRoot->SetActive(true);
  ItemDic = goods.Contents;
  ImgBG->SetSprite(ResMgr::GetIconOther(goods.GoodsID + "_S", kRoomStoreIcons));
  TxtName->SetText(goods.GoodsName);
  // A start time of 0 means a set without a time limit. A timed set outside its window hides the
  // whole card and returns, so no price is worked out for it.
  if (goods.StartTime >= 1) {
    if (!WithinWindow(goods)) return GetNode()->SetActive(false);
    TxtCountDown->SetText(room_store::TimeLeftText(goods.EndTime));
  }
  CountDownRoot->SetActive(goods.StartTime >= 1);
  // A set costs only the pieces that the player does not hold yet.
  int resourceKind = 0;
  int resources = 0;
  int items = 0;
  std::string priceItem;
  for (const auto& [id, count] : ItemDic) {
    const ItemRoom* item = Model().ItemData()->GetItemRoom(id);
    if (!item) continue;
    // With 4 pieces in the set and 1 held, 3 are charged, which at 50 apiece adds 150. Holding 6
    // of the 4 gives 0 rather than a negative amount that would lower the price of the other
    // pieces.
    const int needed = std::max(0, count - item->NowNum);
    if (item->PriceBR.second >= 1) {
      // The sum has a single icon, taken from the last piece with a resource price, so the pieces
      // of a set are expected to share one kind of resource.
      resourceKind = item->PriceBR.first;
      resources += needed * item->PriceBR.second;
    }
    if (item->PriceItem.second >= 1) {
      // Noted even when nothing is needed, so a set whose pieces are all held still shows its item
      // line, with 0.
      priceItem = item->PriceItem.first;
      items += needed * item->PriceItem.second;
    }
  }
  ShowPrice(*ResPriceRoot, *ImgRes, *TxtPriceRes, true, room_store::ResIconName(resourceKind), resources);
  // Without a price item there is nothing to show on that line.
  ShowPrice(*ItemPriceRoot, *ImgItem, *TxtPriceItem, !priceItem.empty(), room_store::PriceItemIcon(priceItem), items);
  ImgOr->SetActive(!priceItem.empty());
  MarkSoldOut(goods, *this, *RootCG);
}

// Turns off what SetShopData turns on, and takes the "_W" picture instead of "_S". ItemDic is not
// filled here, so the contents cannot be read from a warehouse card.
void RoomSetCard::SetWarehouseData(const RoomGoods& goods) {
  TxtName->SetText(goods.GoodsName);
  ImgBG->SetSprite(ResMgr::GetIconOther(goods.GoodsID + "_W", kRoomStoreIcons));
  PurchaseRoot->SetActive(false);
  BtnInfo->GetNode()->SetActive(false);
}

// Skin cards.

void RoomSkinCard::Bind(Binder& bind) {
  BIND(bind, BtnCard, RootCG, ImgRes, ImgItem, ImgIcon, TxtCountDown, TxtName, TxtPriceRes, TxtPriceItem, CountDownRoot,
       ItemPriceRoot, ResPriceRoot, ImgOr);
}

void RoomSkinCard::SetShopData(const RoomGoods& goods) {
  // Null when the item is unknown. The card then falls back to the item id for its icon name and
  // hides both price lines.
  ItemData = Model().ItemData()->GetItemRoomSkin(room_store::ItemOf(goods));
  TxtName->SetText(goods.GoodsName);
  ImgIcon->SetSprite(
      ResMgr::GetIconOther("Icon_Item_" + (ItemData ? ItemData->Icon : room_store::ItemOf(goods)), kRoomStoreIcons));
  // Being outside the window hides only the countdown here, whereas a set card hides itself
  // altogether.
  const bool timed = goods.StartTime >= 1 && WithinWindow(goods);
  CountDownRoot->SetActive(timed);
  if (timed) TxtCountDown->SetText(room_store::TimeLeftText(goods.EndTime));
  const bool byResource = ItemData && ItemData->PriceBR.second >= 1;
  const bool byItem = ItemData && ItemData->PriceItem.second >= 1;
  // The arguments are worked out before ShowPrice can return early, so each one needs its own
  // check against a null ItemData, even for a line that stays hidden.
  ShowPrice(*ResPriceRoot, *ImgRes, *TxtPriceRes, byResource,
            room_store::ResIconName(byResource ? ItemData->PriceBR.first : 0),
            byResource ? ItemData->PriceBR.second : 0);
  ShowPrice(*ItemPriceRoot, *ImgItem, *TxtPriceItem, byItem,
            room_store::PriceItemIcon(byItem ? ItemData->PriceItem.first : ""),
            byItem ? ItemData->PriceItem.second : 0);
  ImgOr->SetActive(byResource && byItem);
  MarkSoldOut(goods, *this, *RootCG);
}

// The store.

void RoomStorePanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, MainTagRoot, SecTagRoot, MainTagContent, SecTagContent, FurnitureRoot, RoomSetRoot, SkinRoot,
       FurnitureContent, RoomSetContent, SkinContent, ImgSideBG, ImgBG, MainTagObj, SecTagObj, FurnitureObj, RoomSetObj,
       SkinObj, SideBGSprites, BGSprites, OnBtnBack);
}

// The list is not drawn here, because the reply to RoomStoreInfo first resets the buy counts and
// then fills them in. LoadStorePanel draws it from those counts.
void RoomStorePanel::LoadPanel() {
  SetVisible(true);
  if (!hastag) LoadMainTag();
  NotificationHandler::Send("RoomStoreInfo");
}

// Replays the most specific choice: the sub-tag, else the type or main tag, else the first goods
// type. The last case needs LoadMainTag to have made at least one tag, as front() has no meaning
// on an empty list.
void RoomStorePanel::LoadStorePanel() {
  RoomTag* tag = SelectedSecTag ? SelectedSecTag.Get() : SelectedTag ? SelectedTag.Get() : maintaglist.front().Get();
  OnBtnTag(*tag);
  ReportLoaded();
}

void RoomStorePanel::OnStoreInfoFailed() { ReportLoaded(); }

RoomTag& RoomStorePanel::AddTag(const Template& from, Node& into, const std::string& caption, int type, int mainTag,
                                int secTag) {
  auto* tag = from.Instantiate<RoomTag>(&into);
  tag->SetData(caption, type, mainTag, secTag);
  tag->Btn->Clicked.Connect(this, [this, tag] { OnBtnTag(*tag); });
  return *tag;
}

// Goods types count from 1 while GoodsByTag counts from 0, hence type - 1. Main tags go into the
// same container right behind their type: type 2 with main tags 1 and 4 gives (2, -1, -1), (2, 1,
// -1) and (2, 4, -1).
void RoomStorePanel::LoadMainTag() {
  maintaglist.clear();
  mainsectaglist.clear();
  MainTagContent->DestroyChildren();
  const auto& byType = RoomStorePanelDorm().GoodsByTag;
  for (int type = 1; type <= static_cast<int>(byType.size()); ++type) {
    maintaglist.push_back(
        &AddTag(MainTagObj, *MainTagContent, RoomText(fmt::format("GoodsType{}", type)), type, -1, -1));
    for (const auto& [main, subTags] : byType[type - 1]) {
      mainsectaglist.push_back(
          &AddTag(SecTagObj, *MainTagContent, TagText(fmt::format("MainTag{}-{}", type, main)), type, main, -1));
    }
  }
  hastag = true;
}

void RoomStorePanel::LoadSecTag(int type, int mainTag) {
  // The nodes go before the list is cleared, since the list is what leads to them.
  for (const Ref<RoomTag>& tag : sectaglist) tag->DestroyNode();
  sectaglist.clear();
  const auto* subTags = RoomStorePanelDorm().GoodsByTag[type - 1].Find(mainTag);
  if (!subTags) return;
  for (const auto& [sub, ids] : *subTags) {
    sectaglist.push_back(&AddTag(SecTagObj, *SecTagContent, TagText(fmt::format("Tag{}-{}-{}", type, mainTag, sub)),
                                 type, mainTag, sub));
  }
  // Despite the names, maintag holds the goods type and secmaintag the main tag. OnBtnBack uses
  // the pair to return to the list above the sub-tags.
  maintag = type;
  secmaintag = mainTag;
}

void RoomStorePanel::OnBtnTag(RoomTag& tag) {
  tag.SetSelected(true);
  ShowList(tag.Type, tag.MainTag, tag.SecTag);
  if (tag.SecTag < 0) {
    // The comparison keeps a tag lit when it is clicked twice or replayed by LoadStorePanel;
    // without it, the tag just selected would be switched off again.
    if (SelectedTag && SelectedTag.Get() != &tag) SelectedTag->SetSelected(false);
    SelectedTag = &tag;
    // A goods type only lists its goods, while a main tag also swaps the bar for its sub-tags. The
    // flag stays set until OnBtnBack, so replaying the main tag does not rebuild the bar.
    if (tag.MainTag != -1 && !sectagload) {
      sectagload = true;
      LoadSecTag(tag.Type, tag.MainTag);
      ShowMainTag(false);
      SelectedSecTag = nullptr;
    }
  } else {
    if (SelectedSecTag && SelectedSecTag.Get() != &tag) SelectedSecTag->SetSelected(false);
    SelectedSecTag = &tag;
  }
  // A type without a side picture keeps the previous backgrounds. BGSprites is indexed under the
  // same check, so it must be at least as long as SideBGSprites.
  if (tag.Type >= 1 && tag.Type <= static_cast<int>(SideBGSprites.size())) {
    ImgSideBG->SetSprite(SideBGSprites[tag.Type - 1]);
    ImgBG->SetSprite(BGSprites[tag.Type - 1]);
  }
}

// Widens the list from one sub-tag to its whole main tag. Clearing sectagload lets the next main
// tag build its own bar.
void RoomStorePanel::OnBtnBack() {
  ShowList(maintag, secmaintag, -1);
  ShowMainTag(true);
  sectagload = false;
  SelectedSecTag = nullptr;
}

void RoomStorePanel::ShowMainTag(bool shown) {
  MainTagRoot->SetActive(shown);
  SecTagRoot->SetActive(!shown);
}

// The level is chosen by the first tag that is not negative, from the narrowest up: (1, 2, 5)
// takes one sub-tag, (1, 2, -1) everything under main tag 2, and (1, -1, -1) the whole type. Other
// types return before type - 1 is used as an index.
void RoomStorePanel::ShowList(int type, int mainTag, int secTag) {
  if (type < 1 || type > 3) return;
  const auto& tags = RoomStorePanelDorm().GoodsByTag[type - 1];
  std::vector<std::string> ids;
  const auto take = [&](const std::vector<std::string>& list) { ids.insert(ids.end(), list.begin(), list.end()); };
  if (secTag >= 0) {
    if (const auto* subTags = tags.Find(mainTag); subTags && subTags->Find(secTag)) take(subTags->at(secTag));
  } else if (mainTag >= 0) {
    if (const auto* subTags = tags.Find(mainTag)) {
      for (const auto& [sub, list] : *subTags) take(list);
    }
  } else {
    for (const auto& [main, subTags] : tags) {
      for (const auto& [sub, list] : subTags) take(list);
    }
  }
  // The ids are copies, so the tag table stays intact. Dropping unknown ids here is what allows
  // GenerateCard to dereference its lookup without a check.
  std::erase_if(ids, [](const std::string& id) {
    const RoomGoods* goods = Lookup(RoomStorePanelDorm().GoodsDic, id);
    return !goods || !room_store::OnSale(*goods);
  });
  FurnitureRoot->SetActive(type == 1);
  RoomSetRoot->SetActive(type == 2);
  SkinRoot->SetActive(type == 3);
  GenerateCard(type, ids);
}

void RoomStorePanel::ShowCurrentList() {
  if (RoomTag* tag = SelectedSecTag ? SelectedSecTag.Get() : SelectedTag.Get())
    ShowList(tag->Type, tag->MainTag, tag->SecTag);
}

// Rebuilds the cards from nothing on each call. The click handlers keep a copy of the id, not the
// goods, so a click reads the buy count of that moment.
void RoomStorePanel::GenerateCard(int type, const std::vector<std::string>& ids) {
  Node& container = type == 1 ? *FurnitureContent : type == 2 ? *RoomSetContent : *SkinContent;
  container.DestroyChildren();
  for (const std::string& id : ids) {
    const RoomGoods& goods = *Lookup(RoomStorePanelDorm().GoodsDic, id);
    if (type == 1) {
      auto* card = FurnitureObj.Instantiate<FurnitureCard>(&container);
      card->GetNode()->SetName(id);
      card->SetShopData(goods);
      card->BtnCard->Clicked.Connect(this, [this, id] { OnBtnFurnitureStore(id); });
    } else if (type == 2) {
      auto* card = RoomSetObj.Instantiate<RoomSetCard>(&container);
      card->GetNode()->SetName(id);
      card->SetShopData(goods);
      card->BtnCard->Clicked.Connect(this, [this, id] { OnBtnRoomSetStore(id); });
      card->BtnInfo->Clicked.Connect(this, [id] {
        if (DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>()) root->SetPreviewWindow->OpenWindow(id);
      });
    } else {
      auto* card = SkinObj.Instantiate<RoomSkinCard>(&container);
      card->GetNode()->SetName(id);
      card->SetShopData(goods);
      card->BtnCard->Clicked.Connect(this, [this, id] { OnBtnSkinStore(id); });
    }
  }
}

// Unknown goods give null silently, a reached limit gives null with a message. With a limit of 3,
// counts 0 to 2 pass and 3 is refused.
const RoomGoods* RoomStorePanel::Buyable(const std::string& id) const {
  const RoomGoods* goods = Lookup(RoomStorePanelDorm().GoodsDic, id);
  if (!goods) return nullptr;
  if (goods->BuyCount >= goods->PurchaseLimit) {
    Toast(RoomText("PurchaseLimit"));
    return nullptr;
  }
  return goods;
}

void RoomStorePanel::OnBtnFurnitureStore(const std::string& id) {
  if (!Buyable(id)) return;
  RoomEditor& editor = *RoomEditor::Instance;
  editor.EndPreview();
  // Both states are set before the piece is added, so that AddFurnitureFromStore already runs in
  // buy mode.
  RoomController::Instance->State = RoomController::kEditing;
  editor.EditorState = RoomEditorState::BuyMode;
  SetVisible(false);
  editor.AddFurnitureFromStore(id);
}

void RoomStorePanel::OnBtnRoomSetStore(const std::string& id) {
  if (!Buyable(id)) return;
  RoomController::Instance->State = RoomController::kEditing;
  RoomEditor::Instance->EditorState = RoomEditorState::RoomSetMode;
  SetVisible(false);
  RoomEditor::Instance->BuySetFromStore(id);
}

void RoomStorePanel::OnBtnSkinStore(const std::string& id) {
  DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>();
  // Buyable comes first, so the limit message appears even when the dorm scene is not shown. The
  // panel stays visible, unlike for furniture and sets, which move on to the room editor.
  if (!Buyable(id) || !root) return;
  root->BuySkinWin->OpenWindow(id);
}

void RoomStorePanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  // The tags outlive the closing, as hastag stays set, so their lit look has to be undone by hand.
  // With both choices empty, the next LoadStorePanel starts from the first goods type.
  if (SelectedTag) SelectedTag->SetSelected(false);
  if (SelectedSecTag) SelectedSecTag->SetSelected(false);
  SelectedTag = nullptr;
  SelectedSecTag = nullptr;
  SetVisible(false);
}

}  // namespace velkars
