#include "app/Game.h"
#include "battle/result/SettlementRoot.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, away from the battle scene, where a battle's settlement can still land.
class BattleSettlementAway : public AwayAtLogin {};

// The rewards of a battle, or of the boss rush's, are the player's even with no result screen to step through.
TEST_F(BattleSettlementAway, ASettlementAwayFromTheBattleIsCountedOnce) {
  for (const char* reply : {"BattleSettlementCallBack", "BossRushSettlementBack"}) {
    SCOPED_TRACE(reply);
    auto settlement = std::make_shared<Settlement>();
    settlement->Oil = 30;
    const int oil = Model().PlayerData()->OilCount;
    SendNotification(reply, {std::string("1"), Settlements{settlement}, false, false});
    EXPECT_TRUE(settlement->IsUsed);
    EXPECT_EQ(Model().PlayerData()->OilCount, oil + 30);
  }
}

// A roguelike battle's outcome is the model's, so its settlement reads it once the battle scene has gone.
TEST_F(BattleSettlementAway, ARoguelikeSettlementTakesTheOutcomeTheBattleEndedWith) {
  for (const auto [outcome, won] :
       {std::pair{BattleSystemProxy::Outcome::Won, true}, std::pair{BattleSystemProxy::Outcome::Lost, false}}) {
    Model().BattleSystem()->OverStatus = outcome;
    Model().RoguelikeData()->BattleOverInfo = nullptr;
    SendNotification("RoguelikeBattleSubmitBack", {std::string("1")});
    ASSERT_NE(Model().RoguelikeData()->BattleOverInfo, nullptr);
    EXPECT_EQ(Model().RoguelikeData()->BattleOverInfo->WinOfFail, won);
  }
}

}  // namespace
}  // namespace velkars
