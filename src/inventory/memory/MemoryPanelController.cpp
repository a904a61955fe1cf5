/*
 * Lists held units one card each, to be exchanged or decomposed for resources, and lets the player
 * lock units against that. Init picks the mode, reads the stored sorting and calls UpdateList,
 * which spreads the stacks into TempItemList; cards, picks and lock requests all refer to elements
 * of that list. The two sale buttons gather unlocked units into SellDic, and the popup shows their
 * yield. On confirmation the popup reads SellDic back from the panel and sends the sale.
 */
#include "inventory/memory/MemoryPanelController.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/popup/GeneralPopups.h"
#include "engine/render/Window.h"
#include "inventory/memory/MemorySceneController.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr int kMemoryPanelExchange = 1;  // Else decompose.
constexpr int kMemoryPanelDollPiece = 4;
constexpr int kLowestStar = 2, kHighestStar = 5;
constexpr int kMemoryPanelVisibleRows = 2;
constexpr float kWideScreen = 1.7f;

// Null when the scene is not shown, which the callers check before using it.
MemorySceneController* MemoryPanelRoot() { return GameMediator::Shown<MemorySceneController>(); }

// A card of the list, with the marks of a picked and of a locked unit.
class MemoryCard : public Component {
 public:
  void Show(TempItem& entry, MemoryPanelController& panel) {
    Card->SetItemData(*entry.Item);
    Card->SetCount(0);
    Card->TempObject = &entry;
    Mark(entry);
    // The handler refers to an element of TempItemList, so it is good until UpdateList rebuilds
    // that list, after which the card must be filled again.
    Card->BtnCard->Clicked.Set(this, [this, &entry, &panel] {
      panel.OnBtnCardClick(entry);
      // Redraws this card alone after a pick. In lock mode the entry has not changed yet; its mark
      // follows when OnLocked refreshes the list.
      Mark(entry);
    });
  }
  void Mark(const TempItem& entry) {
    TrfSelected->SetActive(entry.isSelected);
    TrfLocked->SetActive(entry.isLock);
  }

  void Bind(Binder& bind) override { BIND(bind, Card, TrfSelected, TrfLocked); }

 private:
  Ref<ItemSimpleBox> Card;
  Ref<Node> TrfSelected, TrfLocked;
};

}  // namespace

// Six cards a row.
class MemoryItemGroup : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bind, mItemList); }

  std::vector<Ref<MemoryCard>> mItemList;
};

REGISTER_COMPONENT(MemoryPanelController);
REGISTER_COMPONENT(MemoryEnterExchangePopPanelController);
REGISTER_COMPONENT(MemoryCard);
REGISTER_COMPONENT(MemoryItemGroup);

void MemoryPanelController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, BtnStartLock, BtnEndLock, TextTitle, TextSortType, TextEachSelected, TextAutoExchange, TextExchange,
       ImageUpOrDown, TrfSelected, TrfUnSelected, ChoiceTexts, CGTotalChoice, TrfEachChoice, TrfArrowUp, TrfArrowDown,
       TrfNonItem, mLoopListView, OnBtnUpOrDownClick, OnBtnSortTypeClick, OnBtnExchangeClick, OnBtnAutoExchangeClick,
       OnBtnBackClick, OnBtnEachChoiceClick, OnBtnChoiceClick, OnBtnStartLockClick, OnBtnEndLockClick);
}

void MemoryPanelController::OnWake() {
  mLoopListView->stopScrollCallback = [this](Node*) { StopScrollCallback(); };
  wh = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // Slots count from the lowest star, so stars 2 to 5 use slots 0 to 3.
  for (int star = kLowestStar; star <= kHighestStar; ++star)
    ChoiceTexts.at(star - kLowestStar)->SetText(CodeText("memory.star", star));
}

void MemoryPanelController::Init(int openType) {
  OpenType = openType;
  SetVisible(true);
  TextTitle->SetText(CodeText(OpenType == kMemoryPanelExchange ? "memory.exchangeTitle" : "memory.decomposeTitle"));
  TextExchange->SetText(
      CodeText(OpenType == kMemoryPanelExchange ? "memory.exchangePicked" : "memory.decomposePicked"));
  InCheck = false;
  BtnEndLock->SetVisible(false);
  BtnStartLock->SetVisible(true);
  // The stored sorting must be read before the list is built, and the list before the arrows are
  // set, since they depend on its unit count.
  ReadSortInfo();
  ShowSortInfo();
  UpdateList();
  TrfArrowUp->SetActive(false);
  // Two rows of six fit, so the down arrow needs at least 13 units and a screen that is wide
  // enough.
  TrfArrowDown->SetActive(wh >= kWideScreen && mListItemTotalCount > kPerRow * kMemoryPanelVisibleRows);
}

// Reads "sort|direction|player": for player 7, "1|0|7" means by count, ascending. Text with other
// than three parts, or stored for another player, leaves both at 0, and a flag other than 1 is
// read as 0.
void MemoryPanelController::ReadSortInfo() {
  currSort = upOrDown = 0;
  const std::vector<std::string> parts = Split(Prefs::GetString(kSortKey), '|');
  if (parts.size() != 3 || parts[2] != std::to_string(Model().PlayerData()->Uid)) return;
  const auto flag = [](const std::string& text) {
    const int value = TryParseInt(text).value_or(0);
    return value == 1 ? 1 : 0;
  };
  currSort = flag(parts[0]);
  upOrDown = flag(parts[1]);
}

void MemoryPanelController::StoreSortInfo() const {
  Prefs::SetString(kSortKey, fmt::format("{}|{}|{}", currSort, upOrDown, Model().PlayerData()->Uid));
}

void MemoryPanelController::ShowSortInfo() {
  TextSortType->SetText(CodeText(currSort == 0 ? "memory.byRarity" : "memory.byCount"));
  ImageUpOrDown->SetSprite(upOrDown == 0 ? "Icons/arrow-up" : "Icons/arrow-down");
}

void MemoryPanelController::UpdateList() {
  ItemsDataProxy& items = *Model().ItemData();
  std::vector<Item*> held;
  if (OpenType == kMemoryPanelExchange) {
    for (ItemIntensive* item : items.GetUnLockIntensiveList()) held.push_back(item);
  } else {
    for (ItemMaterial* item : items.GetUnLockMaterialList()) {
      if (item->BlueType == kMemoryPanelDollPiece) held.push_back(item);
    }
  }
  // Each key falls back on the other value when the first is equal. Rare is text, so it is
  // compared as text and not as a number.
  const auto byRarity = [](const Item* item) { return std::pair(item->Rare, item->NowNum); };
  const auto byCount = [](const Item* item) { return std::pair(item->NowNum, item->Rare); };
  if (currSort == 0) {
    std::ranges::stable_sort(held, {}, byRarity);
  } else {
    std::ranges::stable_sort(held, {}, byCount);
  }
  // Reversing the whole list turns equal items round as well, so the descending order is the exact
  // mirror of the ascending one.
  if (upOrDown == 1) std::ranges::reverse(held);

  TempItemList.clear();
  // A pending lock request remembers an index into the old list, which means nothing in the new
  // one.
  askedLock_.reset();
  size_t units = 0;
  // A negative count is taken as 0; cast to size_t it would turn into a huge number to reserve.
  for (const Item* item : held) units += static_cast<size_t>(std::max(item->NowNum, 0));
  TempItemList.reserve(units);
  for (Item* item : held) {
    // Each unit gets its own entry, the locked ones first: 3 held with 1 locked give one locked
    // card and two free ones.
    for (int unit = 0; unit < item->NowNum; ++unit) TempItemList.push_back({item, unit < item->LockNum, 0, false});
  }
  mListItemTotalCount = static_cast<int>(TempItemList.size());
  TrfNonItem->SetActive(mListItemTotalCount == 0);
  mLoopListView->SetSource([this](int index) {
    auto* row = mLoopListView->NewItem<MemoryItemGroup>();
    FillRow(*row, index);
    return row->GetNode();
  });
  // Rounds up to whole rows: 13 units give (13 + 5) / 6 = 3.
  mLoopListView->SetCount((mListItemTotalCount + kPerRow - 1) / kPerRow);
  mLoopListView->Refresh();
  ShowEachChoice();
}

void MemoryPanelController::ShowEachChoice() {
  CGTotalChoice->SetVisible(false);
  TrfEachChoice->SetActive(true);
  TextEachSelected->SetText(CodeText("memory.star", currStar));
  TextAutoExchange->SetText(
      CodeText(OpenType == kMemoryPanelExchange ? "memory.exchangeUpTo" : "memory.decomposeUpTo", currStar));
}

void MemoryPanelController::FillRow(MemoryItemGroup& row, int index) {
  for (size_t slot = 0; slot < row.mItemList.size(); ++slot) {
    // Slot 1 of row 2 shows entry 2 * 6 + 1 = 13. Slots past the end of the list are hidden.
    const size_t entry = static_cast<size_t>(index) * kPerRow + slot;
    row.mItemList[slot]->SetVisible(entry < TempItemList.size());
    if (entry < TempItemList.size()) row.mItemList[slot]->Show(TempItemList[entry], *this);
  }
}

void MemoryPanelController::OnBtnCardClick(TempItem& entry) {
  if (InCheck) {
    // The index comes from pointer subtraction, so the entry must be an element of TempItemList
    // and not a copy. The ID is kept with it so that OnLocked can check that the place still holds
    // the same item.
    askedLock_ = AskedLock{static_cast<size_t>(&entry - TempItemList.data()), entry.Item->ID};
    // Sends 1 to lock and -1 to unlock. The entry itself changes in OnLocked, once the request has
    // succeeded.
    NotificationHandler::Send("LockItem", {entry.Item->ID, entry.isLock ? -1 : 1});
    return;
  }
  if (!entry.isLock) entry.isSelected = !entry.isSelected;
}

void MemoryPanelController::OnLocked(bool succeeded) {
  // Takes the request out, so that one answer is used once, even if it is a failure.
  const std::optional<AskedLock> asked = std::exchange(askedLock_, std::nullopt);
  if (!succeeded) return;
  // If the list was rebuilt in the meantime or the place holds another item, flipping the entry
  // could mark the wrong unit, so the list is read afresh from the model.
  if (!asked || asked->index >= TempItemList.size() || TempItemList[asked->index].Item->ID != asked->id)
    return UpdateList();
  TempItem& entry = TempItemList[asked->index];
  entry.isLock = !entry.isLock;
  mLoopListView->Refresh();
}

void MemoryPanelController::OnBtnStartLockClick() {
  InCheck = true;
  // In lock mode a tap locks instead of picking, so earlier picks are dropped, and the refresh
  // removes their marks.
  for (TempItem& entry : TempItemList) entry.isSelected = false;
  mLoopListView->Refresh();
  BtnEndLock->SetVisible(true);
  BtnStartLock->SetVisible(false);
}

void MemoryPanelController::OnBtnEndLockClick() {
  InCheck = false;
  BtnEndLock->SetVisible(false);
  BtnStartLock->SetVisible(true);
}

void MemoryPanelController::ShowChoiceMarks() {
  // The marks exist for stars 2 to 5; any other star would index outside them.
  if (currStar < kLowestStar || currStar > kHighestStar) return;
  for (int star = kLowestStar; star <= kHighestStar; ++star) {
    TrfSelected.at(star - kLowestStar)->SetActive(star == currStar);
    TrfUnSelected.at(star - kLowestStar)->SetActive(star != currStar);
  }
}

void MemoryPanelController::OnBtnEachChoiceClick() {
  // Ends what still runs on the group from an earlier pick, then restores full size and opacity
  // before showing it.
  Tween::KillAll(CGTotalChoice.Get());
  CGTotalChoice->GetNode()->SetLocalScale(Vec3(1));
  CGTotalChoice->SetAlpha(1);
  CGTotalChoice->SetVisible(true);
  TrfEachChoice->SetActive(false);
  ShowChoiceMarks();
}

void MemoryPanelController::OnBtnChoiceClick(int star) {
  currStar = star;
  ShowChoiceMarks();
  // The group is already at scale 1, so this works as a delay: the new mark stays in view for 0.3
  // s before the choices fold away.
  Tween::Scale(CGTotalChoice, 1, 0.3f).OnComplete(this, [this] { ShowEachChoice(); });
}

void MemoryPanelController::OnBtnSortTypeClick() {
  currSort = currSort == 0 ? 1 : 0;
  StoreSortInfo();
  ShowSortInfo();
  UpdateList();
}

void MemoryPanelController::OnBtnUpOrDownClick() {
  upOrDown = upOrDown == 0 ? 1 : 0;
  StoreSortInfo();
  ShowSortInfo();
  UpdateList();
}

// Adds count times price for each resource slot: two units at 10 and one at 5 put 25 in that slot.
// Items that are unknown or have no price add nothing.
MemoryPanelController::Yield MemoryPanelController::SumYield(const OrderedMap<std::string, int>& units) {
  Yield sums{};
  for (const auto& [id, count] : units) {
    const Item* item = Model().ItemData()->GetItem(id);
    if (!item || !item->SellPrice) continue;
    for (size_t slot = 0; slot < sums.size(); ++slot) sums[slot] += count * (*item->SellPrice)[slot];
  }
  return sums;
}

void MemoryPanelController::OfferSale(const std::string& emptyText) {
  if (SellDic.empty()) return Toast(emptyText);
  // SellDic stays filled after this, because the popup gets just the sums and fetches the units
  // through Sale() when the player confirms.
  if (auto* root = MemoryPanelRoot()) root->Popup()->OpenView(SumYield(SellDic));
}

void MemoryPanelController::OnBtnExchangeClick() {
  SellDic = {};
  for (const TempItem& entry : TempItemList) {
    // Units of the same item are counted together: three picked cards of one ID become one entry
    // of 3.
    if (entry.isSelected && !entry.isLock) ++SellDic[entry.Item->ID];
  }
  OfferSale(CodeText(OpenType == kMemoryPanelExchange ? "140" : "139"));
}

void MemoryPanelController::OnBtnAutoExchangeClick() {
  SellDic = {};
  for (const TempItem& entry : TempItemList) {
    // Picks play no part here: each unlocked unit up to the chosen star is taken.
    if (!entry.isLock && TryParseInt(entry.Item->Rare).value_or(0) <= currStar) ++SellDic[entry.Item->ID];
  }
  const int star = std::clamp(currStar, kLowestStar, kHighestStar);
  // The text codes run on by star from 135 for an exchange and 131 for a decompose: star 3 gives
  // 136 or 132. The clamp keeps the code within its four.
  OfferSale(CodeText(std::to_string((OpenType == kMemoryPanelExchange ? 135 : 131) + star - kLowestStar)));
}

void MemoryPanelController::OnBtnBackClick() {
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  if (auto* root = MemoryPanelRoot()) root->RemoveAllPre();
  NotificationHandler::Send("BackToPrevScene");
}

void MemoryPanelController::StopScrollCallback() {
  if (wh <= kWideScreen) return;
  if (mListItemTotalCount <= kPerRow * kMemoryPanelVisibleRows) {
    TrfArrowUp->SetActive(false);
    TrfArrowDown->SetActive(false);
    return;
  }
  // With 30 units there are 5 rows, 3 of them hidden. Scrolled by 2.8 rows, 0.2 are left, which
  // counts as the bottom; the tolerance of 0.3 row absorbs a list that stops slightly short.
  const float rows = static_cast<float>((mListItemTotalCount + kPerRow - 1) / kPerRow);
  const float hidden = rows - kMemoryPanelVisibleRows;
  const float scrolled = mLoopListView->content->AnchoredPosition().y / kRowHeight;
  const bool atBottom = hidden - scrolled <= 0.3f;
  TrfArrowUp->SetActive(atBottom || scrolled > 0.3f);
  TrfArrowDown->SetActive(!atBottom);
}

void MemoryEnterExchangePopPanelController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TransformResPop, txtResPop, imgResPop, OnBtnCancelClick, OnBtnEnterExchangeClick);
}

void MemoryEnterExchangePopPanelController::OpenView(const MemoryPanelController::Yield& sums) {
  // Rows one to four show the first four amounts, and row five the tokens; build coins are not shown.
  constexpr size_t kShown[] = {0, 1, 2, 3, 5};
  for (size_t row = 0; row < std::size(kShown); ++row) {
    const int sum = sums[kShown[row]];
    // A resource that would yield nothing has its row hidden.
    TransformResPop.at(row)->SetActive(sum >= 1);
    txtResPop.at(row)->SetText(AmountText(sum));
    // Icons are numbered from one by slot and not by row, so row five, which shows slot 5, uses
    // Icon_Res_6.
    imgResPop.at(row)->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Res_{}", kShown[row] + 1)));
  }
  Present({this, &MemoryEnterExchangePopPanelController::OnBtnCancelClick});
}

void MemoryEnterExchangePopPanelController::OnBtnCancelClick() { Dismiss(); }

void MemoryEnterExchangePopPanelController::OnBtnEnterExchangeClick() {
  const MemorySceneController* root = MemoryPanelRoot();
  const MemoryPanelController* panel =
      root ? root->FindPanel<MemoryPanelController>(MemoryPanelController::kName) : nullptr;
  // The open and closing checks ignore a tap that arrives while the popup is on its way out, which
  // could otherwise send the sale again.
  if (!panel || panel->Sale().empty() || !IsOpen() || IsClosing()) return;
  std::vector<std::string> ids;
  std::vector<int> counts;
  // The map is split into two arrays in the same order, so that each count keeps the index of its
  // ID.
  for (const auto& [id, count] : panel->Sale()) {
    ids.push_back(id);
    counts.push_back(count);
  }
  NotificationHandler::Send("Sellitem", {ids, counts});
}

}  // namespace velkars
