#include "app/Game.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, away from the scout scene, where the reply that ends a run can still land.
class ScoutEndAway : public AwayAtLogin {};

// A run's end that lands away from the map spends its pending settlement, which nothing would play out there.
TEST_F(ScoutEndAway, ARunsEndAwayFromTheMapSpendsItsPendingSettlement) {
  struct Case {
    const char* reply;
    Body args;
  };
  const auto settlement = std::make_shared<Settlement>();
  const Case cases[] = {
      {"ScoutMoveAndMeetCallBack", {std::string("1")}},
      {"ScoutUseBuildingCallBack", {std::string("1"), std::string("b1")}},
      {"ForceSettle", {std::string("1"), std::string("ScoutMoveAndMeet"), settlement}},
      {"ForceSettle", {std::string("1"), std::string("ScoutUseBuilding"), settlement}},
  };
  for (const Case& end : cases) {
    SCOPED_TRACE(end.reply);
    Model().ScoutData()->TmpSettle = settlement;
    SendNotification(end.reply, end.args);
    EXPECT_EQ(Model().ScoutData()->TmpSettle, nullptr);
  }
}

}  // namespace
}  // namespace velkars
