/*
 * Runs the workshop scene: the background movie, the main panel with its work cards, the window
 * that puts a group together and the one that confirms an upgrade or a paid refresh. The main
 * panel asks for fresh data when it loads, and its cards are drawn from the data proxy. The
 * windows read the model when they open, keep the player's choice in their own fields and send a
 * notification on confirm, leaving the model to the commands. In the dispatch window a change of
 * group, sorting or direction ends in UpdateCharCards, which redraws everything that depends on
 * it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "base/workshop/WorkshopViews.h"
#include "engine/media/MovieView.h"
#include "engine/ui/ScrollView.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(WorkshopMainPanel);
REGISTER_COMPONENT(WorkShopDispatchWindow);
REGISTER_COMPONENT(WorkshopUpgradeWindow);
REGISTER_COMPONENT(WorkshopSceneRoot);
REGISTER_COMPONENT(WorkshopBGController);

namespace {

WorkshopDataProxy& WorkshopStudio() { return *Model().WorkshopData(); }
WorkshopSceneRoot* WorkshopPanelsRoot() { return GameMediator::Shown<WorkshopSceneRoot>(); }

constexpr char kMovieArchive[] = "WorkshopScene";

// A confirm that cannot go yet still answers a tap with the reason, so it only looks dimmed, in its style's colour.
void ShowReady(Button& button, bool ready) {
  button.Label()->SetColor(button.captionColor.WithAlpha(ready ? 1 : 0.4f));
}

}  // namespace

// The scene.

void WorkshopSceneRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, DispatchWindow, UpgradeWindow, SortWindow, BGController);
}

void WorkshopSceneRoot::InitializeScene() {
  SceneRoot::InitializeScene();
  ForgetPanelsOfEarlierLoad();
  BGController->LoadResource();
}

void WorkshopSceneRoot::Open() {
  // Comes before the panel, because a tap on a work card opens this window, which needs its sort
  // window by then.
  DispatchWindow->Init(*SortWindow);
  LoadPanel(WorkshopMainPanel::kName);
}

// The scene's movies go with it.
void WorkshopSceneRoot::OnDisable() { ResMgr::UnbindCpk(kMovieArchive); }

// The background.

void WorkshopBGController::Bind(Binder& bind) { BIND(bind, BGPlayer); }

// A movie already playing is left to run, so loading again does not restart it. Otherwise playback
// starts in OnBound, once the archive is there.
void WorkshopBGController::LoadResource(std::function<void()> callback) {
  if (BGPlayer->Status() == MovieStatus::Playing) {
    if (callback) callback();
    return;
  }
  ResMgr::GetCriBinder(kMovieArchive, {this, &WorkshopBGController::OnBound});
}

void WorkshopBGController::OnBound(ArchiveBinder* binder) {
  // Without an archive the background simply stays as it is.
  if (!binder) return;
  SetEnabled(true);
  BGPlayer->SetFile(*binder, "BG.usm");
  BGPlayer->Start();
}

void WorkshopSceneRoot::LoadPanel(const std::string& name, const Body& values) {
  // The base goes first, since MainPanel() is used right after it and has to exist by then.
  SceneRoot::LoadPanel(name, values);
  if (name == WorkshopMainPanel::kName) MainPanel()->LoadPanel();
}

// The main panel.

void WorkshopMainPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ContentRoot, ImgLvMax, TxtLv, TxtLvDesc, TxtTitle, BtnGetAll, BtnUpgrade, WorkCard, OnBtnGetAll,
       OnBtnUpgrade);
}

// The panel shows at once, before the reply is in. Nothing is drawn from the model here, as it may
// still hold the state of an earlier visit.
void WorkshopMainPanel::LoadPanel() {
  SetVisible(true);
  NotificationHandler::Send("WorkshopInfo");
}

// A slot that the opening left out shows no card, also where the day's refresh leaves out one that was shown.
void WorkshopMainPanel::UpdateWorkCard() {
  for (const auto& [slot, card] : WorkcardDic) {
    if (!WorkshopStudio().CurrentWorkInfo.contains(slot)) card->GetNode()->SetActive(false);
  }
  for (const auto& [slot, work] : WorkshopStudio().CurrentWorkInfo) UpdateWorkCard(slot);
}

// Ignores a slot without a work. A card is made the first time its slot is needed and then kept,
// so one that was hidden comes back instead of being built again.
void WorkshopMainPanel::UpdateWorkCard(int slot) {
  if (!WorkshopStudio().CurrentWorkInfo.contains(slot)) return;
  if (!WorkcardDic.contains(slot)) WorkcardDic.Set(slot, WorkCard.Instantiate<WorkshopWorkCard>(ContentRoot.Get()));
  // Filled before it is shown, so a returning card does not appear with its old work.
  WorkcardDic.at(slot)->SetWorkData(slot);
  WorkcardDic.at(slot)->GetNode()->SetActive(true);
}

// Takes a list of slots such as a reply to a command names, and leaves the other cards alone.
void WorkshopMainPanel::UpdateWorkCard(const std::vector<int>& slots) {
  for (const int slot : slots) UpdateWorkCard(slot);
}

// Null for a slot that never had a card; a hidden card is still found.
Ref<const WorkshopWorkCard> WorkshopMainPanel::FindCard(int slot) const {
  return WorkcardDic.contains(slot) ? WorkcardDic.at(slot) : nullptr;
}

void WorkshopMainPanel::UpdateLevelInfo() {
  const int level = WorkshopStudio().CurrentWorkshopLevel;
  TxtLv->SetText(fmt::format("Lv.{}", level));
  const bool top = level >= WorkshopStudio().WorkshopLevelMax();
  ImgLvMax->SetActive(top);
  BtnUpgrade->GetNode()->SetActive(!top);
  TxtLvDesc->GetNode()->SetActive(!top);
  if (!top) {
    // The line describes what the next level brings, hence level + 1, and it is hidden at the top
    // level.
    if (const WorkshopLevelInfo* next = Lookup(WorkshopStudio().LevelInfoDic, level + 1))
      TxtLvDesc->SetText(next->Desc);
  }
  // The badge changes every five levels and is named after the first level of its block. The
  // integer division drops the remainder: level 7 gives 6 / 5 * 5 + 1 = 6, and level 5 gives 1.
  // Levels below 1 count as 1.
  TxtTitle->SetText(CodeText("workshop.badge", (std::max(level, 1) - 1) / 5 * 5 + 1));
}

void WorkshopMainPanel::OnBtnGetAll() {
  // Asks the cards, not the model, because a card turns finished through its own countdown without
  // any reply. One finished card is enough to send the request.
  const bool any = std::ranges::any_of(
      WorkcardDic, [](const auto& entry) { return entry.second->GetState() == WorkshopWorkCard::kFinished; });
  if (!any) return Toast(WorkshopText("AutoRewardUnable"));
  NotificationHandler::Send("WorkshopGet", {999});
}

void WorkshopMainPanel::OnBtnUpgrade() {
  // A slot below 1 makes the window open for the upgrade rather than for a refresh.
  if (auto* root = WorkshopPanelsRoot()) root->UpgradeWindow->OpenWin(-1);
}

// The dispatch window.

void WorkShopDispatchWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CardRoot, CardPool, AddIcon, OprMask, BtnConfirm, BtnCancel, BtnAuto, BtnUpDown, BtnSort, BtnOrder,
       TxtChance, TxtMin, TxtTitle, TxtRare, SRChar, ConditionList, DispatchCards, BaseRewardList, RareReward,
       CharCard);
}

// Must run before the first OpenWin, which uses sort_ unchecked. It also empties InfoDic, so the
// cards of this load are built anew.
void WorkShopDispatchWindow::Init(WorkshopSortWindow& sort) {
  sort_ = &sort;
  sort.Init({this, &WorkShopDispatchWindow::OnSortEntered});
  InfoDic = {};
  BtnConfirm->Clicked.Set(this, &WorkShopDispatchWindow::OnBtnConfirm);
  BtnCancel->Clicked.Set(this, &WorkShopDispatchWindow::CloseWin);
  BtnAuto->Clicked.Set(this, &WorkShopDispatchWindow::AutoDispatch);
  BtnUpDown->Clicked.Set(this, &WorkShopDispatchWindow::OnBtnUpDown);
  BtnSort->Clicked.Set(this, [this] { sort_->OpenView(1); });
  BtnOrder->Clicked.Set(this, [this] { sort_->OpenView(2); });
  for (const Ref<WorkshopCharCard>& place : DispatchCards) {
    // A place changes its doll, so the id is read at the tap and not captured. An empty place has
    // an empty id and ignores the tap.
    place->BtnCard->Clicked.Set(this, [this, card = place.Get()] {
      if (!card->CharID.empty()) RemoveChar(card->CharID);
    });
  }
}

// Starts from an empty group, default sorting and descending order. The work is kept by pointer
// and must outlive the use of the window.
void WorkShopDispatchWindow::OpenWin(int slot, const WorkInfo& work) {
  DispatchIndex = slot;
  workinfo = &work;
  DispatchCharList.clear();
  updown = 0;
  sort_->ResetValues();
  BtnUpDown->SetText(CodeText("workshop.descending"));
  TxtTitle->SetText(work.Name);
  TxtMin->SetText(CodeText("workshop.least", work.MinDollNum));
  const auto conditions = workshop::ConditionsOf(work);
  // Conditions are matched to rows by index, so ConditionsOf must answer at least one entry per
  // row; a null entry hides its row.
  for (size_t i = 0; i < ConditionList.size(); ++i) ConditionList[i]->SetData(conditions[i]);
  ShowWorkRewards(work, BaseRewardList, *RareReward, *TxtRare);
  // Depends on the work alone, so it is worked out once; the share of the group is added in
  // UpdateConditionData.
  basechance = workshop::BaseChance(work);
  inWorkDollList = workshop::DollsAtWork();
  unlockDollList = Model().DollData()->GetUnlockDollIDList();
  for (auto& [id, info] : InfoDic) info.Card->Clear();  // Nothing stale survives a change of work.
  for (const std::string& id : unlockDollList) {
    // Creates the card if needed and puts back the id cleared just above.
    WorkshopCharCard& card = CardOf(id);
    DispatchCardInfo& info = InfoDic.at(id);
    // Taken once per opening. UpdateCharCards and AutoDispatch read these flags and do not look
    // them up again.
    info.inwork = std::ranges::find(inWorkDollList, id) != inWorkDollList.end();
    info.exhausted = workshop::IsExhausted(id, work);
    // Every opening shows the fatigue of now, whether the card moves or stays in the grid.
    card.SetWorkshopData();
  }
  // Has to follow the loop, since it expects an InfoDic entry for each unlocked doll.
  UpdateCharCards();
  SRChar->ScrollToStart();
  TopBarManager::Instance().HideTopBar();
  Present({this, &WorkShopDispatchWindow::CloseWin});
}

// Gives back the top bar that OpenWin hid, which a bare Dismiss would not do.
void WorkShopDispatchWindow::CloseWin() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

// Builds a doll's card on first request and keeps it for later openings. A new card starts in the
// pool, with Show false to match.
WorkshopCharCard& WorkShopDispatchWindow::CardOf(const std::string& charId) {
  if (!InfoDic.contains(charId)) {
    auto* card = CharCard.Instantiate<WorkshopCharCard>(CardPool.Get());
    card->GetNode()->SetName("Doll" + charId);
    card->SetCharData(charId);
    card->Show = false;
    // A grid card belongs to one doll for good, so its id can be captured here.
    card->BtnCard->Clicked.Set(this, [this, charId] { OnCardTapped(charId); });
    InfoDic.Set(charId, DispatchCardInfo{.Card = card});
  }
  WorkshopCharCard& card = *InfoDic.at(charId).Card;
  // Does nothing for a card just built, but fills in a known card whose id was cleared.
  card.SetCharData(charId);
  return card;
}

// Show records which parent the card has, CardRoot when true and CardPool when false. Both must
// change together, or the early returns here and in HideCard would skip a move that is needed.
void WorkShopDispatchWindow::ShowCard(WorkshopCharCard& card) {
  if (card.Show) return;
  card.GetNode()->SetParent(CardRoot.Get());
  card.SetWorkshopData();
  card.Show = true;
}

void WorkShopDispatchWindow::HideCard(WorkshopCharCard& card) {
  if (!card.Show) return;
  card.GetNode()->SetParent(CardPool.Get());
  card.Show = false;
}

bool WorkShopDispatchWindow::InGroup(const std::string& charId) const {
  return std::ranges::any_of(DispatchCharList, [&](const auto& member) { return member.CharID == charId; });
}

// Goes by the state last drawn. Dolls at work and exhausted ones match neither case, so their
// cards do not react.
void WorkShopDispatchWindow::OnCardTapped(const std::string& charId) {
  const WorkshopCharCard& card = *InfoDic.at(charId).Card;
  if (card.state == WorkshopCharCard::kInTeam) return RemoveChar(charId);
  if (card.state == WorkshopCharCard::kFree) AddChar(charId);
}

// The limit is checked first, so a full group stays as it is and the player gets a message.
void WorkShopDispatchWindow::AddChar(const std::string& charId) {
  if (DispatchCharList.size() >= workshop::kMaxGroup) return Toast(WorkshopText("MaxCharCount"));
  DispatchCharList.emplace_back(charId, workinfo->WorkId);
  UpdateCharCards();
}

// The group closes up: taking out the second of three moves the third into the second place, as
// places are drawn by index.
void WorkShopDispatchWindow::RemoveChar(const std::string& charId) {
  std::erase_if(DispatchCharList, [&](const auto& member) { return member.CharID == charId; });
  UpdateCharCards();
}

// The group first in its order, then the free dolls in sort order, then the busy and last the exhausted.
void WorkShopDispatchWindow::UpdateCharCards() {
  // Up while the grid is rebuilt and taken down as the last step; a return added in between would
  // leave it up.
  OprMask->SetActive(true);
  std::vector<std::string> order;
  // The group goes in directly from its own list, so its members stay visible even when the filter
  // would leave them out.
  for (const auto& member : DispatchCharList) order.push_back(member.CharID);
  std::vector<std::string> free, busy, tired;
  for (const std::string& id : SortedDolls()) {
    DispatchCardInfo& info = InfoDic.at(id);
    info.inteam = InGroup(id);
    info.show = PassesFilter(id);
    if (info.inteam || !info.show) continue;
    (info.inwork ? busy : info.exhausted ? tired : free).push_back(id);
  }
  // With A in the group, B free, C at work and D exhausted, the grid reads A, B, C, D. Within each
  // part the dolls keep their sort order.
  for (auto* part : {&free, &busy, &tired}) order.insert(order.end(), part->begin(), part->end());
  int sibling = 0;
  for (const std::string& id : order) {
    DispatchCardInfo& info = InfoDic.at(id);
    WorkshopCharCard& card = *info.Card;
    // The first match wins: a doll both at work and exhausted is shown as at work, just as it was
    // sorted above.
    card.SetState(info.inteam      ? WorkshopCharCard::kInTeam
                  : info.inwork    ? WorkshopCharCard::kInWork
                  : info.exhausted ? WorkshopCharCard::kExhausted
                                   : WorkshopCharCard::kFree);
    card.SetSort(sort_->SortType);
    ShowCard(card);
    // Set after ShowCard, because the index counts among the children of CardRoot and the card
    // must be there already.
    card.GetNode()->SetSiblingIndex(sibling++);
  }
  // Whatever is not in the new order, such as a doll the filter has just dropped, goes back to the
  // pool.
  for (auto& [id, info] : InfoDic) {
    if (std::ranges::find(order, id) == order.end()) HideCard(*info.Card);
  }
  UpdateGroupPlaces();
  UpdateConditionData();
  // Kept for OnBtnConfirm. With a MinDollNum of 3, two dolls leave it false and the button dimmed.
  ready = static_cast<int>(DispatchCharList.size()) >= workinfo->MinDollNum;
  ShowReady(*BtnConfirm, ready);
  OprMask->SetActive(false);
}

// Shows the group by index; an empty place keeps its frame and loses only portrait and fatigue.
// The add icon moves to the first empty place, so with two dolls it sits on index 2, and it
// disappears when all places are filled.
void WorkShopDispatchWindow::UpdateGroupPlaces() {
  for (size_t i = 0; i < DispatchCards.size(); ++i) {
    WorkshopCharCard& place = *DispatchCards[i];
    const bool filled = i < DispatchCharList.size();
    place.Portrait->GetNode()->SetActive(filled);
    place.FatigueRoot->SetActive(filled);
    if (filled) {
      place.SetCharData(DispatchCharList[i].CharID);
      place.SetWorkshopData();
    } else {
      // An empty id is what makes a tap on this place do nothing.
      place.Clear();
    }
  }
  AddIcon->SetActive(DispatchCharList.size() < DispatchCards.size());
  if (DispatchCharList.size() < DispatchCards.size())
    AddIcon->SetParent(DispatchCards[DispatchCharList.size()]->GetNode());
}

// Adds up the members' values per condition, then grants ChanceAdd once for each condition met.
// With a ChanceAdd of 10 and two of three conditions met, 20 goes on top of the base chance.
void WorkShopDispatchWindow::UpdateConditionData() {
  // Three sums, matched by index to the rows and to ConditionValues, so more than three rows would
  // need a larger array.
  std::array<int, 3> sums{};
  for (const auto& member : DispatchCharList) {
    for (size_t i = 0; i < 3; ++i) sums[i] += member.ConditionValues[i];
  }
  chance = 0;
  for (size_t i = 0; i < ConditionList.size(); ++i) {
    WorkshopConditionItem& row = *ConditionList[i];
    // A row without a condition is hidden and must be skipped, as SetValue would read through
    // null.
    if (!row.ConditionInfo) continue;
    row.SetValue(sums[i]);
    if (row.Checked) chance += workinfo->ChanceAdd;
  }
  TxtChance->SetText(workshop::ChanceText(basechance + chance));
}

// A doll has to pass both masks. They are read afresh each time, so a new choice in the sort
// window counts at the next redraw.
bool WorkShopDispatchWindow::PassesFilter(const std::string& charId) const {
  const WorkshopSortWindow& sort = *sort_;
  return SortCharInfoByMask(charId, sort.InfoSortMask) && SortCharJobByMask(charId, sort.JobSortMask);
}

std::vector<std::string> WorkShopDispatchWindow::SortedDolls() const {
  return workshop::DispatchOrder(unlockDollList, sort_->SortType, updown);
}

void WorkShopDispatchWindow::OnSortEntered() {
  // While the window is closed there is nothing to redraw; OpenWin resets the sort values and
  // draws the grid itself.
  if (!IsOpen()) return;
  UpdateCharCards();
  SRChar->ScrollToStart();
}

// Replaces the present group instead of filling it up. The candidates are all unlocked dolls
// neither at work nor exhausted; the filter of the grid plays no part.
void WorkShopDispatchWindow::AutoDispatch() {
  DispatchCharList.clear();
  std::vector<std::string> candidates;
  for (const std::string& id : Model().DollData()->GetUnlockDollIDList()) {
    // Relies on the entries and flags that OpenWin prepared for the unlocked dolls.
    const DispatchCardInfo& info = InfoDic.at(id);
    if (!info.inwork && !info.exhausted) candidates.push_back(id);
  }
  for (const std::string& id : workshop::AutoPick(candidates, *workinfo))
    DispatchCharList.emplace_back(id, workinfo->WorkId);
  UpdateCharCards();
}

// Goes by ready from the last redraw. The ids are copied in group order, and the window is not
// closed here.
void WorkShopDispatchWindow::OnBtnConfirm() {
  if (!ready) return Toast(WorkshopText("InsufficientCharCount"));
  std::vector<std::string> ids;
  for (const auto& member : DispatchCharList) ids.push_back(member.CharID);
  NotificationHandler::Send("WorkshopDispatch", {DispatchIndex, ids});
}

void WorkShopDispatchWindow::OnBtnUpDown() {
  // Switches between 0, descending, and 1, ascending.
  updown = 1 - updown;
  BtnUpDown->SetText(CodeText(updown == 0 ? "workshop.descending" : "workshop.ascending"));
  UpdateCharCards();
  SRChar->ScrollToStart();
}

// The upgrade and paid refresh window.

void WorkshopUpgradeWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ContentRoot, TxtContent, TxtTitle, BtnConfirm, BtnCancel, ItemCard, CloseWindow, OnBtnConfirm);
}

std::string WorkshopUpgradeWindow::ConvertNumber(int64_t number) { return ShortAmount(number); }

// The slot decides the purpose: -1 opens the upgrade, 3 the paid refresh for slot 3. Resetting
// itemboxindex lets GetItemCard hand out the existing boxes from the first again.
void WorkshopUpgradeWindow::OpenWin(int slot) {
  index = slot;
  itemboxindex = 0;
  opentype = slot < 1 ? 0 : 1;
  TxtTitle->SetText(CodeText(opentype == 0 ? "workshop.upgrade" : "workshop.paidRefresh"));
  if (opentype == 0) {
    OpenWin_Upgrade();
  } else {
    OpenWin_Refresh();
  }
  // After the filling, which works out the buttoncheck that this shows.
  SetButton();
  Present({this, &WorkshopUpgradeWindow::CloseWindow});
}

// Hands out the next box and builds one only when all existing ones are in use. The colour goes
// back to white because an earlier opening may have left it red.
ItemSmallBox& WorkshopUpgradeWindow::GetItemCard() {
  if (itemboxindex >= itemBoxList.size()) itemBoxList.push_back(ItemCard.Instantiate<ItemSmallBox>(ContentRoot.Get()));
  ItemSmallBox& card = *itemBoxList[itemboxindex++];
  card.GetNode()->SetActive(true);
  card.TextCount->SetColor(Color::White());
  return card;
}

// Call it after the last GetItemCard: it hides the boxes from itemboxindex on, left over from a
// longer list.
void WorkshopUpgradeWindow::DisableUnusedItemCards() {
  for (size_t i = itemboxindex; i < itemBoxList.size(); ++i) itemBoxList[i]->GetNode()->SetActive(false);
}

// buttoncheck starts true, and a single unmet condition or short material turns it off. All lines
// are still written, so the player sees everything that is lacking.
void WorkshopUpgradeWindow::OpenWin_Upgrade() {
  buttoncheck = true;
  const int level = WorkshopStudio().CurrentWorkshopLevel;
  std::string text = FormatText(WorkshopText("UpgradeWorkshop"), level, level + 1);
  const WorkshopLevelInfo* next = Lookup(WorkshopStudio().LevelInfoDic, level + 1);
  if (!next) Fail("the workshop has no level {}", level + 1);
  for (const std::string& id : next->ConditionIds) {
    const auto result = WorkshopStudio().CheckUpgradeCondition(id);
    // A condition that cannot be judged counts as unmet and adds no line to the text.
    if (!result) {
      buttoncheck = false;
      continue;
    }
    text += "\n" + result->Resultstr;
    if (!result->Result) buttoncheck = false;
  }
  TxtContent->SetText(text);
  // Runs after SetRes or SetItemData, so that held/needed replaces the plain count. Holding 500 of
  // 800 turns the text red and blocks the button.
  auto count = [this](ItemSmallBox& card, int64_t held, int needed) {
    card.SetCountString(ConvertNumber(held) + "/" + ConvertNumber(needed));
    const bool short_ = held < needed;
    card.TextCount->SetColor(short_ ? Color{1, 0, 0, 1} : Color::White());
    if (short_) buttoncheck = false;
  };
  for (const auto& [key, needed] : next->UpgradeResNeed) {
    ItemSmallBox& card = GetItemCard();
    card.SetRes(key, needed);
    count(card, Model().PlayerData()->GetResByTypestr(key), needed);
    card.DescribeOnTap();
  }
  for (const auto& [id, needed] : next->UpgradeItemNeed) {
    ItemSmallBox& card = GetItemCard();
    card.SetItemData(id);
    const Item* item = Model().ItemData()->GetItem(id);
    // An item the player has no entry for counts as none held.
    count(card, item ? item->NowNum : 0, needed);
    card.DescribeOnTap();
  }
  DisableUnusedItemCards();
}

// Offers the refresh item when enough are held, otherwise the resource. At a price of 2 items,
// holding 3 shows 3/2, while holding 1 switches to the resource price.
void WorkshopUpgradeWindow::OpenWin_Refresh() {
  buttoncheck = true;
  TxtContent->SetText(FormatText(WorkshopText("RefreshWork"), fmt::format("{}/{}", WorkshopStudio().FreeRefreshNum,
                                                                          WorkshopStudio().FreeRefreshMax)));
  ItemSmallBox& card = GetItemCard();
  const auto& [itemId, itemPrice] = WorkshopStudio().RefreshWorkItem;
  const Item* item = itemId.empty() ? nullptr : Model().ItemData()->GetItem(itemId);
  if (item && item->NowNum >= itemPrice) {
    card.SetItemData(item);
    card.SetCountString(ConvertNumber(item->NowNum) + "/" + std::to_string(itemPrice));
  } else {
    const auto& [key, price] = WorkshopStudio().RefreshWorkRes;
    const int held = Model().PlayerData()->GetResByTypestr(key);
    card.SetRes(key, price);
    card.SetCountString(ConvertNumber(held) + "/" + ConvertNumber(price));
    // Only a lack of the resource blocks the button, since the item is chosen only when it
    // suffices.
    if (held < price) {
      buttoncheck = false;
      card.TextCount->SetColor(Color{1, 0, 0, 1});
    }
  }
  card.DescribeOnTap();
  DisableUnusedItemCards();
}

void WorkshopUpgradeWindow::SetButton() { ShowReady(*BtnConfirm, buttoncheck); }

// The dimmed button still takes taps, so buttoncheck is tested here and the reason shown while the
// window stays open.
void WorkshopUpgradeWindow::OnBtnConfirm() {
  if (opentype == 1) {
    if (!buttoncheck) return Toast(WorkshopText("InsufficientRefreshRes"));
    // Sends the slot alone, as the free refresh does; what it is paid with is not part of the
    // request.
    NotificationHandler::Send("WorkshopRefresh", {index});
    return CloseWindow();
  }
  if (!buttoncheck) return Toast(WorkshopText("InsufficientUpgradeRes"));
  // Names the level to reach, one above the present one.
  NotificationHandler::Send("WorkshopUpgrade", {WorkshopStudio().CurrentWorkshopLevel + 1});
  CloseWindow();
}

void WorkshopUpgradeWindow::CloseWindow() { Dismiss(); }

}  // namespace velkars
