/*
 * Claims, deletes and outlives the mails in a veteran's box, and checks the reply codes as well as
 * what the account gains. A mail is found by its title in the list reply, which also gives the id
 * that later requests need.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using Mailbox = ServerTest;

// The mail of that title in the list reply.
Json Titled(const Json& list, std::string_view title) {
  for (const Json& mail : list["useremails"].Items()) {
    if (mail.Text("title") == title) return mail;
  }
  // Records the failure without ending the test, so an empty value is returned and the caller goes
  // on.
  ADD_FAILURE() << "no mail " << title;
  return {};
}

TEST_F(Mailbox, AClaimPaysOnceAndOnlyAClaimedMailCanBeDeleted) {
  SignIn(AccountKind::Veteran);
  const Json mail = Titled(Ask("email/emailData", "t=&l=0"), "霧港の臨時配給");
  const std::string id = "i=" + mail.Text("emailid");
  int iron = 0;
  WithAccount([&](Account& account) { iron = account.Amount(kIron); });
  // Refused while the mail is unclaimed; the same request succeeds after the claim.
  EXPECT_EQ(CodeOf("email/delSingleEmail", id), "103");
  const Json claim = Ask("email/submitEmail", id);
  ASSERT_EQ(claim.Text("code"), "1");
  EXPECT_TRUE(claim.Has("settlement"));
  WithAccount([&](Account& account) { EXPECT_EQ(account.Amount(kIron), iron + 100); });
  EXPECT_EQ(CodeOf("email/submitEmail", id), "101");
  EXPECT_EQ(Titled(Ask("email/emailData", "t=&l=0"), "霧港の臨時配給").Int("useFlag"), 1);
  EXPECT_EQ(Ask("email/submitEmailRecords")["returnlist"].size(), 4u);
  EXPECT_EQ(CodeOf("email/delSingleEmail", id), "1");
  EXPECT_EQ(CodeOf("email/delSingleEmail", id), "102");
}

TEST_F(Mailbox, ClaimingAllLeavesNothingAndTheUnreadCountFollowsTheBox) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(Ask("player/playerdata")["playerstate"].Int("emailNumber"), 4);
  ASSERT_EQ(CodeOf("email/submitEmails"), "1");
  EXPECT_EQ(CodeOf("email/submitEmails"), "101");
  // Claiming lowers the unread count from 4 to 1. One mail is also what remains after the read
  // ones are deleted.
  EXPECT_EQ(Ask("player/playerdata")["playerstate"].Int("emailNumber"), 1);
  ASSERT_EQ(CodeOf("email/delReadEmails"), "1");
  const Json left = Ask("email/emailData", "t=&l=0");
  ASSERT_EQ(left["useremails"].size(), 1u);
  EXPECT_EQ(left["useremails"][0].Text("title"), "整備班より");
}

TEST_F(Mailbox, AMailIsGoneOnceItsStayHasRunOut) {
  SignIn(AccountKind::Veteran);
  const Json before = Ask("email/emailData", "t=&l=0");
  // Received 30 hours ago, to stay 3 days.
  server->MoveClock(43 * 3600);
  // Three days are 72 hours, so 42 were left and 43 go past the end of one mail's stay.
  const Json after = Ask("email/emailData", "t=&l=0");
  EXPECT_EQ(after["useremails"].size(), before["useremails"].size() - 1);
}

}  // namespace
}  // namespace velkars::standin
