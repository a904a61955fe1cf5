/*
 * Reads boxes, their prizes and the player's draws from JSON rows, and decides when a story box is
 * open. A box holds both fixed table data and player state; SetData and ReSet touch only the
 * state. NowRewardCount runs parallel to GachaboxRewards, and the test that opens the next story
 * box relies on that pairing.
 */
#include "model/activity/Gachabox.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Json.h"
#include "model/GameMainModel.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/TableReading.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/campaign/CollecteStoryDataProxy.h"

namespace velkars {

void GachaboxReward::SetBaseDataFromJson(const Json& row) {
  RewardID = row.Text("rewardID");
  GachaID = row.Text("gachaID");
  OrderIndex = row.Int("orderIndex");
  DrawCount = row.Int("drawCount");
  Goal = row.Int("goal");
  PriceReward = ParseKey(row, "priceRewardStr", row::IntGroup);
  ItemReward = ParseKey(row, "itemRewardStr", row::FlatPairs);
}

void GachaboxSimpleData::SetData(const Json& row) {
  GachaID = row.Text("gachaID");
  NowCount = row.Int("nowCount");
  NowRewardCount = ParseKey(row, "rewardCount", row::BracketedInts);
}

std::vector<GachaboxSimpleData> GachaboxSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &GachaboxSimpleData::SetData);
}

void Gachabox::SetBaseDataFromJson(const Json& row) {
  GachaID = row.Text("gachaID");
  GachaName = row.Text("gachaName");
  Banner = row.Text("banner");
  Step = row.Int("step");
  BoxType = row.Int("boxType");
  DrawCount = row.Int("drawCount");
  AllCount = row.Int("allCount");
  // Without a cost text ItemReqID and ItemReqNum keep their values, and row::Pair gets no empty
  // text to split.
  if (const std::string cost = row.Text("itemReqStr"); !cost.empty())
    std::tie(ItemReqID, ItemReqNum) = row::Pair(cost, ',');
  GachaboxRewards = ReadSharedRows(row["gachaboxRewards"], &GachaboxReward::SetBaseDataFromJson);
}

void STGachabox::SetBaseDataFromJson(const Json& row) {
  EventCondition = row.Text("eventCondition");
  FrontGachaId = row.Text("frontGachaId");
  Gachabox::SetBaseDataFromJson(row);
  // Has to come last, as it sizes the counts by the prizes that the base call has just read.
  ReSet();
}

void Gachabox::SetData(const GachaboxSimpleData& state) {
  IsUnlock = true;
  NowCount = state.NowCount;
  NowRewardCount = state.NowRewardCount;
}

void Gachabox::ReSet() {
  IsUnlock = false;
  NowCount = 0;
  NowRewardCount.clear();
}

void STGachabox::ReSet() {
  Gachabox::ReSet();
  // A story box starts with a zero for each prize, where a plain box starts with no counts.
  NowRewardCount.resize(GachaboxRewards.size());
}

bool STGachabox::GetLockState() const {
  if (!EventCondition.empty()) {
    const CampaignEvent* event = GameMainModel::Instance().CampaignData()->GetEvent(EventCondition);
    if (!event || event->State != 2) return false;
  }
  // Step 1 ignores FrontGachaId; a later box whose named predecessor is not found stays shut.
  if (Step == 1 || FrontGachaId.empty()) return true;
  const STGachabox* previous = GameMainModel::Instance().CollecteStoryDataProxy()->GetGachabox(FrontGachaId);
  return previous && previous->IsGoalDrawn();
}

bool STGachabox::IsGoalDrawn() const {
  // SetData may leave fewer counts than prizes, even none, so the shorter length bounds the loop.
  // A goal prize with DrawCount 3 does not pass at 2 draws and does at 3.
  for (size_t i = 0; i < std::min(GachaboxRewards.size(), NowRewardCount.size()); ++i) {
    if (GachaboxRewards[i]->Goal == 1 && NowRewardCount[i] >= GachaboxRewards[i]->DrawCount) return true;
  }
  return false;
}

}  // namespace velkars
