/*
 * Runs the store's pop-ups, which show a good with its price and the player's holdings, work out
 * whether it can be paid for, and send the purchase or refresh request. Opening a pop-up stores
 * the good and fills the view, and the flags and counts worked out then are what the buy button
 * later acts on. The pop-ups are reused, so an opening has to reset what the last one left behind.
 * In-game purchases are first noted on the store's scene controller and then sent to the server,
 * while money goes through the payment channel. The remaining pop-ups explain price steps, confirm
 * a stock refresh or show a plain description.
 */
#include "shop/ShopPopups.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/sdk/SDKMgr.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/shop/ShopLayout.h"
#include "shop/ShopCards.h"
#include "shop/ShopMainView.h"
#include "shop/StoreSceneController.h"
#include "ui/controls/CountStepper.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/items/ShopPurchase.h"

namespace velkars {
namespace {

// The two sixes are unrelated: kPremium is compared with an item's ItemType, kPremiumDays with a
// good's DisplayType.
constexpr int kPremium = 6, kPremiumDays = 6, kPremiumMinutes = 8;
// Both limits are the same span, since 3 days × 24 × 60 is 4320 minutes. The comparisons are
// strict, so exactly 3 days or 4320 minutes left does not block a purchase.
constexpr int kMostPremiumDays = 3, kMostPremiumMinutes = 4320;

// The result can be null, so callers test it. A purchase request is still sent without the
// controller; only the remembering is skipped.
StoreSceneController* ShopPopupsRoot() { return GameMediator::Shown<StoreSceneController>(); }

// A price slot's holding, and its token slots as the store's pop-ups read them.
int HeldForPrice(int slot) {
  const PlayerDataProxy& player = *Model().PlayerData();
  // The order of this list is the slot numbering used by prices and rewards, so entries must not
  // be moved. Slot 5 is paid from free and paid tokens together, slot 6 from paid tokens alone. A
  // slot outside 0 to 6 makes at() throw.
  const std::array held = {player.OilCount,  player.IronCount,  player.GoldCount, player.IntenCoin,
                           player.BulidCoin, player.TokenAll(), player.TokenMoney};
  return held.at(slot);
}

// As a reward, the free tokens stand for themselves and the paid ones for every token.
int HeldAsReward(int slot) {
  if (slot == 5) return Model().PlayerData()->Token;
  return slot == 6 ? Model().PlayerData()->TokenAll() : HeldForPrice(slot);
}

void DescribeResource(int slot) { PopItemDesController::Shared()->OpenRes(slot); }

std::string CurrencyNameOf(const ShopStep& step) {
  constexpr std::array kNames = {"165", "164", "163", "161", "162", "160"};
  switch (step.pay) {
    case ShopStep::Pay::Resource:
      return step.slot < 6 ? CodeText(kNames[step.slot]) : "";
    case ShopStep::Pay::Item:
      if (const Item* item = Model().ItemData()->GetItem(step.itemId)) return item->Name;
      return "";
    case ShopStep::Pay::Money:
      return "￥";
    case ShopStep::Pay::Free:
      return "";
  }
  return "";
}

// What one piece of a good costs, and whether the player can pay it.
struct OnePiece {
  explicit OnePiece(const Shop& good) : step(good) {
    if (step.pay == ShopStep::Pay::Resource) {
      held = HeldForPrice(step.slot);
      icon = PriceIcon(step.slot);
    } else if (step.pay == ShopStep::Pay::Item) {
      const Item* item = Model().ItemData()->GetItem(step.itemId);
      held = item ? item->NowNum : 0;
      icon = item ? "Icon_Item_" + item->Icon : "";
    }
  }

  bool IsMoney() const { return step.pay == ShopStep::Pay::Money; }
  bool IsPaidInGame() const { return step.pay == ShopStep::Pay::Resource || step.pay == ShopStep::Pay::Item; }
  bool IsFree() const { return step.pay == ShopStep::Pay::Free; }
  // An item price whose item the player's tables do not know: the good cannot be offered.
  bool IsUnpriced() const { return step.pay == ShopStep::Pay::Item && !Model().ItemData()->GetItem(step.itemId); }
  // Money and free goods pass here because no in-game holding limits them. For the rest an empty
  // holding fails even at a price of 0, and a holding equal to the price is enough.
  bool CanPay() const { return !IsPaidInGame() || (held != 0 && static_cast<float>(held) >= step.price); }
  std::string PriceText() const {
    // In-game prices lose any fraction and print as whole numbers. Money keeps its decimals
    // through fmt, so 4.5 reads "4.5", where std::to_string would give "4.500000".
    return IsPaidInGame() ? std::to_string(static_cast<int64_t>(step.price)) : fmt::format("{}", step.price);
  }
  // The holdings at the top: paid crystals show the free ones beside them; money and free goods show none.
  void ShowHoldings(Node& first, Image& firstIcon, Text& firstCount, Node& second, Image& secondIcon,
                    Text& secondCount) const {
    const bool paidCrystals = step.pay == ShopStep::Pay::Resource && step.slot == 6;
    first.SetActive(IsPaidInGame());
    second.SetActive(paidCrystals);
    if (!paidCrystals) {
      firstIcon.SetSprite(ResMgr::GetIcon(icon));
      firstCount.SetText(HeldText(held));
      return;
    }
    // The free tokens are shown for information only: held, which CanPay compares, counts just the
    // paid ones for slot 6. With 500 free and 20 paid, a price of 60 cannot be met.
    firstIcon.SetSprite(ResMgr::GetIcon("Icon_Res_6_6"));
    firstCount.SetText(HeldText(Model().PlayerData()->Token));
    secondIcon.SetSprite(ResMgr::GetIcon("Icon_Res_6_7"));
    secondCount.SetText(HeldText(Model().PlayerData()->TokenMoney));
  }

  ShopStep step;
  // Read once when the object is built, so an OnePiece should be made afresh for each opening
  // rather than kept. It stays 0 for money and free goods.
  int held = 0;
  // Money and free goods keep this default icon; ShowPrice hides it again when the good is free.
  std::string icon = "Icon_Res_0";
};

// One piece: for money through the channel, else through the server; the popup then closes.
void BuyOne(const std::shared_ptr<Shop>& good, bool isMoney) {
  if (isMoney) return ShopPurchase::PayWithMoney(good);
  // The good is noted before the request leaves, so the controller already knows what was bought
  // when an answer comes.
  if (auto* root = ShopPopupsRoot()) root->RememberPurchase(*good);
  NotificationHandler::Send("SubmitShop", {good, good->Index, 1, ""});
}

}  // namespace

REGISTER_COMPONENT(ShopNormalItemPop);
REGISTER_COMPONENT(ShopBoxItemPop);
REGISTER_COMPONENT(ShopCharPop);
REGISTER_COMPONENT(ShopSkinPop);
REGISTER_COMPONENT(ShopSkinEnterPop);
REGISTER_COMPONENT(ShopChangePricePop);
REGISTER_COMPONENT(ShopCanBuyInfoPop);
REGISTER_COMPONENT(ShopUpdatePop);
REGISTER_COMPONENT(ShopResDesPop);

void StorePopup::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CloseView);
  // These parts are optional because only the pop-ups that call OpenInBlocks need them. That
  // method uses all five without a check, so a pop-up calling it must have them bound.
  BIND_OPTIONAL(bind, CGRootDown, CGRootCenter, CGRootTop, RectRootCenter, RectRootTop);
}

// Brings the parts in one after another: the bottom fades in from 0 to 0.3 s, the centre rises 40
// units from 0.2 to 0.5 s, and the top slides in from 60 units to the right from 0.3 to 0.6 s. An
// earlier run under the same id is killed first, so two sequences do not move the same parts.
void StorePopup::OpenInBlocks(const char* id) {
  Tween::KillId(id);
  // The resting positions are read once, before the first shift. Reading them at a later opening
  // could catch the parts halfway through an interrupted run, and the layout would drift a little
  // further each time.
  if (!homes_) homes_ = {RectRootCenter->AnchoredPosition(), RectRootTop->AnchoredPosition()};
  const auto [center, top] = *homes_;
  for (const auto& group : {CGRootDown, CGRootCenter, CGRootTop}) group->SetAlpha(0);
  RectRootCenter->SetAnchoredPosition({center.x, center.y - 40});
  RectRootTop->SetAnchoredPosition({top.x + 60, top.y});
  Tween::Sequence(this)
      .Append(Tween::Fade(CGRootDown, 1, 0.3f))
      .Insert(0.2f, Tween::AnchorPosY(RectRootCenter, center.y, 0.3f))
      .Insert(0.2f, Tween::Fade(CGRootCenter, 1, 0.3f))
      .Insert(0.3f, Tween::AnchorPosX(RectRootTop, top.x, 0.3f))
      .Insert(0.3f, Tween::Fade(CGRootTop, 1, 0.3f))
      .Id(id);
}

// Shows the pop-up with CloseView as its way to close. With a node given, that node also grows
// from the scale "from" to 1; without one, the caller animates the content itself.
void StorePopup::Open(Node* grow, float from, float seconds) {
  Present({this, &StorePopup::CloseView});
  if (!grow) return;
  grow->SetLocalScale(Vec3(from, from, 1));
  Tween::Scale(grow, 1, seconds);
}

// Ordinary goods.

void ShopNormalItemPop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TrfResIcon1, TrfResIcon2, TrfChangeCount, TrfNormalCount, TrfHasCount, TrfRes1, TrfRes2, TextShopName,
       TextNormalDes, TextEachPrice, TextTotalPrice, TextTotalCount, TextCanBuyCount, TextHasCount, TextTopCount1,
       TextTopCount2, ItemSmallBox, BtnNormalBuy, BtnPopCanBuyInfo, Stepper, ImagePriceTop1, ImagePriceTop2,
       ImageNormalPriceIcon, ImageNormalPriceIcon2);
  BIND(bind, OnBtnBuyClick);
}

void ShopNormalItemPop::Init() {
  // The handler looks up TempShop when it is tapped, so this single connection made in Init serves
  // whichever good is open at the time.
  BtnPopCanBuyInfo->Clicked.Connect(this, [this] {
    if (auto* root = ShopPopupsRoot()) root->CanBuyInfoPop()->OpenView(*TempShop);
  });
  // The stepper is the source of the count: a change is stored for the buy button and the two
  // totals are rewritten from it.
  Stepper->Changed.Connect(this, [this](int count) {
    CurrBuyCount = count;
    SetNumShow();
  });
  HideNow();
}

void ShopNormalItemPop::OpenView(const ShopItem& card) {
  TempShop = card.TempShop;
  // This is the card's own limit on pieces. SetInfo narrows it to what the player can pay for, so
  // it has to be copied again from the card at every opening.
  CanBuyCount = card.CurrCanBuyCount;
  CurrIndexTotalCount = card.CurrIndexTotalCount;
  EachRewardCount = card.EachRewardCount;
  SetInfo();
}

// Here slot is the place at the top of the pop-up, 0 for the first and anything else for the
// second, not a resource number. It also turns the row on, since SetInfo hides both before the
// price is known.
void ShopNormalItemPop::ShowHolding(int slot, const std::string& icon, int count) {
  (slot == 0 ? ImagePriceTop1 : ImagePriceTop2)->SetSprite(ResMgr::GetIcon(icon));
  (slot == 0 ? TextTopCount1 : TextTopCount2)->SetText(HeldText(count));
  (slot == 0 ? TrfRes1 : TrfRes2)->SetActive(true);
}

void ShopNormalItemPop::SetInfo() {
  const Shop& good = *TempShop;
  const StoreSceneController* root = ShopPopupsRoot();
  const ShopPanelType* page = root ? root->PageOf(good.Type) : nullptr;
  // Leaving before Open means a good without a page logs an error and shows nothing, instead of a
  // half-filled pop-up.
  if (!page) return Log::Error("the good {} is on no page of the store", good.ID);
  Open();
  TrfResIcon1->SetActive(true);
  TrfResIcon2->SetActive(true);
  TrfHasCount->SetActive(true);
  TrfChangeCount->SetActive(page->CanBuyMoreNum);
  TrfNormalCount->SetActive(!page->CanBuyMoreNum);
  BtnNormalBuy->SetInteractable(true);
  CanBuy = IsMoney = false;
  CurrBuyCount = 1;
  TrfRes1->SetActive(false);
  TrfRes2->SetActive(false);
  TextShopName->SetText(good.Name);
  TextNormalDes->SetText(KeltoHelper::ReplaceSlash(good.Content));
  HasRes = 0;
  TextCanBuyCount->SetVisible(CurrIndexTotalCount != ShopItem::kUnbounded);
  TextCanBuyCount->SetText(CodeText("shop.buyable", CanBuyCount, CurrIndexTotalCount));
  // The price steps are worth showing only when there are several, and either a later step has
  // been reached or the first one has an end. An upper bound of 0 means a step without an end. The
  // size is tested first, so at(0) is not reached on an empty list.
  BtnPopCanBuyInfo->SetVisible(good.Interval.size() > 1 && (good.Index != 0 || good.Interval.at(0)[1] != 0));

  const ShopStep step(good);
  const auto setPriceIcon = [this](const std::string& icon) {
    for (const auto& image : {ImageNormalPriceIcon, ImageNormalPriceIcon2}) image->SetSprite(ResMgr::GetIcon(icon));
  };
  // Starts true because money and free goods have no holding to check; the two in-game branches
  // replace it.
  bool canPay = true;
  if (step.pay == ShopStep::Pay::Resource) {
    CurrPrice = step.price;
    if (step.slot == 6) {
      ShowHolding(0, "Icon_Res_6_6", Model().PlayerData()->Token);
      ShowHolding(1, "Icon_Res_6_7", Model().PlayerData()->TokenMoney);
      setPriceIcon("Icon_Res_6_7");
    } else {
      ShowHolding(0, PriceIcon(step.slot), HeldForPrice(step.slot));
      setPriceIcon(PriceIcon(step.slot));
    }
    // For slot 6 this is the paid tokens alone, although both token counts are on show; for slot 5
    // it is free and paid together.
    HasRes = HeldForPrice(step.slot);
    canPay = static_cast<float>(HasRes) >= step.price;
  } else if (step.pay == ShopStep::Pay::Item) {
    const Item* item = Model().ItemData()->GetItem(step.itemId);
    HasRes = item ? item->NowNum : 0;
    CurrPrice = step.price;
    const std::string icon = item ? "Icon_Item_" + item->Icon : "";
    setPriceIcon(icon);
    ShowHolding(0, icon, HasRes);
    canPay = HasRes != 0 && static_cast<float>(HasRes) >= step.price;
  } else {
    // Money is paid through the channel, a piece at a time; free goods are bought like any other.
    IsMoney = step.pay == ShopStep::Pay::Money;
    CurrPrice = step.price;
    setPriceIcon("Icon_Res_0");
    TrfResIcon1->SetActive(IsMoney);
    TrfResIcon2->SetActive(IsMoney);
  }
  // Money buys one piece at a time, whatever the page allows.
  CanBuyCount = canPay ? MostAtOnce(step, CanBuyCount, HasRes) : 0;
  // Being able to pay for one piece is not enough: the card's limit may already be used up, which
  // leaves a count of 0.
  CanBuy = canPay && CanBuyCount > 0;
  if (!CanBuy) CurrBuyCount = CanBuyCount = 0;
  TextEachPrice->SetText(IsMoney ? fmt::format("{}", CurrPrice) : std::to_string(static_cast<int64_t>(CurrPrice)));
  // A premium good that is still far from its end cannot be bought, and still shows what one would cost.
  const int least = CanBuy && CanBuyCount > 0 ? 1 : 0;
  // Comes before the button and the stepper are set, because it may clear CanBuy and may replace
  // the EachRewardCount that the totals are multiplied by.
  ShowReward();
  BtnNormalBuy->SetInteractable(CanBuy);
  Stepper->Reset({.least = least, .most = least == 0 ? 0 : CanBuyCount, .cap = kMostAtOnce});
  OpenInBlocks("ShopNormalItemPop");
}

// Fills the reward box from the good's current step. Premium goods look for their first premium
// item and may block the purchase; others show the first resource that is not 0, and an item only
// when the step gives no resource.
void ShopNormalItemPop::ShowReward() {
  const Shop& good = *TempShop;
  const auto step = static_cast<size_t>(good.Index);
  // Connect adds a handler, and the box is reused for every good. Without clearing, one tap would
  // also open the descriptions of goods shown earlier.
  ItemSmallBox->BtnCard->Clicked.Clear();
  if (good.DisplayType == kPremiumDays || good.DisplayType == kPremiumMinutes) {
    if (step < good.ItemReward.size()) {
      for (const auto& [id, count] : good.ItemReward[step]) {
        const Item* item = Model().ItemData()->GetItem(id);
        if (!item || static_cast<int>(item->ItemType) != kPremium) continue;
        TextHasCount->SetText(HeldText(item->NowNum));
        ItemSmallBox->SetItemData(item);
        ItemSmallBox->SetCount(0);
        ItemSmallBox->BtnCard->Clicked.Connect(this, [id] { PopItemDesController::Shared()->OpenView(id); });
        EachRewardCount = count;
        break;
      }
    }
    TrfHasCount->SetActive(false);
    // The day kind is also blocked once it has been bought, if its only step ends at 1 piece. The
    // minute kind is limited by the time left alone.
    const bool isBlocked = good.DisplayType == kPremiumDays
                               ? good.PremiumLeft > kMostPremiumDays ||
                                     (good.BuyCountNow() == 1 && good.Interval.size() == 1 && good.Interval[0][1] == 1)
                               : good.PremiumLeft > kMostPremiumMinutes;
    if (isBlocked) {
      CanBuy = false;
      BtnNormalBuy->SetInteractable(false);
    }
    return;
  }
  if (step < good.PriceReward.size()) {
    const ResourceAmounts& reward = good.PriceReward[step];
    for (int slot = 0; slot < 7; ++slot) {
      if (reward[slot] == 0) continue;
      // When a step gives both token kinds, the paid one is shown. With 10 in slot 5 and 60 in
      // slot 6, the box reads 60 and the holding beside it counts all tokens.
      const int shown = slot == 5 && reward[6] != 0 ? 6 : slot;
      EachRewardCount = reward[shown];
      ItemSmallBox->SetRes(shown, EachRewardCount);
      TextHasCount->SetText(HeldText(HeldAsReward(shown)));
      ItemSmallBox->BtnCard->Clicked.Connect(this, [shown] { DescribeResource(shown); });
      return;
    }
  }
  if (step < good.ItemReward.size() && !good.ItemReward[step].empty()) {
    const auto& [id, count] = *good.ItemReward[step].begin();
    const Item* item = Model().ItemData()->GetItem(id);
    TextHasCount->SetText(HeldText(item ? item->NowNum : 0));
    ItemSmallBox->SetItemData(item);
    ItemSmallBox->SetCount(count);
    ItemSmallBox->BtnCard->Clicked.Connect(this, [id] { PopItemDesController::Shared()->OpenView(id); });
  }
}

void ShopNormalItemPop::SetNumShow() {
  CurrBuyCount = std::min(CurrBuyCount, kMostAtOnce);
  // Widened to 64 bits before multiplying, so a large count times a large reward does not overflow
  // an int.
  TextTotalCount->SetText(std::to_string(static_cast<int64_t>(CurrBuyCount) * EachRewardCount));
  const float total = CurrPrice * static_cast<float>(CurrBuyCount);
  TextTotalPrice->SetText(IsMoney ? fmt::format("{}", total) : std::to_string(static_cast<int64_t>(total)));
}

void ShopNormalItemPop::OnBtnMaxClick() { Stepper->OnBtnMaxClick(); }
void ShopNormalItemPop::OnBtnMinClick() { Stepper->OnBtnMinClick(); }

void ShopNormalItemPop::OnBtnBuyClick() {
  // The closing check matters as well as the open one: a second tap while the pop-up is on its way
  // out would otherwise send the purchase twice.
  if (!CanBuy || !IsOpen() || IsClosing()) return;
  if (IsMoney) {
    // The maker's channel pays; a package without an SDK and the cloud service say why they cannot. The other
    // publishers take no payment from this popup.
    const SDKChannel channel = SDKMgr::Instance->mSdkChannel;
    if (channel == SDKChannel::Pellmar || channel == SDKChannel::None || channel == SDKChannel::DorvdorvCloud)
      ShopPurchase::PayWithMoney(TempShop);
  } else {
    if (auto* root = ShopPopupsRoot()) root->RememberPurchase(*TempShop);
    NotificationHandler::Send("SubmitShop", {TempShop, TempShop->Index, CurrBuyCount, ""});
  }
  CloseView();
}

// One piece at a time.

void OnePiecePop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TextTopCount1, TextTopCount2, ImagePriceTop1, ImagePriceTop2, TrfRes1, TrfRes2, OnBtnBuyClick);
}

void OnePiecePop::Init() { HideNow(); }

// Stores the good and tells whether it can be offered. TempShop is replaced even when the answer
// is false, so callers return at once and leave the pop-up unopened.
bool OnePiecePop::Take(std::shared_ptr<Shop> good) {
  TempShop = std::move(good);
  const OnePiece price(*TempShop);
  if (!price.IsUnpriced()) return true;
  Log::Error("the good {} is priced in an unknown item {}", TempShop->ID, price.step.itemId);
  return false;
}

// The last step of a derived pop-up's opening: it fills the price and holdings, sets IsMoney and
// CanBuy for OnBtnBuyClick, and then shows the window. Take must have succeeded first, and the
// contents should already be in place.
void OnePiecePop::ShowPrice(Image& icon, Text& text, Button& buy, const char* id) {
  const OnePiece price(*TempShop);
  IsMoney = price.IsMoney();
  CanBuy = price.CanPay();
  icon.SetSprite(ResMgr::GetIcon(price.icon));
  icon.SetVisible(!price.IsFree());
  text.SetText(price.PriceText());
  price.ShowHoldings(*TrfRes1, *ImagePriceTop1, *TextTopCount1, *TrfRes2, *ImagePriceTop2, *TextTopCount2);
  buy.SetInteractable(CanBuy);
  Open();
  OpenInBlocks(id);
}

void OnePiecePop::OnBtnBuyClick() {
  if (!CanBuy || !IsOpen() || IsClosing()) return;
  BuyOne(TempShop, IsMoney);
  CloseView();
}

// Bundles.

void ShopBoxItemPop::Bind(Binder& bind) {
  OnePiecePop::Bind(bind);
  BIND(bind, TrfItemListRoot, ItemTemplate, TextShopName, TextNormalDes, TextEachPrice, ImageNormalPriceIcon,
       BtnNormalBuy);
}

void ShopBoxItemPop::OpenView(const ShopItem& card) {
  if (!Take(card.TempShop)) return;
  const Shop& good = *TempShop;
  const auto step = static_cast<size_t>(good.Index);
  // The name may hold a backslash followed by the letter n as two plain characters. They are
  // removed here so the title stays on one line.
  TextShopName->SetText(Replace(good.Name, "\\n", ""));
  TextNormalDes->SetText(KeltoHelper::ReplaceSlash(good.Content));
  // Rows of the last bundle are removed, but the template is a child of the same root and must
  // survive, since the new rows are cloned from it.
  for (Node* child : TrfItemListRoot->Children()) {
    if (child != ItemTemplate.Get()) child->Destroy();
  }
  int boxes = 0;
  // Clones one row, counts it for the layout below, and hands back its name text and its box for
  // the caller to fill.
  const auto addBox = [this, &boxes] {
    Node* node = ItemTemplate->Clone(TrfItemListRoot);
    node->SetActive(true);
    ++boxes;
    return std::pair(node->Require("TextItemName")->Require<Text>(), node->Require("Box")->Require<ItemSmallBox>());
  };
  // The doll of a doll good first, then the resources in their order, then the items.
  if (!good.Charid.empty()) {
    const auto [name, box] = addBox();
    name->SetText(box->SetDoll(good.Charid));
    box->SetCount(0);
    box->DescribeOnTap();
  }
  if (step < good.PriceReward.size()) {
    for (int slot = 0; slot < 7; ++slot) {
      const int amount = good.PriceReward[step][slot];
      if (amount == 0) continue;
      const auto [name, box] = addBox();
      // Slots beyond the last named currency take that currency's name, so the cast stays within
      // the enum's named values.
      name->SetText(CurrencyName(static_cast<Currency>(std::min(slot, static_cast<int>(Currency::TokenMoney)))));
      box->SetRes(slot, amount);
      box->DescribeOnTap();
    }
  }
  if (step < good.ItemReward.size()) {
    for (const auto& [id, count] : good.ItemReward[step]) {
      const Item* item = Model().ItemData()->GetItem(id);
      if (!item) continue;  // Only what the player's tables know is listed.
      const auto [name, box] = addBox();
      name->SetText(item->Name);
      box->SetItemData(item);
      box->SetCount(count);
      box->DescribeOnTap();
    }
  }
  // A few contents stand in the middle; more start at the left and scroll.
  const Vec2 side = boxes > 4 ? Vec2{0, 0.5f} : Vec2{0.5f, 0.5f};
  TrfItemListRoot->SetAnchors(side, side);
  TrfItemListRoot->SetPivot(side);
  TrfItemListRoot->SetAnchoredPosition({0, 0});
  ShowPrice(*ImageNormalPriceIcon, *TextEachPrice, *BtnNormalBuy, "ShopNormalItemPop");
}

// Dolls.

void ShopCharPop::Bind(Binder& bind) {
  OnePiecePop::Bind(bind);
  BIND(bind, Card, TextName, TextDes, TextPrice, ImagePriceIcon, BtnBuy);
}

void ShopCharPop::OpenView(std::shared_ptr<Shop> good) {
  // The pointer has been moved away by this call, so the code below goes through TempShop.
  if (!Take(std::move(good))) return;
  const Shop& shop = *TempShop;
  // The doll as the good gives her: in her base arms, whatever the player has made of her.
  Doll* doll = Model().DollData()->GetDollData(shop.Charid);
  Arms* arms = Model().DollData()->GetBaseArms(shop.Charid);
  // Without both the doll and her base arms the card is hidden and the name left empty, but the
  // good still opens with its text and price.
  Card->GetNode()->SetActive(doll && arms);
  if (doll && arms) Card->InitAsOffered(std::make_shared<TempDollWithArms>(doll, arms));
  TextName->SetText(arms ? arms->CharName : "");
  TextDes->SetText(KeltoHelper::ReplaceSlash(shop.Content));
  // The id is captured by value, because shop refers to a good that TempShop may let go of at the
  // next opening.
  Card->BtnCard->Clicked.Set(this, [id = shop.Charid] { PopItemDesController::Shared()->OpenChar(id); });
  ShowPrice(*ImagePriceIcon, *TextPrice, *BtnBuy, "ShopCharPop");
}

// Skin goods of a card.

void ShopSkinPop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, ImageAd, ImagePriceIcon, ImagePriceTop1, ImagePriceTop2, TextPrice, TextTopCount1, TextTopCount2, TextName,
       TrfRes1, TrfRes2, TrfResIcon, BtnBuy, RectRoot, CGRoot, DownCGRoot, OnBtnBuyClick);
}

void ShopSkinPop::Init() { HideNow(); }

void ShopSkinPop::OpenView(std::shared_ptr<Shop> good) {
  TempShop = std::move(good);
  const Shop& shop = *TempShop;
  Open();
  TrfResIcon->SetActive(true);
  TrfRes1->SetActive(false);
  TrfRes2->SetActive(false);
  const StoreSceneController* root = ShopPopupsRoot();
  const ShopPanelType* page = root ? root->PageOf(shop.Type) : nullptr;
  // The holding comes from the page's first resource, and is 0 when the page or that resource is
  // missing. Token prices do not rely on it and read the player's counts directly.
  HasRes = page && page->ShopResData1 ? page->ShopResData1->Count : 0;
  CanBuy = UseMoney = false;
  TextName->SetText(KeltoHelper::ReplaceSlash(shop.Name));
  const ShopStep price(shop);
  if (price.pay == ShopStep::Pay::Resource) {
    TextPrice->SetText(std::to_string(static_cast<int64_t>(price.price)));
    TrfRes1->SetActive(true);
    // What the price is checked against: the page's count by default, all tokens for slot 5, and
    // paid tokens alone for slot 6.
    int compared = HasRes;
    if (price.slot == 5) {
      compared = Model().PlayerData()->TokenAll();
      ImagePriceTop1->SetSprite(ResMgr::GetIcon("Icon_Res_6"));
      TextTopCount1->SetText(HeldText(compared));
    } else if (price.slot == 6) {
      TrfRes2->SetActive(true);
      compared = Model().PlayerData()->TokenMoney;
      ImagePriceTop1->SetSprite(ResMgr::GetIcon("Icon_Res_6_6"));
      ImagePriceTop2->SetSprite(ResMgr::GetIcon("Icon_Res_6_7"));
      TextTopCount1->SetText(HeldText(Model().PlayerData()->Token));
      TextTopCount2->SetText(HeldText(compared));
    } else {
      ImagePriceTop1->SetSprite(ResMgr::GetIcon(PriceIcon(price.slot)));
      TextTopCount1->SetText(HeldText(HasRes));
    }
    ImagePriceIcon->SetSprite(ResMgr::GetIcon(PriceIcon(price.slot)));
    CanBuy = static_cast<float>(compared) >= price.price;
  } else if (price.pay == ShopStep::Pay::Item) {
    TrfRes1->SetActive(true);
    TextPrice->SetText(std::to_string(static_cast<int64_t>(price.price)));
    const std::string icon = page && page->ShopResData1 ? page->ShopResData1->IconName : "";
    for (const auto& image : {ImagePriceIcon, ImagePriceTop1}) image->SetSprite(ResMgr::GetIcon(icon));
    TextTopCount1->SetText(HeldText(HasRes));
    CanBuy = HasRes != 0 && static_cast<float>(HasRes) >= price.price;
  } else {
    TextPrice->SetText(fmt::format("{}", price.price));
    ImagePriceIcon->SetSprite(ResMgr::GetIcon("Icon_Res_0"));
    CanBuy = true;
    UseMoney = price.pay == ShopStep::Pay::Money;
    TrfResIcon->SetActive(UseMoney);
  }
  BtnBuy->SetInteractable(CanBuy);
  const auto step = static_cast<size_t>(shop.Index);
  // Only a step giving exactly one item, and that a known skin, has a picture to show; the rising
  // animation runs in that case alone.
  if (step < shop.ItemReward.size() && shop.ItemReward[step].size() == 1) {
    if (const ItemSkin* skin = Model().ItemData()->GetItemSkin(shop.ItemReward[step].begin()->first)) {
      ImageAd->SetSprite(ResMgr::GetIconOther(skin->Shopad, "game_icon_shopicon"));
      OpenTwitten();
    }
  }
}

// The price comes up first, then the picture and the holdings rise into place.
void ShopSkinPop::OpenTwitten() {
  Tween::KillId("ShopSkinPop");
  CGRoot->SetAlpha(0);
  DownCGRoot->SetAlpha(0);
  // The resting place of this block is the fixed point 0, 0, so there is no home position to
  // remember as OpenInBlocks does.
  RectRoot->SetAnchoredPosition({0, -40});
  Tween::Sequence(this)
      .Append(Tween::Fade(DownCGRoot, 1, 0.3f))
      .Insert(0.2f, Tween::AnchorPosY(RectRoot, 0, 0.3f))
      .Insert(0.2f, Tween::Fade(CGRoot, 1, 0.3f))
      .Id("ShopSkinPop");
}

void ShopSkinPop::OnBtnBuyClick() {
  if (!CanBuy || !IsOpen() || IsClosing()) return;
  BuyOne(TempShop, UseMoney);
  CloseView();
}

// A skin of the skin store.

void ShopSkinEnterPop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TrfItemRoot, TrfGou, RectDazhe, itemSmallBox, ImageDaZheItem, ImagUseItem, TextItemDes, TextDaZheItem,
       TextDaZheCount, TextPrice, TextPriceFinally, BtnBuy);
  BIND(bind, OnBtnSelectedClick, OnBtnBuyClick);
}

void ShopSkinEnterPop::OpenPop(std::shared_ptr<Shop> good, const ShopMainViewController& page) {
  TempShop = std::move(good);
  const Shop& shop = *TempShop;
  const auto step = static_cast<size_t>(shop.Index);
  Open(TrfItemRoot->Parent(), 0, 0.3f);
  const Item* skin = step < shop.ItemReward.size() && !shop.ItemReward[step].empty()
                         ? Model().ItemData()->GetItemSkin(shop.ItemReward[step].begin()->first)
                         : nullptr;
  itemSmallBox->SetItemData(skin);
  itemSmallBox->SetCount(0);
  TextItemDes->SetText(CodeText("ShopSkin3", skin ? skin->Name : ""));
  // Everything about the coupon is cleared first, as the pop-up is reused. The early return for
  // goods without an item price depends on it: with no coupon and nothing selected,
  // OnBtnSelectedClick does nothing and old amounts are not compared.
  dazheJuan = nullptr;
  DaZheTrueItem.clear();
  DaZheTrueValue = 0;
  finallyPrice = 0;
  isSelected = false;
  // A skin priced in a resource, or free: the price is the page's, with no coupon, and the page has checked it.
  RectDazhe->SetActive(false);
  TrfGou->SetActive(false);
  if (step >= shop.ItemCost.size() || shop.ItemCost[step].empty()) {
    const auto& [amount, icon] = page.SkinPrice();
    TextPrice->SetText(amount);
    TextPriceFinally->SetVisible(false);
    ImagUseItem->SetVisible(!icon.empty());
    if (!icon.empty()) ImagUseItem->SetSprite(ResMgr::GetIcon(icon));
    BtnBuy->SetInteractable(true);
    return;
  }
  ImagUseItem->SetVisible(true);
  const auto& [costId, cost] = *shop.ItemCost[step].begin();
  price = static_cast<float>(cost);
  const Item* costItem = Model().ItemData()->GetItem(costId);
  const Item* coupon = Model().ItemData()->GetDaZheItem();
  // The coupon applies only to skins priced in one particular item. For other cost items dazheJuan
  // stays null and the coupon row stays hidden.
  if (costId == kCouponItem && coupon) {
    DaZheTrueItem = coupon->ID;
    // The fourth and fifth characters of the coupon's ID are the percentage still to be paid, not
    // the part taken off: "70" means 70% of the price.
    const int percent = ParseInt(coupon->ID.substr(3, 2));
    DaZheTrueValue = static_cast<float>(percent) / 100.0f;
    RectDazhe->SetActive(true);
    dazheJuan = coupon;
    TextDaZheItem->SetText(coupon->Name + ":");
    ImageDaZheItem->SetSprite(ResMgr::GetIcon("Icon_Item_" + coupon->Icon));
    finallyPrice = CouponPrice(cost, percent);
  }
  hasCount = costItem ? static_cast<float>(costItem->NowNum) : 0;
  ImagUseItem->SetSprite(ResMgr::GetIcon(costItem ? "Icon_Item_" + costItem->Icon : ""));
  // A coupon that is known but not held still shows its row, dimmed and with a text in place of
  // the count, and cannot be selected.
  const bool hasCoupon = dazheJuan && dazheJuan->NowNum > 0;
  if (dazheJuan) {
    TextDaZheCount->SetText(hasCoupon ? fmt::format("1/{}", dazheJuan->NowNum) : CodeText("ShopSkin"));
    ImageDaZheItem->SetAlpha(hasCoupon ? 1 : 0.25f);
    for (const auto& text : {TextDaZheItem, TextDaZheCount})
      text->SetColor(Theme::GetColor(hasCoupon ? "good" : "disabled"));
  }
  // A held coupon is selected from the start. This call also writes the prices and sets the buy
  // button, so it must follow hasCount, price and finallyPrice.
  SetSelected(hasCoupon);
}

// In whole numbers: a float share such as 0.7 is a hair short, and would round 3.5 down.
int ShopSkinEnterPop::CouponPrice(int price, int percent) {
  // Adding 50 before dividing by 100 rounds to the nearest whole number, halves upward. A price of
  // 5 at 70% gives (350 + 50) / 100 = 4, and 3 at 70% gives (210 + 50) / 100 = 2. The product is
  // 64-bit, so large prices do not overflow.
  return static_cast<int>((static_cast<int64_t>(price) * percent + 50) / 100);
}

void ShopSkinEnterPop::SetSelected(bool selected) {
  isSelected = selected;
  BtnBuy->SetInteractable(hasCount >= static_cast<float>(selected ? finallyPrice : price));
  TextPriceFinally->SetVisible(selected);
  // With a coupon selected, this text holds the full price for comparison, while TextPrice holds
  // what will be paid. For a price of 5 at 70% they read 5 and 4.
  TextPriceFinally->SetText(std::to_string(static_cast<int64_t>(price)));
  TextPrice->SetText(std::to_string(selected ? finallyPrice : static_cast<int64_t>(price)));
  TrfGou->SetActive(selected);
}

void ShopSkinEnterPop::OnBtnSelectedClick() {
  // Taking the coupon off is allowed whenever it is on; putting it on needs at least one held.
  if (isSelected || (dazheJuan && dazheJuan->NowNum > 0)) SetSelected(!isSelected);
}

void ShopSkinEnterPop::OnBtnBuyClick() {
  if (!IsOpen() || IsClosing()) return;
  CloseView();
  if (auto* root = ShopPopupsRoot()) root->RememberPurchase(*TempShop);
  // The fourth value names the coupon to spend. It is empty when none is selected, just as in the
  // other pop-ups' purchases.
  NotificationHandler::Send("SubmitShop",
                            {TempShop, TempShop->Index, 1, dazheJuan && isSelected ? DaZheTrueItem : std::string()});
}

// Small notices.

void ShopChangePricePop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TextDes, RectPop);
}

void ShopChangePricePop::OpenView(const Shop& good) {
  const auto step = static_cast<size_t>(good.Index);
  // The first step has no earlier price to differ from, so no notice opens. A step equal to the
  // list's size is still accepted, because only the entry before it is read.
  if (step == 0 || step > good.Interval.size()) return;
  UsesBlur = false;
  Open(RectPop.Get());
  // A step without a unit price leaves the notice as it last read.
  const std::optional<int> unit = UnitPriceAt(good, step);
  if (!unit) return;
  // The bound quoted is the end of the step just finished, and the price is that of the step now
  // reached.
  const std::string text = CodeText("193", good.Name, good.Interval[step - 1][1], good.Name, *unit);
  // No-break spaces keep the text from wrapping at its spaces.
  TextDes->SetText(Replace(KeltoHelper::ReplaceSlash(text), " ", "\u00a0"));
}

void ShopCanBuyInfoPop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TrfRoot, InfoItem, TextInfo);
}

void ShopCanBuyInfoPop::OpenView(const Shop& good) {
  UsesBlur = false;
  Open();
  const ShopStep current(good);
  std::string icon = current.pay == ShopStep::Pay::Resource ? PriceIcon(current.slot)
                     : current.pay == ShopStep::Pay::Money  ? "Icon_Res_0"
                                                            : "";
  if (current.pay == ShopStep::Pay::Item) icon = "Icon_Item_" + current.itemId;
  for (size_t step = 0; step < good.Interval.size(); ++step) {
    Node* row = InfoItem->Clone(TrfRoot);
    row->SetActive(true);
    // The rows are remembered so that CloseView can remove them. Without that, the next opening
    // would add its rows below the old ones.
    TempItemList.push_back(row);
    const auto [from, to] = good.Interval[step];
    // An upper bound of 0 means no end: 1 and 10 read "1-10", while 11 and 0 read "11-".
    row->Require("TextCountValue")
        ->Require<Text>()
        ->SetText(to == 0 ? fmt::format("{}-", from) : fmt::format("{}-{}", from, to));
    std::optional<int> unit;
    if (step < good.PriceReq.size()) {
      // The first amount in the step that is not 0 is taken as its unit price. The item cost is
      // looked at only when none was found and the current step is paid with an item.
      for (const int amount : good.PriceReq[step]) {
        if (amount != 0 && !unit) unit = amount;
      }
    }
    if (!unit && current.pay == ShopStep::Pay::Item && step < good.ItemCost.size() && !good.ItemCost[step].empty())
      unit = good.ItemCost[step].begin()->second;
    if (!unit) continue;
    row->Require("TextPrice")->Require<Text>()->SetText(std::to_string(*unit));
    if (!icon.empty()) row->Require("ImageRes")->Require<Image>()->SetSprite(ResMgr::GetIcon(icon));
  }
  TextInfo->SetText(CodeText("217", good.Name, CurrencyNameOf(current)));
}

void ShopCanBuyInfoPop::CloseView() {
  for (const auto& row : TempItemList) {
    if (row) row->Destroy();
  }
  TempItemList.clear();
  Dismiss();
}

void ShopUpdatePop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TextHasUpdateCount, TextUseCount, TextHasCount, BtnEnter, TrfNotEnter, RectRoot, OnBtnUpdateClick);
}

void ShopUpdatePop::OpenView(std::shared_ptr<RandomShop> shop) {
  randomShop = std::move(shop);
  // Only one of the two shops is set at a time, and OnBtnUpdateClick picks the request by which
  // one it is. The other must be cleared, or a random shop left from before would win.
  refreshShop = nullptr;
  Fill(*randomShop);
}

void ShopUpdatePop::OpenView(std::shared_ptr<RefreshShop> shop) {
  refreshShop = std::move(shop);
  randomShop = nullptr;
  Fill(*refreshShop);
}

void ShopUpdatePop::Fill(const RefreshShop& shop) {
  const ResourceAmounts& step = shop.PriceReq.at(shop.Index);
  // Free and paid tokens are added together, which matches the comparison with TokenAll below.
  const int cost = step[5] + step[6];
  TextUseCount->SetText(std::to_string(cost));
  const int limit = shop.Interval.empty() ? 0 : shop.Interval.back()[1];
  const int bound = shop.Interval.at(shop.Index)[1];
  const int tokens = Model().PlayerData()->TokenAll();
  bool isSpent = false;
  // A bound of 0 means refreshes without limit, so isSpent stays false and no count is shown.
  // Otherwise the remaining number is given: 2 used of 5 reads "3/5".
  if (bound != 0 && limit != 0) {
    isSpent = shop.RefreshCount() >= limit;
    TextHasUpdateCount->SetText(isSpent ? fmt::format("0/{}", bound)
                                        : fmt::format("{}/{}", limit - shop.RefreshCount(), limit));
  } else {
    TextHasUpdateCount->SetText("∽/∽");
  }
  if (isSpent) {
    // At the limit the popup still opens, and cannot be confirmed.
    TextHasCount->SetText(std::to_string(tokens));
    TextHasCount->SetColor(Theme::GetColor("accent"));
  } else if (tokens < cost) {
    TextHasCount->SetText(std::to_string(tokens));
    TextHasCount->SetColor(Theme::GetColor("bad"));
  } else {
    // Shows the balance before and after: 100 tokens and a cost of 30 read "100->70".
    TextHasCount->SetText(fmt::format("{}->{}", tokens, tokens - cost));
    TextHasCount->SetColor(Theme::GetColor("accent"));
  }
  const bool canRedraw = !isSpent && tokens >= cost;
  BtnEnter->SetVisible(canRedraw);
  TrfNotEnter->SetActive(!canRedraw);
  Open();
  // It grows from nothing, faster than the other notices.
  RectRoot->SetLocalScale(Vec3(0, 0, 1));
  Tween::Scale(RectRoot, 1, 0.1f);
}

void ShopUpdatePop::OnBtnUpdateClick() {
  if (!IsOpen() || IsClosing()) return;
  // The refresh is not a purchase, so a good remembered from an earlier one is dropped before the
  // request goes out.
  if (auto* root = ShopPopupsRoot()) root->ForgetPurchase();
  if (randomShop) {
    NotificationHandler::Send("GetRandomShopList",
                              {std::to_string(randomShop->Type), std::to_string(randomShop->Index)});
  } else if (refreshShop) {
    NotificationHandler::Send("GetRefreshShopList",
                              {std::to_string(refreshShop->Type), std::to_string(refreshShop->Index)});
  }
  // Cleared only after the request has copied the type and index out as strings. With both null, a
  // further call would send nothing.
  randomShop = nullptr;
  refreshShop = nullptr;
  CloseView();
}

void ShopResDesPop::Bind(Binder& bind) {
  StorePopup::Bind(bind);
  BIND(bind, TextDes, RectRoot);
}

void ShopResDesPop::OpenView(const std::string& des) {
  UsesBlur = false;
  TextDes->SetText(KeltoHelper::ReplaceSlash(des));
  Open();
  // Starts with full width and no height, so the box unfolds vertically.
  RectRoot->SetLocalScale(Vec3(1, 0, 1));
  Tween::Scale(RectRoot, 1, 0.2f);
}

}  // namespace velkars
