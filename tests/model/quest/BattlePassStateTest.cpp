#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/quest/UserBattlePassRewardProxy.h"

namespace velkars {
namespace {

std::map<int, int> PassClaimFlags(std::initializer_list<int> flags) {
  std::map<int, int> byPosition;
  for (int flag : flags) byPosition.emplace(static_cast<int>(byPosition.size()), flag);
  return byPosition;
}

// Each pass object replaces the whole claim state; an empty paid track empties all three, a season without a special
// track counts its fifty rewards claimed, and the experience counts keep their values unless the object names them.
TEST(BattlePassState, APassObjectReplacesTheClaimStateAndKeepsUnnamedCounts) {
  UserBattlePassRewardProxy pass;
  pass.setBaseData(Json::Object({{"reward_H", "1,0,0"},
                                 {"reward_L", "1,1,0"},
                                 {"reward_S", "0,1,0"},
                                 {"payItemNum", "300"},
                                 {"questItemNum", "1200"}}));
  EXPECT_EQ(pass.RewardH, PassClaimFlags({1, 0, 0}));
  EXPECT_EQ(pass.RewardL, PassClaimFlags({1, 1, 0}));
  EXPECT_EQ(pass.RewardS, PassClaimFlags({0, 1, 0}));
  EXPECT_EQ(pass.CurrBuyTopValue, 300);
  EXPECT_EQ(pass.CurrTopValue, 1200);

  pass.setBaseData(Json::Object({{"reward_H", "1"}, {"reward_L", "0"}}));
  EXPECT_EQ(pass.RewardH, PassClaimFlags({1}));
  EXPECT_EQ(pass.RewardL, PassClaimFlags({0}));
  ASSERT_EQ(pass.RewardS.size(), 50u);
  EXPECT_TRUE(std::ranges::all_of(pass.RewardS, [](const auto& entry) { return entry.second == 1; }));
  EXPECT_EQ(pass.CurrBuyTopValue, 300);
  EXPECT_EQ(pass.CurrTopValue, 1200);

  pass.setBaseData(Json::Object({{"reward_H", ""}, {"reward_L", "1,1"}, {"reward_S", "1"}}));
  EXPECT_TRUE(pass.RewardH.empty());
  EXPECT_TRUE(pass.RewardL.empty());
  EXPECT_TRUE(pass.RewardS.empty());
}

// A pass quest list rewrites its own cycle's count, and leaves a list too short for that cycle, or none, as it was.
TEST(BattlePassState, AQuestListRewritesOnlyItsCyclesRedPoint) {
  const std::tuple<const char*, int, int, const char*> cases[] = {
      {"2,0,1", 2, 3, "2,3,1"}, {"2,0,1", 1, 0, "0,0,1"}, {"1,2", 3, 5, "1,2"}, {"", 1, 4, ""}};
  for (const auto& [before, cycle, claimable, after] : cases) {
    UserBattlePassRewardProxy pass;
    pass.QuestsRedPoint = before;
    pass.SetCycleRedPoint(cycle, claimable);
    EXPECT_EQ(pass.QuestsRedPoint, after) << before << " " << cycle;
  }
}

}  // namespace
}  // namespace velkars
