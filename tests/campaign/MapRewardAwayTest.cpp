#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

// The whole game at its login scene, away from the campaign map, where an expedition's or a mop-up's end can land.
class MapRewardAway : public AwayAtLogin {};

// With no map to show them, an expedition's end and a paying mop-up are the player's all the same, once.
TEST_F(MapRewardAway, AnEndAwayFromTheMapIsPaidOnce) {
  // An expedition's settlement comes first; a mop-up's comes after its number of runs.
  ExpectEachPaidOnce({"ExpeditionOverCallBack", "SubmitCampaignMopupBack"},
                     [](std::string_view reply, const auto& settlement) {
                       return reply == "SubmitCampaignMopupBack" ? Body{std::string("1"), 1, settlement}
                                                                 : Body{std::string("1"), settlement, false};
                     });
  EXPECT_TRUE(RunUntil([] { return PopGetItemController::Shared()->IsOpen(); }, 2));
}

}  // namespace
}  // namespace velkars
