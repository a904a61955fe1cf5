/*
 * Checks the data proxies of the game modes: shop steps, quests, friends, diaries, the dorm,
 * orders, boss rush, trains, gacha boxes and roguelike runs. Most tests feed a proxy rows shaped
 * like a server reply or a data table and then read its public fields. Several send a second reply
 * and look through a pointer or reference taken before it, because holders of such objects rely on
 * updates in place. Others feed rows that must be refused and check the error text or that earlier
 * data is unchanged.
 */
#include <gmock/gmock.h>

#include "model/activity/ActivityDataProxy.h"
#include "model/activity/Gachabox.h"
#include "model/base/OrderDataProxy.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/MyroomDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/QuestDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/shop/Shop.h"
#include "model/social/FriendDataProxy.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TestPaths.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

// The step is that of the next purchase, not the last: with 9 bought the tenth still falls in 1 to
// 10, with 10 bought the eleventh is in the second range. An upper bound of 0 leaves a range open,
// so 500 stays in the third. Past a closed last range, as with 7 bought of 6, the last step holds;
// in the gap between 5 and 8 the step stays 0.
TEST(Shop, TheBoughtCountSelectsThePriceStep) {
  const struct {
    std::vector<std::array<int, 2>> ranges;
    int bought, step;
  } cases[] = {{{{1, 10}, {11, 20}, {21, 0}}, 9, 0},
               {{{1, 10}, {11, 20}, {21, 0}}, 10, 1},
               {{{1, 10}, {11, 20}, {21, 0}}, 500, 2},
               {{{1, 3}, {4, 6}}, 7, 1},
               {{{1, 5}, {8, 10}}, 5, 0}};
  for (const auto& [ranges, bought, step] : cases) {
    // A new shop for each case, so that no step is carried over where a count matches no range.
    Shop shop;
    shop.Interval = ranges;
    shop.SetBuyCountNow(bought);
    EXPECT_EQ(shop.Index, step) << bought;
  }
}

TEST(Quests, ActivityListsSortAsNumbersAndAreRefilledInPlace) {
  Json rows;
  // Sorted as texts, 100 would come first. The 9 appears twice to show that equal ids are both
  // kept.
  for (int id : {12, 9, 100, 9})
    rows.Append(Json::Object({{"questsid", id}, {"completeDetail", "1/4"}, {"complete", false}, {"completeflag", 0}}));
  QuestDataProxy quests;
  // Held by reference on purpose: the empty reply at the end has to be seen through it, as a view
  // that keeps the list would see it.
  const QuestStates& states = quests.SetUserActivityQuests(rows, 7);
  std::vector<std::string> ids;
  for (const auto& state : states) ids.push_back(state->QuestID);
  EXPECT_EQ(Join(ids), "9,9,12,100");
  // The progress is the quotient of the two numbers in completeDetail, 1/4.
  EXPECT_EQ(states[0]->Progress(), 0.25f);
  // The same activity number again; an empty reply empties its list.
  quests.SetUserActivityQuests(Json::Array(), 7);
  EXPECT_TRUE(states.empty());
}

TEST(Friends, AnUpdateMergesIntoHeldRelations) {
  FriendDataProxy friends;
  // An empty friendTime and a 0 both leave the row an application, and the later applicationTime
  // comes first.
  friends.SetFriendList(
      ParseRow("[{'friendId':'REC_1','applicationTime':'1000','friendTime':''},"
               "{'friendId':'REC_2','applicationTime':'2000','friendTime':'0'}]"));
  const auto newest = friends.GetApplicationList().at(0);
  // What stands before the underscore is cut from the id, so the update below can name the same
  // player as plain 2.
  EXPECT_EQ(newest->FriendID, "2");
  friends.UpdateFriendList(ParseRow("[{'friendId':'2','applicationTime':'','friendTime':'3000'}]"));
  // Read through the pointer taken before the update, so the relation must be changed in place and
  // not replaced by a new object.
  EXPECT_EQ(newest->FriendState, UserFriend::kFriend);
  // Relation 2 has become a friend and left the applications; relation 1, which the update does
  // not name, stays.
  EXPECT_EQ(friends.GetApplicationList().size(), 1u);
}

TEST(Diaries, RowsInAnyOrderMakeOneTreeWithoutOrphans) {
  Json rows;
  // Children come before their parents here. Row 9 is of the third level but names 1, a
  // first-level row, as its parent, so it finds no place in the tree and is dropped.
  for (const auto& [id, level, parent] : {std::array{5, 3, 2}, {4, 3, 2}, {9, 3, 1}, {2, 2, 1}, {1, 1, 0}})
    rows.Append(Json::Object({{"id", id},
                              {"level", level},
                              {"parentid", parent},
                              {"name", ""},
                              {"description", ""},
                              {"icon", ""},
                              {"itemid", ""}}));
  MyroomDataProxy diaries;
  diaries.InstMyroomDiaryFromJson(rows);
  const auto& books = diaries.MyroomDiaryTreeList.at(0)->SonList;
  ASSERT_EQ(books.size(), 1u);
  ASSERT_EQ(books[0]->SonList.size(), 2u);
  // Siblings are ordered by id: 5 came first in the rows, yet 4 leads.
  EXPECT_EQ(books[0]->SonList[0]->Id, 4);
}

// The first state row of a diary wins; reading one marks only a diary that has a state; a backslash and n break a line.
TEST(Diaries, StatesKeepTheirFirstRowAndOnlyAKnownDiaryIsMarkedRead) {
  MyroomDataProxy diaries;
  diaries.SetUserMyroomDiary(
      ParseRow("[{'myroomDiaryid':'7','state':'1'},{'myroomDiaryid':'7','state':'0'},"
               "{'myroomDiaryid':'8','state':'1'}]"));
  ASSERT_EQ(diaries.MyroomDiarySimpleDic.size(), 2u);
  EXPECT_EQ(Lookup(diaries.MyroomDiarySimpleDic, 7)->State, 1);
  // No row was sent for 9, and marking it read must not create one.
  diaries.SetOne(9);
  EXPECT_EQ(diaries.MyroomDiarySimpleDic.size(), 2u);
  diaries.SetOne(7);
  EXPECT_EQ(Lookup(diaries.MyroomDiarySimpleDic, 7)->State, 0);
  EXPECT_EQ(Lookup(diaries.MyroomDiarySimpleDic, 8)->State, 1);

  MyroomDiary diary;
  // The doubled escapes leave a backslash and an n in the parsed text, not a line break; turning
  // the pair into one is the work of SetDataFromJson.
  diary.SetDataFromJson(
      ParseRow("{'id':'1','level':'1','parentid':'0','name':'','icon':'','itemid':'','description':'a\\\\nb'}"));
  EXPECT_EQ(diary.Description, "a\nb");
}

// The parts are resource, item and dress value, split at the underscores, with N for none. None
// reads as -1, so a dress value of 0 remains a real condition. A resource name that is not known,
// like silver here, keeps its amount of 10 but gets the type -1.
TEST(DormRecords, AnUnlockConditionReadsEachOfItsThreeParts) {
  const struct {
    std::string text;
    std::pair<int, int> resource;
    std::pair<std::string, int> item;
    int dress;
  } cases[] = {{"gold:5000_N_N", {3, 5000}, {"", -1}, -1},
               {"N_IM1002:2_300", {-1, -1}, {"IM1002", 2}, 300},
               {"silver:10_N_N", {-1, 10}, {"", -1}, -1},
               {"tokenMoney:7_N_0", {7, 7}, {"", -1}, 0}};
  for (const auto& [text, resource, item, dress] : cases) {
    RoomDollUnlockCondition condition;
    condition.SetDataFromString(text);
    EXPECT_EQ(condition.ResCost, resource) << text;
    EXPECT_EQ(condition.ItemCost, item) << text;
    EXPECT_EQ(condition.DressValueCost, dress) << text;
  }
}

class DormProxy : public ModelTest {};

TEST_F(DormProxy, GoodsKeepTheFilesOrderAndStoriesBindBothDollsOnce) {
  DormDataProxy dorm;
  // The first number of order is the tag under which goods are filed, and goodsType counts from 1
  // where GoodsByTag counts from 0. G2 comes first in the file, so tag 2 precedes tag 1.
  dorm.ReadPlaceJson(
      ParseRow("{'placeStore': [{'goodsId': 'G2', 'goodsType': '1', 'order': '2-1', 'contents': 'IR0001:2,,IR0002:1'},"
               "{'goodsId': 'G1', 'goodsType': '1', 'order': '1-1', 'contents': ''}, {'goodsId': 'G3', 'goodsType': "
               "'3', 'order': '2-1'}]}"));
  EXPECT_EQ(dorm.GoodsDic.at("G2")->Contents.size(), 2u) << "an empty entry is skipped";
  EXPECT_TRUE(dorm.GoodsDic.at("G1")->Contents.empty());
  std::vector<int> tags;
  for (const auto& [tag, subTags] : dorm.GoodsByTag[0]) tags.push_back(tag);
  EXPECT_EQ(tags, (std::vector<int>{2, 1})) << "tags in the order they first appear";
  EXPECT_TRUE(dorm.GoodsByTag[1].empty());
  // A missing key and an empty list differ: without placeStore the goods stay, while an empty
  // placeStore clears them and their tags.
  dorm.ReadPlaceJson(ParseRow("{'placeLevel': []}"));
  EXPECT_EQ(dorm.GoodsDic.size(), 3u) << "a file without goods leaves them";
  dorm.ReadPlaceJson(ParseRow("{'placeStore': []}"));
  EXPECT_TRUE(dorm.GoodsDic.empty());
  EXPECT_TRUE(dorm.GoodsByTag[0].empty() && dorm.GoodsByTag[2].empty());

  // Exactly the end time of S1, to show that the end belongs to the window.
  TellServerTime(model, 5000);
  dorm.ReadPlaceJson(
      ParseRow("{'placeStory': [{'storyId': 'S1', 'charIds': 'DA,DB', 'startTime': '1000', 'endTime': '5000'},"
               "{'storyId': 'S2', 'charIds': 'DB,DA', 'startTime': '0', 'endTime': '9000'}]}"));
  // S2 names the same two dolls in reverse, and its window is open too, but it may not take over
  // the pair.
  EXPECT_EQ(dorm.CharStoryDic.at("DA").at("DB"), "S1");
  EXPECT_EQ(dorm.CharStoryDic.at("DB").at("DA"), "S1") << "the first story of a pair wins, either way round";
  // DC has no story and stands between the two, so the pair is found without being neighbours.
  dorm.PlayerRoomData.CharInfoList = {{"DA", ""}, {"DC", ""}, {"DB", ""}};
  const auto stories = dorm.GetAllAVGData();
  ASSERT_EQ(stories.size(), 1u) << "found from both dolls, listed once; its last millisecond still counts";
  EXPECT_EQ(stories[0]->StoryID, "S1");
  // One millisecond past S1. S2 would run until 9000 but lost the pair when the file was read, so
  // nothing is offered.
  TellServerTime(model, 5001);
  EXPECT_TRUE(dorm.GetAllAVGData().empty());
}

TEST(Orders, ProductionRunsOnBetweenReplies) {
  // Static, so that the clock source can read it without a capture and it outlives the test.
  static double now = 0;
  RunClock::SetSource([] { return now; });
  OrderDataProxy orders;
  orders.ReSetAllOrderData({{.OrderId = 2, .BuildSecond = 60, .BuildSumSecond = 125, .SumNum = 10, .State = 2}});
  // 125 + 30.9 seconds is cut to 155, and 155 / 60 gives 2 finished pieces.
  now = 30.9;
  EXPECT_EQ(orders.GetOrderData(2).BuildSumSecond, 155);
  EXPECT_EQ(orders.GetOrderData(2).GetFinishNum(), 2);
  orders.ResetUserState();
  // The reset turns the running order's 2 into 1.
  EXPECT_EQ(orders.GetOrderData(2).State, 1);
}

TEST(BossRush, ItemChangesAndBadWordsMerge) {
  Json user = ParseRow(
      "{'choosedArea':3,'stageNum':5,'floorPos':1,'nodePos':2,'score':0,'scoreMax':0,'lastScoreMax':0,"
      "'randomEventTrigger':'_2,1:X','itemBuff':'[ 3 ]','itemResources':'1,0,1,0,5',"
      "'badWords':'A_1,B_2','gainWords':''}");
  BossRushDataProxy run;
  run.SetUserBossRushData(user);
  // Only the first count moves, from 1 to 2. ItemAdd holds the difference between two reads, so a
  // second read is needed to see one.
  user["itemResources"] = "2,0,1,0,5";
  run.SetUserBossRushData(user);
  // B takes the new value 3 instead of adding it to its 2, and C is appended; the order of the
  // words is kept.
  run.UpdateBadWord("B_3,C_1");
  EXPECT_EQ(run.ItemAdd, (std::array{1, 0, 0, 0, 0}));
  // The 3 in the text sets the second flag; a 1 would set the first, as the next test shows.
  EXPECT_EQ(run.ItemBuff, (std::array{0, 1}));
  EXPECT_EQ(run.RandomEventTrigger.at({2, 1}), "X");
  EXPECT_EQ(run.BadWordDic.Values(), (std::vector{1, 3, 1}));
  run.ResetUserState();
  // -1 stands for no area chosen.
  EXPECT_EQ(run.AreaId(), -1);
}

// Short texts stand for empty lists: the flags, the changes and the words are cleared, the counts kept.
TEST(BossRush, ShortTextsClearTheRunsListsAndKeepItsCounts) {
  Json user = ParseRow(
      "{'choosedArea':1,'stageNum':1,'floorPos':1,'nodePos':2,'score':0,'scoreMax':0,'lastScoreMax':0,"
      "'randomEventTrigger':'_2,1:X_3,0:Y','itemBuff':'[ 1 , 3 ]','itemResources':'1,0,1,0,5',"
      "'badWords':'A_1','gainWords':'P001,P002'}");
  BossRushDataProxy run;
  run.SetBossRushInfoFromJson(ParseRow(fmt::format("{{'userBossRush':{}}}", user.Dump())));
  // The reply carries the player's state only, so no stage map is made.
  EXPECT_FALSE(run.CurrentStage);
  EXPECT_EQ(std::pair(run.CurrentFloor, run.CurrentPos), std::pair(1, 2));
  EXPECT_EQ(run.ItemBuff, (std::array{1, 1}));
  EXPECT_EQ(run.RandomEventTrigger, (std::map<std::pair<int, int>, std::string>{{{2, 1}, "X"}, {{3, 0}, "Y"}}));
  user["randomEventTrigger"] = "0";  // One part only.
  user["itemBuff"] = "[]";
  user["itemResources"] = "";
  user["badWords"] = "A_1";  // Three characters: no word.
  user["gainWords"] = "P01";
  run.SetUserBossRushData(user);
  EXPECT_TRUE(run.RandomEventTrigger.empty());
  EXPECT_EQ(run.ItemBuff, (std::array{0, 0}));
  // An empty itemResources is not read as five zeros: the counts of the first read remain and the
  // changes become zero.
  EXPECT_EQ(run.ItemNum, (std::array{1, 0, 1, 0, 5}));
  EXPECT_EQ(run.ItemAdd, (std::array{0, 0, 0, 0, 0}));
  EXPECT_TRUE(run.BadWordDic.empty());
  EXPECT_TRUE(run.GainWordList.empty());
  // The limit differs between the two ways in: a full read ignores this text, a merge takes it.
  run.UpdateBadWord(Json("A_1"));  // Three characters are enough for a merge.
  EXPECT_EQ(run.BadWordDic.Keys(), (std::vector<std::string>{"A"}));
  run.UpdateBadWord(Json("B_2"));
  EXPECT_EQ(run.BadWordDic.Keys(), (std::vector<std::string>{"A", "B"}));  // Kept until the next read.
}

// The map comes as an object or as its text; a later reply updates the nodes that views already hold.
TEST(BossRush, AStageMapIsReadFromItsObjectOrItsTextAndUpdatedInPlace) {
  // The second argument is put in straight after nodeState, so it is either empty or starts with a
  // comma. Doubled braces are single ones in the result.
  const auto map = [](int wordState, std::string_view choice) {
    return fmt::format(
        "{{'nodeOneFloor':{{'bossRushNodeList':[{{'nodeType':1,'nodePos':0,'nodeId':'N01','nodeState':{}{}}}]}},"
        "'nodeTwoFloor':{{'bossRushNodeList':[]}},'nodeThreeFloor':{{'bossRushNodeList':[]}},"
        "'nodeFourFloor':{{'bossRushNodeList':[{{'nodeType':2,'nodePos':0,'nodeId':'BX01','nodeState':0}}]}},"
        "'conditionPoolId':'CP1'}}",
        wordState, choice);
  };
  BossRushDataProxy run;
  run.SetBossRushStageFromJson(ParseRow(fmt::format("{{'userBossRushNode':{}}}", map(0, ""))));
  ASSERT_TRUE(run.CurrentStage);
  const BossRushNode* word = run.CurrentStage->FindNode(0, 0);
  ASSERT_TRUE(word);
  // -1 marks a node whose row has no nodeChoosed.
  EXPECT_EQ(word->NodeChoosed, -1);
  Json asText = Json::Object();
  // Dumping makes the map a string inside the reply, the second form the proxy has to accept.
  asText["userBossRushNode"] = ParseRow(map(2, ",'nodeChoosed':1")).Dump();
  run.SetBossRushStageFromJson(asText);
  // The address must not change, since this pointer was taken from the first reply and is read
  // again below.
  EXPECT_EQ(run.CurrentStage->FindNode(0, 0), word);
  EXPECT_EQ(word->NodeState, BossRushNodeState::NODE_MOVED);
  EXPECT_EQ(word->NodeChoosed, 1);
  // Floors count from 0, so the boss in nodeFourFloor is on floor 3.
  EXPECT_EQ(run.CurrentStage->BossNode()->NodeFloor, 3);
  asText["userBossRushNode"] = "[]";  // Five characters or fewer stand for no map.
  run.SetBossRushStageFromJson(asText);
  // The stage and its nodes outlive a reply without a map, so the pointer can still be read.
  EXPECT_EQ(word->NodeState, BossRushNodeState::NODE_MOVED);
}

TEST(Trains, ARunningTrackBlocksItsRegionAndHoldsItsDolls) {
  TrainExpeditionDataProxy trains;
  DataFiles(PackPath("files")).Read("TrainExpeditionSet", [&](const Json& rows) {
    trains.InstTrainExpeditionBaseDataFromJson(rows);
  });
  // The empty entries in Chars, one between the dolls and one after the last comma, must not
  // become dolls.
  trains.SetExpeditionTrackData({{.TrackID = "TK2", .Chars = "d1,,d3,", .State = 1}});
  // The server's state 1 for TK2 becomes 2 here, and TK1 ends at 1 beside the running track.
  trains.changeStateAll();
  EXPECT_EQ(trains.GetExpeditionTrack("TK1")->State, 1);
  EXPECT_EQ(trains.GetExpeditionTrack("TK2")->State, 2);
  EXPECT_EQ(Join(trains.CharTrackDic.Keys()), "d1,d3");
}

TEST(Trains, ACabinCountOutsideTheTrainIsAClearError) {
  std::string table;
  DataFiles(PackPath("files")).Read("TrainExpeditionSet", [&](const Json& rows) { table = rows.Dump(); });
  const std::string shipped = R"("emptyCarriageMax":"6")";
  // Without this text the replacement below would have no place to work on, so a changed table
  // stops the test here.
  ASSERT_NE(table.find(shipped), std::string::npos);
  // One below zero, one above the shipped 6, and the largest int.
  for (const char* count : {"-1", "7", "2147483647"}) {
    std::string changed = table;
    changed.replace(changed.find(shipped), shipped.size(), fmt::format(R"("emptyCarriageMax":"{}")", count));
    TrainExpeditionDataProxy trains;
    EXPECT_THAT(ErrorOf([&] { trains.InstTrainExpeditionBaseDataFromJson(Json::Parse(changed)); }),
                testing::HasSubstr(fmt::format("emptyCarriageMax {} is not a cabin count", count)));
  }
}

TEST(Gachabox, TheNextBoxOpensWhenTheGoalIsDrawn) {
  // The second box is not put in here; it finds the first through its FrontGachaId, so only that
  // one must be in the model.
  auto& boxes = MakeEmptyModel().CollecteStoryDataProxy()->GachaboxDic;
  const auto first = boxes["A"] = std::make_shared<STGachabox>();
  first->GachaboxRewards = {std::make_shared<GachaboxReward>(GachaboxReward{.DrawCount = 2, .Goal = 1})};
  STGachabox second;
  second.Step = 2;
  second.FrontGachaId = "A";
  first->NowRewardCount = {1};
  // True stands for open, despite the method's name: one of the two goal rewards drawn keeps the
  // next box shut, both open it.
  EXPECT_FALSE(second.GetLockState());
  first->NowRewardCount = {2};
  EXPECT_TRUE(second.GetLockState());
}

TEST(Gachabox, DrawnCountsOfTheWrongLengthLeaveEveryBoxAsItWas) {
  ActivityDataProxy& activities = *MakeEmptyModel().ActivityData();
  for (const char* id : {"A", "B"}) {
    const auto box = activities.GachaboxDic[id] = std::make_shared<Gachabox>();
    box->GachaboxRewards = {std::make_shared<GachaboxReward>(), std::make_shared<GachaboxReward>()};
  }
  // The row for A is valid and comes first. That A is still not unlocked afterwards shows that all
  // rows are checked before the first one is applied.
  EXPECT_THROW(
      activities.SetAivityDatas({{.GachaID = "A", .NowRewardCount = {1, 0}}, {.GachaID = "B", .NowRewardCount = {1}}}),
      std::exception);
  EXPECT_FALSE(activities.GetGachabox("A")->IsUnlock);
  EXPECT_FALSE(activities.GetGachabox("B")->IsUnlock);
  // No counts at all are accepted for B and still unlock it; only a list of another length than
  // its rewards is refused.
  activities.SetAivityDatas({{.GachaID = "A", .NowRewardCount = {1, 0}}, {.GachaID = "B"}});
  EXPECT_EQ(activities.GetGachabox("A")->NowRewardCount, (std::vector{1, 0}));
  EXPECT_TRUE(activities.GetGachabox("B")->IsUnlock);
}

// A doll of the run as the server sends it.
Json RunDollRow(const char* id, int level) {
  // The keys are all present, and only the id and the level vary from test to test.
  return Json::Object({{"charid", id},
                       {"armsid", "A"},
                       {"level", level},
                       {"cmdLevel", 0},
                       {"equipments", ""},
                       {"jobids", ""},
                       {"extendAttributes", ""}});
}

TEST(Roguelike, TrainValuesAndUnitPrices) {
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  run.RoguelikeTrainUnitDic["TU1"] =
      std::make_shared<RoguelikeTrainUnit>(RoguelikeTrainUnit{.TrainUnitType = 1, .Speed = 2, .ArmingDegree = 1});
  run.RoguelikeTrainUnitDic["TU3"] =
      std::make_shared<RoguelikeTrainUnit>(RoguelikeTrainUnit{.TrainUnitType = 3, .ArmingDegree = 4});
  // TU9 is not among the train units set up above, and the line must still be read.
  const auto line =
      run.UpdateRoguelikeTrainLine(ParseRow("[{'trainLineid':1,'state':1,'trainLineInitInfo':'','roomIndexs':'1,2,3',"
                                            "'trainUnitids':'TU1,1,TU3,2,TU9,1','roomResourcePercent':''}]"))
          .at(0);
  EXPECT_EQ((std::array{line->ArmingDegree, line->MonsterGeneration, line->AddHP, line->RunRound}),
            (std::array{6, 7, 0, 2}));

  const auto map = run.RoguelikeMapDic["M"] = std::make_shared<RoguelikeMap>();
  // The first 2 units add nothing, the third to the fifth 10 each, and those beyond 20 each. So 4
  // give 2 * 10 = 20, 5 give 30, and 7 give 3 * 10 + 2 * 20 = 70.
  map->TrainUnitCostAddRange = {2, 5};
  map->TrainUnitCostAddFix = {0, 10, 20};
  for (const auto& [owned, price] : {std::pair{1, 0}, {4, 20}, {5, 30}, {7, 70}}) {
    // The row carries one less than the number the price goes by.
    run.UpdateSingleRoguelikeItem(Json::Object({{"itemid", "TU3"}, {"number", owned - 1}, {"operation", ""}}));
    EXPECT_EQ(run.GetTrainUnitCostAdd("M"), price);
  }
}

// The jobs open to a doll are read from its growth list up to its run level, and its badge by that level: a level
// past the run's highest, or a list that stops short of it, is refused where it is read.
TEST(Roguelike, ARunLevelOrJobGrowthPastTheHighestLevelIsAClearError) {
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  // Both ends of the range are allowed; the last pass leaves the doll at the highest level, which
  // the refusals below have to leave alone.
  for (const int level : {0, 1, kHighestRunLevel}) {
    run.UpdateSingleRoguelikeChar(RunDollRow("D", level));
    EXPECT_EQ(run.UserRoguelikeCharDic.at("D")->Level, level);
  }
  for (const int level : {-1, kHighestRunLevel + 1, 2147483647}) {
    // The message has to name the key and the value, so that a bad row can be found from the error
    // alone.
    const std::string refused = ErrorOf([&] { run.UpdateSingleRoguelikeChar(RunDollRow("D", level)); });
    EXPECT_TRUE(Contains(refused, "\"level\"") && Contains(refused, std::to_string(level))) << refused;
    EXPECT_EQ(run.UserRoguelikeCharDic.at("D")->Level, kHighestRunLevel);
  }

  const Json set = Json::Parse(Files::Read(PackPath("data/RoguelikeSet.json")));
  const Json& sample = set["roguelikecharbasedata"];
  // No list at all is allowed. Otherwise five entries are enough and a sixth does no harm, while
  // four or one stop short.
  for (const auto& [growth, kept] : {std::pair{"", true},
                                     {"0,103,0,104,0", true},
                                     {"0,103,0,104,0,105", true},
                                     {"0,103,0,104", false},
                                     {"103", false}}) {
    // A copy of the table's first row with one field changed, so that a refusal can come from that
    // field only.
    Json row = sample.Items().at(0);
    row["unlockJobidGrowthStr"] = growth;
    const std::string refused = ErrorOf([&] { RoguelikeCharBaseData().SetBaseDataFromJson(row); });
    EXPECT_EQ(refused.empty(), kept) << growth << ": " << refused;
    if (!kept) EXPECT_TRUE(Contains(refused, "unlockJobidGrowthStr") && Contains(refused, growth)) << refused;
  }
}

// A doll's row keeps empty entries of its text lists, pads its cost tables to their rows and refuses more groups.
TEST(Roguelike, ADollRowPadsItsCostTablesAndKeepsEmptyEntries) {
  const Json set = Json::Parse(Files::Read(PackPath("data/RoguelikeSet.json")));
  Json row = set["roguelikecharbasedata"].Items().at(0);
  row["combatSkillListStr"] = "|SK1,2||SK7,1";
  row["unlockArmsidGrowthStr"] = ",ARM1,,";
  row["levelBaseResourceCostStr"] = "1,0||3,0";
  row["cmdBaseResourceCostStr"] = "";
  RoguelikeCharBaseData doll;
  doll.SetBaseDataFromJson(row);
  // Empty groups between the bars are skipped here, unlike the empty entries of the arms list
  // below, which keep their positions.
  EXPECT_EQ(doll.CombatSkillList.size(), 2u);
  EXPECT_EQ(doll.UnlockArmsidGrowth, (std::vector<std::string>{"", "ARM1", "", ""}));
  EXPECT_EQ(doll.LevelBaseResourceCost[0], (std::vector<int>{1, 0}));
  // The empty middle group keeps its row, so the costs of the third group do not slide down to the
  // second.
  EXPECT_TRUE(doll.LevelBaseResourceCost[1].empty());
  EXPECT_EQ(doll.LevelBaseResourceCost[2], (std::vector<int>{3, 0}));
  EXPECT_EQ(doll.GetMaxLevel(), 6);
  EXPECT_EQ(doll.GetMaxCmdLevel(), 2);
  EXPECT_TRUE(doll.ArmsList.empty());

  // Read again into the same object: an empty text must clear the skills of the first read.
  row["combatSkillListStr"] = "";
  doll.SetBaseDataFromJson(row);
  EXPECT_TRUE(doll.CombatSkillList.empty());
  // Too many groups in either cost table, a skill named twice, a skill without its number, and an
  // empty entry among the job ids. Six level groups are too many although GetMaxLevel is 6.
  for (const auto& [key, text] : {std::pair{"cmdBaseResourceCostStr", "1|2|3"},
                                  {"levelBaseResourceCostStr", "1|2|3|4|5|6"},
                                  {"combatSkillListStr", "SK1,1|SK1,2"},
                                  {"combatSkillListStr", "SK1"},
                                  {"jobidsStr", "1,,2"}}) {
    Json bad = row;
    bad[key] = text;
    EXPECT_FALSE(ErrorOf([&] { RoguelikeCharBaseData().SetBaseDataFromJson(bad); }).empty()) << key << ": " << text;
  }
}

// The running map is the first of the table's order that is open and started; a reset ends every run but keeps the
// tables, and an empty room list empties the running map's rooms too.
TEST(Roguelike, TheRunningMapIsTheFirstOpenAndStartedOneAndAResetKeepsTheMaps) {
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  // A is open but not started, B started but not open. C and D both qualify, and C wins as the
  // earlier one.
  for (const auto& [id, state, mapState] : {std::tuple{"A", 1, 0}, {"B", 0, 2}, {"C", 1, 2}, {"D", 1, 1}}) {
    auto map = std::make_shared<RoguelikeMap>();
    map->MapID = id;
    map->State = state;
    map->MapState = mapState;
    run.RoguelikeMapDic[id] = map;
  }
  ASSERT_NE(run.GetNowRoguelikeMap(), nullptr);
  EXPECT_EQ(run.GetNowRoguelikeMap()->MapID, "C");
  // The reply names no map, so the rooms are cleared on the one that is running, which has to be
  // found first.
  run.GetRoguelikeMap("C")->UserRoguelikeRooms.push_back(std::make_shared<RoguelikeRoomSimpleData>());
  run.ClearAndSetRoguelikeRoom(Json::Array({}));
  EXPECT_TRUE(run.GetRoguelikeMap("C")->UserRoguelikeRooms.empty());

  run.UpdateDataLoad();
  run.ResetAllUserData();
  EXPECT_EQ(run.GetNowRoguelikeMap(), nullptr);
  // The maps come from the tables and must outlast the reset; only the player's MapState on them
  // goes back to 0.
  ASSERT_NE(run.GetRoguelikeMap("C"), nullptr);
  EXPECT_EQ(run.GetRoguelikeMap("C")->MapState, 0);
  EXPECT_FALSE(run.GetDataLoad());
}

// Updates replace the entry of their key and keep the others; a team update of an existing team changes only its
// dolls.
TEST(Roguelike, UpdatesReplaceTheirKeyAndKeepTheRest) {
  RoguelikeDataProxy& run = *MakeEmptyModel().RoguelikeData();
  run.ClearAndSetRoguelikeMonster(
      ParseRow("[{'monsterID':'M1','battleEventID':'B','index':1,'state':1,'roomIndex':3,'actionPoint':1},"
               "{'monsterID':'M1','battleEventID':'B','index':2,'state':1,'roomIndex':4,'actionPoint':1}]"));
  run.UpdateRoguelikeMonster(
      ParseRow("[{'monsterID':'M1','battleEventID':'B','index':2,'state':0,'roomIndex':5,'actionPoint':0}]"));
  ASSERT_EQ(run.UserRoguelikeMonsterDic.size(), 2u);
  // The key joins monsterID and index, which tells apart two monsters that share an id.
  EXPECT_EQ(run.UserRoguelikeMonsterDic.at("M1_1")->RoomIndex, 3);
  EXPECT_EQ(run.UserRoguelikeMonsterDic.at("M1_2")->RoomIndex, 5);
  EXPECT_EQ(run.UserRoguelikeMonsterDic.at("M1_2")->State, 0);

  run.ClearAndSetUserRoguelikeSingleTeam(ParseRow("[{'teamid':1,'battleCount':3,'roomIndex':7,'teamData':'D1,1'}]"));
  // No battleCount or roomIndex here: for a team that exists they are not needed and keep their 3
  // and 7. The dolls are replaced as a whole, so D1 goes.
  run.UpdateUserRoguelikeSingleTeam(ParseRow("{'teamid':1,'teamData':'D2,1,D3,0'}"));
  const auto& team = *run.UserRoguelikeSingleTeamDic.at(1);
  EXPECT_EQ(std::pair(team.BattleCount, team.RoomIndex), std::pair(3, 7));
  EXPECT_EQ(team.DollPointDic.size(), 2u);
  EXPECT_FALSE(team.DollPointDic.contains("D1"));
  // Team 2 is new, so its row has to bring the battle count and the room as well.
  run.UpdateUserRoguelikeSingleTeam(ParseRow("{'teamid':2,'battleCount':1,'roomIndex':2,'teamData':'D4,1'}"));
  EXPECT_EQ(run.UserRoguelikeSingleTeamDic.at(2)->RoomIndex, 2);

  run.InsertOrUpdateUserRoguelikeChar(Json::Array({RunDollRow("D1", 1), RunDollRow("D2", 1)}),
                                      RoguelikeDataProxy::USERROGUELIKECHAR_CLEAR_INSERT);
  // One row is sent and 1 is returned; D1 is not named and stays.
  EXPECT_EQ(run.InsertOrUpdateUserRoguelikeChar(Json::Array({RunDollRow("D2", 5)}),
                                                RoguelikeDataProxy::USERROGUELIKECHAR_INSERT_OR_UPDATE),
            1);
  ASSERT_EQ(run.UserRoguelikeCharDic.size(), 2u);
  EXPECT_EQ(run.UserRoguelikeCharDic.at("D2")->Level, 5);
  // Clearing first drops D1 and D2, the opposite of the update before it.
  run.InsertOrUpdateUserRoguelikeChar(Json::Array({RunDollRow("D3", 1)}),
                                      RoguelikeDataProxy::USERROGUELIKECHAR_CLEAR_INSERT);
  EXPECT_EQ(run.UserRoguelikeCharDic.Keys(), (std::vector<std::string>{"D3"}));

  // Items by kind keep the table's order; an item of none left stays listed.
  run.ClearAndSetRoguelikeItem(
      ParseRow("[{'itemid':'IEKRCI1','number':1,'operation':''},"
               "{'itemid':'EP1','number':1,'operation':''},"
               "{'itemid':'IEK1','number':0,'operation':''},"
               "{'itemid':'TU1','number':2,'operation':''}]"));
  std::vector<std::string> listed;
  // EP1 and TU1 are of other kinds and fall out of the list.
  for (const auto& item : run.GetUserRoguelikeItemByType({UserRoguelikeItem::kKeyItem, UserRoguelikeItem::kMapItem}))
    listed.push_back(item->Itemid);
  EXPECT_EQ(listed, (std::vector<std::string>{"IEKRCI1", "IEK1"}));
}
}  // namespace
}  // namespace velkars
