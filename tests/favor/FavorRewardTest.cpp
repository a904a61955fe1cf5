#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

// The whole game at its login scene, away from the favor scene, where a favor reward's reply can still land.
class FavorRewardAway : public AwayAtLogin {};

// A reward claimed as the player left the favor scene is counted once and shown all the same.
TEST_F(FavorRewardAway, AClaimedRewardIsCountedAndShownAwayFromTheScene) {
  EXPECT_EQ(OilPaidTwiceHeard([](const auto& settlement) {
              SendNotification("FavoriteGetRewardBack", {std::string("1"), settlement});
            }),
            30);
  EXPECT_TRUE(RunUntil([] { return PopGetItemController::Shared()->IsOpen(); }, 2));
}

}  // namespace
}  // namespace velkars
