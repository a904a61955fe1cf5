#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using CampaignSystemServer = ServerTest;

TEST_F(CampaignSystemServer, EnteringAddsTheSystemOnceAndLevelRewardsAreClaimedOnce) {
  SignIn(AccountKind::Veteran);
  const Json listed = Ask("campaignSystem/unlockCampaignSystemEvent");
  ASSERT_EQ(listed["userCampaignSystem"].Items().size(), 1u);
  EXPECT_EQ(CodeOf("campaignSystem/battlefieldReward", "csi=CS02&level=0"), "701");

  const Json entered = Ask("campaignSystem/init", "c=CS02");
  ASSERT_EQ(entered.Text("code"), "1");
  EXPECT_EQ(entered["userCampaignSystem"].Items().size(), 2u);
  EXPECT_EQ(entered.Text("newExchangeOffice"), "1");
  EXPECT_EQ(Ask("campaignSystem/init", "c=CS02")["userCampaignSystem"].Items().size(), 2u);
  EXPECT_EQ(CodeOf("campaignSystem/init", "c=CS09"), kUnknownId);

  // The veteran's 180 records reach levels 2 and 3 of the first system.
  EXPECT_EQ(CodeOf("campaignSystem/battlefieldReward", "csi=CS01&level=4"), "702");
  const Json one = Ask("campaignSystem/battlefieldReward", "csi=CS01&level=3");
  ASSERT_EQ(one.Text("code"), "1");
  EXPECT_EQ(one.Text("rewardGet"), "0,1,0,0,0,0,0");
  EXPECT_EQ(CodeOf("campaignSystem/battlefieldReward", "csi=CS01&level=3"), "703");
  const Json all = Ask("campaignSystem/battlefieldReward", "csi=CS01&level=0");
  ASSERT_EQ(all.Text("code"), "1");
  EXPECT_EQ(all.Text("rewardGet"), "1,1,0,0,0,0,0");
  EXPECT_FALSE(all["settlement"].IsNull());
  EXPECT_EQ(CodeOf("campaignSystem/battlefieldReward", "csi=CS01&level=0"), "705");
}

TEST_F(CampaignSystemServer, NotesAreReadOnceTheirItemIsHeld) {
  SignIn(AccountKind::Veteran);
  EXPECT_FALSE(Ask("campaignSystem/fileMessage", "csi=CS01").Has("userCampaignSystemFiles"));
  // The veteran holds no records of the second system, which the second note needs.
  EXPECT_EQ(CodeOf("campaignSystem/file", "csi=CS01&i=N2"), "702");
  WithAccount([](Account& account) { account.AddItem("IM7202", 1); });
  ASSERT_EQ(CodeOf("campaignSystem/file", "csi=CS01&i=N2"), "1");
  ASSERT_EQ(CodeOf("campaignSystem/file", "csi=CS01&i=N2"), "1");
  EXPECT_EQ(Ask("campaignSystem/fileMessage", "csi=CS01")["userCampaignSystemFiles"].Text("fileItemId"), "N2");
  EXPECT_EQ(CodeOf("campaignSystem/file", "csi=CS01&i=N9"), kUnknownId);
  EXPECT_EQ(CodeOf("campaignSystem/fileMessage", "csi=CS02"), "701");
}

// A good waits for its own conditions, and the second page for every good of the first to be bought out.
TEST_F(CampaignSystemServer, AGoodIsSoldOnceItAndItsPageAreOpen) {
  SignIn(AccountKind::Veteran);
  // The veteran's battlefield is at level 3; the fourth good needs level 4.
  EXPECT_EQ(CodeOf("campaignSystem/exchangeOffice", "eid=EI04&n=1"), "702");
  EXPECT_EQ(CodeOf("campaignSystem/exchangeOffice", "eid=EI11&n=1"), "702");
  WithAccount([](Account& account) {
    Json& bought = account["campaignSystem"]["CS01"]["bought"];
    for (const auto& [good, count] : {std::pair{"EI01", 5}, {"EI02", 3}, {"EI03", 2}, {"EI04", 1}})
      bought[good] = count;
  });
  EXPECT_EQ(CodeOf("campaignSystem/exchangeOffice", "eid=EI11&n=1"), "1");
}

}  // namespace
}  // namespace velkars::standin
