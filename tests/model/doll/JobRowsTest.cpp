/*
 * Feeds hand-written rows for jobs, improvements and poses to the one shared BaseDataLibrary, then
 * looks the parsed records up by key and checks their fields. Since the library outlives a single
 * test, a test first reads the set it is about to query.
 */
#include <gtest/gtest.h>

#include "model/BaseDataLibrary.h"
#include "model/skill/Buff.h"
#include "model/skill/Improvement.h"
#include "model/skill/Job.h"
#include "model/text/TextTables.h"
#include "tests/model/doll/DollRows.h"

namespace velkars {
namespace {

class JobRows : public testing::Test {
 protected:
  BaseDataLibrary& library = BaseDataLibrary::Instance();
};

TEST_F(JobRows, AJobWithoutALevelIsFiledUnderItsIdAndItsPriceFillsFromTheStart) {
  // The first row has no level and is found under "7"; the second, with level 2, is found under
  // "7_2", so a shared jobid does not make them collide.
  library.ReadJobSet(Json::Array({rows::Job("jobid: 7, goldCost: '10,20,30', itemCost: 'IM1001_2&IM1002_5'"),
                                  rows::Job("jobid: 7, jobLevel: 2")}));
  const Job& bare = library.RequireJob("7");
  EXPECT_EQ(bare.JobLevel, 0);
  EXPECT_EQ(bare.GoldCost, (std::array<int, 7>{10, 20, 30, 0, 0, 0, 0}));
  ASSERT_EQ(bare.ItemCost.size(), 2u);
  EXPECT_EQ(bare.ItemCost.EntryAt(0), (std::pair<const std::string, int>{"IM1001", 2}));
  EXPECT_EQ(bare.ItemCost.EntryAt(1), (std::pair<const std::string, int>{"IM1002", 5}));
  EXPECT_EQ(library.RequireJob("7_2").JobLevel, 2);
  EXPECT_EQ(library.RequireJob("7_2").GoldCost, (std::array<int, 7>{}));
}

TEST_F(JobRows, TheBonusLinesFollowTheirFixedOrderAndSignOnlyWhatIsPositive) {
  TextTables::Instance().InitCodeTxt(
      Json::Parse(R"([{"Id": "263", "Value": "AG"}, {"Id": "266", "Value": "Hit"}, {"Id": "271", "Value": "Crit"}])"));
  struct Case {
    std::string row;
    std::vector<std::string> lines;
  };
  // A plus is added only above zero, while -3 brings its own minus; a zero bonus gives no line. In
  // the third row critical is written first, yet AG still leads.
  for (const Case& row : std::vector<Case>{{"jobid: 1, hit: 5, critical: -3", {"Hit+5", "Crit-3%"}},
                                           {"jobid: 1, powerAGRate: 0.15", {"AG+0.15"}},
                                           {"jobid: 1, critical: 4, powerAGRate: 1.5", {"AG+1.5", "Crit+4%"}},
                                           {"jobid: 1", {}}}) {
    library.ReadJobSet(Json::Array({rows::Job(row.row)}));
    EXPECT_EQ(library.RequireJob("1").GetAddAttribute(), row.lines) << row.row;
  }
}

TEST_F(JobRows, AnImprovementsSlotNamesItAndItsAtPowersMayBeAbsent) {
  library.ReadImprovementSet(
      Json::Array({rows::Improvement("improvementid: 'FRAME', slot: 2"),
                   rows::Improvement("improvementid: 'GUN', slot: 1, powerATStr: '1.5,2,0.25'")}));
  EXPECT_EQ(library.RequireImprovement("FRAME").GetImpTypeNameCN(), "机体");
  EXPECT_TRUE(library.RequireImprovement("FRAME").PowerAT.empty());
  // These three fractions are exact in binary, so floats can be compared for equality.
  EXPECT_EQ(library.RequireImprovement("GUN").PowerAT, (std::vector<float>{1.5f, 2, 0.25f}));
  EXPECT_EQ(library.RequireImprovement("GUN").GetImpTypeNameCN(), "武器");
  EXPECT_EQ(library.GetImpData("NONE"), nullptr);
}

TEST_F(JobRows, APoseWithoutBuffsHasNoneAndAlwaysCostsOneAp) {
  // The row asks for "3" in apreq, but the pose must still cost 1. The empty buffList must give no
  // buffs, not one with an empty name.
  library.ReadActorPoseDataSet(Json::Array({Json::Parse(
      R"({"actorid": "ACT1", "pose": "2", "moveFlag": "1", "describe": "", "buffList": "", "apreq": "3"})")}));
  const ActorPoseData& pose = library.RequirePose("ACT1", 2);
  EXPECT_TRUE(pose.Buffs.empty());
  EXPECT_EQ(pose.Apreq, 1);
  EXPECT_EQ(pose.MoveFlag, 1);
}

}  // namespace
}  // namespace velkars
