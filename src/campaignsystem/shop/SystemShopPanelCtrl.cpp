/*
 * Shows the exchange office of the current campaign system and sends its purchases and claims as
 * messages. OpenPanel builds a tab per page and selects the first; a selected tab calls back into
 * OnPageSelected, which fills the goods slots and sets the lock tip and the arrows. UpdateShop
 * redraws from the proxy's data and keeps the tabs. Tabs, slots and CurrCost hold plain pointers
 * into the proxy's records, and the tab list runs parallel to pageList, so these two have to be
 * rebuilt together.
 */
#include "campaignsystem/shop/SystemShopPanelCtrl.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaignsystem/CampaignSystemRules.h"
#include "campaignsystem/CampaignSystemSceneController.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "engine/ui/Button.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kTabTemplate[] = "Prefabs/CampaignSystemScene/SystemPageItem";
constexpr char kSystemShopPanelCardTemplate[] = "Prefabs/General/ItemSmallBox";
constexpr float kLockedAlpha = 0.4f;
constexpr size_t kFreeTokenSlot = 5;

CampaignSystemDataProxy& SystemShopPanelCtrlSystems() { return *Model().CampaignSystemDataProxy(); }
// The current id has to be in the dictionary; there is no fallback for an unknown one.
const CampaignSystem& SystemShopPanelCurrentSystem() {
  return *SystemShopPanelCtrlSystems().CampaignSystemDic.at(SystemShopPanelCtrlSystems().CampaignSystemID);
}
// May be null. ShowCurrency then shows 0, and a good priced in this currency can't be bought.
const Item* OfficeCurrency() {
  return Model().ItemData()->GetItem(SystemShopPanelCurrentSystem().CampaignSystemItemID);
}

// A null item gives a null icon, on which the callers leave the sprite as it was.
SpritePtr ItemIcon(const Item* item) { return item ? ResMgr::GetIcon("Icon_Item_" + item->Icon) : nullptr; }

// Goods without a limit hold nothing back.
bool HoldsBack(const ExchangeOfficePage& page) {
  // One unfinished good is enough: with limits 2 and 3, purchases of 2 and 1 hold back, 2 and 3 do
  // not. A page with no goods holds nothing back either.
  return std::ranges::any_of(page.exchangeOfficeItemList,
                             [](const ExchangeOfficeItem* good) { return good->itemBuyNum < good->itemCanBuyNum; });
}

// A condition whose field is 0 or empty is skipped; the first one that fails locks the good. The
// opening time is included and the closing time is not: with 100 and 200, the good is open from
// 100 to 199.
bool IsLocked(const ExchangeOfficeItem& good) {
  const int64_t now = ServerTime();
  if (good.openTimeCondition != 0 && now < good.openTimeCondition) return true;
  if (good.closeTimeCondition != 0 && now >= good.closeTimeCondition) return true;
  if (!good.eventCondition.empty()) {
    const CampaignEvent* event = Model().CampaignData()->GetEvent(good.eventCondition);
    // An event that can't be found counts as not cleared.
    if (!event || event->State != 2) return true;
  }
  if (good.csItemNumCondition != 0) {
    const UserCampaignSystem* user =
        Lookup(SystemShopPanelCtrlSystems().UserCampaignSystemDic, SystemShopPanelCtrlSystems().CampaignSystemID);
    // A player without a record for this system has spent nothing, so a required spend keeps the
    // good locked.
    if (!user || user->exchangeTotal < good.csItemNumCondition) return true;
  }
  if (good.bfLevelCondition != 0 && CurrentBattlefieldLevel() < good.bfLevelCondition) return true;
  if (!good.itemCondition.empty()) {
    const ExchangeOfficeItem* before = Lookup(SystemShopPanelCtrlSystems().ExchangeOfficeItemDic, good.itemCondition);
    // The earlier good must be bought up to its limit: 2 of 3 locks this one, 3 of 3 frees it. An
    // id that leads to no good does not lock.
    if (before && before->itemBuyNum < before->itemCanBuyNum) return true;
  }
  return false;
}

// Sorts the proxy's own list despite the const parameter, so the new order stays. The list holds
// pointers, so the goods don't move and slots already pointing at them stay valid.
void SortByOrder(const ExchangeOfficePage& page) {
  auto& goods = const_cast<ExchangeOfficePage&>(page).exchangeOfficeItemList;
  std::ranges::stable_sort(goods, {}, &ExchangeOfficeItem::order);
}

CampaignSystemSceneController* SystemShopRoot() { return GameMediator::Shown<CampaignSystemSceneController>(); }

}  // namespace

REGISTER_COMPONENT(SystemPageItemCtrl);
REGISTER_COMPONENT(SystemShopItemCtrl);
REGISTER_COMPONENT(SystemShopPanelCtrl);

void SystemPageItemCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TrfLock, TrfUnlock, TrfSelected);
}

// State becomes 1 if any of the tests fails and is 0 otherwise. A page with orderid "1" ignores
// the page before it, and a date of 0 sets no bound. The page is stored even when locked, since a
// locked page can still be selected and looked at.
void SystemPageItemCtrl::SetData(const ExchangeOfficePage& shown, const ExchangeOfficePage* before) {
  page = &shown;
  const int64_t now = ServerTime();
  State = 0;
  if (shown.orderid != "1" && before && HoldsBack(*before)) State = 1;
  if (shown.opentime != 0 && now < shown.opentime) State = 1;
  // At exactly closetime the page is still open; it locks once the time is past.
  if (shown.closetime != 0 && shown.closetime < now) State = 1;
  TrfLock->SetActive(State == 1);
  TrfUnlock->SetActive(State == 0);
}

// Selecting does more than light the tab: it makes the panel fill its slots from this tab's page.
// SetData must therefore have run before. Deselecting touches the highlight alone.
void SystemPageItemCtrl::SetSelected(bool selected) {
  TrfSelected->SetActive(selected);
  if (auto* root = SystemShopRoot(); root && selected) root->SystemInfo()->ShopPanel()->OnPageSelected(*this);
}

void SystemShopItemCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TrfNull, TrfHas, TrfLockBtn, TrfLock, TrfCanBuy, TrfBuyFinish, BtnBuy, ImageRewardIcon, ImagePriceIcon);
  BIND(bind, TextRewardCount, TextHasCount, TextPrice, OnBtnBuyClick, OnBtnLockClick, OnBtnItemClick);
}

void SystemShopItemCtrl::SetNull() {
  exchangeOfficeItem = nullptr;
  TrfNull->SetActive(true);
  TrfHas->SetActive(false);
}

void SystemShopItemCtrl::SetData(const ExchangeOfficeItem& good) {
  TrfNull->SetActive(false);
  TrfHas->SetActive(true);
  exchangeOfficeItem = &good;
  // Exactly the limit is bought out; more than it is neither bought out nor shown as such.
  const bool boughtOut = good.itemBuyNum == good.itemCanBuyNum;
  const bool locked = IsLocked(good);
  TrfLock->SetActive(locked);
  TrfLockBtn->SetActive(locked);
  TrfCanBuy->SetActive(!boughtOut);
  TrfBuyFinish->SetActive(boughtOut);
  // A locked or bought-out good hides the button altogether; one that is too expensive keeps it
  // and merely makes it not interactable.
  BtnBuy->SetVisible(!locked && !boughtOut);
  // The count is what may still be bought: a limit of 5 with 2 bought shows 3.
  TextHasCount->SetText(CodeText("tarmeln_0110", std::to_string(good.itemCanBuyNum - good.itemBuyNum)));
  if (auto icon = ItemIcon(Model().ItemData()->GetItem(good.rewardItemId))) ImageRewardIcon->SetSprite(std::move(icon));
  TextRewardCount->SetText(std::to_string(good.rewardItemCount));
  // The dark price would be lost on the grey face of a good the player cannot pay for.
  BtnBuy->GreyWithLook(*TextPrice);
  // A token price takes precedence: if tokencost is not 0, csItemCost is neither shown nor
  // checked.
  if (good.tokencost != 0) {
    ImagePriceIcon->SetSprite(ResMgr::GetIcon("Icon_Res_6"));
    TextPrice->SetText(std::to_string(good.tokencost));
    BtnBuy->SetInteractable(Model().PlayerData()->TokenAll() >= good.tokencost);
  } else {
    const Item* currency = OfficeCurrency();
    if (auto icon = ItemIcon(currency)) ImagePriceIcon->SetSprite(std::move(icon));
    TextPrice->SetText(std::to_string(good.csItemCost));
    // Without a currency item the button stays off, even at a price of 0.
    BtnBuy->SetInteractable(currency && currency->NowNum >= good.csItemCost);
  }
}

// Nothing on the slot changes here; its counts follow when SetData runs again with the updated
// good.
void SystemShopItemCtrl::OnBtnBuyClick() {
  NotificationHandler::Send("BuyCampaignSystemShop", {exchangeOfficeItem->id, 1, exchangeOfficeItem->pageId});
}

void SystemShopItemCtrl::OnBtnLockClick() {
  if (auto* root = SystemShopRoot()) root->LockConditionPop()->OpenPop(*exchangeOfficeItem);
}

void SystemShopItemCtrl::OnBtnItemClick() {
  PopItemDesController::Shared()->OpenView(exchangeOfficeItem->rewardItemId);
}

void SystemShopPanelCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TextUsePre, TextUseTotal, TextLockTip, TextItemCount, ImageFilled, ImageBg, ImageItemIcon, CGRootUp);
  BIND(bind, CGRootRoot, CGItemRoot, TrfBtnLeft, TrfBtnRight, TrfDownPageGroup, TrfRewardGroup, TrfLockTip);
  BIND(bind, TrfStarArray, TrfStarLightArray, BtnGetReward, SystemShopItemCtrlArray, OnBtnLeftClick, OnBtnRightClick);
  BIND(bind, OnBtnTopRewardClick);
}

void SystemShopPanelCtrl::ShowCurrency() {
  const Item* currency = OfficeCurrency();
  if (auto icon = ItemIcon(currency)) ImageItemIcon->SetSprite(std::move(icon));
  TextItemCount->SetText(std::to_string(currency ? currency->NowNum : 0));
}

void SystemShopPanelCtrl::OpenPanel() {
  // Ending the last entrance first keeps it from writing to the alphas reset below.
  tween_.Complete();
  tween_.Kill();
  CGRootUp->SetAlpha(0);
  CGRootRoot->SetAlpha(0);
  ImageBg->SetColor(Color::White().WithAlpha(0));
  DestroyNodes(SystemPageItemCtrlList);
  // The selected tab has just been destroyed. If the office has no pages this stays null, and Step
  // and UpdateShop test for that.
  CurrCtrl = nullptr;
  ShowCurrency();
  // Has to be filled before a tab is selected, because OnPageSelected looks up its index and the
  // page before it in this list.
  pageList = SystemShopPanelCtrlSystems().GetAllPage(SystemShopPanelCurrentSystem().ExchangeOfficeId);
  for (size_t i = 0; i < pageList.size(); ++i) {
    auto* tab = Instantiate<SystemPageItemCtrl>(kTabTemplate, TrfDownPageGroup);
    tab->GetNode()->SetName(fmt::format("Page{}", i));
    tab->GetNode()->Require("Name")->Require<Text>()->SetText(pageList[i]->exchangeofficepagename);
    tab->SetData(*pageList[i], i > 0 ? pageList[i - 1] : nullptr);
    tab->SetSelected(false);
    SystemPageItemCtrlList.emplace_back(tab);
  }
  if (!SystemPageItemCtrlList.empty()) {
    // CurrCtrl is set before the selection, as Step does too, so that it already names the tab
    // whose page is being shown.
    CurrCtrl = SystemPageItemCtrlList.front();
    CurrCtrl->SetSelected(true);
  }
  SetTopInfo();
  SetVisible(true);
  // Background, top part and the rest start at 0, 0.2 and 0.35 seconds, so the entrance ends at
  // about 0.68.
  tween_ = Tween::Sequence(this);
  tween_.Insert(0, Tween::Tint(ImageBg, Color::White(), 0.33f));
  tween_.Insert(0.2f, Tween::Fade(CGRootUp, 1, 0.33f));
  tween_.Insert(0.35f, Tween::Fade(CGRootRoot, 1, 0.33f));
}

void SystemShopPanelCtrl::ClosePanel() {
  // The entrance may stop halfway, since OpenPanel sets the alphas to 0 again before it starts a
  // new one.
  tween_.Kill();
  SetVisible(false);
}

// A page that isn't in the list counts as the first one.
int SystemShopPanelCtrl::IndexOf(const ExchangeOfficePage* page) const {
  const auto found = std::ranges::find(pageList, page);
  return found == pageList.end() ? 0 : static_cast<int>(found - pageList.begin());
}

// The number of slots is fixed. With 6 slots and 4 goods, the first four are filled in order and
// the last two emptied; goods beyond the last slot are not shown.
void SystemShopPanelCtrl::FillSlots(const ExchangeOfficePage& page) {
  SortByOrder(page);
  for (size_t slot = 0; slot < SystemShopItemCtrlArray.size(); ++slot) {
    if (slot < page.exchangeOfficeItemList.size())
      SystemShopItemCtrlArray[slot]->SetData(*page.exchangeOfficeItemList[slot]);
    else
      SystemShopItemCtrlArray[slot]->SetNull();
  }
}

// A locked page still shows its goods, dimmed to kLockedAlpha and with the reason above them.
void SystemShopPanelCtrl::OnPageSelected(SystemPageItemCtrl& tab) {
  const ExchangeOfficePage& page = *tab.page;
  FillSlots(page);
  const int index = IndexOf(&page);
  if (tab.State == 1) {
    const int64_t now = ServerTime();
    const ExchangeOfficePage* before = index > 0 ? pageList[index - 1] : nullptr;
    std::string reason;
    // These are the tests of SystemPageItemCtrl::SetData in the same order, but the first hit
    // decides: if the page before is unfinished and the opening date is also ahead, the tip names
    // the unfinished page.
    if (page.orderid != "1" && before && HoldsBack(*before))
      reason = CodeText("SystemShopPageLock3");
    else if (page.opentime != 0 && now < page.opentime)
      reason = CodeText("SystemShopPageLock1", ConditionTime(page.opentime));
    else if (page.closetime != 0 && page.closetime < now)
      // A closed page says when it closed, not when it opens.
      reason = CodeText("SystemShopPageLock2", ConditionTime(page.closetime));
    TextLockTip->SetText(reason);
    TrfLockTip->SetActive(true);
    CGItemRoot->SetAlpha(kLockedAlpha);
  } else {
    CGItemRoot->SetAlpha(1);
    TrfLockTip->SetActive(false);
  }
  // With three pages last is 2: the first page shows the right arrow, the middle one both, the
  // last one the left. A single page shows none.
  const int last = static_cast<int>(pageList.size()) - 1;
  TrfBtnLeft->SetActive(last > 0 && index > 0);
  TrfBtnRight->SetActive(last > 0 && index < last);
}

// Stops at both ends instead of wrapping round. The index comes from pageList but is used on the
// tab list, which works because the two have the same order.
void SystemShopPanelCtrl::Step(int by) {
  if (!CurrCtrl) return;
  const int index = IndexOf(CurrCtrl->page) + by;
  if (index < 0 || index >= static_cast<int>(SystemPageItemCtrlList.size())) return;
  CurrCtrl->SetSelected(false);
  CurrCtrl = SystemPageItemCtrlList[index];
  CurrCtrl->SetSelected(true);
}

// Adds cards without removing old ones, so SetTopInfo empties the list before calling it.
void SystemShopPanelCtrl::ShowRewards(const ExchangeOfficeCost& milestone) {
  const auto card = [this] {
    auto* box = Instantiate<ItemSmallBox>(kSystemShopPanelCardTemplate, TrfRewardGroup);
    ItemSmallBoxList.emplace_back(box);
    return box;
  };
  // A milestone of resources alone has no items.
  for (const std::string& pair : SplitList(milestone.itemreward, '|')) {
    const std::vector<std::string> fields = Split(pair, ',');
    const std::string itemId = fields.at(0);
    ItemSmallBox* box = card();
    box->SetItemData(itemId);
    box->SetCount(fields.size() > 1 ? ParseInt(fields[1]) : 0);
    // The id is captured by value, because the click comes long after the loop's variables are
    // gone.
    box->BtnCard->Clicked.Set(this, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
  }
  if (milestone.resourcereward.empty()) return;
  const std::vector<std::string> amounts = Split(milestone.resourcereward, ',');
  // The position gives the kind of resource: "0,50,0,0,0,7" makes a card of 50 for kind 1 and one
  // of 7 free tokens. Zero and empty amounts get no card.
  for (size_t kind = 0; kind < amounts.size(); ++kind) {
    if (amounts[kind] == "0" || amounts[kind].empty()) continue;
    ItemSmallBox* box = card();
    // The sixth slot holds the free tokens, the seventh the paid ones.
    if (kind == kFreeTokenSlot)
      box->SetTokenFree(ParseInt(amounts[kind]));
    else
      box->SetRes(static_cast<int>(kind), ParseInt(amounts[kind]));
    // Kind 6 is cut to 5, so both sorts of token open the same description.
    const int resource = std::min(static_cast<int>(kind), 5);
    box->BtnCard->Clicked.Set(this, [resource] { PopItemDesController::Shared()->OpenRes(resource); });
  }
}

// Lights a star per claimed milestone and makes the first unclaimed one CurrCost, which the bar,
// the texts, the reward cards and the claim button then describe.
void SystemShopPanelCtrl::SetTopInfo() {
  DestroyNodes(ItemSmallBoxList);
  // Cleared before the early return below, so that an office without milestones leaves no old one
  // to claim.
  CurrCost = nullptr;
  for (const Ref<Node>& star : TrfStarArray) star->SetActive(false);
  for (const Ref<Node>& star : TrfStarLightArray) star->SetActive(false);

  auto* milestones =
      SystemShopPanelCtrlSystems().ExchangeOfficeCostDic.Find(SystemShopPanelCurrentSystem().ExchangeOfficeId);
  // An office without milestones has nothing to claim.
  if (!milestones || milestones->empty()) {
    BtnGetReward->SetInteractable(false);
    ImageFilled->SetFillAmount(0);
    TextUsePre->SetText("");
    TextUseTotal->SetText("");
    return;
  }
  // The sort must come before CurrCost takes the address of an element. It also fixes which flag
  // belongs to which milestone, as exchangeReward is read by position in this order.
  std::ranges::stable_sort(*milestones, {}, &ExchangeOfficeCost::campaignsystemitemnum);
  const UserCampaignSystem* user =
      Lookup(SystemShopPanelCtrlSystems().UserCampaignSystemDic, SystemShopPanelCtrlSystems().CampaignSystemID);
  const int spend = user ? user->exchangeTotal : 0;
  // A missing record or a list that is too short reads as "0", not claimed.
  const auto flagOf = [&](size_t index) -> std::string {
    return user && index < user->exchangeReward.size() ? user->exchangeReward[index] : "0";
  };
  // Milestones beyond the number of stars are left out of the loops below.
  const size_t count = std::min(milestones->size(), TrfStarArray.size());
  // The server marks the office as done in its last flag.
  if (user && !user->exchangeReward.empty() && user->exchangeReward.back() == "1") {
    for (size_t i = 0; i < count; ++i) {
      TrfStarArray[i]->SetActive(true);
      TrfStarLightArray[i]->SetActive(true);
    }
    // With all claimed, the last milestone stays on show with a full bar and the button off.
    CurrCost = &milestones->back();
    ShowRewards(*CurrCost);
    BtnGetReward->SetInteractable(false);
    ImageFilled->SetFillAmount(1);
    TextUsePre->SetText(fmt::format("{}/{}", spend, CurrCost->campaignsystemitemnum));
    TextUseTotal->SetText("0");
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    const ExchangeOfficeCost& milestone = (*milestones)[i];
    TrfStarArray[i]->SetActive(true);
    if (flagOf(i) != "0") {
      TrfStarLightArray[i]->SetActive(true);
      continue;
    }
    // Once the first unclaimed milestone is found, the loop goes on just to light the remaining
    // stars.
    if (CurrCost) continue;
    CurrCost = &milestone;
    // With 250 spent, flags "1", "0", "0" and milestones at 100, 300 and 600, the second is
    // current: the bar stands at 250/300, 50 are still missing and the button is off.
    const int needed = milestone.campaignsystemitemnum;
    const bool reached = spend >= needed;
    BtnGetReward->SetInteractable(reached);
    // The bar stops at full when more than needed is spent, and the casts keep the division from
    // rounding down to 0.
    ImageFilled->SetFillAmount(reached || needed == 0 ? 1 : static_cast<float>(spend) / static_cast<float>(needed));
    TextUseTotal->SetText(std::to_string(reached ? 0 : needed - spend));
    TextUsePre->SetText(fmt::format("{}/{}", spend, needed));
    ShowRewards(milestone);
  }
}

void SystemShopPanelCtrl::OnBtnTopRewardClick() {
  if (!CurrCost) return;
  NotificationHandler::Send("GetCampaignSystemShopReward",
                            {SystemShopPanelCtrlSystems().CampaignSystemID, CurrCost->costId});
}

// Renews everything that depends on purchases or spend while the selected tab stays selected. It
// relies on the page pointers taken in OpenPanel still being valid.
void SystemShopPanelCtrl::UpdateShop() {
  ShowCurrency();
  for (size_t i = 0; i < SystemPageItemCtrlList.size(); ++i)
    SystemPageItemCtrlList[i]->SetData(*pageList[i], i > 0 ? pageList[i - 1] : nullptr);
  if (CurrCtrl) FillSlots(*CurrCtrl->page);
  SetTopInfo();
}

}  // namespace velkars
