#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using UpgradesServer = ServerTest;

// セレン's base arms starts with a fresh tree: three nodes on each of two ranks, then her two remodels.
TEST_F(UpgradesServer, NodesArePaidLevelByLevelAndOnlyAnUnlockedRemodelComesBack) {
  SignIn(AccountKind::Veteran);
  int gold = 0, parts = 0;
  const auto read = [&] {
    WithAccount([&](Account& account) {
      gold = account.Amount(kGold);
      parts = account.ItemCount("IM1001");
    });
  };
  read();
  const int goldBefore = gold, partsBefore = parts;
  EXPECT_EQ(CodeOf("actor/upgradeUp", "u=U10010104&a=ARM100101"), "101");  // Waits for the first rank.
  for (int level = 1; level <= 3; ++level) {
    const Json raised = Ask("actor/upgradeUp", "u=U10010101&a=ARM100101");
    ASSERT_EQ(raised.Text("code"), "1");
    // The client counts the raised level itself; a record of it would count it twice.
    EXPECT_FALSE(raised.Has("userarms"));
  }
  read();
  EXPECT_EQ(gold, goldBefore - (200 + 400 + 600));
  EXPECT_EQ(parts, partsBefore - (1 + 2 + 3));
  EXPECT_EQ(CodeOf("actor/upgradeUp", "u=U10010101&a=ARM100101"), "102");
  EXPECT_EQ(CodeOf("actor/updateImpr", "a=ARM100101&i=IMP1001014"), "101");

  // A batch up to the second rank's last node passes the remodels by and gives the second rank's part.
  const Json batch = Ask("actor/batchUpgradeUp", "u=U10010106&a=ARM100101");
  ASSERT_EQ(batch.Text("code"), "1");
  EXPECT_FALSE(batch.Has("userarms"));
  WithAccount([&](Account& account) {
    EXPECT_EQ(account.Arms("ARM100101").Text("upgradeids"),
              "U10010101,3|U10010102,3|U10010103,1|U10010104,1|U10010105,3|U10010106,1");
    EXPECT_FALSE(account.AllArms().Has("ARM100102"));
  });
  EXPECT_EQ(CodeOf("actor/updateImpr", "a=ARM100101&i=IMP1001014"), "1");

  const Json remodel = Ask("actor/upgradeUp", "u=U10010107&a=ARM100101");
  ASSERT_EQ(remodel.Text("code"), "1");
  ASSERT_TRUE(remodel["userarms"].IsObject());
  EXPECT_EQ(remodel["userarms"].Text("armsid"), "ARM100102");
}

TEST_F(UpgradesServer, ASkillLevelIsKeptPerTypeOfAnOwnedArms) {
  SignIn(AccountKind::Veteran);
  for (const char* form : {"st=0&a=ARM100101", "st=4&a=ARM100101", "st=1&a=ARM999999", "st=x&a=ARM100101"}) {
    EXPECT_NE(CodeOf("actor/skillUpgradeUp", form), "1") << form;
  }
  ASSERT_EQ(CodeOf("actor/skillUpgradeUp", "st=2&a=ARM100101"), "1");
  ASSERT_EQ(CodeOf("actor/skillUpgradeUp", "st=2&a=ARM100101"), "1");
  WithAccount([](Account& account) {
    EXPECT_EQ(account.Arms("ARM100101").IntOr("skillLevel2"), 3);
    EXPECT_FALSE(account.Arms("ARM100101").Has("skillLevel1"));
  });
}

TEST_F(UpgradesServer, ABreakthroughNeedsTheDollsLevelAndHerFreeShards) {
  SignIn(AccountKind::Veteran);
  // ティナ is a one-star doll of level 60 with no breakthrough yet.
  WithAccount([&](Account& account) {
    account.Doll("DOL2002")["level"] = 9;
    account["lockedItems"]["IM92002"] = 190;
  });
  EXPECT_EQ(CodeOf("actor/charUpgradeUp", "c=DOL2002"), "103");
  WithAccount([&](Account& account) { account.Doll("DOL2002")["level"] = 60; });
  EXPECT_EQ(CodeOf("actor/charUpgradeUp", "c=DOL2002"), "102");
  WithAccount([&](Account& account) { account["lockedItems"]["IM92002"] = 0; });
  ASSERT_EQ(CodeOf("actor/charUpgradeUp", "c=DOL2002"), "1");
  WithAccount([&](Account& account) {
    EXPECT_EQ(account.Doll("DOL2002").Int("upgradeLevel"), 1);
    EXPECT_EQ(account.ItemCount("IM92002"), 200 - 20);
  });
}

}  // namespace
}  // namespace velkars::standin
