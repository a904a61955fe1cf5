#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using BossRushServer = ServerTest;

TEST_F(BossRushServer, AnEnemyOfTheRushGainsItsSkillsAndAnUnknownOneIsRefused) {
  SignIn(AccountKind::Veteran);
  const Json tyrant = Ask("bossRush/getEnemySkillInfo", "cis=ENM00701R1");
  ASSERT_EQ(tyrant.Text("code"), "1");
  EXPECT_EQ(tyrant.Text("skillids"), "SJ002,SJ006");
  EXPECT_EQ(Ask("bossRush/getEnemySkillInfo", "cis=ENM007").Text("skillids"), "");  // A campaign enemy gains none.
  EXPECT_EQ(CodeOf("bossRush/getEnemySkillInfo", "cis=ENM99999"), kUnknownId);
}

}  // namespace
}  // namespace velkars::standin
