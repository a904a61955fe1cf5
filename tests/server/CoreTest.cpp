/*
 * Sends requests to a test server, calls account functions directly, and runs the mangling
 * functions on fixed replies. A small module added here gives the first test a route that counts,
 * rewards and charges in one request, which shows whether a refused or repeated request leaves
 * marks. The fixture holds the session, uid and subkey that its helpers send, and some tests
 * change these to play an outdated or wrong client. The mangling tests loop over seeds, gather
 * what they saw in a set and compare it at the end.
 */
#include "sample/server/core/Mangle.h"
#include "sample/server/core/Request.h"
#include "sample/server/modules/Progress.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TestPaths.h"

namespace velkars::standin {
namespace {

// The shared counter and the reward change before the price is read and paid, so a bad or
// unaffordable price is refused when there is already something to undo. With the payment first,
// the refusal test below would have less to catch.
Json Trade(Request& request) {
  Account& account = request.Player();
  Increase(Shared("test"), "trades");
  const Json settlement = Reward(account).Item("IM1001", 2).Settlement();
  account.Pay(kToken, request.Int("price"));
  return Json::Object({{"settlement", settlement}});
}

const Module kTrade = ModuleBuilder("test")
                          .Route("VelkarsServer/test/trade", Trade)
                          .OnEvent("VelkarsServer/test/trade",
                                   [](Account& account, const Json& form) { account["lastPrice"] = form["price"]; });

TEST_F(ServerTest, ARefusalChangesNothingAndARepeatActsOnce) {
  SignIn(AccountKind::Veteran);
  const Json before = server->Snapshot(uid);
  // The trade for 25000 below leaves 0 of kToken and 4000 of kTokenMoney, so the two hold 29000
  // together and 29001 is one more than the account can pay.
  EXPECT_EQ(CodeOf("test/trade", "price=29001"), kNotEnough);
  EXPECT_EQ(CodeOf("test/trade", "price=-5"), kBadRequest);
  EXPECT_EQ(CodeOf("test/trade", "price=x"), kBadRequest);
  EXPECT_EQ(server->Snapshot(uid), before);

  const std::string first = Post("test/trade", "price=25000");
  // Post moves subkey on by one, so the trade was sent with one less than the present value.
  // Another request goes in between, and the stored reply must outlast it.
  const int repeated = subkey - 1;
  Post("player/playerdata");
  subkey = repeated;
  EXPECT_EQ(Post("test/trade", "price=25000"), first);
  WithAccount([&](Account& account) {
    // The refused trades had already raised the counter when they failed, so a count of 1 shows
    // that they were undone and that the repeat was not run again.
    EXPECT_EQ(Shared("test").Int("trades"), 1);
    EXPECT_EQ(account["lastPrice"].Int(), 25000);
    EXPECT_EQ(account.ItemCount("IM1001"), before["items"].Int("IM1001") + 2);
    EXPECT_EQ(account.Amount(kToken), 0);
    EXPECT_EQ(account.Amount(kTokenMoney), 4000);
  });
}

TEST_F(ServerTest, OnlyTheLatestSessionAndTheRightPasswordAreServed) {
  SignIn(AccountKind::Novice);
  const std::string earlier = session;
  LogIn();
  EXPECT_EQ(CodeOf("logi/login", "v=1.0.0.1&key=guess&u=" + guest.Text("channelKey")), "202");
  --uid;
  EXPECT_EQ(Post("player/playerdata"), "UNLOGIN");
  ++uid;
  // The later login replaced this session. With the right uid the answer is not UNLOGIN but a text
  // of three parts joined by underscores.
  session = earlier;
  EXPECT_EQ(Split(Post("player/playerdata"), '_').size(), 3u);

  ExpectLoggedError("no route");
  EXPECT_EQ(Post("nowhere"), "500");
}

TEST_F(ServerTest, ANewAccountIsNamedOnceAndSurvivesARestart) {
  const TemporaryDirectory state;
  ServerOptions options;
  options.stateDirectory = state.path;
  EXPECT_FALSE(SignIn(AccountKind::New, options).Has("userresources"));
  // Refused names do not use up the one naming: three fail before 雪村 is accepted, and after that
  // another name gets 213.
  EXPECT_EQ(CodeOf("logi/init", "n=a,b&i=1"), "211");
  EXPECT_EQ(CodeOf("logi/init", "n=夜汽車&i=1"), "212");
  // The value keeps its "=", which no name may hold.
  EXPECT_EQ(CodeOf("logi/init", "n=雪=村&i=2"), "211");
  EXPECT_EQ(CodeOf("logi/init", "n=雪村&i=2"), "1");
  EXPECT_EQ(CodeOf("logi/init", "n=別名&i=2"), "213");
  EXPECT_EQ(CodeOf("logi/updatePlayerData", "pdk=i_FC&pdv=7"), "1");
  EXPECT_FALSE(Contains(Files::Read(state / fmt::format("{}.json", uid)), guest.Text("password")));

  Start(options);
  const Json profile = LogIn()["userresources"];
  EXPECT_EQ(profile.Text("gamename"), "雪村");
  EXPECT_TRUE(Contains(profile.Text("playerdata"), "i_FC,7"));
}

TEST_F(ServerTest, TheDayChangesAtFiveUntilItIsAcknowledged) {
  // Pinned before the sign-in, so the account begins at 04:59:00. Adding 59 seconds gives
  // 04:59:59, still the old game day, and one more second gives 05:00:00.
  WallClock::Pin(DateTime::Parse("2025-04-01 04:59:00").ToUnixMs(kZoneOffsetMs));
  SignIn(AccountKind::Novice);
  const auto isRefresh = [&] { return Ask("player/playerdata")["playerstate"].Int("isRefresh"); };
  server->MoveClock(59);
  EXPECT_EQ(isRefresh(), 0);
  server->MoveClock(1);
  // The first request after the turn is a refused one. Undoing its changes must not lose the new
  // day, so the next reply has to show the flag.
  EXPECT_EQ(CodeOf("logi/updateIcon", "i=9"), kBadRequest);
  EXPECT_EQ(isRefresh(), 1);
  EXPECT_EQ(isRefresh(), 1);
  Post("player/playerrefreshtime");
  EXPECT_EQ(isRefresh(), 0);
  WallClock::Unpin();
}

// The sample's seasons are dated by the game day it was packed for, so a test that starts after that day has turned
// still plays on it; a pack that names no day gives today's.
TEST_F(ServerTest, TestsPlayOnTheDayTheSampleWasPackedFor) {
  const DateTime packed = DateTime::Parse(Files::Read(PackPath("day")));
  WallClock::Pin(DateTime{packed.year, packed.month, packed.day, 5}.ToUnixMs(kZoneOffsetMs) + kDayMs);
  // Runs again under the later clock and has to bring the time back to noon of the packed day.
  SetUp();
  EXPECT_EQ(DateTime::FromUnixMs(WallClock::NowMs(), kZoneOffsetMs),
            (DateTime{packed.year, packed.month, packed.day, 12}));

  ServerOptions unpacked;
  unpacked.packDirectory = "/nonexistent";
  WallClock::Pin(DateTime::Parse("2027-03-01 04:59").ToUnixMs(kZoneOffsetMs));
  EXPECT_EQ(NoonOfThePackedDay(unpacked), DateTime::Parse("2027-02-28 12:00").ToUnixMs(kZoneOffsetMs));
}

// The default banner is never listed, an undated one always, a dated one from its start until before its end: the
// night supplies' runs out as the packed day turns at five.
TEST_F(ServerTest, AHomeBannerRunsUntilItsEnd) {
  SignIn(AccountKind::Novice);
  const auto running = [&] {
    // The list starts and ends with a comma, so each id stands between two and a search for ",11,"
    // does not match 111.
    std::string ids = ",";
    const Json reply = Ask("home/getActiveHomeBanners");
    for (const Json& id : reply["homebanners"].Items()) ids += id.Text() + ",";
    return ids;
  };
  const auto lists = [](const std::string& ids, const char* id) {
    return ids.find(fmt::format(",{},", id)) != std::string::npos;
  };
  std::string ids = running();
  EXPECT_TRUE(lists(ids, "103") && lists(ids, "101") && lists(ids, "111") && !lists(ids, "0")) << ids;
  // The test starts at noon, so 17 hours less a second lead to 04:59:59 the next morning, and the
  // second added later reaches five.
  server->MoveClock(17 * 3600 - 1);
  EXPECT_TRUE(lists(running(), "103"));
  server->MoveClock(1);
  ids = running();
  EXPECT_TRUE(!lists(ids, "103") && lists(ids, "101") && lists(ids, "111")) << ids;
}

TEST_F(ServerTest, AVeteranLacksTwoDollsAndADuplicateTurnsIntoPieces) {
  SignIn(AccountKind::Veteran);
  WithAccount([](Account& account) {
    std::vector<std::string> missing;
    for (const Json& row : Table("CharacterSet")) {
      if (!account.HasDoll(row.Text("charid"))) missing.push_back(row.Text("charid"));
    }
    ASSERT_EQ(missing.size(), 2u);
    // Both copies of the doll come in one reward. The first arrives with its arms; the second has
    // none and names one item entry in itemReward, which is not repeated in userItems. The
    // experience follows the doll in the chain, as it raises the doll just granted.
    const Json settlement = Reward(account).Doll(missing[0]).Doll(missing[0]).DollExp({missing[0]}, 5000).Settlement();
    const std::vector<Json>& gained = settlement["settlementCharList"].Items();
    EXPECT_TRUE(gained.at(0)["userArms"].IsObject());
    EXPECT_TRUE(gained.at(1)["userArms"].IsBlank());
    EXPECT_EQ(ParseItems(gained.at(1).Text("itemReward")).size(), 1u);
    EXPECT_TRUE(settlement["userItems"].empty());
    EXPECT_GT(settlement["userChars"].Items().at(0).Int("level"), 1);
  });
}

TEST_F(ServerTest, ClearingAStageOpensTheNextAndTheLastOpensTheNextLevel) {
  SignIn(AccountKind::Veteran);
  WithAccount([](Account& account) {
    EXPECT_TRUE(IsCleared(account, "EVE0103108"));
    // Called directly, ClearStage refuses with an exception and not with a reply code. Stage 110
    // stays shut until 109 is cleared.
    EXPECT_THROW(ClearStage(account, "EVE0103110", 1), Refusal);
    ClearStage(account, "EVE0103109", 2);
    ClearStage(account, "EVE0103109", 3);
    EXPECT_EQ(account["stages"]["EVE0103109"].Int("gradeid"), 2);
    EXPECT_EQ(account["campaigns"]["CAM0103"].Int("lvProgress"), 9000);
    // A stage has an entry once it is open, cleared or not, so Has tells whether the next level
    // was opened.
    EXPECT_FALSE(account["stages"].Has("EVE0103201"));
    ClearStage(account, "EVE0103110", 1);
    EXPECT_TRUE(account["stages"].Has("EVE0103201"));
  });
}

TEST_F(ServerTest, ProfileChangesNeedWhatTheyUse) {
  const std::string doll = SignIn(AccountKind::Novice)["userchars"].Items().back().Text("charid");
  EXPECT_EQ(Ask("player/updateGameName", "gamename=一度目").Text("gameName"), "一度目");
  EXPECT_EQ(CodeOf("player/updateGameName", "gamename=二度目"), kNotEnough);
  EXPECT_EQ(CodeOf("logi/updateDoll", "c=DOL0000"), kUnknownId);
  // The 1 in w and the doll in cis stand at the same one of six places. The fifth is refused for
  // this novice, the second accepted.
  EXPECT_EQ(CodeOf("secretaryGroup/setSecretaryGroup", "w=0,0,0,0,1,0&cis=,,,," + doll + "_,"), kNotAllowed);
  EXPECT_EQ(CodeOf("secretaryGroup/setSecretaryGroup", "w=0,1,0,0,0,0&cis=," + doll + "_,,,,"), "1");
  const Json profile = LogIn()["userresources"];
  EXPECT_EQ(profile.Text("gamename"), "一度目");
  EXPECT_EQ(profile.Text("charid"), doll);
}

}  // namespace
}  // namespace velkars::standin

namespace velkars::standin {
namespace {

// Calls `visit` with every value of the document and the number of lists and objects that hold it.
void Visit(const Json& value, const std::function<void(const Json&, size_t)>& visit, size_t depth = 0) {
  visit(value, depth);
  if (value.IsArray()) {
    for (const Json& item : value.Items()) Visit(item, visit, depth + 1);
  } else if (value.IsObject()) {
    for (const auto& [key, member] : value.Members()) Visit(member, visit, depth + 1);
  }
}

TEST(MangleTest, EverySpoilingHappensAndTheClientCanStillParseTheReply) {
  const Json reply = Json::Parse(R"({"id":"101","name":"a","gold":"5","list":[{"n":"1","tags":["x"]}],"on":"1",
                                     "end":"1767225600000","at":1767225600,"date":"2026/12/31 18:00"})");
  // The moments above moved a minute or a year and more back, eighty years on, or to the last day there is.
  const std::set<std::string> moved = {"1767225540000",    "1732665600000",    "4291833600000",    "253402300799999",
                                       "1767225540",       "1732665600",       "4291833600",       "253402300799",
                                       "1970/12/31 18:00", "2000/12/31 18:00", "2099/12/31 18:00", "9999/12/31 18:00"};
  std::set<std::string> seen;
  for (uint64_t seed = 0; seed < 1000; ++seed) {
    Json mangled = reply;
    const std::string said = Mangle(mangled, seed);
    ASSERT_NO_THROW(Json::Parse(mangled.Dump())) << said;
    // A removed value leaves nothing to find in the tree, so this kind is read from the
    // description that Mangle returns.
    if (said.ends_with(" removed")) seen.insert("removed");
    if (said.ends_with(" duplicated")) {
      seen.insert("duplicated");
      EXPECT_TRUE(mangled["list"].size() == 2 || mangled["list"][0]["tags"].size() == 2) << said;
    }
    Visit(mangled, [&](const Json& value, size_t depth) {
      // The deepest value of the reply, the "x" in tags, is at depth 4, so 50 can come from added
      // nesting alone.
      if (depth >= 50) seen.insert("deep");
      if (value.IsBool() || value.IsNull() || (value.IsNumber() && value.Text() == "7")) seen.insert("retyped");
      // A moved moment can be just as long, as 253402300799999 is with 15 digits, so moved values
      // are left out here.
      if (value.IsNumber() && value.Text().size() > 13 && !moved.contains(value.Text())) seen.insert("huge number");
      if (value.IsString() ? value.Text().size() >= 20'000 : value.IsArray() && value.size() >= 500)
        seen.insert("long");
      if (value.IsString() ? value.Text().empty() : (value.IsArray() || value.IsObject()) && value.empty()) {
        seen.insert("emptied");
      }
      // The reply's own strings hold none of these bytes. The search goes byte by byte, so \xe2
      // finds the first byte of a three-byte UTF-8 character between U+2000 and U+2FFF.
      if (value.IsString() && value.Text().size() < 100 &&
          value.Text().find_first_of("<[#|\n\t\r\x01\x1b\xe2") != std::string::npos) {
        seen.insert("marked");
      }
      // For example, 1767225600 less 60 seconds is 1767225540, and less 400 days of 86400 seconds
      // it is 1732665600.
      if ((value.IsString() || value.IsNumber()) && moved.contains(value.Text())) seen.insert("moved in time");
    });
  }
  EXPECT_EQ(seen, (std::set<std::string>{"deep", "duplicated", "emptied", "huge number", "long", "marked",
                                         "moved in time", "removed", "retyped"}));
}

TEST(MangleTest, TheLogNeverShowsASecret) {
  const Json reply = Json::Parse(R"({"session":"5EC12E7","password":"0PEN5E5AME","uid":"100001"})");
  std::set<std::string> spoilt;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Json mangled = reply;
    const std::string said = Mangle(mangled, seed);
    for (const char* secret : {"session", "password"}) {
      const Json* value = mangled.Find(secret);
      // A secret that was removed or left alone says nothing about the log, so it is skipped.
      if (!value || *value == reply.at(secret)) continue;
      spoilt.insert(secret);
      EXPECT_TRUE(said.starts_with(fmt::format(".{} ", secret)) && !Contains(said, "=")) << said;
    }
  }
  EXPECT_EQ(spoilt.size(), 2u);
}

// A device handed new credentials cannot tell spoilt ones; one that claimed them can, and so it may be tested.
TEST(MangleTest, AReplyKeepsItsCodeAndTheCredentialsADeviceDidNotClaim) {
  const Json reply = Json::Parse(R"({"code":"1","channelKey":"VK100001","password":"0PEN5E5AME","uid":"100001"})");
  const Json fresh = Request("u=&key=&c=1").Form(), claimed = Request("u=VK100001&key=0PEN5E5AME&c=0").Form();
  std::set<std::string> spoilt;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Json mangled = reply;
    const std::string said = MangleReply(mangled, fresh, seed);
    EXPECT_EQ(mangled.TextOr("code"), "1") << said;
    EXPECT_EQ(mangled.TextOr("channelKey"), "VK100001") << said;
    EXPECT_EQ(mangled.TextOr("password"), "0PEN5E5AME") << said;
    // Restored first, or the second call would work on what the first had spoilt.
    mangled = reply;
    MangleReply(mangled, claimed, seed);
    for (const char* key : {"code", "channelKey", "password"}) {
      if (const Json* value = mangled.Find(key); !value || *value != reply.at(key)) spoilt.insert(key);
    }
  }
  // The code is not in the set, so it survived for both forms, while each credential was spoilt at
  // least once for the device that had claimed it.
  EXPECT_EQ(spoilt, (std::set<std::string>{"channelKey", "password"}));
}

TEST_F(ServerTest, AFaultTakesAnyCodeButNotThePlaceholder) {
  Start();
  // A code may hold letters, even an N, as 10N does. The rejected list has the bare N, a missing
  // value, one value too many and an unknown fault.
  for (const char* fault : {"code 305", "code 10N", "code A010034", "status 404", "mangle 7", "drop"})
    EXPECT_NO_THROW(server->FailNext(fault)) << fault;
  for (const char* fault : {"code N", "status N", "mangle N", "code", "code 1 2", "flood"})
    EXPECT_THROW(server->FailNext(fault), std::exception) << fault;
  EXPECT_NO_THROW(server->FailNextDownload("status 404"));
  EXPECT_THROW(server->FailNextDownload("status N"), std::exception);
}

}  // namespace
}  // namespace velkars::standin
