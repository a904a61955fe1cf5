/*
 * Exercises the scout map's route planner, the fog store and the reward lists on a small
 * hand-built setup. The ScoutMapTest fixture wires a planner to a bare node; its tests place the
 * squad, choose a target, then read back the path, its oil cost or the request that
 * StartCommunication sends. The ScoutFog tests need no fixture and work on grid points and the
 * compressed fog text. Points are written column:row, and paths are compared as ordered lists, so
 * a changed order fails like a changed point.
 */
#include "app/KeltoHelper.h"
#include "engine/core/Json.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutRewards.h"
#include "scout/map/MapPointController.h"
#include "scout/map/ScoutFog.h"
#include "scout/map/ScoutMapController.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using AStar::AStarWrapper;
using AStar::Scout_Point;

std::vector<std::string> Keys(const std::vector<Scout_Point*>& path) {
  std::vector<std::string> keys;
  for (const Scout_Point* point : path) keys.push_back(point->StrPoint);
  return keys;
}

class ScoutMapTest : public ScreenTest {
 protected:
  ScoutMapTest() {
    model.ScoutData()->SpyMap = std::make_shared<SpyMap>();
    mapData.HighArea = "10:10,10:11,11:10";
    // The two prices differ so that a cost shows which one was charged.
    mapData.OilConsumptionLow = 2;
    mapData.OilConsumptionHigh = 3;
    Node* node = Build(R"(<Node><Node id="Squad"/><Node id="Des"/></Node>)");
    planner = node->Add<MapPointController>();
    planner->TrfPlayer = node->Require("Squad");
    planner->Des = node->Require("Des");
    // The map data has to be filled and attached before Init and InitData run: right after them
    // 10:10 from HighArea is already a wall.
    planner->MapData = &mapData;
    planner->Map = node->Add<ScoutMapController>();
    planner->Init();
    planner->InitData();
  }

  // The route from the squad's point to the target, start first.
  std::vector<std::string> RouteTo(const std::string& from, const std::string& to) {
    // The planner takes the start of a route from the squad's position, so the squad is moved
    // first. The start has to lie on the grid, because the result is dereferenced unchecked.
    Scout_Point* start = planner->GetPoint(from);
    planner->TrfPlayer->SetPosition(start->Position);
    if (!planner->SetTargetPoint(planner->GetPoint(to), false)) return {};
    // newPath runs from the target back to the squad, hence the reversal.
    auto keys = Keys(planner->newPath);
    std::ranges::reverse(keys);
    return keys;
  }

  ScoutMapData mapData;
  MapPointController* planner = nullptr;
};

TEST_F(ScoutMapTest, RoutesTakeDiagonalsFirstAndNeverCutAWallsCorner) {
  struct Case {
    std::string from, to;
    std::vector<std::string> route;
  };
  planner->ResetMapPointForHigh();
  // From 5:5 to 9:7 is four columns and two rows: two diagonals and two straight steps. Other
  // orders of those steps cost the same, so the expected list fixes which one wins.
  for (const Case& sample : std::vector<Case>{{"5:5", "7:7", {"5:5", "6:6", "7:7"}},
                                              {"5:5", "8:5", {"5:5", "6:5", "7:5", "8:5"}},
                                              {"5:5", "9:7", {"5:5", "6:6", "7:7", "8:7", "9:7"}}}) {
    EXPECT_EQ(RouteTo(sample.from, sample.to), sample.route) << sample.to;
  }
  // A wall beside the diagonal step: the route goes round by the free side.
  planner->Add2DicObstacle("6:5");
  // The step from 5:5 to 6:6 has 6:5 and 5:6 as flanks. With one of them walled, two straight
  // steps costing 20 replace the diagonal costing 14.
  const auto route = RouteTo("5:5", "6:6");
  EXPECT_EQ(route, (std::vector<std::string>{"5:5", "5:6", "6:6"}));
}

TEST_F(ScoutMapTest, NeighboursStopAtTheGridsEdgeAndDiagonalsNeedBothFlanks) {
  const auto around = [&](int column, int row) {
    return Keys(AStarWrapper::GetSurroundPoints(*planner->GetPoint(column, row), planner->map, 100, 100));
  };
  planner->ResetMapPointForHigh();
  EXPECT_EQ(around(0, 0), (std::vector<std::string>{"0:1", "1:0", "1:1"}));
  // The order is part of the contract: next row, previous row, left, right, then the diagonals.
  EXPECT_EQ(around(99, 50), (std::vector<std::string>{"99:51", "99:49", "98:50", "98:51", "98:49"}));
  // One wall at 5:6 takes away three neighbours: itself and the diagonals 4:6 and 6:6 that it
  // flanks.
  planner->Add2DicObstacle("5:6");
  EXPECT_EQ(around(5, 5), (std::vector<std::string>{"5:4", "4:5", "6:5", "4:4", "6:4"}));
}

TEST_F(ScoutMapTest, HighGroundIsAWallOnlyInLowFlightAndStaysListed) {
  EXPECT_TRUE(planner->GetPoint("10:10")->IsWall);
  EXPECT_TRUE(RouteTo("9:9", "10:10").empty());
  planner->ResetMapPointForHigh();
  EXPECT_FALSE(planner->GetPoint("10:10")->IsWall);
  // Switching to high flight lifts the walls but keeps the three points listed, and low flight
  // makes them walls again.
  EXPECT_EQ(planner->DicObstaclePoints.size(), 3u);
  EXPECT_EQ(RouteTo("9:9", "10:10"), (std::vector<std::string>{"9:9", "10:10"}));
  planner->ResetMapPointForLow();
  EXPECT_TRUE(planner->GetPoint("11:10")->IsWall);
}

TEST_F(ScoutMapTest, OilIsTenAStraightStepAndFourteenADiagonalLessTheStepOntoABuilding) {
  planner->ResetMapPointForHigh();
  RouteTo("5:5", "8:6");  // One diagonal, then two straight.
  // The lower price still applies here: ResetMapPointForHigh changes the walls, while the price
  // follows the run's Mode.
  EXPECT_EQ(planner->CalculateAllCost(), 2 * (14 + 10 + 10));
  // realPath leaves out the squad's own point, so its size equals the number of steps.
  EXPECT_EQ(planner->realPath.size(), 3u);
  model.ScoutData()->SpyMap->Mode = 1;
  EXPECT_EQ(planner->CalculateAllCost(), 3 * 34);
  model.ScoutData()->SpyMap->Mode = 0;
  planner->Add2DicBuilding("8:6", "bld1");
  // With true the target is a building and the route stops one step short. The last straight step
  // falls away, leaving 14 + 10 = 24, and realPath lists 7:6 before 6:6, target end first.
  planner->SetTargetPoint(planner->GetPoint("8:6"), true);
  EXPECT_EQ(planner->CalculateAllCost(), 2 * 24);
  EXPECT_EQ(Keys(planner->realPath), (std::vector<std::string>{"7:6", "6:6"}));
  // Next to the squad: no step at all, so nothing is sent.
  planner->TrfPlayer->SetPosition(planner->GetPoint("7:6")->Position);
  planner->SetTargetPoint(planner->GetPoint("8:6"), true);
  EXPECT_EQ(planner->CalculateAllCost(), 0);
  EXPECT_FALSE(planner->StartCommunication());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ScoutMapTest, AMoveStopsAtTheMonsterMetAndReportsEveryOtherOnce) {
  model.ScoutData()->SpyMap->MonsterInfo = "mon2-30:30,mon1-7:5,mon2-30:30,mon3-1:1";
  // The monster has to be registered with the planner to cut the route; MonsterInfo supplies the
  // list of the others.
  planner->Add2DicMonster("7:5", "mon1");
  RouteTo("5:5", "9:5");
  bool locked = false;
  planner->InputAllowed.Connect(planner, [&](bool allowed) { locked = !allowed; });
  ASSERT_TRUE(planner->StartCommunication());
  EXPECT_TRUE(locked);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ScoutMoveAndMeet");
  // The planned steps were 6:5, 7:5, 8:5 and 9:5; those beyond the monster are dropped.
  EXPECT_EQ(sent[0].Text(0), "6:5,7:5");
  EXPECT_EQ(sent[0].Text(1), "mon1-7:5");
  // The repeated mon2 entry is reported once, in the order of first appearance, and the monster
  // met is left out.
  EXPECT_EQ(sent[0].Text(2), "mon2-30:30,mon3-1:1");
  // The points sent are squad centres of the fog text before the request goes.
  EXPECT_EQ(KeltoHelper::GZipDecompressString(sent[0].Text(3)), "0605,0705");
}

TEST_F(ScoutMapTest, AWalkedRouteIsNeverSentAgainWhenTheNextTargetCannotBeReached) {
  RouteTo("5:5", "8:5");
  ASSERT_TRUE(planner->StartCommunication());
  TakeSent();
  // ResetPath hands the accepted route to tmpPath for the walk, still target first and with the
  // start included.
  planner->ResetPath();
  EXPECT_EQ(Keys(planner->tmpPath), (std::vector<std::string>{"8:5", "7:5", "6:5", "5:5"}));
  planner->TrfPlayer->SetPosition(planner->GetPoint("8:5")->Position);
  // Enclosed, but not a wall itself.
  for (const char* wall : {"20:21", "20:19", "19:20", "21:20", "19:19", "21:21", "19:21", "21:19"})
    planner->Add2DicObstacle(wall);
  EXPECT_FALSE(planner->SetTargetPoint(planner->GetPoint("20:20"), false));
  // The squad already stands on 8:5, so this target is refused too, and neither refusal leaves the
  // walked route ready to send.
  EXPECT_FALSE(planner->SetTargetPoint(planner->GetPoint("8:5"), false));
  EXPECT_FALSE(planner->StartCommunication());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ScoutMapTest, APositionFindsItsNearestPointAndNoneOffTheGrid) {
  EXPECT_EQ(planner->GetPoint(Vec3(12.4f, 3, 6.6f), false)->StrPoint, "12:7");
  // x gives the column and z the row, both rounded to the nearest whole number, so -0.49 is still
  // row 0 while -0.6 falls off the grid.
  EXPECT_EQ(planner->GetPoint(Vec3(99.49f, 0, -0.49f), false)->StrPoint, "99:0");
  EXPECT_EQ(planner->GetPoint(Vec3(-0.6f, 0, 4), false), nullptr);
  EXPECT_EQ(planner->GetPoint(Vec3(30, 0, 99.6f), false), nullptr);
  EXPECT_EQ(planner->GetPoint("12:x"), nullptr);
  Scout_Point point(12, 7, Vec3(0));
  point.SetStrProduct("");
  EXPECT_EQ(point.Mark, "");
  point.SetStrProduct("bld3");
  EXPECT_EQ(point.Mark, "bld3-12:7");
}

TEST(ScoutFog, DiscsAreFilledAndClippedToTheGrid) {
  // The discs are rounder than a strict distance test: radius 2 covers 21 points, though just 13
  // lie within distance 2.
  const std::pair<int, std::size_t> sizes[] = {{-1, 0}, {0, 1}, {1, 5}, {2, 21}, {5, 97}};
  for (const auto& [radius, count] : sizes) EXPECT_EQ(ScoutFog::ScoutArea(50, 50, radius).size(), count) << radius;
  // At the corner a quarter of the disc remains with both its axes: 19 inner points, 5 + 5 on the
  // axes and the centre make 30.
  EXPECT_EQ(ScoutFog::ScoutArea(0, 0, 5).size(), 30u);
  EXPECT_EQ(ScoutFog::GetScoutArea(3, 3, 1), (std::vector<std::string>{"3:4", "3:3", "4:3", "3:2", "2:3"}));
  // A stored fog reveals its discs column by column: the same points.
  for (const auto& [column, row, radius] : {std::tuple{50, 50, 12}, {0, 0, 5}, {99, 3, 8}, {40, 97, 3}}) {
    ScoutFog fog;
    fog.Reveal(column, row, radius);
    const auto area = ScoutFog::ScoutArea(column, row, radius);
    EXPECT_EQ(fog.ScoutedCount(), static_cast<int>(area.size())) << radius;
    // A point is packed as column * 100 + row, so 1234 is 12:34.
    for (const int point : area) EXPECT_TRUE(fog.IsScouted(point / 100, point % 100));
  }
}

TEST(ScoutFog, TheFogTextKeepsItsCentresTheirOrderAndTheirLatestSource) {
  ScoutFog fog;
  fog.aircraftRadius = {3, 4, 2};
  fog.Rebuild("", "40:40");
  EXPECT_EQ(fog.CenterCount(), 1);
  EXPECT_EQ(fog.ScoutedCount(), 97);
  EXPECT_EQ(KeltoHelper::GZipDecompressString(fog.GetFogInfo()), "04040");
  fog.AddScoutCenterPoint("12:34", 0);
  fog.AddScoutCenterPoint("5:7", 1);
  fog.AddScoutCenterPoint("40:40", 2);
  // Adding 40:40 again changes its source from 0 to 2 but keeps its first place.
  EXPECT_EQ(KeltoHelper::GZipDecompressString(fog.GetFogInfo()), "24040,01234,1507");
  fog.AddAllScoutedPoint("0:5", 7);
  fog.AddAllScoutedPoint("0:5", 9);

  ScoutFog again;
  again.aircraftRadius = {3, 4, 2};
  again.Rebuild(fog.GetFogInfo(), "0:0");
  // Neither 0:5, added through AddAllScoutedPoint, nor the 0:0 passed to Rebuild has become a
  // centre in the text.
  EXPECT_EQ(KeltoHelper::GZipDecompressString(again.GetFogInfo()), "24040,01234,1507");
  EXPECT_TRUE(again.IsScouted(5, 10));  // Aircraft 1 sees three points round 5:7.
  EXPECT_FALSE(again.IsScouted(5, 11));
  EXPECT_TRUE(again.IsScouted(44, 40));  // Aircraft 2 sees four round 40:40.
  // This point is five rows from 40:40: inside the squad's radius of 5, outside aircraft 2's
  // radius of 4. Rebuilding therefore uses the latest source.
  EXPECT_FALSE(again.IsScouted(40, 45));
  // Seen ground is white in the picture, at its point and the border's offset.
  const auto texel = [&](int column, int row) {
    // The picture is 130 texels wide, the grid's 100 plus 15 on either side, with four bytes a
    // texel. For 12:34 the index is (49 * 130 + 27) * 4 = 25588.
    return again.Pixels()[static_cast<std::size_t>(((row + 15) * 130 + column + 15) * 4)];
  };
  EXPECT_EQ(texel(12, 34), 255);
  EXPECT_EQ(texel(12, 40), 0);
  EXPECT_THROW(again.Rebuild("not fog", "0:0"), std::exception);
  EXPECT_THROW(again.Rebuild(KeltoHelper::GZipCompressString("0123,x"), "0:0"), std::exception);
}

TEST_F(ScoutMapTest, ARewardListSumsItsIdsAndAddsItemsAndResourcesOnceOrNothingWhenMalformed) {
  Item& item = *model.ItemData()->GetItem("IM1001");
  // The starting amounts are read from the model, so the checks below depend on the differences
  // alone.
  const int items = item.NowNum;
  const int oil = model.PlayerData()->OilCount;
  ScoutRewardTable gotItems, gotResources;
  ApplyScoutRewardList("IM1001:2,baseStamina:50,IM1001:3", gotItems, gotResources);
  EXPECT_EQ(gotItems, (ScoutRewardTable{{"IM1001", 5}}));
  EXPECT_EQ(gotResources, (ScoutRewardTable{{"baseStamina", 50}}));
  EXPECT_EQ(item.NowNum, items + 5);
  // The resource baseStamina is credited to the player's OilCount.
  EXPECT_EQ(model.PlayerData()->OilCount, oil + 50);
  // The first list opens with a valid entry, so the unchanged count shows that nothing is applied
  // before the whole list has parsed.
  for (const char* list : {"IM1001:2,baseStamina", "IM1001:x"}) {
    ScoutRewardTable none, neither;
    EXPECT_THROW(ApplyScoutRewardList(list, none, neither), std::exception) << list;
    EXPECT_EQ(item.NowNum, items + 5);
  }
  const ScoutRewardTables tables = ApplyScoutRewards(Json::Parse(R"({"grewards": "gold:3", "srewards": "IM1001:1"})"));
  EXPECT_EQ(tables.guaranteedResources, (ScoutRewardTable{{"gold", 3}}));
  EXPECT_EQ(tables.successItems, (ScoutRewardTable{{"IM1001", 1}}));
  // Reward lists absent from the JSON give empty tables instead of an error.
  EXPECT_TRUE(tables.boxItems.empty() && tables.boxResources.empty());
}

}  // namespace
}  // namespace velkars
