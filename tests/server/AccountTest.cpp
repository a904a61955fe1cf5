#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using Accounts = ServerTest;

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
  EXPECT_EQ(CodeOf("logi/generateGuest", own + "&c=0"), "202");
}

}  // namespace
}  // namespace velkars::standin
