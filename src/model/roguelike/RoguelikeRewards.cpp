/*
 * Reads ranking rewards, run loot and the final score from JSON, and adds loot together. The
 * readers copy plain numbers straight across and leave packed texts to the row helpers. The sum
 * lets the loot of several events be folded into one settlement, which
 * ItemList::SetDataForSettlement can then show.
 */
#include "model/roguelike/RoguelikeRewards.h"

#include <utility>

#include "engine/core/Json.h"
#include "model/RecordTable.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

void RoguelikeMapRankReward::SetBaseDataFromJson(const Json& row) {
  MapID = row.Text("mapID");
  ExtendIndex = row.Int("extendIndex");
  RankRange = ParseKey(row, "rankRangeStr", row::IntGroup);
  PriceReward = ParseKey(row, "priceRewardStr", row::IntGroup);
  ItemReward = ParseKey(row, "itemRewardStr", row::GroupPairs);
  Charid = row.TextOr("charid");
}

void RoguelikeSettlement::SetBaseDataFromJson(const Json& row) {
  Gradeid = row.Int("gradeid");
  Part = row.Int("part");
  BuildingMaterial = row.Int("buildingMaterial");
  Victory = row.Int("victory");
  Railway = row.Int("railway");
  CmdMaterial = row.Int("cmdMaterial");
  ItemInnerDic = ParseKey(row, "itemInnerMap", row::FlatPairs);
  CharInnerList = row::Texts(row["charInnerList"]);
  Gold = row.Int("gold");
  BaseStamina = row.Int("baseStamina");
  HighStamina = row.Int("highStamina");
  IntenCoin = row.Int("intenCoin");
  BulidCoin = row.Int("bulidCoin");
  Token = row.Int("token");
  TokenMoney = row.Int("tokenMoney");
  ItemOutDic = ParseKey(row, "itemOutMap", row::FlatPairs);
}

// TotalScore is taken as sent, not summed from the parts. BaseResource comes from the key
// "resource".
void RoguelikeScore::SetData(const Json& row) {
  RandomStartScore = row.Int("randomStartScore");
  CharAddScore = row.Int("charAddScore");
  ResourceScore = row.Int("resourceScore");
  BossDefeatScore = row.Int("bossDefeatScore");
  ScoreRank = row.Int("scoreRank");
  TotalScore = row.Int("totalScore");
  CharAddNum = row.Int("charAddNum");
  BaseResource = ParseKey(row, "resource", row::IntGroup);
}

// `total` is a copy, so the left operand keeps its values. The order of operands matters for the
// grade and for the order of the dolls.
RoguelikeSettlement operator+(RoguelikeSettlement total, const RoguelikeSettlement& added) {
  using Loot = RoguelikeSettlement;
  total.Gradeid = added.Gradeid;
  // A new amount in RoguelikeSettlement must be listed here too, or sums will drop what `added`
  // holds of it.
  for (int Loot::* amount :
       {&Loot::Part, &Loot::BuildingMaterial, &Loot::Victory, &Loot::Railway, &Loot::CmdMaterial, &Loot::Gold,
        &Loot::BaseStamina, &Loot::HighStamina, &Loot::IntenCoin, &Loot::BulidCoin, &Loot::Token, &Loot::TokenMoney})
    total.*amount += added.*amount;
  // An id new to the total starts from 0: {a:2} plus {a:1, b:3} gives {a:3, b:3}.
  for (const auto& [id, count] : added.ItemInnerDic) total.ItemInnerDic[id] += count;
  for (const auto& [id, count] : added.ItemOutDic) total.ItemOutDic[id] += count;
  // Each doll once, in the order first met.
  std::vector<std::string> dolls;
  // Both lists pass through AppendOnce, so repeats within one list also collapse: a, b plus b, c
  // gives a, b, c. as_const gives both pointers the same type, which the braced list needs.
  for (const std::vector<std::string>* list : {&std::as_const(total.CharInnerList), &added.CharInnerList}) {
    for (const std::string& doll : *list) AppendOnce(dolls, doll);
  }
  total.CharInnerList = std::move(dolls);
  return total;
}

}  // namespace velkars
