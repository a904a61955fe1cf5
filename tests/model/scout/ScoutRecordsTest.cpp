/*
 * Parses the scouting records from small JSON rows or separated text and checks the values derived
 * from them. Most tests fill one record by hand and need no game around it. The last one runs on
 * the model fixture, because it asks the loaded scouting data for a box. Together they pin down
 * how the text formats treat repeated, surplus, unknown and absent parts.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/scout/ScoutDataProxy.h"
#include "model/scout/ScoutRecords.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

// The entries may come in either order, and a repeated one replaces the earlier: "oil:1,oil:4"
// gives 4, not 5. With three entries both amounts are 0, rather than those of the first two.
TEST(ScoutRecords, ABuildingsPoolGivesItsOilAndFilmUnlessItHoldsMoreThanTwoEntries) {
  struct Case {
    const char* pool;
    int oil, film;
  };
  for (const Case& test : {Case{"film:5,oil:3", 3, 5}, Case{"oil:2", 2, 0}, Case{"", 0, 0}, Case{"oil:1,oil:4", 4, 0},
                           Case{"oil:1,film:2,oil:3", 0, 0}}) {
    ScoutBuildingData building;
    // Doubled braces come out of `fmt::format` as single ones; the lone pair in `resourcePool`
    // takes the case's text.
    building.SetData(Json::Parse(fmt::format(
        R"({{"buildId": "B", "buildType": 3, "skinId": "", "monId": "", "probabilityA": "", "probabilityB": "",
            "commonBox": "", "resourcePool": "{}", "volume": 2, "boxSkin": ""}})",
        test.pool)));
    EXPECT_EQ(std::pair(building.OilNum, building.FilmNum), std::pair(test.oil, test.film)) << test.pool;
  }
}

TEST(ScoutRecords, AnAircraftReadsItsOperationAndRadiiAndChoosesItsCentreUnlessItsScopeSaysFalse) {
  struct Case {
    const char *type, *scope;
    int operation, radius, reach;
    bool canSelect;
  };
  // The number after the colon of `type` is the scouting radius, the one after `scope` the moving
  // radius. An unknown operation reads as 0, the same as `getVision`, and still keeps its radius.
  // A scope word such as "yes" allows the choice just as "true" does.
  for (const Case& test :
       {Case{"getVision:8", "true:0", 0, 8, 0, true}, Case{"getBuildingInfo:5", "yes:3", 1, 5, 3, true},
        Case{"somethingElse:2", "false:4", 0, 2, 4, false}}) {
    ScoutAirCraftData aircraft;
    aircraft.SetData(Json::Parse(
        fmt::format(R"({{"aircraftId": "ac1", "type": "{}", "scope": "{}", "skinId": "", "oil": 1, "film": 2}})",
                    test.type, test.scope)));
    EXPECT_EQ((std::array{aircraft.Operation, aircraft.ScoutRadius, aircraft.MoveRadius}),
              (std::array{test.operation, test.radius, test.reach}))
        << test.type;
    EXPECT_EQ(aircraft.CanSelectCenter, test.canSelect) << test.scope;
  }
}

TEST(ScoutRecords, APilotsLinesKeepTheEmptyOneBetweenTwoSeparators) {
  ScoutDialogueData dialogue;
  dialogue.SetData(
      Json::Parse(R"({"triggerId": 3, "dialogue_ac1": "one@@two", "dialogue_ac2": "alone", "dialogue_ac3": ""})"));
  // "one@@two" splits into three lines, the middle one empty; text without a separator is a single
  // line.
  EXPECT_EQ(dialogue.Dia_ac1s, (std::vector<std::string>{"one", "", "two"}));
  EXPECT_EQ(dialogue.Dia_ac2s, (std::vector<std::string>{"alone"}));
}

TEST(ScoutRecords, AnAreaIsListedAlwaysOrWithinItsWindowBothEndsIncluded) {
  const auto area = [](int type) {
    ScoutBaseConfigData config;
    config.ScoutType = type;
    config.OpeningTime = "1000";
    config.CloseingTime = "2000";
    return config;
  };
  // Type 0 ignores the window, so time 0 is listed although it opens at 1000. Type 1 obeys it to
  // the millisecond, and type 2 is not listed even at 1500, in the middle of it.
  EXPECT_TRUE(area(0).IsListed(0));
  for (const int64_t time : {1000, 2000}) EXPECT_TRUE(area(1).IsListed(time)) << time;
  for (const int64_t time : {999, 2001}) EXPECT_FALSE(area(1).IsListed(time)) << time;
  EXPECT_FALSE(area(2).IsListed(1500));
}

TEST(ScoutRecords, TheSettingsSkipTheirEighthPartAndTakeTheLastTwoOnlyWhenPresent) {
  SpyConfig nine;
  // Counted from one, the sixth part "5" is the maximum chance, the seventh "3" the restoring
  // chance, "x" is passed over and "9" is the distance. The tenth and eleventh parts are absent
  // here and leave an empty id and a count of 0.
  nine.SetData("a:1_b_c_d_e_5_3_x_9");
  EXPECT_EQ(nine.TokensBRConsume, "a:1");
  EXPECT_EQ((std::array{nine.MaxChance, nine.RestoreChance, nine.ItemDailyMaxConsumeCount}), (std::array{5, 3, 0}));
  EXPECT_EQ(nine.MinDisFromMonToUser, "9");
  EXPECT_EQ(nine.ItemIDForIncreaseChance, "");
  SpyConfig ten;
  // A chance that is not a number reads as 0 and does not stop the parts after it, whereas too few
  // parts, as in "a_b_c" below, throw.
  ten.SetData("a_b_c_d_e_many_3_x_9_IM9");
  EXPECT_EQ(std::pair(ten.MaxChance, ten.ItemIDForIncreaseChance), std::pair(0, std::string("IM9")));
  EXPECT_EQ(ten.ItemDailyMaxConsumeCount, 0);
  SpyConfig eleven;
  eleven.SetData("a_b_c_d_e_5_3_x_9_IM9_2");
  EXPECT_EQ(eleven.ItemDailyMaxConsumeCount, 2);
  EXPECT_THROW(SpyConfig().SetData("a_b_c"), std::exception);
}

using ScoutProxy = ModelTest;

// A lookup with an unknown box id gives null, so callers have to test the result before using it.
TEST_F(ScoutProxy, AnUnknownBoxIsNothingAndARunWithoutScoutedBuildingsReadsNone) {
  EXPECT_EQ(model.ScoutData()->GetBoxData("no such box"), nullptr);
  SpyMap run;
  run.SetData(Json::Parse(R"({"userId": "1", "spyId": "S", "oil": 5, "film": 1, "boxInfo": "", "buildInfo": "",
                              "fogInfo": "", "buildUsed": "", "playerPosition": "1:1", "teamDataAndHealthy": "",
                              "monsterInfo": "", "initTime": 0, "extra": 0, "mode": 1, "stepDistance": 0,
                              "monsterCount": ""})"));
  EXPECT_EQ(run.BuildView, "");
  EXPECT_EQ(run.Mode, 1);
}

}  // namespace
}  // namespace velkars
