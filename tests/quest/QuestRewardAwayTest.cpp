#include "app/Game.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, where no scene that claims quests is shown and a claim can still land.
class QuestRewardAway : public AwayAtLogin {};

// A claim, one quest or all of a list, pays its reward once whatever scene hears it; a refused one pays nothing.
TEST_F(QuestRewardAway, AClaimAwayFromItsSceneIsPaidOnce) {
  for (const char* reply : {"SubmitQuestCallBack", "BatchSubmitQuestBack"}) {
    for (const auto [code, paid] : {std::pair{"101", false}, std::pair{"1", true}}) {
      SCOPED_TRACE(std::string(reply) + " " + code);
      EXPECT_EQ(OilPaidTwiceHeard([&](const auto& settlement) {
                  auto reward = std::make_shared<QuestReward>();
                  reward->settlement = settlement;
                  SendNotification(reply, {std::string(code), reward, false});
                }),
                paid ? 30 : 0);
    }
  }
}

}  // namespace
}  // namespace velkars
