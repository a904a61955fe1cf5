/*
 * Loads goods and redrawable shops and picks the price step that applies to the next purchase or
 * redraw. Both kinds share PriceSteps: ReadSteps fills the ranges and prices, and SelectStep turns
 * a count into Index. Loading a row does not choose a step, so the count must be set afterwards,
 * as FromOffer does.
 */
#include "model/shop/Shop.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

// Each group must yield exactly Size numbers, which fixes the length of every step at compile
// time.
template <size_t Size>
std::vector<std::array<int, Size>> FixedSteps(std::string_view text) {
  return row::Groups(text, [](std::string_view step) { return row::Required<Size>(step); });
}

std::vector<CountMap> ItemSteps(std::string_view text) { return row::Groups(text, row::FlatPairs); }

// The key is required; a good without a start or an end sends it empty.
int64_t TimeOrZero(const Json& row, std::string_view key) { return row[key].IsBlank() ? 0 : row.Long(key); }

}  // namespace

void Shop::SetDataFromJson(const Json& row) {
  ID = row.Text("shopid");
  Name = row.Text("name");
  Content = row.Text("content");
  LabelContent = row.Text("labelContent");
  Charid = row.Text("charid");
  Icon = row.Text("icon");
  Type = row.Int("type");
  State = row.Int("state");
  DisplayType = row.Int("displayType");
  // A row without this key leaves SortIndex unchanged, which is 0 for a new good.
  if (row.Has("sortIndex")) SortIndex = row.Int("sortIndex");
  StartDateTimeT = TimeOrZero(row, "startDateTimeT");
  EndDateTimeT = TimeOrZero(row, "endDateTimeT");
  Discount = row.Float("discount");
  ItemCost = ParseKey(row, "itemCost", ItemSteps);
  ItemReward = ParseKey(row, "itemReward", ItemSteps);
  ReadSteps(row);
  MoneyReq = SplitFloats(row.Text("moneyReqStr"));
  PriceReward = FixedSteps<7>(row.Text("priceRewardStr"));
}

void RefreshShop::SetDataFromJson(const Json& row) {
  Type = row.Int("type");
  Cycle = row.Int("cycle");
  ReadSteps(row);
}

void RandomShop::SetDataFromJson(const Json& row) {
  EachNum = row.Int("eachNum");
  RefreshShop::SetDataFromJson(row);
}

void PriceSteps::ReadSteps(const Json& row) {
  Interval = FixedSteps<2>(row.Text("intervalStr"));
  PriceReq = FixedSteps<7>(row.Text("priceReqStr"));
}

// The count is what was already taken, so the next purchase is count + 1. With steps 1-5, 6-10 and
// 11-0, a count of 5 fails the first test and selects index 1, while 12 reaches the open last
// step.
void PriceSteps::SelectStep(int count) {
  const auto step = std::ranges::find_if(
      Interval, [count](const auto& range) { return range[1] == 0 || (count < range[1] && count + 1 >= range[0]); });
  // If no range fits, Index stays as it was unless the sold-out case below applies. With steps 1-5
  // and 6-10, a count of 10 fits none and gets the last index, 1.
  if (step != Interval.end()) Index = static_cast<int>(step - Interval.begin());
  // Once everything is sold, the last price stays on show.
  if (!Interval.empty() && Interval.front()[1] != 0 && Interval.back()[1] != 0 && count >= Interval.back()[1])
    Index = static_cast<int>(Interval.size()) - 1;
}

void Shop::SetBuyCountNow(int count) {
  buyCountNow_ = count;
  SelectStep(count);
}

std::shared_ptr<Shop> Shop::FromOffer(const Json& entry) {
  auto good = std::make_shared<Shop>();
  good->SetDataFromJson(entry["shop"]);
  // Must follow the row, because the step is searched in the Interval that the row fills.
  good->SetBuyCountNow(entry.Int("buyCount"));
  good->HasRedDot = entry.Int("hasRedDot");
  good->PremiumLeft = entry.Int("premiumLeft");
  good->MinuteLeft = entry.Int("minuteLeft");
  good->CanBuy = entry.Int("canBuy");
  return good;
}

// Six parts stand in a fixed order, and an empty part keeps the list from the row. "_9.5____"
// replaces MoneyReq alone.
void Shop::SetCoverData(std::string_view text) {
  if (text.empty()) return;
  const auto parts = row::Parts(text, '_', 6);
  if (!parts[0].empty()) Interval = FixedSteps<2>(parts[0]);
  if (!parts[1].empty()) MoneyReq = SplitFloats(parts[1]);
  if (!parts[2].empty()) PriceReq = FixedSteps<7>(parts[2]);
  if (!parts[3].empty()) ItemCost = ItemSteps(parts[3]);
  if (!parts[4].empty()) PriceReward = FixedSteps<7>(parts[4]);
  if (!parts[5].empty()) ItemReward = ItemSteps(parts[5]);
}

// Redraws choose their price step just as purchases do, with the number of redraws as the count.
void RefreshShop::SetRefreshCount(int count) {
  refreshCount_ = count;
  SelectStep(count);
}

}  // namespace velkars
