/*
 * Runs the popup that buys the item a doll's next breakthrough level needs, from one of two shops
 * shown as tabs. The caller hands over the shops with GetTwoShopData before OpenView, since a
 * missing shop for the current tab closes the popup. Data flows from SetData (the requirement) to
 * SetItemData (the item and what is still lacking) to SelectTab (price, limits and slider). From
 * there the slider drives the texts and buttons, and the exchange button sends the purchase out as
 * a notification. CharacterSceneState::CanClosePopShop carries the outcome to the next
 * SetItemData, which closes the popup once the need is met.
 */
#include "character/breakthrough/PopBuyBreakItem.h"

#include <cmath>

#include "app/Currency.h"
#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/popup/GrowingPopup.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "engine/ui/Slider.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/shop/Shop.h"
#include "resources/ResMgr.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr char kPopBuyBreakItemPath[] = "CharacterBreakThroughPanel/PopBuyBreakItem";
constexpr char kItemBox[] = "Prefabs/General/ItemSmallBox";
constexpr char kPopBuyBreakItemRed[] = "FD1A1AFF", kWhite[] = "FFFFFFFF";

// Rounds down, so 250 held at a price of 60 gives 4 purchases. A price of 0 gives 0 purchases
// instead of dividing by zero.
int Divide(int amount, int by) { return by == 0 ? 0 : amount / by; }

// The price of one purchase at the shop's step: the first resource slot that is not 0, else its first cost item.
struct Price {
  // When this is 0 or more it is cast to Currency, and itemId stays empty.
  int slot = -1;  // -1: an item.
  std::string itemId;
  int amount = 0;
};

// Resource prices win over item costs: with PriceReq[step] = {0, 0, 50} the result is slot 2,
// amount 50, and ItemCost is not read. A negative shop index arrives here as a huge size_t, so it
// fails both bounds checks and yields nullopt. An item price is returned only if the item exists,
// which lets SetExchangeData use that item without a null check.
std::optional<Price> PriceAt(const Shop& shop, size_t step) {
  if (step < shop.PriceReq.size()) {
    for (size_t slot = 0; slot < shop.PriceReq[step].size(); ++slot) {
      if (shop.PriceReq[step][slot] != 0) return Price{static_cast<int>(slot), "", shop.PriceReq[step][slot]};
    }
  }
  if (step >= shop.ItemCost.size() || shop.ItemCost[step].empty()) {
    Log::Info("---道具消耗配置错误---");
    return std::nullopt;
  }
  const auto& [itemId, count] = *shop.ItemCost[step].begin();
  if (!Model().ItemData()->GetItem(itemId)) {
    Log::Info("---道具配置错误---");
    return std::nullopt;
  }
  return Price{-1, itemId, count};
}

void ShowIcon(Image& image, const std::string& name, float scale) {
  KeltoHelper::ChangeImageSize(&image, ResMgr::GetIcon(name), false);
  image.GetNode()->SetLocalScale({scale, scale, 1});
}

std::string IconOf(const Price& price) {
  if (price.slot >= 0) return CurrencyCounterIcon(static_cast<Currency>(price.slot));
  const Item* item = Model().ItemData()->GetItem(price.itemId);
  return item ? "Icon_Item_" + item->Icon : "";
}

// Holding exactly the needed amount counts as enough, so only a real shortage turns red.
void SetRedWhite(Text& text, int held, int needed) {
  if (held < needed) return KeltoHelper::SetTxtPercent(&text, held, needed, kPopBuyBreakItemRed, kWhite);
  KeltoHelper::SetTxtPercent(&text, held, needed);
}

}  // namespace

REGISTER_COMPONENT(PopBuyBreakItem);

PopBuyBreakItem* PopBuyBreakItem::Of(CharacterSceneController& root) {
  return root.PopupAt<PopBuyBreakItem>("PopBuyBreakItem", kPopBuyBreakItemPath);
}

// Unlike Of, this only searches the nodes already under the root, so callers must expect null.
PopBuyBreakItem* PopBuyBreakItem::Find(CharacterSceneController& root) {
  Ref<Node> made = root.GetNode()->FindDeep("PopBuyBreakItem");
  return made ? made->Get<PopBuyBreakItem>() : nullptr;
}

void PopBuyBreakItem::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RtfShowRoot, RtfSliderRoot, RtfFillParent, RtfHandleParent, TrfItemRoot, TrfBuyNumRoot, TrfBtnHelpRoot,
       BtnClose, BtnTgl_1, BtnTgl_2, BtnAdd, BtnMinus, BtnExhange, BtnHelp, ImgBtnBg_1, ImgBtnBg_2, ImgItem_1,
       ImgItem_2, ImgCost, ImgItem, TxtItemName, TxtItemDec, TxtItemCost, TxtCost, TxtUseNum, TxtPriceNum, TxtBuyNum,
       Slider_Buy, PopChangePrice, PopCanBuyInfo, TxtChangePrice, TxtCanBuyInfo, SptBtnExBgs, OnBtnClick_1,
       OnBtnClick_2, OnBtnAddClick, OnBtnMinusClick, OnBtnExchangeClick, OnBtnHelpClick, CloseView);
}

// Shop 1 backs the ResShop tab and shop 2 the ItemShop tab; any other index is ignored. The popup
// shares ownership of both shops.
void PopBuyBreakItem::GetTwoShopData(int shopindex, std::shared_ptr<Shop> shop) {
  if (shopindex == 1) shopData_1 = std::move(shop);
  if (shopindex == 2) shopData_2 = std::move(shop);
}

void PopBuyBreakItem::OpenView(const std::string& charid) {
  // An open popup is only refilled: it keeps its tab and skips the opening animation.
  if (IsOpen()) return SetData(charid);
  if (TopBarManager::Instance().TopBar) TopBarManager::Instance().HideTopBar();
  ShopType = ChacraterShopType::ResShop;
  RtfShowRoot->SetLocalScale({0, 0, 1});
  BtnClose->SetInteractable(false);
  Present({this, &PopBuyBreakItem::CloseView});
  // Filling comes after Present because SetData may call CloseView, which stops after resetting
  // its state while IsOpen() is false.
  SetData(charid);
  Tween::Scale(RtfShowRoot, 1.f, 0.2f).OnComplete(this, [this] { BtnClose->SetInteractable(true); });
}

void PopBuyBreakItem::SetData(const std::string& charid) {
  dollId = charid;
  const Doll* doll = Model().DollData()->GetDollData(charid);
  const auto* needs = doll ? doll->CharUpGrade.GetLvUpReq() : nullptr;
  // Lv also serves as the index of the next level's requirement: at Lv 1 of 3 entries, entry 1 is
  // read, and at Lv 3 nothing is left to buy for, so the popup closes. A negative level is read as
  // 0.
  if (!needs || doll->CharUpGrade.Lv >= std::ssize(*needs)) return CloseView();
  const CharUpgradeLvUpReq& need = needs->at(std::max(doll->CharUpGrade.Lv, 0));
  reqItemId = need.ReqItemID;
  reqItemNum = need.ReqItemNum;
  SetItemData();
}

void PopBuyBreakItem::SetItemData() {
  const Item* item = Model().ItemData()->GetItem(reqItemId);
  if (!item) return CloseView();
  // The item box is made once per opening and reused by later refills; CloseView destroys it and
  // clears the pointer.
  if (!itemSmall) {
    itemSmall = KeltoHelper::GeneratePerfabFromRes(kItemBox, TrfItemRoot, {0, 20, 0})->Require<ItemSmallBox>();
  }
  itemSmall->SetItemData(item);
  itemSmall->GetNode()->SetSiblingIndex(0);
  itemSmall->SetCount(0);
  TxtItemName->SetText(item->Name);
  TxtItemDec->SetText(KeltoHelper::ReplaceSlash(item->Dec));
  // Must run before SelectTab, whose slider limit depends on the curBreakNeed set here.
  SetItemCost();
  for (const auto* shop : {shopData_1.get(), shopData_2.get()}) {
    if (shop) SetBtnImgIcon(*shop);
  }
  const std::shared_ptr<Shop>& shop = ShopType == ChacraterShopType::ResShop ? shopData_1 : shopData_2;
  if (!shop) return CloseView();
  // curIndex still holds the step shown last, and -1 means none since the popup was closed. A
  // difference means the shop has moved to another price step, so the player is told where the
  // previous step ended and what one purchase costs now. SelectTab overwrites curIndex, so this
  // comparison has to come first.
  if (curIndex != -1 && curIndex != shop->Index) {
    const size_t step = static_cast<size_t>(shop->Index);
    const std::optional<Price> price = PriceAt(*shop, step);
    if (price && step > 0 && step <= shop->Interval.size()) {
      TxtChangePrice->SetText(KeltoHelper::ReplaceSlash(
          CodeText("193", shop->Name, shop->Interval[step - 1][1], shop->Name, price->amount)));
      PopChangePrice->Open();
    }
  }
  // Set by OnBtnExchangeClick when the purchase covers the whole need, so the refill that follows
  // closes the popup instead of showing the tab again.
  if (CharacterSceneState::CanClosePopShop) return CloseView();
  SelectTab(ShopType);
}

void PopBuyBreakItem::SetItemCost() {
  const int free = Model().ItemData()->Spendable(reqItemId);
  SetRedWhite(*TxtItemCost, free, reqItemNum);
  // With 10 required and 4 spendable, 6 are still lacking. The result is zero or negative when
  // enough is held.
  curBreakNeed = reqItemNum - free;
}

void PopBuyBreakItem::SetBtnImgIcon(const Shop& shop) {
  const std::optional<Price> price = PriceAt(shop, static_cast<size_t>(shop.Index));
  // These two slots leave the tab icons as they are.
  if (!price || price->slot == 5 || price->slot == 6) return;
  if (price->slot >= 0) return ShowIcon(*ImgItem_1, IconOf(*price), 0.4f);
  ShowIcon(*ImgItem_2, IconOf(*price), 0.3f);
}

void PopBuyBreakItem::OnBtnClick_1() { SelectTab(ChacraterShopType::ResShop); }
void PopBuyBreakItem::OnBtnClick_2() { SelectTab(ChacraterShopType::ItemShop); }

// Also serves as the refresh of the current tab: it reloads the shop's figures and puts the chosen
// count back to 0.
void PopBuyBreakItem::SelectTab(ChacraterShopType type) {
  ShopType = type;
  const bool first = type == ChacraterShopType::ResShop;
  if (SptBtnExBgs.size() > 1) {
    ImgBtnBg_1->SetSprite(SptBtnExBgs[first ? 0 : 1]);
    ImgBtnBg_2->SetSprite(SptBtnExBgs[first ? 1 : 0]);
  }
  const std::shared_ptr<Shop>& shop = first ? shopData_1 : shopData_2;
  if (!shop) return;
  // A price that cannot be read leaves the part unfilled, but the last tab's count and buttons must not carry over.
  SetExchangeData(*shop);
  Slider_Buy->Changed.Set(this, [this](float) {
    SetTxtAndNum();
    SetBtnState();
  });
  Slider_Buy->SetValue(0);
  // Called directly so that the texts are right even if the slider was already at 0 and reports no
  // change.
  SetTxtAndNum();
  BtnAdd->SetInteractable(totalCount != 0);
  BtnMinus->SetInteractable(false);
  BtnExhange->SetInteractable(false);
}

bool PopBuyBreakItem::SetExchangeData(const Shop& shop) {
  // The parameter is a plain reference, so the matching shared pointer is looked up by ID; the
  // exchange request has to pass it on.
  curShopData = shop.ID == (shopData_1 ? shopData_1->ID : "") ? shopData_1 : shopData_2;
  curIndex = shop.Index;
  const auto step = static_cast<size_t>(shop.Index);
  // A range holds the first and last purchase number of a step, both included. An end of 0 marks
  // an open step, which is also what a step without an interval gets.
  const std::array<int, 2> range = step < shop.Interval.size() ? shop.Interval[step] : std::array<int, 2>{1, 0};
  const bool isPlain = shop.Interval.size() == 1 || (step == 0 && range[1] == 0);
  // An open step has no size, and would show that of the step before it.
  TrfBuyNumRoot->SetActive(!isPlain && range[1] != 0);
  TrfBtnHelpRoot->SetActive(!isPlain);
  const std::optional<Price> price = PriceAt(shop, step);
  if (!price) {
    // Nothing can be bought here until the shop's data is mended.
    totalCount = resBuyCount = 0;
    Slider_Buy->SetRange(0, 0);
    return false;
  }
  curPrice = price->amount;
  const float scale = price->slot >= 0 ? 0.4f : 0.3f;
  for (Image* icon : {price->slot >= 0 ? ImgItem_1.Get() : ImgItem_2.Get(), ImgItem.Get(), ImgCost.Get()}) {
    ShowIcon(*icon, IconOf(*price), scale);
  }
  const Item* costItem = price->slot >= 0 ? nullptr : Model().ItemData()->GetItem(price->itemId);
  holdNum = price->slot >= 0 ? CurrencyHeld(static_cast<Currency>(price->slot)) : costItem->NowNum;
  TxtCost->SetText(fmt::format("{0}/0", holdNum));
  // How many of the needed item one purchase yields, or 0 if the step lists no reward.
  unitItemNum =
      step < shop.ItemReward.size() && !shop.ItemReward[step].empty() ? shop.ItemReward[step].begin()->second : 0;
  resBuyCount = Divide(holdNum, curPrice);
  // For a range of 11 to 20 with 13 purchases made, the step has 10 in all, 3 are used and 7 are
  // left. An open step is limited only by what the player can pay for.
  if (range[1] != 0) {
    maxiumCount = range[1] - range[0] + 1;
    redeemedCount = shop.BuyCountNow() - range[0] + 1;
    totalCount = maxiumCount - redeemedCount;
  } else {
    totalCount = resBuyCount;
  }
  TxtUseNum->SetText(fmt::format("{0}/{1}", 0, totalCount));
  TxtBuyNum->SetText(fmt::format("{0}/{1}", totalCount, maxiumCount));
  TxtPriceNum->SetText(fmt::format("X{0}", curPrice));
  // Needs totalCount and resBuyCount for this step, so it comes after both are worked out.
  SetSlideLimit();
  return true;
}

// The whole track stands for every purchase left; what cannot be paid or is not needed shortens the live part.
void PopBuyBreakItem::SetSlideLimit() {
  const int reach = resBuyCount < curBreakNeed ? resBuyCount : curBreakNeed;
  const float width = RtfSliderRoot->Width();
  float offset = 0;
  int most = totalCount;
  if (reach < totalCount) {
    most = reach;
    // The offset is negative and pulls in the right edge of the fill and handle areas. With 10
    // purchases left, a reach of 4 and a track 300 wide, it is 300 * (0.4 - 1) = -180, so the live
    // part covers 120.
    offset = width * (static_cast<float>(reach) / static_cast<float>(totalCount) - 1);
  }
  Slider_Buy->wholeNumbers = true;
  // The reach drops below 0 when more than enough is already held, so the upper end is clamped to
  // 0.
  Slider_Buy->SetRange(0, static_cast<float>(std::max(most, 0)));
  RtfFillParent->SetOffsetMax({offset, RtfFillParent->OffsetMax().y});
  RtfHandleParent->SetOffsetMax({offset, RtfHandleParent->OffsetMax().y});
}

int PopBuyBreakItem::Cap() const {
  return resBuyCount < curBreakNeed ? resBuyCount : std::min(totalCount, curBreakNeed);
}

// Previews the chosen count without buying. At a price of 60, a count of 3 shows a cost of 180
// against the amount held, while the item line shows the stock after the purchase, less the locked
// ones.
void PopBuyBreakItem::SetTxtAndNum() {
  const int count = static_cast<int>(Slider_Buy->Value());
  TxtUseNum->SetText(fmt::format("{0}/{1}", count, totalCount));
  SetRedWhite(*TxtCost, holdNum, count * curPrice);
  const Item* item = Model().ItemData()->GetItem(reqItemId);
  const int after = item ? item->NowNum + count * unitItemNum - item->LockNum : 0;
  SetRedWhite(*TxtItemCost, after, reqItemNum);
}

void PopBuyBreakItem::SetBtnState() {
  const int count = static_cast<int>(Slider_Buy->Value());
  if (totalCount == 0) {
    BtnAdd->SetInteractable(false);
    BtnMinus->SetInteractable(false);
  } else if (count == 0) {
    BtnMinus->SetInteractable(false);
    BtnAdd->SetInteractable(true);
  } else {
    BtnMinus->SetInteractable(true);
    BtnAdd->SetInteractable(count != Cap());
  }
  BtnExhange->SetInteractable(count > 0);
}

// Both step buttons only move the slider; the handler set in SelectTab then updates the texts and
// buttons.
void PopBuyBreakItem::OnBtnAddClick() { Slider_Buy->SetValue(Slider_Buy->Value() + 1); }
void PopBuyBreakItem::OnBtnMinusClick() { Slider_Buy->SetValue(Slider_Buy->Value() - 1); }

void PopBuyBreakItem::OnBtnExchangeClick() {
  const Item* item = Model().ItemData()->GetItem(reqItemId);
  if (!curShopData || !item) return;
  const int count = static_cast<int>(Slider_Buy->Value());
  // What would still be lacking after this purchase: with 10 required, 2 locked, 7 held and 5
  // bought one at a time, 10 + 2 - 7 - 5 = 0, so the popup may close.
  curBreakNeed = reqItemNum + item->LockNum - item->NowNum - unitItemNum * count;
  // Set before the request is sent, so that a refill triggered by it already finds the flag.
  CharacterSceneState::CanClosePopShop = curBreakNeed < 1;
  NotificationHandler::Send("SubmitShopByUpgrade", {curShopData, curShopData->Index, unitItemNum * count});
}

void PopBuyBreakItem::OnBtnHelpClick() {
  if (!curShopData) return;
  TxtCanBuyInfo->SetText(KeltoHelper::ReplaceSlash(curShopData->Content));
  PopCanBuyInfo->Open();
}

void PopBuyBreakItem::CloseView() {
  // This state is reset even when the popup is not open, so the next opening shows no price change
  // notice and is not closed by an old flag.
  curIndex = -1;
  CharacterSceneState::CanClosePopShop = false;
  BtnClose->SetInteractable(false);
  // Prevents a second call from starting another shrink and dismissal while one is under way.
  if (!IsOpen() || IsClosing()) return;
  Tween::Scale(RtfShowRoot, 0.f, 0.2f).OnComplete(this, [this] {
    // Clean-up waits for the dismissal, so the item box stays visible while the popup shrinks.
    Dismiss([this] {
      RtfShowRoot->SetLocalScale({0, 0, 1});
      if (itemSmall) itemSmall->GetNode()->Destroy();
      itemSmall = nullptr;
      TopBarManager::Instance().UpdateTopBarIfMade(true);
    });
  });
}

}  // namespace velkars
