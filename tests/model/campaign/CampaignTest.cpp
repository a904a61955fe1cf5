/*
 * Checks how campaign records are read from text rows, and what the campaign, search, expedition
 * and event cache data answer once time passes or the player's state changes. The CampaignRecords
 * cases build single records from ParseRow rows, while the TEST_F cases work on the fixture's
 * model and move its clock by adding to seconds. GameDataCache is one shared instance that refers
 * to the same event objects as the campaign data. Where time matters, the data is recorded first,
 * then the clock moves, then the getter is asked.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/campaign/SearchDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/model/ModelTest.h"

namespace velkars {
namespace {

TEST_F(ModelTest, CampaignProgressAndRewards) {
  Campaign& campaign = *model.CampaignData()->GetCampaign("CAM0102");
  EXPECT_FALSE(campaign.IsFirstPassReceived(0, Campaign::kClearAll));
  CampaignSimpleData data;
  data.SetData(ParseRow(
      "{'campaignid': 'CAM0102', 'lvProgress': 7550, 'campaignlv': 2, 'saveLevel': 1, 'isFirstPass': '[1,0],[0,1]'}"));
  model.CampaignData()->SetCompaignsData(data);
  // Level gives the saveLevel 1 and RealLevel the campaignlv 2; lvProgress is divided by 100, and
  // 7550 reads as a whole 75.
  EXPECT_EQ((std::array{campaign.Level(), campaign.RealLevel(), campaign.GetProgress()}), (std::array{1, 2, 75}));
  EXPECT_TRUE(campaign.IsFirstPassReceived(1, Campaign::kAllGradeS));
  EXPECT_EQ(campaign.ReqCampId(), "CAM0101");
  EXPECT_EQ(campaign.FirstPassReward(1, Campaign::kAllGradeS).Price[5], 200);
  EXPECT_EQ(campaign.SearchReward(0, 2).Items.at("IM1004"), 2);
}

TEST(CampaignRecords, RewardTextsFillOnlyTheLevelsAndKindsTheyNameAndShortOnesNone) {
  const auto read = [](const std::string& price) {
    Campaign campaign;
    campaign.SetBaseData(
        "ZON01", ParseRow(fmt::format("{{'campaignid': 'CAMX', 'campaignName': '', 'description': '', 'landid': '', "
                                      "'initialReinforcement': 0, 'campaignLeveMax': 2, 'campaignReqsStr': 'NONE', "
                                      "'campaignLeveReqsStr': '0', 'firstPassPriceRewardStr': '{}', "
                                      "'firstPassItemRewardStr': 'NONE', 'firstPassCharRewardStr': 'NONE'}}",
                                      price)));
    return campaign;
  };
  const ResourceAmounts none{};
  const Campaign sevens = read("[1,2,3,4,5,6,7]");
  // One group fills level 0 and kClearAll alone; the other kind, the other level and the items
  // keep their empty defaults.
  EXPECT_EQ(sevens.FirstPassReward(0, Campaign::kClearAll).Price, (ResourceAmounts{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(sevens.FirstPassReward(0, Campaign::kAllGradeS).Price, none);
  EXPECT_EQ(sevens.FirstPassReward(1, Campaign::kClearAll).Price, none);
  EXPECT_TRUE(sevens.FirstPassReward(0, Campaign::kClearAll).Items.empty());
  EXPECT_EQ(sevens.ReqCampId(), "");
  // An empty number counts as 0 and keeps its place, so the 5 lands at index 2 and not at 1; the
  // amounts after it stay 0.
  EXPECT_EQ(read("[0,,5]").FirstPassReward(0, Campaign::kClearAll).Price, (ResourceAmounts{0, 0, 5}));
  EXPECT_EQ(read("NONE").FirstPassReward(0, Campaign::kClearAll).Price, none);
  // A third group is an error and is not silently dropped.
  EXPECT_THROW(read("[1],[2],[3]"), std::exception);

  struct Flags {
    const char* text;
    std::array<int, 2> pair;
  };
  for (const Flags& test : {Flags{"", {0, 0}}, Flags{"[]", {0, 0}}, Flags{"[1,0]", {1, 0}}}) {
    CampaignEventSimpleData row;
    row.SetData(ParseRow(fmt::format(
        "{{'campaignid': 'CAMX', 'eventid': 'EVEX', 'gradeid': 0, 'state': 1, 'charid': '', 'gatherStack': 0, "
        "'eventSetID': '4', 'count': 0, 'resetCount': 0, 'isFirstPass': '{}'}}",
        test.text)));
    EXPECT_EQ(row.IsFirstPass, test.pair) << test.text;
  }
  CampaignEvent stage;
  stage.EventSetID = "4";
  stage.ReSet();
  EXPECT_EQ(stage.EventSetID, "0");
}

TEST(CampaignRecords, TheDailyBattleLimitReadsEmptyAsZeroAndZeroAsNoLimit) {
  struct Case {
    const char *limit, *stamina;
    int settle, cost;
  };
  // The two columns treat "0" differently: as settlecountLimit it turns into -1, no limit, while
  // an empty text is a real limit of 0; staminaCount reads both as 0.
  for (const Case& test : {Case{"", "", 0, 0}, Case{"0", "0", -1, 0}, Case{"3", "12", 3, 12}}) {
    CampaignCombatEvent stage;
    stage.SetBaseDataFromJson(ParseRow(fmt::format(
        "{{'eventID': 'EVEX', 'eventName': '', 'eventTypeCN': '', 'describe': '', 'eventType': 1, "
        "'eventCategory': 1, 'episodeID': '', 'campaignid': 'CAMX', 'eventPoint': '', 'followEventid': 'NONE', "
        "'winFactorId': '', 'eventDay': '', 'unlockDescribe': '', 'unlockType': '', 'card': '', 'dropPod': '001122', "
        "'landEsid': '', 'level': 0, 'campaignProgressReq': 0, 'dailyEventType': 0, 'dailyLabelType': 0, "
        "'recommendDegree': 0, 'costtime': 0, 'countLimit': 0, 'goldRewardStr': '', 'settlecountLimit': '{}', "
        "'staminaCount': '{}', 'mobData': '', 'tarMobData': '', 'firstPassPriceRewardStr': '[0,,5],[9]', "
        "'firstPassItemRewardStr': 'NONE', 'firstPassCharRewardStr': ''}}",
        test.limit, test.stamina)));
    EXPECT_EQ(std::pair(stage.SettlecountLimit, stage.StaminaCount), std::pair(test.settle, test.cost)) << test.limit;
    EXPECT_EQ(stage.FirstPassPriceReward[0], (ResourceAmounts{0, 0, 5}));
    EXPECT_EQ(stage.FirstPassPriceReward[1][0], 9);
    EXPECT_EQ(stage.BoomAir, 3);
    EXPECT_TRUE(stage.MobDataArray.empty() && stage.TarMobDataArray.empty());
  }
}

TEST_F(ModelTest, EventsAreFoundByFamilyAndType) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  // A lookup by type gives null for an id of the other type, and GetEvent in turn knows neither
  // the story event nor the empty id.
  EXPECT_TRUE(campaigns.GetBatEvent("EVE0100102") && !campaigns.GetResEvent("EVE0100102"));
  EXPECT_TRUE(campaigns.GetResEvent("RVE010101") && !campaigns.GetBatEvent("RVE010101"));
  EXPECT_TRUE(model.StoryContentData()->GetEvent("EPE01101") && !campaigns.GetEvent("EPE01101"));
  EXPECT_FALSE(campaigns.GetEvent(""));
  EXPECT_EQ(campaigns.getCombatEventDayList(2).size(), 6u);
}

// A stage whose days hold both today's number and 0 is one of today's stages once.
TEST_F(ModelTest, AStageOpenTodayAndEveryDayIsListedOnce) {
  GameDataCache& cache = GameDataCache::Instance();
  const int today = cache.GetDayofWeek();
  CampaignCombatEvent* stage = nullptr;
  for (const auto& [id, event] : model.CampaignData()->DayCampaignEventDic) {
    if (!stage) stage = dynamic_cast<CampaignCombatEvent*>(event);
  }
  ASSERT_NE(stage, nullptr);
  const std::string days = stage->EventDay;
  // On a Monday this gives "10": the 1 matches the day and the 0 matches every day, so adding the
  // stage once per match would list it twice.
  stage->EventDay = std::to_string(today) + "0";
  cache.LoadDailyEventList();
  // Restored as soon as the list is built, because the event object is shared; the check below
  // needs only its address.
  stage->EventDay = days;
  EXPECT_EQ(std::ranges::count(cache.DailyEventCache, stage), 1);
}

TEST_F(ModelTest, ASearchChainOpensInTheOrderOfItsSetIds) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  // As numbers 9 comes before 10, while as text "10" would come first, so SVE010102 has to be the
  // one that opens the chain.
  campaigns.GetEvent("SVE010101")->EventSetID = "10";
  campaigns.GetEvent("SVE010102")->EventSetID = "9";
  EXPECT_TRUE(campaigns.IsRandomEventUnlock("CAM0101", "SVE010102"));
  EXPECT_FALSE(campaigns.IsRandomEventUnlock("CAM0101", "SVE010101"));
  campaigns.GetEvent("SVE010102")->State = CampaignEvent::kCleared;
  campaigns.GetEvent("SVE010102")->GradeId = 2;
  EXPECT_TRUE(campaigns.IsRandomEventUnlock("CAM0101", "SVE010101"));
  EXPECT_EQ(campaigns.GetRandomEventInfo("CAM0101"), "1_2");
  const auto progress = campaigns.GetRandomEventProgress("CAM0101");
  ASSERT_TRUE(progress.has_value());
  EXPECT_EQ(progress->passed, 1);
  EXPECT_EQ(progress->total, 2);
  EXPECT_FALSE(campaigns.GetRandomEventProgress("CAM9999").has_value()) << "a campaign without a search chain";
}

TEST_F(ModelTest, TodaysCountsDoNotOutliveTheDayOrTheAccount) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  const CampaignEvent& stage = *campaigns.GetEvent("EVE0101110");
  campaigns.UpdateCampaignCombatMaineventCountDataFromUserJson(
      ParseRow("{'campaignid': 'CAM0101', 'eventid': 'EVE0101110', 'count': 3}"));
  EXPECT_EQ(campaigns.GetMaineventCount(stage), 3);
  model.ResetUserState();
  EXPECT_EQ(campaigns.GetMaineventCount(stage), 0);

  SearchDataProxy& search = *model.SearchData();
  search.StartSearch(1, "CAM0101", 0);
  seconds += 100.9;
  // After 100.9 seconds the 101st is still running and counts as left, so the reading has not yet
  // dropped to 199.
  EXPECT_EQ(search.GetSearchLeftSecondReal(), 200);
  search.ReSetSearchingData(
      ParseRow("{'detail': '', 'campaignid': '', 'readyendsecond': 0, 'cooldownsecond': 0, 'searchid': 0, 'state': 1, "
               "'level': 0}"));
  EXPECT_EQ(search.GetSearchDetail(1), 0);
  // An empty option id counts for option 0, an empty count is 0, and empty parts are skipped.
  search.ReSetSearchingData(
      ParseRow("{'detail': '|,4||2,|3,1', 'campaignid': 'CAM0101', 'readyendsecond': 0, 'cooldownsecond': 0, "
               "'searchid': 1, 'state': 2, 'level': 0}"));
  EXPECT_EQ(search.Detail, (std::map<int, int>{{0, 4}, {2, 0}, {3, 1}}));
  // A use given back for an option that has none today changes no count.
  search.SearchCancel(1);
  // Option 1 now has an entry, but it stands at 0 and not at -1.
  EXPECT_EQ(search.Detail, (std::map<int, int>{{0, 4}, {1, 0}, {2, 0}, {3, 1}}));
}

// The server starts the day's counts afresh at 05:00 in Japan, before the client's next refresh brings them.
TEST_F(ModelTest, SearchCountsLastUntilTheGameDayTurns) {
  const auto japan = [](const char* text) { return DateTime::Parse(text).ToUnixMs(9 * kHourMs); };
  const auto pass = [](int64_t from, int64_t to) { seconds += static_cast<double>(to - from) / kSecondMs; };
  const Json oneUsed = ParseRow(
      "{'detail': '3,1', 'campaignid': 'CAM0101', 'readyendsecond': 0, 'cooldownsecond': 0, 'searchid': 3, "
      "'state': 1, 'level': 0}");
  SearchDataProxy& search = *model.SearchData();
  struct Case {
    const char *recorded, *asked;
    int count;
  };
  // The hours before 05:00 belong to the previous game day: 23:00 to 01:00 crosses midnight and
  // the year yet keeps the count, while the single second from 04:59:59 to 05:00:00 clears it.
  for (const Case& test :
       {Case{"2027-01-01 04:59:58", "2027-01-01 04:59:59", 1}, Case{"2027-01-01 04:59:59", "2027-01-01 05:00:00", 0},
        Case{"2027-01-01 05:00:00", "2027-01-02 04:59:59", 1}, Case{"2026-12-31 12:00:00", "2027-01-01 12:00:00", 0},
        Case{"2026-12-31 23:00:00", "2027-01-01 01:00:00", 1}}) {
    // The reset makes the model forget the counts and the server time of the case before. The time
    // is told before the counts arrive, so that they are dated by it.
    model.ResetUserState();
    TellServerTime(model, japan(test.recorded));
    search.ReSetSearchingData(oneUsed);
    pass(japan(test.recorded), japan(test.asked));
    EXPECT_EQ(search.GetSearchDetail(3), test.count) << test.recorded << " to " << test.asked;
    // A new search adds to what still counts today: an outdated 1 gives 1 afterwards, a current 1
    // gives 2.
    search.StartSearch(3, "CAM0101", 0);
    EXPECT_EQ(search.GetSearchDetail(3), test.count + 1) << test.recorded << " to " << test.asked;
  }

  // Counts that come with the login, before the server's clock is known, belong to the moment of the login.
  struct Login {
    const char *login, *told, *asked;
    int count;
  };
  // The login is dated backwards from the told time: 04:59:58, told three seconds after the login,
  // puts the counts at 04:59:55, and they lapse by 05:00:05. A login at 05:00:02 already lies in
  // the new day.
  for (const Login& test : {Login{"2027-01-01 04:59:55", "2027-01-01 04:59:58", "2027-01-01 05:00:05", 0},
                            Login{"2027-01-01 05:00:02", "2027-01-01 05:00:05", "2027-01-01 05:00:10", 1}}) {
    model.ResetUserState();
    search.ReSetSearchingData(oneUsed);
    pass(japan(test.login), japan(test.told));
    EXPECT_EQ(search.GetSearchDetail(3), 1) << test.login << ": the clock is not known yet";
    TellServerTime(model, japan(test.told));
    pass(japan(test.told), japan(test.asked));
    EXPECT_EQ(search.GetSearchDetail(3), test.count) << test.login;
  }
  model.ResetUserState();
}

TEST_F(ModelTest, MopUpsAndExpeditionsRunOnTheLocalClock) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  campaigns.SetCampaignMopupData(
      ParseRow("[{'campaignid': 'CAM0101', 'eventid': 'EVE0101101', 'state': 0, 'teamData': '', 'count': 30, "
               "'starttimeT': 0, 'mopupumsecond': 1000}]"));
  campaigns.SetCampaignMopupAllData(
      ParseRow("{'teamNum': 3, 'allCount': 25, 'refreshtimeT': 0, 'mopupLimit': 20, 'weekNum': 10}"));
  campaigns.GetEvent("RVE010101")->MaxGatherStack = 5;
  model.ExpeditionData()->ReSetExpeditions({{"DOL1001", "RVE010101", 1350}, {"DOL1007", "RVE010101", 0}});
  seconds += 150;
  EXPECT_EQ(campaigns.CampaignMopupDic.at("EVE0101101")->GetSecondLeft(), 650);
  // One of the 3 teams is out, which leaves 2, and an allCount of 25 against the limit of 20 reads
  // as 0 left instead of -5.
  EXPECT_EQ(campaigns.GetCampaignMopupNum(), (std::array{2, 3, 0, 20}));
  const auto expedition = model.ExpeditionData()->GetExpeditionByEventID("RVE010101");
  // The stack counts whole gathering periods and the rate is the part done of the next one, so two
  // and a half periods give 2 and 0.5.
  EXPECT_EQ(std::pair(expedition->GatherStack(), expedition->GathersumsecondRate()), std::pair(2, 0.5f));
  seconds += 9000;
  // At MaxGatherStack the rate rests at 1 and no further period starts, however long the wait.
  EXPECT_EQ(std::pair(expedition->GatherStack(), expedition->GathersumsecondRate()), std::pair(5, 1.0f));
}

TEST_F(ModelTest, AWinRemembersTheStageThatItOpened) {
  GameDataCache& cache = GameDataCache::Instance();
  // The cache hands each text that it wants saved to this callback, which here puts it into the
  // player data that the test reads back.
  cache.SaveRequested = [&](auto& key, auto& text) { model.PlayerData()->putPlayerData(key, text); };
  // An entry is campaign, level and event joined by underscores. The second entry for C and level
  // 1 loses to the first, and the one without three parts is skipped.
  model.PlayerData()->putPlayerData("LastEventDic", "C_1_X#C_1_Y#damaged");
  cache.ReadLastEventDic();
  // The active stage is set before INBATTLE, which marks how things stand as the fight begins; a
  // stage that has opened by BATTLEOVER is then taken as the one that the win opened.
  model.ActiveStageData()->ActiveEventID = "EVE0101101";
  cache.INBATTLE();
  model.CampaignData()->GetEvent("EVE0101102")->State = CampaignEvent::kOpen;
  cache.BATTLEOVER();
  EXPECT_EQ(model.PlayerData()->getPlayerData("LastEventDic"), "C_1_X#CAM0101_0_EVE0101102");
  // Nothing new opens during this second fight, so the fought stage itself is remembered for its
  // campaign and level 0.
  cache.INBATTLE();
  cache.BATTLEOVER();
  EXPECT_EQ(cache.LastEventDic.at("CAM0101").at(0), "EVE0101101");
}

TEST(GameDataCache, TheGameDayStartsAtFive) {
  // 05:00 in Japan on Monday, 1 January 2024 is 20:00 UTC on the Sunday, so a weekday taken from
  // UTC would be wrong here.
  const int64_t mondayAtFive = DateTime{2024, 1, 1, 5}.ToUnixMs(9 * kHourMs);
  EXPECT_EQ(GameDataCache::Instance().GetDayofWeek(mondayAtFive - 1), 7);
  EXPECT_EQ(GameDataCache::Instance().GetDayofWeek(mondayAtFive), 1);
}

}  // namespace
}  // namespace velkars
