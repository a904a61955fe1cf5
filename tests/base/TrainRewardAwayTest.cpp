#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

// The whole game at its login scene, away from the train, where a run's end can still land.
class TrainRewardAway : public AwayAtLogin {};

// With no result window to step through, the run's reward is paid once and shown in the common popup; a refused end
// pays nothing.
TEST_F(TrainRewardAway, ARunsEndAwayFromTheTrainIsPaidOnce) {
  for (const auto [code, paid] : {std::pair{"102", false}, std::pair{"1", true}}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(OilPaidTwiceHeard([&](const auto& settlement) {
                SendNotification("SubmitTrainExpeditionCallBack", {std::string(code), settlement});
              }),
              paid ? 30 : 0);
    EXPECT_EQ(RunUntil([] { return PopGetItemController::Shared()->IsOpen(); }, paid ? 2 : 0.5), paid);
  }
}

}  // namespace
}  // namespace velkars
