/*
 * Turns one table row into a RoguelikeZon in a single pass. Plain texts are copied, while the
 * bracketed scale and cost, the loot list and the first-pass rewards are cut into typed fields.
 * Nothing is checked against other tables here.
 */
#include "model/roguelike/RoguelikeZon.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowFormats.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

void RoguelikeZon::SetDataFromJson(const Json& row) {
  MapId = row.Text("MapId");
  MapType = row.Text("MapType");
  MapLevel = row.Text("MapLevel");
  MapName = row.Text("MapName");
  MapDes = row.Text("MapDescription");
  UnlockReq = row.Text("UnlockReq");
  ScoreDes = SplitList(row.Text("ScoreDescription"));
  ScoreStage = ParseKey(row, "Score", row::IntGroup);
  MapScale = row::Required<2>(row::Unbracket(row.Text("MapScale")));
  // The reads by index below rely on three parts: the item id, its count and a resource count.
  const auto cost = row::Parts(row::Unbracket(row.Text("Cost")), ',', 3);
  CostItem = cost[0];
  CostCount = ParseInt(cost[1]);
  CostResCount = ParseInt(cost[2]);
  // Both may be null or empty, but not missing.
  const Json& loot = row.at("Loot");
  if (!loot.IsBlank()) {
    // Only the text before the first underscore is kept, so "A1_5" gives "A1". Without an
    // underscore, find returns npos and substr keeps the whole entry.
    for (const std::string& item : SplitList(row::Unbracket(loot.Text())))
      LootItem.push_back(item.substr(0, item.find('_')));
  }
  if (const Json& rewards = row.at("FirstPassItemReward"); !rewards.IsBlank()) {
    // Commas part the ranks in the order S, A, B, and underscores part the rewards inside a rank.
    const auto byRank = row::Parts(rewards.Text(), ',', 3);
    FirstSReward = Split(byRank[0], '_');
    FirstAReward = Split(byRank[1], '_');
    FirstBReward = Split(byRank[2], '_');
  }
}

}  // namespace velkars
