#include "app/Game.h"
#include "app/scene/OrvSceneManager.h"
#include "battle/result/SettlementRoot.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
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
  ExpectEachPaidOnce({"BattleSettlementCallBack", "BossRushSettlementBack"},
                     [](std::string_view, const auto& settlement) {
                       return Body{std::string("1"), Settlements{settlement}, false, false};
                     });
}

// However a settlement lands away, the battle's series ends in the model: no count, no repeat, no stage, no totals
// left for the next battle's popup, and no way back sent from a scene that is not the battle's.
TEST_F(BattleSettlementAway, ASettlementAwayEndsTheSeriesAndLeavesTheSceneShown) {
  struct Row {
    const char* name;
    const char* code;
    bool withSettlement;
  };
  for (const Row& row : {Row{"counted", "1", true}, Row{"empty", "1", false}, Row{"no battle", "101", false}}) {
    SCOPED_TRACE(row.name);
    GameDataCache& cache = GameDataCache::Instance();
    cache.AgentCount = 3;
    cache.RepeatBattle = true;
    cache.listTotalSettlement = {std::make_shared<Settlement>()};
    Model().ActiveStageData()->ActiveEventID = "1001";
    Settlements settlements;
    if (row.withSettlement) settlements.push_back(std::make_shared<Settlement>());
    SendNotification("BattleSettlementCallBack", {std::string(row.code), settlements, false, false});
    RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(cache.AgentCount, 1);
    EXPECT_FALSE(cache.RepeatBattle);
    EXPECT_TRUE(cache.listTotalSettlement.empty());
    EXPECT_TRUE(Model().ActiveStageData()->ActiveEventID.empty());
    EXPECT_EQ(OrvSceneManager::NowScene(), "LoginScene");
  }
}

// A session lost in the middle of a series, before its settlement, breaks it off: the next battle after signing in
// again is the first of its own, and its popup shows its rewards alone. One lost on a mop-up's result leaves the
// next battle's result a battle's, not a mop-up's.
TEST_F(BattleSettlementAway, ASessionLostInASeriesOrAMopUpLeavesNothingOfItForTheNextBattle) {
  GameDataCache& cache = GameDataCache::Instance();
  cache.AgentCount = 2;
  cache.RepeatBattle = true;
  cache.listTotalSettlement = {std::make_shared<Settlement>()};
  cache.MopResult = true;
  OrvSceneManager::Instance->OnLogOut(false);
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(cache.AgentCount, 1);
  EXPECT_FALSE(cache.RepeatBattle);
  EXPECT_TRUE(cache.listTotalSettlement.empty());
  EXPECT_FALSE(cache.MopResult);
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
