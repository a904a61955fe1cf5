/*
 * Reads one battle pass level from its table row: prices as seven resource slots, items as counts
 * by id. The key strings must match the row's columns letter for letter, odd spellings included.
 */
#include "model/quest/BattlePassReward.h"

#include <string_view>
#include <tuple>

#include "engine/core/Json.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

CountMap TrackItems(std::string_view text) { return row::Pairs(text, '_'); }

}  // namespace

void BattlePassReward::SetBaseDataFromJson(const Json& row) {
  PassId = row.Text("passId");
  Bonus = row.Text("bonus");
  Level = row.Int("level");
  ConsumResourceTolevel = ParseKey(row, "consumResourceTolevel", row::Padded<7>);
  HightPriceReward = ParseKey(row, "hightPriceReward", row::Padded<7>);
  LowPriceReward = ParseKey(row, "lowPriceReward", row::Padded<7>);
  // The special track's columns may be missing from a row; its price and items then keep their
  // earlier values.
  if (row.Has("specialPriceReward")) SpecialPriceReward = ParseKey(row, "specialPriceReward", row::Padded<7>);
  HightItemReward = ParseKey(row, "hightIntemReward", TrackItems);
  LowItemReward = ParseKey(row, "lowItemReward", TrackItems);
  if (row.Has("specialItemReard")) SpecialItemReward = ParseKey(row, "specialItemReard", TrackItems);
  std::tie(ExpItemId, ExpItemCount) = row::Pair(row.Text("exPitem"), ',');
}

}  // namespace velkars
