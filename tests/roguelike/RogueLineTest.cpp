#include <gtest/gtest.h>

#include "engine/anim/SkeletonView.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/gen/RogueMapGrid.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeLineRules.h"
#include "roguelike/line/RoguelikeLineSettlement.h"
#include "roguelike/line/RoguelikeOrderFactory.h"
#include "roguelike/line/RoguelikeTrainLine.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/team/RoguelikeCard.h"
#include "tests/roguelike/RogueMapScreen.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using namespace rogue_line;

constexpr int kYard = RogueMapGrid::Room_Res;

TEST(RogueLineRules, ADeliveryCountsEachYardAtItsPercentRaisedByCapacityAndResearch) {
  const LineRoom yard3{10, kYard, {3, 0, 0, 0, 0}, 0};
  const LineRoom yard5{12, kYard, {5, 0, 0, 0, 0}, 0};
  const LineRoom depot{14, 1, {9, 9, 9, 9, 9}, 100};  // A building of type 1: more capacity while edited.
  const OrderedMap<int, int> none;
  OrderedMap<int, int> atHalfAgain;
  atHalfAgain.Add(10, 150);
  const struct {
    const char* what;
    std::vector<LineRoom> rooms;
    int capacity;
    bool isCreate;
    const OrderedMap<int, int>* percents;
    std::vector<std::vector<int>> research;
    int first;
  } cases[] = {
      {"no yard yields nothing", {depot}, 300, true, &none, {{50, 50, 50, 50, 50}}, 0},
      {"a yard without a percent counts whole", {yard3}, 0, false, &none, {}, 3},
      {"150 percent of 3 rounds up to 5", {yard3}, 0, false, &atHalfAgain, {}, 5},
      {"half again of 5 adds 2, truncated", {yard5}, 50, false, &none, {}, 7},
      {"30 percent of research adds 1, truncated", {yard5}, 0, false, &none, {{30}}, 6},
      {"a depot adds its capacity while edited", {depot, yard5}, 0, true, &none, {}, 10},
      {"but not for a running line", {depot, yard5}, 0, false, &none, {}, 5},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(GetLineRes(row.rooms, row.capacity, row.isCreate, *row.percents, row.research)[0], row.first) << row.what;
  }
}

TEST(RogueLineRules, AYardGivesLessToEachFurtherLine) {
  RoguelikeMapRoom yard;
  yard.TrainLineCountArray = {0, 1, 2};
  yard.ResourcePercentArray = {100, 70, 40};
  EXPECT_EQ(ResourcePercent(&yard, 0), 100);
  EXPECT_EQ(ResourcePercent(&yard, 1), 70);
  EXPECT_EQ(ResourcePercent(&yard, 2), 40);
  EXPECT_EQ(ResourcePercent(&yard, 9), 40);
  yard.ResourcePercentArray = {100, -1, 40};  // A closed step falls to the last.
  EXPECT_EQ(ResourcePercent(&yard, 2), 40);
  yard.TrainLineCountArray.clear();
  EXPECT_EQ(ResourcePercent(&yard, 3), 100);
  EXPECT_EQ(ResourcePercent(nullptr, 0), 100);
}

// Three rooms by three round the base at 12; -1 walls have no passage.
RogueMapGrid RoomsGrid() {
  RogueMapGrid grid;
  grid.Allocate(3, 3);
  grid.CurMapData = {
      4, 0,  4, 0,  4,   //
      0, -1, 0, -1, -1,  // no passage between 4 and 14
      4, 0,  4, -1, 4,   // nor between the base and 14
      0, -1, 0, -1, 0,   //
      4, 0,  4, 0,  4,   //
  };
  grid.m_StartIndex = 12;
  return grid;
}

TEST(RogueLineRules, ARouteGrowsOneNeighbourAtATimeAndIsCutBackByATapOnIt) {
  const RogueMapGrid grid = RoomsGrid();
  bool refused = false;
  std::vector<int> route = Pick(grid, {}, 12, refused);
  EXPECT_EQ(route, std::vector<int>{12});
  route = Pick(grid, route, 2, refused);
  route = Pick(grid, route, 10, refused);
  EXPECT_EQ(route, (std::vector<int>{12, 2, 10}));
  EXPECT_FALSE(refused);
  // Beside the route only through a closed wall, or not beside it at all: refused, the route kept.
  EXPECT_EQ(Pick(grid, route, 14, refused), route);
  EXPECT_TRUE(refused);
  EXPECT_EQ(Pick(grid, route, 24, refused), route);
  EXPECT_TRUE(refused);
  // A room on the route takes itself and every later room off.
  EXPECT_EQ(Pick(grid, route, 2, refused), std::vector<int>{12});
  EXPECT_FALSE(refused);
  // What may be picked next: the route and the open neighbours of each.
  EXPECT_EQ(Candidates(grid, {12, 2}), (std::vector<int>{12, 2, 22, 10, 4, 0}));
}

TEST(RogueLineRules, ATrainIsOverloadedOnlyAboveWhatItsMainUnitPulls) {
  RoguelikeTrainUnit main, cargo;
  main.TrainUnitType = RoguelikeTrainUnit::kMain;
  main.LoadCapacity = 6;
  main.ArmingDegree = 1;
  cargo.TrainUnitType = RoguelikeTrainUnit::kCargo;
  cargo.Weight = 2;
  cargo.LoadResourceCapacity = 50;
  TrainLoad load = Load({{&main, 1}, {&cargo, 3}});
  EXPECT_EQ(load.weight, 6);
  EXPECT_EQ(load.loadPercent, 150);
  EXPECT_EQ(load.arming, 1);
  EXPECT_FALSE(load.overload);
  load = Load({{&main, 1}, {&cargo, 4}});
  EXPECT_TRUE(load.overload);
}

TEST(RogueLineRules, TheDeliveryNamesEveryLineAndTheStoppedOnesApart) {
  const std::vector<std::pair<int, int>> lines{{2, 1}, {5, 2}};
  EXPECT_EQ(LineNames(lines, false), "LINE2,LINE5");
  EXPECT_EQ(LineNames(lines, true), "LINE5");
  EXPECT_EQ(LineNames({{1, 1}}, true), "");
}

TEST(RogueLineRules, TheFactoryLineSpacesDollsByCapacityWithAFloorOf100) {
  FactoryLayout layout = LayoutFactory({1, 6}, 400, 10);
  ASSERT_EQ(layout.positions.size(), 2u);
  EXPECT_FLOAT_EQ(layout.positions[0], 100);
  EXPECT_FLOAT_EQ(layout.positions[1], 340);
  EXPECT_FLOAT_EQ(layout.used, 340);
  // 100, 100 and 150 on a line of 300 are scaled to fit.
  layout = LayoutFactory({1, 1, 15}, 300, 30);
  EXPECT_NEAR(layout.positions[0], 85.7f, 0.05f);
  EXPECT_NEAR(layout.positions[1], 171.4f, 0.05f);
  EXPECT_FLOAT_EQ(layout.positions[2], 300);
  EXPECT_FLOAT_EQ(layout.used, 300);
}

TEST(RogueLineRules, ACountGrowsWhileItFitsAndStopsAtOne) {
  const struct {
    int count, cost, free, step, result, after;
  } cases[] = {
      {1, 2, 4, 1, 0, 2},                          // Room for more.
      {1, 2, 2, 1, -1, 2},                         // The line is now full.
      {1, 2, 1, 1, 1, 1},                          // No room: the overload flash.
      {2, 2, 0, -1, -1, 1},                        // Down to one.
      {3, 2, 0, -1, 0, 2},  {1, 2, 0, -1, -2, 1},  // Never below one.
      {4, 2, 0, 0, 0, 4},
  };
  for (const auto& row : cases) {
    int count = row.count;
    EXPECT_EQ(StepCount(count, row.cost, row.free, row.step), row.result) << row.count << " " << row.step;
    EXPECT_EQ(count, row.after);
  }
}

// The map on its own with the sample's first map in play.
class RogueLineScreen : public ScreenTest {
 protected:
  RogueLineScreen() : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")), ui(*map.MyUI) {
    map.SelectMapId = "RM1";
    RogueMapControl::Instance = &map;
    Run().MapState = RogueMapControl::Map_Play;
    map.ResRoot->InitRes();
    ui.Init();
  }

  RoguelikeMap& Run() { return *model.RoguelikeData()->GetRoguelikeMap("RM1"); }

  const RoguelikeArmsBaseData* Arms(size_t arms) {
    const auto& table = model.RoguelikeData()->RoguelikeArmsBaseDataDic;
    return std::next(table.begin(), static_cast<long>(arms))->second.get();
  }
  // A doll of the run in one of the sample's arms.
  std::shared_ptr<RoguelikeDollInfo> AddDoll(const std::string& id, size_t arms) {
    auto doll = std::make_shared<RoguelikeDollInfo>();
    doll->charid = id;
    doll->ArmsBaseData = Arms(arms);
    doll->ArmsId = doll->ArmsBaseData->Armsid;
    doll->SkinID = doll->ArmsBaseData->InitialSkinid;
    map.RogueDollDic.Set(id, doll);
    return doll;
  }

  RogueMapControl& map;
  RoguelikeUIControl& ui;
};

// The tapped line's label stands aside while the detail shows a copy of it, and comes back when the detail closes.
TEST_F(RogueLineScreen, TheLineDetailLiftsTheTappedLabelAndGivesItBack) {
  auto running = std::make_shared<UserRoguelikeTrainLine>();
  running->TrainLineid = 1;
  running->State = 1;
  running->TrainLineInitInfoArray = {0, 0, 0};
  running->RunRound = 2;
  running->MainTrainKelto = model.RoguelikeData()->RoguelikeTrainUnitDic.begin()->second.get();
  model.RoguelikeData()->UserRoguelikeTrainLineDic.Set(1, running);
  Roguelike_SetTrainLine& panel = *ui.MySetTrainLine();
  panel.OpenView({});
  StepFor(0.6f);
  Roguelike_TrainList_Label& label = *panel.MyTrainList->LineList.at(0);
  Roguelike_TrainInfo& detail = *panel.MyTrainInfo;
  detail.ShowLineInfo(&label);
  StepFor(0.7f);
  const CanvasGroup* standing = label.GetNode()->Get<CanvasGroup>();
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->Alpha(), 0);
  EXPECT_EQ(detail.ShowLabel->GetNode()->Get<CanvasGroup>()->Alpha(), 1);
  detail.CloseInfo();
  StepFor(0.7f);
  EXPECT_EQ(standing->Alpha(), 1);
  EXPECT_EQ(detail.ShowLabel->GetNode()->Get<CanvasGroup>()->Alpha(), 0);
  EXPECT_FALSE(detail.GetNode()->IsActive());
  panel.CloseView();
  model.RoguelikeData()->UserRoguelikeTrainLineDic.clear();
}

// The panel's list grows by a label a line up to four lines, the HUD's by a row a line up to five; without a line both
// offer a new one, and a new line takes the next number.
TEST_F(RogueLineScreen, TheListsAreSizedByTheirLines) {
  auto& lines = model.RoguelikeData()->UserRoguelikeTrainLineDic;
  Roguelike_SetTrainLine& panel = *ui.MySetTrainLine();
  Roguelike_TrainList& list = *panel.MyTrainList;
  Roguelike_MainTrainInfo& hud = *ui.MainUI->MyLineInfo;
  const auto shown = [](const auto& labels) {
    return std::ranges::count_if(labels, [](const auto& label) { return label->GetNode()->IsActive(); });
  };
  hud.UpdataLineStatus();
  list.UpdataLineStatus();
  EXPECT_TRUE(hud.ModeObject.at(0)->IsActive());
  EXPECT_FALSE(hud.ModeObject.at(1)->IsActive());
  EXPECT_EQ(list.NewIndex, 1);
  EXPECT_FALSE(list.ShowList->GetNode()->IsActive());
  // Unlinked lines yield nothing, so their labels keep the short height.
  const std::pair<int, float> sizes[] = {{3, 3 * 96 + 14}, {4, 380}, {6, 380}};
  for (const auto& [count, height] : sizes) {
    while (std::ssize(lines) < count) {
      auto line = std::make_shared<UserRoguelikeTrainLine>();
      line->TrainLineid = static_cast<int>(lines.size()) + 1;
      line->State = lines.empty() ? 2 : 1;
      line->TrainLineInitInfoArray = {0, 0, 0};
      line->RunRound = 2;
      line->MainTrainKelto = model.RoguelikeData()->RoguelikeTrainUnitDic.begin()->second.get();
      lines.Set(line->TrainLineid, line);
    }
    list.UpdataLineStatus();
    hud.UpdataLineStatus();
    EXPECT_EQ(list.NewIndex, count + 1);
    EXPECT_EQ(list.ListRoot->Size(), Vec2(271, height)) << count;
    EXPECT_EQ(shown(list.LineList), count);
    EXPECT_EQ(hud.ListRoot->Size(), Vec2(146, std::min(count, 5) * 47.5f + 19.5f)) << count;
    EXPECT_EQ(shown(hud.LineList), count);
    EXPECT_FALSE(hud.ModeObject.at(0)->IsActive());
  }
  EXPECT_EQ(hud.ListRoot->Size().y, 257);
  lines.clear();
}

TEST_F(RogueLineScreen, TheDeliveryNoticeWarnsOnlyOfTheLinesStoppedThisTime) {
  Roguelike_LineSettlement& notice = *ui.MyLineSettlement();
  const auto line = [](int id, int state) {
    auto made = std::make_shared<UserRoguelikeTrainLine>();
    made->TrainLineid = id;
    made->State = state;
    return made;
  };
  auto gains = std::make_shared<RoguelikeSettlement>();
  gains->BuildingMaterial = 4;
  gains->Railway = 2;
  notice.OpenView(gains, {line(2, 1), line(5, 2)});
  EXPECT_EQ(notice.StopLine, "LINE5");
  EXPECT_NE(notice.ShowTitle->GetText().find("LINE2,LINE5"), std::string::npos);
  // Building material first, then railway; the other slots are hidden.
  EXPECT_TRUE(notice.ResList[0]->GetNode()->Parent()->IsActive());
  EXPECT_EQ(notice.ResCount[0]->GetText(), "+4");
  EXPECT_EQ(notice.ResCount[1]->GetText(), "+2");
  EXPECT_FALSE(notice.ResList[2]->GetNode()->Parent()->IsActive());

  // Opened again before the first was closed: the earlier stop is not named twice.
  notice.OpenView(gains, {line(2, 1)});
  EXPECT_EQ(notice.StopLine, "");
  notice.OverClick();
  EXPECT_FALSE(notice.GetNode()->IsActive());
}

TEST_F(RogueLineScreen, DollsKeptOnTheFactoryLineTakeTheirCurrentViewAndAGoneOneLeaves) {
  Roguelike_OrderFactory& factory = *ui.MyOrderFactory();
  AddDoll("DOLA", 0);
  AddDoll("DOLB", 1);
  factory.OpenView({});
  factory.SetFactoryList(*map.RogueDollDic.Find("DOLA"), true);
  factory.SetFactoryList(*map.RogueDollDic.Find("DOLB"), true);
  StepFor(0.1f);
  // A doll on the line marches in place on its figure's default tracks.
  EXPECT_EQ(factory.MySetList[1]->DollSpine->CurrentName(0), "march");
  EXPECT_EQ(factory.MySetList[1]->DollSpine->CurrentName(2), "SubengineSlow");
  factory.CloseView();
  EXPECT_EQ(factory.SetCharIDList, (std::vector<std::string>{"DOLA", "DOLB"}));

  // Doll A changes her arms and doll B leaves the run while the factory is closed.
  const std::shared_ptr<RoguelikeDollInfo> rearmed = AddDoll("DOLA", 2);
  map.RogueDollDic.erase("DOLB");
  factory.OpenView({});
  EXPECT_EQ(factory.MySetList[0]->MySetDoll, rearmed);
  EXPECT_EQ(factory.MySetList[0]->MySetDoll->ArmsId, rearmed->ArmsId);
  EXPECT_FALSE(factory.MySetList[1]->MySetDoll);
  EXPECT_EQ(factory.SetCharIDList, std::vector<std::string>{"DOLA"});
  EXPECT_EQ(factory.Cur_SCL(), rearmed->ArmsBaseData->BuildCost);
  factory.CloseView();
}

TEST_F(RogueLineScreen, ACancelledOrderStaysOnTheLineOnlyWhileItFits) {
  Roguelike_OrderFactory& factory = *ui.MyOrderFactory();
  // The order names arms; the line shows the doll whose arms they are.
  const std::string owner = Arms(0)->Charid;
  const std::shared_ptr<RoguelikeDollInfo> doll = AddDoll(owner, 0);
  const int cost = doll->ArmsBaseData->BuildCost;
  ASSERT_GT(cost, 0);
  model.RoguelikeData()->UserRoguelikeOrder.ArmsInfoDic.Set(doll->ArmsId, 3);
  factory.OpenView({});
  EXPECT_TRUE(factory.isSetOrder);
  EXPECT_TRUE(factory.SetMask->IsActive());
  EXPECT_FALSE(factory.MySetList[0]->DelectButton->IsActive());
  EXPECT_EQ(factory.Cur_SCL(), 3 * cost);

  model.RoguelikeData()->UserRoguelikeOrder.ArmsInfoDic.clear();
  factory.ClearOrder();
  EXPECT_FALSE(factory.isSetOrder);
  EXPECT_TRUE(factory.MySetList[0]->DelectButton->IsActive());
  EXPECT_EQ(factory.SetCharIDList, std::vector<std::string>{owner});

  // The capacity has fallen below the kept dolls' use: the line empties.
  factory.SCL_Max = cost;
  factory.ClearOrder();
  EXPECT_TRUE(factory.SetCharIDList.empty());
  EXPECT_EQ(factory.Cur_SCL(), 0);
  factory.CloseView();
}

}  // namespace

// The stock stands right-aligned, last digit first, held to 999 and red when there is none.
TEST_F(RogueLineScreen, ACardsStockIsHeldTo999AndRedAtNone) {
  auto& card = Open<Roguelike_Card>("Prefabs/RoguelikeScene/Roguelike_Card");
  const std::shared_ptr<RoguelikeDollInfo> doll = AddDoll("DOLA", 0);
  doll->Jobid = 101;
  const Color red{1, 0, 0, 1};
  const struct {
    int stock;
    std::vector<std::string> digits;
    bool isRed;
  } cases[] = {
      {1234, {"9", "9", "9"}, false}, {0, {"0", "", ""}, true}, {7, {"7", "", ""}, false}, {40, {"0", "4", ""}, false}};
  for (const auto& row : cases) {
    doll->DollCount = row.stock;
    card.CreateCard(doll, 0, RogueCardMode::Type);
    std::vector<std::string> shown;
    for (const Ref<Text>& digit : card.KuCun) shown.push_back(digit->GetText());
    EXPECT_EQ(shown, row.digits) << row.stock;
    EXPECT_EQ(card.KuCun[1]->GetColor() == red, row.isRed) << row.stock;
  }
}

TEST_F(RogueLineScreen, EveryCardOfTheFactorysDollListShowsItsOwnDoll) {
  Roguelike_OrderFactory& factory = *ui.MyOrderFactory();
  AddDoll("DOLA", 0)->Jobid = 101;
  AddDoll("DOLB", 1)->Jobid = 101;
  AddDoll("DOLC", 2)->Jobid = 101;
  factory.OpenView({});
  Roguelike_OrderFactory_DollList& list = *factory.MyDollList;
  list.ShowCardList(factory.SCL_Max);
  list.CloseView();
  // Opened again, the cards made the first time are filled anew.
  list.ShowCardList(factory.SCL_Max);
  int shown = 0;
  for (const Ref<Roguelike_OrderFactory_DollList_Card>& card : list.MyCardList) {
    if (!card->Doll) continue;
    ++shown;
    const std::vector<Roguelike_Card*> pictures = card->GetNode()->GetAllInChildren<Roguelike_Card>(Search::All);
    ASSERT_EQ(pictures.size(), 1u) << card->Doll->charid;
    EXPECT_EQ(pictures[0]->Doll(), card->Doll);
  }
  EXPECT_EQ(shown, 3);
  list.CloseView();
  factory.CloseView();
}

// The railway finds the bases again at each opening: a depot built since the last one is among them, in map order.
TEST_F(RogueMapScreen, EachOpeningOfTheRailwayListsTheBasesAnew) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  Roguelike_SetTrainLine& panel = *map.MyUI->MySetTrainLine();
  const auto bases = [&panel] {
    std::vector<int> found;
    for (const Ref<RogueMapRoom>& room : panel.BaseRoomList) found.push_back(room->Index);
    return found;
  };
  panel.OpenView({});
  EXPECT_EQ(bases(), std::vector{map.m_StartIndex});
  panel.CloseView();
  const int yard = map.GetRoomLinkRoom(map.m_StartIndex, true).front();
  map.GetRoomData(yard)->RoomBuild = model.RoguelikeData()->RoguelikeBuildingDic.at("RBD3").get();
  panel.OpenView({});
  EXPECT_EQ(bases(), (std::vector{std::min(yard, map.m_StartIndex), std::max(yard, map.m_StartIndex)}));
  panel.CloseView();
}

}  // namespace velkars
