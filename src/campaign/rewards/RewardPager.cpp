/*
 * Turns prices, items and dolls into reward entries and shows them as cards on pages. ListRewards
 * or OfDrop makes the entries, and RewardPager::Show builds all the pages at once with only the
 * first visible. Turn then slides between neighbouring pages, while index and GroupList tell
 * UpdateBtn which arrows to offer.
 */
#include "campaign/rewards/RewardPager.h"

#include "app/Game.h"
#include "campaign/map/MapPanel.h"
#include "engine/ui/Layout.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr float kResourceIconScale = 0.8f;
constexpr float kSlideDistance = 120;

}  // namespace

std::optional<RewardEntry> RewardEntry::OfDrop(const std::string& dropId) {
  // An id without "Res" in it is taken as an item's.
  if (!Contains(dropId, "Res")) return RewardEntry{Kind::Item, dropId};
  // 1 is left out, so "Res1" gives no entry, and neither does any other id with "Res" that matches
  // none of these.
  for (const int resource : {0, 2, 3, 4, 5, 6}) {
    if (dropId == fmt::format("Res{}", resource)) return RewardEntry{Kind::Resource, "", resource};
  }
  return std::nullopt;
}

void RewardEntry::ShowOn(ItemSmallBox& card, bool describes) const {
  if (kind == Kind::Resource) card.SetRes(resource, count, kResourceIconScale);
  if (kind == Kind::Item) card.SetItemData(id);
  if (kind == Kind::Doll) card.SetDoll(id);
  card.SetCount(count);
  // A card for iron takes no tap for a description, even when one is asked for.
  if (describes && (kind != Kind::Resource || resource != static_cast<int>(Currency::Iron))) card.DescribeOnTap();
}

std::vector<RewardEntry> ListRewards(const ResourceAmounts& price, const CountMap& items, const std::string& dollId) {
  using enum RewardEntry::Kind;
  std::vector<RewardEntry> rewards;
  for (int index = 0; index < std::ssize(price); ++index) {
    // The position in the price is the resource number: {0, 50, 0, 20} gives resource 1 with 50
    // and resource 3 with 20.
    if (price[index] > 0) rewards.push_back({Resource, "", index, price[index]});
  }
  for (const auto& [itemId, count] : items) rewards.push_back({Item, itemId, 0, count});
  // An id under three characters, or kNoId, stands for no doll. The entry's count stays 0.
  if (dollId.size() >= 3 && dollId != kNoId) rewards.push_back({Doll, dollId});
  return rewards;
}

REGISTER_COMPONENT(RewardPager);

void RewardPager::Bind(Binder& bind) {
  BIND(bind, RewardRoot, RewardGroup, RewardItem, BtnPrev, BtnNext, PageSize, StartPagesLeft, StartShortLeft);
  BIND(bind, PrevGroup, NextGroup);
}

void RewardPager::Show(const std::vector<RewardEntry>& rewards, bool isReceived) {
  RewardRoot->DestroyChildren();
  GroupList.clear();
  index = 0;
  // With a PageSize of 4, five rewards can start left through StartPagesLeft and three through
  // StartShortLeft. Exactly four stay centred under either flag.
  const bool startsLeft =
      (StartPagesLeft && std::ssize(rewards) > PageSize) || (StartShortLeft && std::ssize(rewards) < PageSize);
  for (int at = 0; at < std::ssize(rewards); ++at) {
    // Opens a new page before the card is placed, so GroupList.back() is the right page for it.
    // Nine rewards at four a page make pages of 4, 4 and 1.
    if (at % PageSize == 0) {
      Node* page = RewardGroup->Clone(RewardRoot);
      if (startsLeft) AlignLeft(*page->Require<Row>());
      GroupList.emplace_back(page->Require<CanvasGroup>())->SetVisible(at == 0);
    }
    Node* slot = RewardItem->Clone(GroupList.back());
    slot->SetActive(true);
    auto* card = slot->Require("Card")->Require<ItemSmallBox>();
    rewards[at].ShowOn(*card);
    card->BtnCard->SetInteractable(!isReceived);
    slot->Require("Received")->SetActive(isReceived);
  }
  UpdateBtn();
}

// Where a full page, centred, would begin.
void RewardPager::AlignLeft(Row& page) const {
  // Four cards 100 wide with gaps of 10 take 430, which leaves a padding of 35 in a root 500 wide.
  // A page wider than the root gets 0 instead of a negative padding.
  const float pageWidth = PageSize * RewardItem->Size().x + (PageSize - 1) * page.gap.x;
  page.align = {0, 0.5f};
  page.padding.left = std::max(0.f, (RewardRoot->Size().x - pageWidth) / 2);
  Layout::MarkDirty(*page.GetNode());
}

void RewardPager::UpdateBtn() {
  BtnPrev->SetVisible(index > 0);
  BtnNext->SetVisible(index + 1 < std::ssize(GroupList));
  // Turn switches both arrows off, so they are switched on again here when its fade has ended.
  BtnPrev->SetInteractable(true);
  BtnNext->SetInteractable(true);
}

void RewardPager::Turn(int step) {
  // The step must lead to an existing page, or at() throws. UpdateBtn keeps to this by hiding the
  // arrow at either end.
  CanvasGroup *leaving = GroupList.at(index).Get(), *coming = GroupList.at(index + step).Get();
  index += step;
  // No second turn can start while the pages are still moving.
  BtnPrev->SetInteractable(false);
  BtnNext->SetInteractable(false);
  // The new page comes from the side of the step: for 1 it starts at 120 and moves to 0 while the
  // old one moves to -120.
  coming->GetNode()->SetAnchoredPosition({step * kSlideDistance, 0});
  Tween::AnchorPosX(coming, 0, kMapFadeSeconds);
  Tween::AnchorPosX(leaving, -step * kSlideDistance, kMapFadeSeconds);
  FadeOut(leaving);
  FadeIn(coming, {this, [this] { UpdateBtn(); }});
}

}  // namespace velkars
