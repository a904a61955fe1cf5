/*
 * Checks how vote data is parsed and how long the shared cache keeps vote counts. The cache is a
 * singleton, so each test on it first drops the counts an earlier test may have left. The
 * fixture's `seconds` stands for the current time, and moving it decides whether new totals
 * replace the held ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/GameDataCache.h"
#include "model/vote/Vote.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

VoteCount Count(const std::string& dollId, int64_t count) {
  VoteCount vote;
  vote.Dollid = dollId;
  vote.Counts = count;
  return vote;
}

QuestSimpleData Milestone(const std::string& id) {
  QuestSimpleData quest;
  quest.QuestID = id;
  return quest;
}

TEST(VoteTest, AGroupRowKeepsItsStoryPointsInTextOrder) {
  VoteGroupData group;
  group.SetDataFromJson(Json::Parse(R"({"GroupId": "G", "MaxPos": 900, "AvgPos": "S2#600,S1#300", "InitPos": 40,
                                        "BossId": "B", "Speed": 1, "Interval": 60, "VoteItemId": "I"})"));
  // The points stay as written, S2 at 600 before S1 at 300, and are sorted neither by id nor by
  // position.
  ASSERT_EQ(group.AvgPosArray.size(), 2u);
  EXPECT_EQ(group.AvgPosArray[0].AvgId, "S2");
  EXPECT_EQ(group.AvgPosArray[1].AvgPos, 300.0);
  EXPECT_EQ(group.InitPos, 40);
}

using VoteCache = ModelTest;

TEST_F(VoteCache, MonsterVoteTotalsStayForTheirTimeWithTheOwnVotesAddedWhileMarksAndMilestonesAlwaysChange) {
  GameDataCache& cache = GameDataCache::Instance();
  cache.VoteDic.reset();
  cache.UpdateAoteInfo("A", 5);  // No cache yet: nothing to raise.
  EXPECT_FALSE(cache.VoteDic);

  seconds = 1000;
  cache.SetMonsterVoteInfo({Count("A", 10), Count("B", 20)}, ",S1", {Milestone("9"), Milestone("10")}, 610);
  cache.UpdateAoteInfo("A", 5);
  // A vote for a doll the totals do not name adds no entry, while the five for "A" raise it from
  // 10 to 15.
  cache.UpdateAoteInfo("Z", 5);
  EXPECT_FALSE(cache.VoteDic->contains("Z"));

  seconds = 1610;
  // The totals were taken at 1000 and are kept for 610 seconds, so at 1610 they still stand: "A"
  // keeps 15 and not 99. The mark and the milestones are replaced all the same.
  cache.SetMonsterVoteInfo({Count("A", 99)}, ",S1,S2", {Milestone("8")}, 610);
  EXPECT_EQ(cache.VoteDic->at("A")->Counts, 15);
  EXPECT_EQ(cache.VoteDic->at("B")->Counts, 20);
  EXPECT_EQ(cache.VoteMark, ",S1,S2");
  ASSERT_EQ(cache.VoteQuestList.size(), 1u);

  seconds = 1611;
  // One second later the time is over and even an empty list replaces the totals. Milestone ids
  // are ordered as text, which puts "10" before "9".
  cache.SetMonsterVoteInfo({}, "", {Milestone("9"), Milestone("10"), Milestone("1")}, 610);
  EXPECT_TRUE(cache.VoteDic->empty());
  std::vector<std::string> order;
  for (const QuestSimpleData& quest : cache.VoteQuestList) order.push_back(quest.QuestID);
  EXPECT_EQ(order, (std::vector<std::string>{"1", "10", "9"}));
}

TEST_F(VoteCache, TheTwoVotesNeverTakeEachOthersCountsHoweverFreshTheyAre) {
  GameDataCache& cache = GameDataCache::Instance();
  cache.VoteDic.reset();
  seconds = 1000;
  cache.SetMonsterVoteInfo({Count("A", 10)}, "", {}, 610, "MVOTE");
  EXPECT_TRUE(cache.HoldsVotesOf("MVOTE", 310));
  EXPECT_FALSE(cache.HoldsVotesOf("VOTE", 310));

  // Totals of the other vote replace fresh ones at once, and the next call takes them back within
  // the same second, giving 11 and not 70.
  cache.InitVoteDic({Count("A", 70)}, "VOTE");
  cache.SetMonsterVoteInfo({Count("A", 11)}, "", {}, 610, "MVOTE");
  EXPECT_EQ(cache.VoteDic->at("A")->Counts, 11);
  // An age of 0 still accepts totals taken in the current second, but not those of the second
  // before.
  EXPECT_TRUE(cache.HoldsVotesOf("MVOTE", 0));
  seconds = 1001;
  EXPECT_FALSE(cache.HoldsVotesOf("MVOTE", 0));
}

}  // namespace
}  // namespace velkars
