/*
 * Fetches and sorts the items of a tab, lays them out in recycled rows and sends a clicked card to
 * the popup for its kind. OpenView picks group 1, a group click picks its first sub-tab, and a
 * sub-tab click stores the key in lastOpenType and calls UpdateItem, which rebuilds the rows,
 * arrows and buttons. The compose, sell and recycle buttons act on lastOpenType, CanCompose and
 * HasSell as the last update left them. Rows read ItemList by index, so the list and the row count
 * must change together.
 */
#include "inventory/KnapsackViewController.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "inventory/KnapsackSceneController.h"
#include "inventory/KsBoxPopups.h"
#include "inventory/KsComposeEquipCtrl.h"
#include "inventory/KsItemBoxGroup.h"
#include "inventory/KsSellPopups.h"
#include "inventory/PieceSurplus.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/ItemUsePopups.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {

namespace {

constexpr char kTweenId[] = "KnapsackViewController";
constexpr int kGroups = 4;
// The sub-tabs of each group, in the order of the template's buttons.
constexpr std::string_view kTabs[kGroups][3] = {
    {"1_1", "1_2"}, {"2_1", "2_2"}, {"3_1", "3_2", "3_3"}, {"4_1", "4_2", "4_3"}};
constexpr float kGroupWidth = 223, kClosedHeight = 80;
// Groups 3 and 4 open taller because they hold three sub-tabs instead of two.
constexpr float kOpenHeight[kGroups] = {220, 220, 280, 280};
constexpr int kVisibleRows = 3;

KnapsackSceneController* KnapsackViewRoot() { return GameMediator::Shown<KnapsackSceneController>(); }
// Used as indexes into SpriteArray, so the order must match the sprites bound there.
enum Look { kClosedGroup, kOpenGroup, kTab, kChosenTab, kSurplus, kNoSurplus };

constexpr char kBooks[] = "2_1", kPieces[] = "2_2", kFrames[] = "3_1", kImplants[] = "3_2";
constexpr int kDecompose = 0, kExchange = 1;
constexpr int kPlainUse = 1, kMix = 2, kUseWithCost = 3, kDollBox = 4, kLevelBox = 6;
constexpr int kDollPiece = 4;
constexpr char kExchangeMaterial[] = "IM9001", kExchangeGood[] = "1000000";

// Reads one digit: "3_2" gives 3, while "0" and an empty key give 0, which is no group.
int GroupOf(std::string_view key) { return key.empty() ? 0 : key[0] - '0'; }

// True when some visible equipment of the tab is held in at least MixCost copies and is not
// already at MixCompoundLv. EquType 0 belongs to the frames' tab and other values to the implants'
// tab.
bool FindsCompose(std::string_view key) {
  const bool frames = key == kFrames;
  return std::ranges::any_of(Model().ItemData()->GetUnLockEquipmentList(), [frames](const Equipment* item) {
    return item->NowNum >= Equipment::MixCost && !item->Invisible && item->Rare != Equipment::MixCompoundLv &&
           (item->EquType == 0) == frames;
  });
}

void ShowSources(const Item& item) { PoplItemSourceController::Shared()->OpenView(item); }

}  // namespace

REGISTER_COMPONENT(KnapsackViewController);
REGISTER_COMPONENT(KsItemBoxGroup);

void KsItemBoxGroup::Bind(Binder& bind) { BIND(bind, mItemList); }

void KnapsackViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RectLeftRoot, CGLeftGroup, CGRightGroup, TrfUpArrow, TrfDownArrow, TrfNonItem, TrfCanCompose,
       TrfNotCompose, RectGroups, SubTabRoots, GroupButtons, SubTabButtons, BtnSellAll, BtnCompose, BtnRecycle,
       ImageSellState, TextTitle, TextSellAll, SpriteArray, NormalItemLoopListView, OnBtnGroupClick, OnBtnSubTabClick,
       OnBtnComposeClick, OnBtnSellClick, OnBtnRecycleClick, OnScrolled);
}

void KnapsackViewController::OpenView() {
  // An earlier opening is run to its end before the starting values below are set, so that it
  // cannot write over them.
  Tween::CompleteId(kTweenId);
  Tween::KillId(kTweenId);
  CGLeftGroup->SetAlpha(0);
  CGRightGroup->SetAlpha(0);
  RectLeftRoot->SetAnchoredPosition({-594, -39.3f});
  // "0" matches no group, so the group click at the end of this method is not dismissed as already
  // open.
  lastOpenType = "0";
  SetVisible(true);
  // The left side fades and slides from 0 to 0.5 s and the right side fades from 0.3 to 0.8 s; the
  // panel reports itself loaded once both are done.
  Tween::Sequence(this)
      .Id(kTweenId)
      .Append(Tween::Fade(CGLeftGroup, 1, 0.5f))
      .Join(Tween::AnchorPosX(RectLeftRoot, -479.6f, 0.5f))
      .Insert(0.3f, Tween::Fade(CGRightGroup, 1, 0.5f))
      .OnComplete(this, [this] { ReportLoaded(); });
  OnBtnGroupClick(1);
}

void KnapsackViewController::OnPanelClose() {
  Tween::CompleteId(kTweenId);
  SetVisible(false);
  isClosing = false;
}

void KnapsackViewController::OnBtnGroupClick(int group) {
  // With "1_2" open, a click on group 1 finds "1_" and keeps the chosen sub-tab. With "3_1" open,
  // "1_" is not found and the group changes.
  if (lastOpenType.find(fmt::format("{}_", group)) != std::string::npos) return;
  for (int each = 1; each <= kGroups; ++each) ShowGroup(each, each == group);
  OnBtnSubTabClick(std::string(kTabs[group - 1][0]));
}

void KnapsackViewController::ShowGroup(int group, bool open) {
  const size_t index = static_cast<size_t>(group - 1);
  RectGroups.at(index)->SetSize({kGroupWidth, open ? kOpenHeight[index] : kClosedHeight});
  GroupButtons.at(index)->Background()->SetSprite(SpriteArray.at(open ? kOpenGroup : kClosedGroup));
  SubTabRoots.at(index)->SetActive(open);
}

void KnapsackViewController::OnBtnSubTabClick(std::string key) {
  const int group = GroupOf(key);
  // A button's node name is three characters followed by its key, so substr(3) yields a key such
  // as "1_2"; a shorter name would make substr throw. Buttons of other groups are skipped, as they
  // are repainted when their own group opens.
  for (const Ref<Button>& button : SubTabButtons) {
    const std::string& name = button->NodeName();
    if (GroupOf(name.substr(3)) == group)
      button->Background()->SetSprite(SpriteArray.at(name.substr(3) == key ? kChosenTab : kTab));
  }
  lastOpenType = key;
  TextTitle->SetText(CodeText("knapsack.tab" + key));
  UpdateItem(key, true);
}

void KnapsackViewController::UpdateItem(const std::string& key, bool reset) {
  ItemList = Model().ItemData()->GetKindItem(key);
  // Higher Rare comes first, then the greater ID. Entries equal in both keep the model's order, so
  // they do not swap places between refreshes.
  std::ranges::stable_sort(ItemList, [](const TempItem& first, const TempItem& second) {
    if (first.Item->Rare != second.Item->Rare) return first.Item->Rare > second.Item->Rare;
    return first.Item->ID > second.Item->ID;
  });
  RebuildNormalItem(reset);
  // Must follow the rebuild, which sets the item count and, on a reset, the scroll position from
  // which the arrows are worked out.
  UpdateScrollHints();

  // Buttons and counter are hidden first and shown again by key, so that nothing is left over from
  // the previous tab.
  BtnSellAll->SetVisible(false);
  BtnCompose->SetVisible(false);
  BtnRecycle->SetVisible(key == kPieces || key == kBooks);
  BtnRecycle->SetText(CodeText(key == kPieces ? "knapsack.decompose" : "knapsack.exchange"));
  KnapsackSceneController* root = KnapsackViewRoot();
  if (root) root->HideSellItemCount();
  if (key == kPieces) {
    if (root) root->SetSellItemCount();
    // Kept for OnBtnSellClick. The button stays visible without a surplus, but changes its look
    // and answers a click with a toast.
    HasSell = HasSurplusPieces();
    BtnSellAll->SetVisible(true);
    ImageSellState->SetSprite(SpriteArray.at(HasSell ? kSurplus : kNoSurplus));
    TextSellAll->SetColor(Theme::GetColor(HasSell ? "ink" : "text"));
  }
  if (key == kFrames || key == kImplants) {
    // Kept for OnBtnComposeClick, which shows a toast when nothing can be composed.
    CanCompose = FindsCompose(key);
    BtnCompose->SetVisible(true);
    TrfCanCompose->SetActive(CanCompose);
    TrfNotCompose->SetActive(!CanCompose);
  }
}

void KnapsackViewController::RebuildNormalItem(bool reset) {
  mListItemTotalCount = static_cast<int>(ItemList.size());
  TrfNonItem->SetActive(mListItemTotalCount == 0);
  // Rounds up, so 11 items make (11 + 4) / 5 = 3 rows and none make 0.
  const int rows = (mListItemTotalCount + kPerRow - 1) / kPerRow;
  // Relies on an earlier reset, because only the path below hands the list its row callback.
  if (!reset) {
    NormalItemLoopListView->SetCount(rows);
    return NormalItemLoopListView->Refresh();
  }
  NormalItemLoopListView->Show<KsItemBoxGroup>(
      rows, [this](KsItemBoxGroup& row, int index) { OnGetNormalItemByIndex(row, index); });
  NormalItemLoopListView->ScrollToStart();
}

void KnapsackViewController::OnGetNormalItemByIndex(KsItemBoxGroup& row, int index) {
  for (size_t slot = 0; slot < row.mItemList.size(); ++slot) {
    ItemSimpleBox& card = *row.mItemList[slot];
    // With 11 items, row 2 starts at entry 10: slot 0 is shown, and slots 1 to 4 are hidden
    // because entries 11 to 14 do not exist.
    const size_t entry = static_cast<size_t>(index) * kPerRow + slot;
    const bool shown = slot < kPerRow && entry < ItemList.size();
    card.SetVisible(shown);
    if (!shown) continue;
    card.SetItemData(*ItemList[entry].Item);
    card.SetCount(ItemList[entry].Count);
    // The card carries its own copy of the entry, which a click reads back. Rows are reused while
    // scrolling, so the data and the handler are set on every fill.
    card.TempObject = ItemList[entry];
    card.BtnCard->Clicked.Set(this, [this, &card] { OnBtnCardClick(card); });
  }
}

void KnapsackViewController::OnScrolled() { UpdateScrollHints(); }

void KnapsackViewController::UpdateScrollHints() {
  // Up to 15 items fit into the three visible rows and need no arrows.
  if (mListItemTotalCount <= kPerRow * kVisibleRows) {
    TrfUpArrow->SetActive(false);
    TrfDownArrow->SetActive(false);
    return;
  }
  const float rows = static_cast<float>((mListItemTotalCount + kPerRow - 1) / kPerRow);
  const float scrolled = NormalItemLoopListView->content->AnchoredPosition().y / kRowHeight;
  // Rows still below the view. 23 items make 5 rows: at offset 0 there are 2 left and only the
  // down arrow shows, at 190 there is 1 and both show, at 380 there are none and only the up arrow
  // shows.
  const float left = rows - kVisibleRows - scrolled;
  TrfDownArrow->SetActive(left > 0.3f);
  TrfUpArrow->SetActive(left <= 0.3f || scrolled > 0.3f);
}

void KnapsackViewController::OnBtnCardClick(const ItemSimpleBox& card) {
  // The pointer form of any_cast gives null instead of throwing when the card holds no entry.
  const auto* entry = std::any_cast<TempItem>(&card.TempObject);
  if (!entry || !entry->Item) return;
  Item& item = *entry->Item;
  ItemsDataProxy& items = *Model().ItemData();
  KnapsackSceneController* shown = KnapsackViewRoot();
  if (!shown) return;
  KnapsackSceneController& root = *shown;
  switch (item.ItemType) {
    case ItemType::Item_Consumable: {
      // Looked up again by ID because the popups below need the consumable's own type; an item
      // missing there opens nothing.
      ItemConsumable* found = items.GetConsumable(item.ID);
      if (!found) return;
      ItemConsumable& consumable = *found;
      switch (consumable.ConsumableType) {
        case kPlainUse:
          return PopUseItemController::Shared()->OpenView(item);
        case kMix:
          return PopCompoundItemController::Shared()->OpenView(item);
        case kUseWithCost:
          return PopUseItemWithCostController::Shared()->OpenView(consumable);
        case kDollBox:
          return root.Popup<KsPopUseBoxCtrl>()->OpenView(consumable);
        case kLevelBox:
          return root.Popup<KsPopUseQuickLvBoxCtrl>()->OpenView(consumable);
        default:
          return;
      }
    }
    case ItemType::Item_Equipment:
      // This rarity is left out by FindsCompose too, so the item's sources are shown instead of
      // the composing popup.
      if (item.Rare == Equipment::MixCompoundLv) return ShowSources(item);
      return PopCompoundItemController::Shared()->OpenView(item);
    case ItemType::Item_Material: {
      // The answer arrives in KnapsackSceneMed, which opens the exchange popup or, when the good
      // is not found, the item's sources.
      if (item.ID == kExchangeMaterial) return NotificationHandler::Send("GetSingleShopByKn", {kExchangeGood, &item});
      ItemMaterial* material = items.GetMaterial(item.ID);
      // Only doll pieces that are not badges can be sold here; other materials fall through to
      // their sources.
      if (material && material->BlueType == kDollPiece && !IsBadge(item))
        return root.Popup<KsSellItemPopCtrl>()->OpenView(*material);
      return ShowSources(item);
    }
    case ItemType::Item_Suit:
      if (ItemSuit* suit = items.GetItemSuit(item.ID)) return root.Popup<KsSellSuitItemPopCtrl>()->OpenView(*suit);
      return;
    default:
      return ShowSources(item);
  }
}

void KnapsackViewController::OnBtnComposeClick() {
  if (CanCompose) {
    // The popup is told 1 for the frames' tab and 2 for the implants' tab.
    if (auto* root = KnapsackViewRoot()) root->Popup<KsComposeEquipCtrl>()->OpenView(lastOpenType == kFrames ? 1 : 2);
    return;
  }
  Toast(CodeText(lastOpenType == kFrames ? "406" : "407"));
}

void KnapsackViewController::OnBtnRecycleClick() {
  NotificationHandler::Send("ChangeToMemoryScene", {lastOpenType == kPieces ? kDecompose : kExchange});
}

void KnapsackViewController::OnBtnSellClick() {
  if (HasSell) {
    if (auto* root = KnapsackViewRoot()) root->Popup<KsAutoSellCtrl>()->OpenView();
    return;
  }
  Toast(CodeText("375"));
}

}  // namespace velkars
