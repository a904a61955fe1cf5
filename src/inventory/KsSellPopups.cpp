/*
 * Runs three popups that turn held items back into currency: pieces of one doll, class suits, and
 * all surplus pieces together. A sale button sends its request and leaves the popup for
 * CloseViewTween to close. For pieces, that goes through a ChipFlight, which animates the chips,
 * redraws the inventory list and keeps a release callback that must run even if the popup is
 * hidden early. Amounts shown are computed from prices per unit whenever the count or the
 * selection changes.
 */
#include "inventory/KsSellPopups.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "inventory/KnapsackSceneController.h"
#include "inventory/KnapsackViewController.h"
#include "inventory/KsChoiceBox.h"
#include "inventory/PieceSurplus.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/controls/CountStepper.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr char kChip[] = "IM4004";

const std::pair<std::string_view, std::string_view> kResourceIcons[] = {
    {"baseStamina", "Icon_Res_1"}, {"gold", "Icon_Res_3"},  {"intenCoin", "Icon_Res_4"},
    {"bulidCoin", "Icon_Res_5"},   {"token", "Icon_Res_6"}, {"tokenmoney", "Icon_Res_6_7"}};

const Item* Chip() { return Model().ItemData()->GetItem(kChip); }

// An item without a chip price yields 0, so it adds nothing to a total.
int ChipsPerUnit(const Item& item) {
  const int* found = item.SellItem.Find(kChip);
  return found ? *found : 0;
}

KnapsackSceneController* KsSellRoot() { return GameMediator::Shown<KnapsackSceneController>(); }

// The scene is looked up at the moment of use and may be gone, in which case there is no list to
// redraw.
void RefreshSellList() {
  if (KnapsackSceneController* root = KsSellRoot()) root->View()->UpdateItemList(false);
}

}  // namespace

REGISTER_COMPONENT(KsSellItemPopCtrl);
REGISTER_COMPONENT(KsSellSuitItemPopCtrl);
REGISTER_COMPONENT(KsAutoSellCtrl);

void ChipFlight::Start(Component& owner, Node& effect, const Node& from, bool hideOnArrival,
                       std::function<void()> closePopup, std::function<void()> release) {
  KnapsackSceneController* root = KsSellRoot();
  // Stored before the scene is checked, so that Abandon has something to run when there is no
  // counter to fly to.
  release_ = std::move(release);
  if (!root) return Abandon();
  Node& counter = *root->RectTop;
  effect.SetPosition(from.Position());
  effect.SetActive(true);
  // The flight takes 0.35 s, and the counter swells and shrinks for 0.2 s each, so the popup
  // closes after 0.75 s.
  Tween::Sequence(&owner)
      .Append(Tween::Move(&effect, counter.Position(), 0.35f).Ease(Ease::Linear))
      .AppendCallback(&owner,
                      [&effect, hideOnArrival] {
                        if (hideOnArrival) effect.SetActive(false);
                      })
      .Append(Tween::Scale(&counter, 1.2f, 0.2f))
      .AppendCallback(&owner,
                      [] {
                        // The new count appears while the counter is at its largest. The scene is
                        // looked up again because it may have closed since the flight began.
                        if (KnapsackSceneController* scene = KsSellRoot()) scene->SetSellItemCount();
                      })
      .Append(Tween::Scale(&counter, 1, 0.2f))
      .OnComplete(&owner, [this, &effect, closePopup = std::move(closePopup)] {
        // The list first: closing the popup releases the queue.
        effect.SetActive(false);
        RefreshSellList();
        closePopup();
        Abandon();
      });
}

void ChipFlight::Abandon() {
  // The exchange empties release_ before the call, so the callback runs at most once although both
  // the end of the flight and OnHidden come here. A callback that leads back here finds nothing
  // left to run.
  if (const auto release = std::exchange(release_, nullptr)) release();
}

void KsSellItemPopCtrl::Bind(Binder& bind) {
  ItemCountPopup::Bind(bind);
  BIND(bind, ImageRewardIcon, TextValue, RectEffect, BtnUse, OnBtnUseClick);
}

void KsSellItemPopCtrl::OpenView(const ItemMaterial& pieces) {
  im = &pieces;
  const Item* chip = Chip();
  if (!pieces.SellItem.contains(kChip)) return Log::Error("ID:{}未配置出售的道具", pieces.ID);
  if (!chip) return Log::Error("ItemID:{}不存在", kChip);
  // OnCountChanged multiplies by this price, so it is set before the stepper gets its range.
  EachSellPrice = ChipsPerUnit(pieces);
  ImageRewardIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + chip->Icon));
  RectEffect->SetActive(false);
  ShowItem(pieces, {}, pieces.NowNum);
  Stepper->Reset({.least = 1, .most = pieces.NowNum});
}

void KsSellItemPopCtrl::OnCountChanged(int count) {
  // Widened before the multiplication, so that a large stack at a high price does not overflow an
  // int.
  TextValue->SetText(AmountText(int64_t{EachSellPrice} * count));
  BtnUse->SetInteractable(count != 0);
}

void KsSellItemPopCtrl::OnBtnUseClick() {
  if (Stepper->Count() == 0) return;
  if (!im) return CloseView();
  // The request holds two parallel arrays, IDs and counts, here with one element each.
  // KsAutoSellCtrl sends the same message with longer ones.
  const Body request{std::vector<std::string>{im->ID}, std::vector<int>{Stepper->Count()}};
  // The Icon of a piece doubles as the ID of its doll. If her base rarity is above 1, the sale
  // waits for a confirmation; the lambda keeps its own copy of the request, since this method has
  // returned by then.
  const Doll* doll = Model().DollData()->GetDollData(im->Icon);
  if (doll && doll->BaseRare > 1) {
    return ShowConfirm("", CodeText("376"), [request] { NotificationHandler::Send("Sellitem", request); });
  }
  NotificationHandler::Send("Sellitem", request);
}

void KsSellItemPopCtrl::CloseViewTween(std::function<void()> release) {
  flight_.Start(*this, *RectEffect, *ImageRewardIcon->GetNode(), false, [this] { CloseView(); }, std::move(release));
}

void KsSellSuitItemPopCtrl::Bind(Binder& bind) {
  ItemCountPopup::Bind(bind);
  BIND(bind, TrfResArray, ImageResArray, TextResArray, BtnUse, OnBtnUseClick);
}

void KsSellSuitItemPopCtrl::OpenView(const ItemSuit& suit) {
  im = &suit;
  // Prices left at zero mark rows without a cost, which OnCountChanged passes over.
  EachSellPrice = {};
  for (const Ref<Node>& row : TrfResArray) row->SetActive(false);
  size_t row = 0;
  // Fills the next free row, first from the item costs and then from the resource costs. There are
  // four rows; a fifth cost is dropped rather than written past the arrays. With an empty icon
  // name the row still appears, with the sprite it had.
  const auto show = [&](const std::string& icon, int cost) {
    if (row >= kRows) return;
    TrfResArray[row]->SetActive(true);
    if (!icon.empty()) ImageResArray[row]->SetSprite(ResMgr::GetIcon(icon));
    EachSellPrice[row++] = suit.Rebate(cost);
  };
  for (const auto& [id, count] : suit.ItemCostDic) {
    const Item* item = Model().ItemData()->GetItem(id);
    show(item ? "Icon_Item_" + item->Icon : "", count);
  }
  for (const auto& [key, amount] : suit.ResourceCostDic) {
    // A resource key missing from the table gives the end pointer, which must not be read, so an
    // empty icon name is passed instead.
    const auto* icon = std::ranges::find(kResourceIcons, key, &std::pair<std::string_view, std::string_view>::first);
    show(icon == std::end(kResourceIcons) ? "" : std::string(icon->second), amount);
  }
  ShowItem(suit, {}, suit.NowNum);
  Stepper->Reset({.least = 1, .most = suit.NowNum});
}

void KsSellSuitItemPopCtrl::OnCountChanged(int count) {
  for (size_t row = 0; row < kRows; ++row) {
    if (EachSellPrice[row] != 0) TextResArray[row]->SetText(AmountText(EachSellPrice[row] * count));
  }
  BtnUse->SetInteractable(count != 0);
}

void KsSellSuitItemPopCtrl::OnBtnUseClick() {
  if (Stepper->Count() == 0) return;
  if (!im) return CloseView();
  NotificationHandler::Send("SellSuititem", {im->ID, Stepper->Count()});
}

// No chips fly here, so there is no callback to release, and the popup closes at once.
void KsSellSuitItemPopCtrl::CloseViewTween() {
  CloseView();
  RefreshSellList();
}

void KsAutoSellCtrl::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, TextValue, ImageRewardIcon, BtnSell, RectEffect, NormalItemLoopListView, OnBtnSellClick);
}

std::vector<TempKsSellDollBox> KsAutoSellCtrl::Offer() {
  std::vector<TempKsSellDollBox> offered;
  for (const PieceSurplus& surplus : SurplusPieces()) {
    // The card's picture is the first skin of the doll's base arms; without arms data the skin ID
    // stays empty and the pieces are still offered.
    const Arms* arms = Model().DollData()->GetArmsData(surplus.doll->BaseArmsID);
    offered.push_back({arms ? arms->InitialSkinid : "", surplus.piece, surplus.count});
  }
  return offered;
}

void KsAutoSellCtrl::OpenView() {
  ItemList = Offer();
  ComputeSellValue();
  const Item* chip = Chip();
  if (!chip) return Log::Error("ItemID:{}不存在", kChip);
  ImageRewardIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + chip->Icon));
  RectEffect->SetActive(false);
  const int rows = static_cast<int>((ItemList.size() + KsChoiceGroup::kPerRow - 1) / KsChoiceGroup::kPerRow);
  NormalItemLoopListView->Show<KsChoiceGroup>(rows, [this](KsChoiceGroup& row, int index) {
    row.Show(ItemList, index, [this](KsChoiceBox& box, TempKsSellDollBox& entry) {
      box.SetInfo(*entry.im, entry.Count, entry.selected, [this] { ComputeSellValue(); }, false);
      box.ShowDollPiece(entry.InitialSkinid);
    });
  });
  Open();
}

// Adds price times count over the selected entries: 10 pieces at 3 chips and 4 at 5 make 50. With
// everything left out the total is 0 and the button goes dead.
void KsAutoSellCtrl::ComputeSellValue() {
  int64_t total = 0;
  for (const TempKsSellDollBox& entry : ItemList) {
    if (entry.selected) total += int64_t{ChipsPerUnit(*entry.im)} * entry.Count;
  }
  TextValue->SetText(AmountText(total));
  BtnSell->SetInteractable(total != 0);
}

void KsAutoSellCtrl::OnBtnSellClick() {
  // Both arrays grow in step, so that ids[i] always belongs to counts[i].
  std::vector<std::string> ids;
  std::vector<int> counts;
  for (const TempKsSellDollBox& entry : ItemList) {
    if (!entry.selected) continue;
    ids.push_back(entry.im->ID);
    counts.push_back(entry.Count);
  }
  if (ids.empty() || !TakesInput()) return;
  NotificationHandler::Send("Sellitem", {ids, counts});
}

void KsAutoSellCtrl::CloseViewTween(std::function<void()> release) {
  // The chips vanish on reaching the counter here, while in the single sale they stay until the
  // counter has shrunk back.
  flight_.Start(*this, *RectEffect, *ImageRewardIcon->GetNode(), true, [this] { CloseView(); }, std::move(release));
}

void KsAutoSellCtrl::CloseView() {
  ItemList.clear();
  Dismiss();
}

}  // namespace velkars
