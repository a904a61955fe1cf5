/*
 * Reads the tabs of the draw panel, their pools and the player's state from JSON. A group reads
 * its banner columns, then builds and sorts its pool list, and only then takes the user state and
 * the reset price, since both steps look at the first pool. The pick-up queries combine the type
 * of that pool with the stored user state.
 */
#include "model/recruit/CharPool.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/TableReading.h"

namespace velkars {

void CharPool::SetDataFromJson(const Json& row) {
  ID = row.Text("poolid");
  Name = row.Text("poolName");
  Group = row.Text("poolGroup");
  Itemid = row.Text("itemid");
  Description = row.Text("description");
  TargetCharIds = row.Text("targetCharIds");
  ResetBRConsume = row.Text("resetBRConsume");
  CountReq = row.Int("countReq");
  CountReward = row.Int("countReward");
  DrawCount = row.Int("drawCount");
  ResetLimit = row.Int("resetLimit");
  PoolType = row.Int("poolType");
  StartTimeT = row.LongOr("startTimeT");
  EndTimeT = row.LongOr("endTimeT");
  const std::string price = row.Text("priceReqStr");
  // A price text of fewer than three characters counts as no price.
  PriceReq = row::Padded<7>(price.size() >= 3 ? price : "");
  ItemReq = Split(row.Text("itemReqStr"), ',');
  // The count is read only beside an item id of two or more characters; otherwise it is 0,
  // whatever the row says.
  ItemCount = Itemid.size() >= 2 ? row.Int("itemCount") : 0;
}

// Takes over just the fields that the row carries; the others keep what they held.
void UserCharPool::SetDataFromJson(const Json& row) {
  if (row.Has("id")) id = row.Text("id");
  if (row.Has("userid")) userid = row.Text("userid");
  if (row.Has("poolid")) poolid = row.Text("poolid");
  if (row.Has("drawCount")) drawCount = row.Text("drawCount");
  if (row.Has("updateTime")) updateTime = row.Text("updateTime");
  if (row.Has("repeatedCount")) repeatedCount = row.Text("repeatedCount");
  if (row.Has("targetCharId")) targetCharId = row.Text("targetCharId");
  if (row.Has("resetNumbers")) resetNumbers = row.Text("resetNumbers");
}

void CharPoolGroup::SetDataFromJson(const Json& entry) {
  const Json& row = entry["charPoolGroup"];
  PoolGroup = row.Text("poolGroup");
  Title = row.Text("title");
  Probability = row.Text("probability");
  Label = row.Text("label");
  ArrBackGround_1 = SplitList(row.Text("background_1"));
  ArrBackGround_2 = SplitList(row.Text("background_2"));
  ArrDollId = SplitList(row.Text("dollsid"));
  ArrEffect_1 = SplitList(row.Text("effects_1"));
  ArrEffect_2 = SplitList(row.Text("effects_2"));
  ArrEffect_3 = SplitList(row.Text("effects_3"));
  ArrEffect_b1 = SplitList(row.Text("effects_b1"));
  ArrEffect_b2 = SplitList(row.Text("effects_b2"));
  ArrEffect_b3 = SplitList(row.Text("effects_b3"));
  CharPoolList.clear();
  for (const Json& element : entry["charPoolReturns"]) {
    CharPoolList.push_back(ReadShared(element["charPool"], &CharPool::SetDataFromJson));
    // This count comes from the element that wraps the pool, apart from the DrawCount in the
    // pool's own row.
    CharPoolList.back()->DrawCountNow = element.Int("drawCount");
  }
  // Ids are compared as text, so "A10" comes before "A9", and equal ids stay in reply order. The
  // pool that ends up first speaks for the whole group from here on.
  std::ranges::stable_sort(CharPoolList, {}, &CharPool::ID);
  SetUserPool(entry);
  SetResetInfo();
}

void CharPoolGroup::SetUserPool(const Json& entry) {
  if (entry["userCharPool"].IsBlank()) {
    // The -1 would pass the test against 0 in CanReset, which is why the test for user state there
    // matters.
    ResetLimit = ResetNum = -1;
    return;
  }
  UserSimpleCharPool = ReadRecord(entry["userCharPool"], &UserCharPool::SetDataFromJson);
  CurrentProbability = ParseDouble(entry.Text("currentProbability"));
  // at(0) throws on an empty list, so the pools have to be loaded before this runs.
  ResetLimit = CharPoolList.at(0)->ResetLimit;
  ResetNum = ParseInt(UserSimpleCharPool->resetNumbers);
}

void CharPoolGroup::SetResetInfo() {
  // IsPickUpPool throws on an empty list, so the plain index further down has a pool to read.
  if (!IsPickUpPool()) {
    ResetCostName.clear();
    ResetCostCount = -1;
    return;
  }
  // A pick-up pool must say what a reset costs, even when it allows none.
  const std::string& price = CharPoolList[0]->ResetBRConsume;
  if (price.find(':') == std::string::npos) Fail("pool {} has no reset price: \"{}\"", CharPoolList[0]->ID, price);
  std::tie(ResetCostName, ResetCostCount) = row::Pair(price, ':');
}

void CharPoolGroup::SetTargetFlagAndCurProb(bool flag, double probability) {
  OnTargetFlag = flag;
  CurrentProbability = probability;
}

bool CharPoolGroup::IsShowPickPanel() const {
  // The panel shows until a target is chosen: either there is no user state yet, or its target id
  // is empty.
  return IsPickUpPool() && (!UserSimpleCharPool || UserSimpleCharPool->targetCharId.empty());
}

}  // namespace velkars
