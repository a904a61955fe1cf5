#include "engine/core/Crypto.h"
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

struct Accounts : ServerTest {
  // Each value, sent to the route under the form key, is answered with its code.
  void ExpectCodes(const std::string& path, const std::string& key,
                   std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [value, code] : cases) EXPECT_EQ(CodeOf(path, key + "=" + value), code) << value;
  }
};

TEST_F(Accounts, ABindingLeadsBackToItsAccountAndNeverTakesOverAnother) {
  SignIn(AccountKind::Novice);
  const std::string own = fmt::format("u={}&key={}", guest.Text("channelKey"), guest.Text("password"));
  EXPECT_EQ(Ask("logi/generateGuest", own + "&c=1&tw=41").Int("uid"), uid);
  EXPECT_NE(Ask("logi/generateGuest", own + "&c=1&tw=42").Int("uid"), uid);
  const int first = uid;
  guest = Ask("logi/generateGuest", "u=&key=&c=1&tw=41");
  EXPECT_EQ(LogIn().Int("twBind"), 1);
  EXPECT_EQ(uid, first);
  EXPECT_EQ(CodeOf("logi/generateGuest", own + "&c=0"), "1");
}

TEST_F(Accounts, AKnownAccountWithAWrongPasswordIsRefusedRatherThanReplaced) {
  SignIn(AccountKind::Novice);
  const std::string key = "u=" + guest.Text("channelKey");
  EXPECT_EQ(CodeOf("logi/generateGuest", key + "&key=guess&c=1"), "202");
  EXPECT_EQ(CodeOf("logi/generateGuest", key + "&key=&c=1&tw=43"), "202");
  EXPECT_NE(Ask("logi/generateGuest", "u=VK999999&key=guess&c=1").Int("uid"), uid);
}

// Counted as the game counts it, in UTF-16 units.
TEST_F(Accounts, AMigrationPasswordHasSixToTwelveCharacters) {
  SignIn(AccountKind::Novice);
  ExpectCodes("logi/updatePassword", "key",
              {{"five5", "901"},
               {"thirteen13chr", "901"},
               {"あいうえお", "901"},
               {"あいうえおか", "1"},
               {"twelve12char", "1"}});
}

// The device that changed its password may not have heard the answer, so it keeps what it signed in with.
TEST_F(Accounts, AChangedPasswordLeavesTheDevicesOwnUntilItSignsInWithTheNewOne) {
  SignIn(AccountKind::Novice);
  const int own = uid;
  const std::string held = guest.Text("password");
  const auto codeWith = [&](const std::string& password) {
    return CodeOf("logi/login", fmt::format("u={}&key={}&v={}", guest.Text("channelKey"), password,
                                            ServerOptions().settings.Text("gameVersion")));
  };
  EXPECT_EQ(CodeOf("logi/updatePassword", "key=first1"), "1");
  EXPECT_EQ(CodeOf("logi/updatePassword", "key=second2"), "1");
  EXPECT_EQ(LogIn().Int("uid"), own);
  EXPECT_EQ(CodeOf("logi/updatePassword", "key=third3"), "1");
  EXPECT_EQ(codeWith("first1"), "202");
  EXPECT_EQ(codeWith("second2"), "202");
  guest["password"] = "third3";
  EXPECT_EQ(LogIn().Int("uid"), own);
  EXPECT_EQ(codeWith(held), "202");
  EXPECT_EQ(CodeOf("logi/generateGuest", fmt::format("u={}&key={}&c=1", guest.Text("channelKey"), held)), "202");
}

// A hash keeps its rounds, so that a change of the setting leaves stored passwords valid; one stored before it kept
// them was made with 50000.
TEST_F(Accounts, AStoredPasswordOpensItsAccountWithTheRoundsItWasHashedWith) {
  SignIn(AccountKind::Novice);
  const std::string password = guest.Text("password");
  const auto store = [&](Json hashed) {
    WithAccount([&](Account& account) {
      Json& login = account["login"];
      for (const char* member : {"devicePassword", "heldPassword", "signedInWith"}) login.Erase(member);
      login["password"] = std::move(hashed);
    });
    return CodeOf("logi/login", fmt::format("u={}&key={}&v={}", guest.Text("channelKey"), password,
                                            ServerOptions().settings.Text("gameVersion")));
  };
  const std::string salt = "a1b2c3";
  EXPECT_EQ(store(Json::Object({{"salt", salt}, {"hash", Crypto::HashPassword(password, salt, 50000)}})), "1");
  EXPECT_EQ(store(Json::Object({{"salt", salt}, {"hash", Crypto::HashPassword(password, salt, 7)}, {"rounds", 7}})),
            "1");
  EXPECT_EQ(store(Json::Object({{"salt", salt}, {"hash", Crypto::HashPassword(password, salt, 7)}, {"rounds", 8}})),
            "202");
}

TEST_F(Accounts, ADeletionNeedsThePasswordAndTakesEffectAtItsDeadline) {
  SignIn(AccountKind::Novice);
  const std::string key = "u=" + guest.Text("channelKey"), own = key + "&key=" + guest.Text("password");
  EXPECT_EQ(CodeOf("logi/setBir", key + "&bir=199013"), kBadRequest);
  EXPECT_EQ(CodeOf("logi/setBir", key + "&bir=199004"), "1");
  EXPECT_EQ(CodeOf("logi/accountCancellation", key + "&key=guess"), "301");
  EXPECT_EQ(CodeOf("logi/accountCancellation", own), "1");
  const Json pending = LogIn();
  EXPECT_EQ(pending.Int("birSet"), 1);
  WithAccount([&](Account& account) { EXPECT_FALSE(Contains(account.State().Dump(), guest.Text("password"))); });
  server->MoveClock(pending.Long("deadline"));
  // Only its password tells that the account is gone, and only a device that asks may begin anew in its place.
  const std::string login = "&v=" + ServerOptions().settings.Text("gameVersion");
  EXPECT_EQ(CodeOf("logi/generateGuest", own + "&c=0"), "205");
  EXPECT_EQ(CodeOf("logi/login", own + login), "205");
  EXPECT_EQ(CodeOf("logi/generateGuest", key + "&key=guess&c=0"), "202");
  EXPECT_EQ(CodeOf("logi/login", key + "&key=guess" + login), "202");
  EXPECT_NE(Ask("logi/generateGuest", own + "&c=1").Int("uid"), uid);
}

TEST_F(Accounts, ASignInRepeatedAfterAnotherDevicesGetsItsFirstAnswer) {
  Start();
  const auto ask = [&](const std::string& subkey) {
    return server->Post("VelkarsServer/logi/generateGuest", "u=&key=&c=1&session=UNLOGIN&uid=-1&subkey=" + subkey);
  };
  const std::string first = ask("20001");
  const std::string other = ask("30002");
  EXPECT_NE(Json::Parse(other).Int("uid"), Json::Parse(first).Int("uid"));
  EXPECT_EQ(ask("20001"), first);
  EXPECT_EQ(ask("30002"), other);
  server->With([&] { EXPECT_FALSE(FindAccount(Json::Parse(other).Int("uid") + 1)); });
}

TEST_F(Accounts, ANameIsTakenAsTheLastRequestLeftIt) {
  SignIn(AccountKind::New);
  EXPECT_EQ(CodeOf("logi/init", "n=一度目&i=1"), "1");
  EXPECT_EQ(CodeOf("player/updateGameName", "gamename=二度目"), kNotEnough);
  WithAccount([](Account& account) { account.AddItem(Config().Text("changeNameItemId"), 1); });
  EXPECT_EQ(CodeOf("player/updateGameName", "gamename=三度目"), "1");

  guest = Ask("logi/generateGuest", "u=&key=&c=1");
  LogIn();
  EXPECT_EQ(CodeOf("logi/init", "n=三度目&i=1"), "212");
  EXPECT_EQ(CodeOf("logi/init", "n=二度目&i=1"), "1");
  EXPECT_EQ(CodeOf("logi/init", "n=一度目&i=1"), "213");
}

TEST_F(Accounts, ANameThatCannotBeSeenOrTurnsTextRoundIsRefused) {
  SignIn(AccountKind::New);
  for (const char* name : {"\u200D\u200D\u200D", "\u3000\u3000\u3000", "\u2003\u00A0", "ab\u202Ecd", "ab\u2067cd",
                           "\u034F\uFE0F\u200B", "ab\001cd", "ab\x7F", "ab\u009Bcd"})
    EXPECT_EQ(CodeOf("logi/init", std::string("n=") + name + "&i=1"), "211") << name;
  EXPECT_EQ(CodeOf("logi/init", "n=\u05E9\u05DC\u05D5\u05DD&i=1"), "1");
  WithAccount([](Account& account) { account.AddItem(Config().Text("changeNameItemId"), 1); });
  EXPECT_EQ(CodeOf("player/updateGameName", "gamename=\u202Eevil"), "211");
}

// What the game lets a player type: kana and kanji fill the room of two letters, and marks other than "-", "." and
// "_" are refused, so that a name reads the same wherever it is shown.
TEST_F(Accounts, ANameIsJudgedAsTheGameJudgesIt) {
  SignIn(AccountKind::New);
  // A full-width letter is no kana or kanji: it takes the room of one.
  for (const char* name : {"a b", "<b>霧", "霧{0}", "霧、霧", "a", "一二三四五六七八九十百", "一二三四五六七八九十a",
                           "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵ"})
    EXPECT_EQ(CodeOf("logi/init", std::string("n=") + name + "&i=1"), "211") << name;
  EXPECT_EQ(CodeOf("logi/init", "n=霧&i=1"), "1");
  WithAccount([](Account& account) { account.AddItem(Config().Text("changeNameItemId"), 4); });
  ExpectCodes("player/updateGameName", "gamename",
              {{"一二三四五六七八九十", "1"},
               {"a-b_c.d", "1"},
               {"abcdefghijklmnopqrst", "1"},
               {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ", "1"}});
}

// A refused code changes nothing: an expired one stays unused, and a used one is used whatever its case.
TEST_F(Accounts, AGiftCodeIsUsedOnceAndARefusedOneIsLeftAsItWas) {
  SignIn(AccountKind::Novice);
  ExpectCodes("common/getGiftReward", "gc",
              {{"lasttrain0000001", "103"},
               {"lasttrain0000001", "103"},
               {"nosuchcode000001", "101"},
               {"firsttrain000001", "1"},
               {"FIRSTtrain000001", "102"}});
  WithAccount([](Account& account) {
    EXPECT_FALSE(account["usedGiftCodes"].Has("lasttrain0000001"));
    EXPECT_EQ(account["waitingGifts"].Items().size(), 1u);
  });
}

}  // namespace
}  // namespace velkars::standin
