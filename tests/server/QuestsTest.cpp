#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using QuestServer = ServerTest;

Json QuestState(const Json& list, std::string_view id) {
  for (const Json& row : list["userquests"].Items()) {
    if (row.Text("questsid") == id) return row;
  }
  return Json();
}

// A quest is paid once, only when it is done; the claim-all of a tab takes what is left of it.
TEST_F(QuestServer, PaysEachQuestOnceWhenItIsDone) {
  SignIn(AccountKind::Veteran);
  const Json list = Ask("quests/questsData", "qw=1");
  EXPECT_TRUE(QuestState(list, "1001")["complete"].IsBool());
  EXPECT_EQ(QuestState(list, "1001").Text("completeDetail"), "3/3");
  EXPECT_EQ(QuestState(list, "1010"), Json());  // A chapter's quest is not a regular one.
  EXPECT_EQ(QuestState(Ask("quests/questsData", "qw=3&qt=8"), "1010").Text("completeDetail"), "3/5");

  const Json claim = Ask("quests/submitQuests", "questsid=1001");
  ASSERT_EQ(claim.Text("code"), "1");
  EXPECT_EQ(claim["settlement"].Text("gold"), "300");
  EXPECT_EQ(claim.Text("isdayquestscomplete"), "0");
  const std::pair<const char*, const char*> refused[] = {{"questsid=1001", "101"},  // Claimed already.
                                                         {"questsid=1002", "101"},  // Not done.
                                                         {"questsid=9999", kUnknownId}};
  for (const auto& [form, code] : refused) EXPECT_EQ(CodeOf("quests/submitQuests", form), code) << form;

  const Json all = Ask("quests/batchSubmitQuests", "qt=1");
  ASSERT_EQ(all.Text("code"), "1");
  EXPECT_EQ(all["settlement"].Text("highStamina"), "150");  // Quest 1003 alone was left.
  EXPECT_EQ(CodeOf("quests/batchSubmitQuests", "qt=1"), "101");
  EXPECT_EQ(CodeOf("quests/questsData", "qw=11"), kBadRequest);
}

TEST_F(QuestServer, ClearedStagesAndUsedItemsAdvanceQuestsAndTheDayChangeResetsDailies) {
  SignIn(AccountKind::Novice);
  WithAccount([](Account& account) {
    account.Announce("stage", Json::Object());
    account.Announce("VelkarsServer/item/useItem", Json::Object({{"n", "2"}}));
  });
  Json list = Ask("quests/questsData", "qw=1");
  EXPECT_EQ(QuestState(list, "1001").Text("completeDetail"), "1/3");
  EXPECT_EQ(QuestState(list, "1004").Text("completeDetail"), "1/20");
  EXPECT_EQ(QuestState(list, "1005").Text("completeDetail"), "2/10");
  ASSERT_EQ(CodeOf("quests/submitQuests", "questsid=1003"), "1");

  server->MoveClock(24 * 3600);
  list = Ask("quests/questsData", "qw=1");
  EXPECT_EQ(QuestState(list, "1001").Text("completeDetail"), "0/3");
  EXPECT_EQ(QuestState(list, "1003").Text("completeflag"), "0");
}

// The weekly quests start again at 05:00 on a Monday, and no other day's turn touches them.
TEST_F(QuestServer, TheWeeklyQuestsStartAgainAtFiveOnAMonday) {
  const struct {
    const char* from;  // In Japan; the clock then moves on 18 hours.
    bool isNewWeek;
  } turns[] = {{"2027-01-02 12:00", false},  // Saturday to Sunday.
               {"2027-01-03 12:00", true},   // Sunday to Monday 06:00.
               {"2027-01-04 04:00", true},   // Still Sunday's game day.
               {"2027-01-04 06:00", false},  // Monday to Tuesday.
               {"2027-12-26 12:00", true}};  // Sunday to a Monday in the next year.
  for (const auto& [from, isNewWeek] : turns) {
    WallClock::Pin(DateTime::Parse(from).ToUnixMs(kZoneOffsetMs));
    SignIn(AccountKind::Novice);
    WithAccount([](Account& account) { account.Announce("stage", Json::Object()); });
    ASSERT_EQ(QuestState(Ask("quests/questsData", "qw=1"), "1004").Text("completeDetail"), "1/20") << from;
    server->MoveClock(18 * 3600);
    EXPECT_EQ(QuestState(Ask("quests/questsData", "qw=1"), "1004").Text("completeDetail"), isNewWeek ? "0/20" : "1/20")
        << from;
  }
}

// One sign-in a day, on every track that has a day left; the profile carries the counts.
TEST_F(QuestServer, SignsEachTrackOnceADay) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(CodeOf("logi/signed"), "101");
  server->MoveClock(24 * 3600);
  const Json signedIn = Ask("logi/signed");
  ASSERT_EQ(signedIn.Text("code"), "1");
  ASSERT_EQ(signedIn["settlement"].Items().size(), 2u);
  EXPECT_EQ(signedIn["settlement"][0].Text("code"), "SC1");
  EXPECT_EQ(signedIn["settlement"][0].Text("gold"), "400");  // The fourth day.
  EXPECT_EQ(signedIn["userresources"].Text("canSign"), "0");
  EXPECT_EQ(signedIn["userresources"].Text("signeddata"), "SC1,4,SM1,1");
  EXPECT_EQ(CodeOf("logi/signed"), "101");
  EXPECT_GE(Ask("quests/ActivitysList")["returnList"].Items().size(), 2u);
}

// A new player's sign-in waits through the guided opening, a day change included, and opens once when it ends.
TEST_F(QuestServer, HoldsTheSignInThroughTheOpening) {
  SignIn(AccountKind::New);
  EXPECT_EQ(CodeOf("logi/signed"), "101");
  server->MoveClock(24 * 3600);
  ASSERT_EQ(CodeOf("logi/updatePlayerData", "pdk=i_Tu&pdv=30"), "1");
  EXPECT_EQ(CodeOf("logi/signed"), "101");

  ASSERT_EQ(CodeOf("logi/updatePlayerData", "pdk=i_Tu&pdv=999"), "1");
  const Json signedIn = Ask("logi/signed");
  ASSERT_EQ(signedIn.Text("code"), "1");
  EXPECT_EQ(signedIn["userresources"].Text("signeddata"), "SC1,1,SM1,1");
  ASSERT_EQ(CodeOf("logi/updatePlayerData", "pdk=i_Tu&pdv=100"), "1");
  EXPECT_EQ(CodeOf("logi/signed"), "101");
}

// The pass's weekly cap and its weekly quests start again a whole number of weeks after the season's start, which the
// pass screen counts down to, whether or not the player comes on that day; a Monday within the week changes nothing.
TEST_F(QuestServer, PassWeeksRunFromTheSeasonStart) {
  SignIn(AccountKind::Veteran);
  int64_t start = 0;
  server->With([&] { start = Row("MainActivitySet", "typeID", "BP001").Long("startTimeT"); });
  const auto moveTo = [&](int64_t instant) {
    int64_t now = 0;
    server->With([&] { now = Now(); });
    server->MoveClock((instant - now + kSecondMs - 1) / kSecondMs);  // Never short of it.
  };
  const auto earned = [&] { return Ask("battlePass/selectBattlePassByUserId")["userBattlePass"].Int("questItemNum"); };
  const auto earn = [&] {
    WithAccount([](Account& account) {
      for (int stage = 0; stage < 15; ++stage) account.Announce("stage", Json::Object());
    });
    ASSERT_EQ(CodeOf("quests/submitQuests", "questsid=2004"), "1");
  };
  moveTo(start + kDayMs);
  ASSERT_EQ(earned(), 0);  // The cap is kept once the pass has been opened.
  earn();
  ASSERT_EQ(earned(), 400);

  const int64_t day = (start + kZoneOffsetMs - kDayChangeMs) / kDayMs;
  const int64_t firstMonday = StartOfDay(day + (7 - (day + 3) % 7) % 7) + kHourMs;
  const struct {
    int64_t instant;
    bool isNewWeek;
  } visits[] = {{firstMonday, firstMonday >= start + 7 * kDayMs},
                {start + 7 * kDayMs - kMinuteMs, false},
                {start + 7 * kDayMs, true},
                {start + 7 * kDayMs + kHourMs, false},
                {start + 22 * kDayMs, true}};
  for (const auto& [instant, isNewWeek] : visits) {
    if (instant < start + kDayMs) continue;
    moveTo(instant);
    const Json weekly = QuestState(Ask("quests/questsData", "qw=3&qt=20"), "2004");
    EXPECT_EQ(earned(), isNewWeek ? 0 : 400) << DateTime::FromUnixMs(instant, kZoneOffsetMs).Format("yyyy-MM-dd HH:mm");
    EXPECT_EQ(weekly.Text("completeflag"), isNewWeek ? "0" : "1");
    if (isNewWeek) earn();
  }
}

}  // namespace
}  // namespace velkars::standin
