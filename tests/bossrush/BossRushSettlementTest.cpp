#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/popup/GeneralPopups.h"
#include "model/GameDataCache.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, where a boss rush battle's settlement reply can be played to the battle's
// mediator.
class BossRushSettlement : public NetworkTest {
 protected:
  BossRushSettlement() { StartGameAtStandIn(); }

  void SetUp() override {
    ASSERT_TRUE(RunUntil([] { return Message().IsOpen(); }));
    Message().CloseView();
    ASSERT_TRUE(RunUntil([] { return OrvSceneManager::NowScene() == "LoginScene"; }));
    RunUntil([] { return false; }, 2);
    Hooks().InterceptQueued = [](const Notification&) { return true; };
  }

  static GeneralPopwinController& Message() { return *GameManager::Instance->GeneralPopwin; }
};

// A refused settlement leaves no battle of the boss rush behind, whose earlier rewards the act panel would show.
TEST_F(BossRushSettlement, ARefusedSettlementForgetsTheBattleWhenItsErrorCloses) {
  for (const int kind : {0, 2}) {
    GameDataCache::Instance().BossRushBattle = kind;
    SendNotification("BossRushSettlementBack", {std::string("2")});
    ASSERT_TRUE(RunUntil([] { return Message().IsOpen(); }));
    EXPECT_EQ(GameDataCache::Instance().BossRushBattle, kind);
    Message().CloseView();
    ASSERT_TRUE(RunUntil([] { return GameDataCache::Instance().BossRushBattle == -1; }, 2)) << kind;
  }
}

}  // namespace
}  // namespace velkars
