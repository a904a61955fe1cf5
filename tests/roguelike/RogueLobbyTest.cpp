#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeZon.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

TEST(RogueLobby, ADragLandsOnTheZoneItEndsNear) {
  struct Case {
    float position, moved;
    int zone;
  };
  // Right of the first zone, past the last, and a tenth of the spacing either way changes the zone.
  for (const Case& c : std::vector<Case>{{40, 40, 0},
                                         {0, -10, 0},
                                         {-1300, -700, 2},
                                         {-59, -59, 0},
                                         {-61, -61, 1},
                                         {-600, 0, 1},
                                         {-539, 61, 0},
                                         {-541, 59, 1},
                                         {-1139, 60, 1},
                                         {-1170, -570, 2}}) {
    EXPECT_EQ(RogueZoneAfterDrag(c.position, c.moved), c.zone) << c.position << " " << c.moved;
  }
}

TEST(RogueLobby, ARankingIsFreshForThreeMinutesAndOnlyWithATime) {
  const long long now = 1'800'000'000'000;
  EXPECT_TRUE(IsRankFresh(now - 180'000, now));
  EXPECT_FALSE(IsRankFresh(now - 180'001, now));
  EXPECT_FALSE(IsRankFresh(0, now));
}

TEST(RogueLobby, TheTeamIsStoredAsIdsOrN) {
  EXPECT_TRUE(RogueLobbyTeam("").empty());
  EXPECT_TRUE(RogueLobbyTeam("N").empty());
  EXPECT_EQ(RogueLobbyTeam("CH_wren.CH_ash"), (std::vector<std::string>{"CH_wren", "CH_ash"}));
  EXPECT_EQ(RogueLobbyTeamValue({}), "N");
  EXPECT_EQ(RogueLobbyTeamValue({"CH_wren", "CH_ash"}), "CH_wren.CH_ash");
}

TEST(RogueLobby, AStaminaShortageWinsOverAnItemShortage) {
  GameMainModel& model = LoadSampleModel();
  RoguelikeZon zone;
  zone.CostItem = "IM0004";
  zone.CostCount = 2;
  zone.CostResCount = 30;
  Item* item = model.ItemData()->GetItem("IM0004");
  ASSERT_NE(item, nullptr);
  struct Case {
    int held, stamina, error;
  };
  for (const Case& c : std::vector<Case>{
           {2, 30, kLobbyReady}, {1, 30, kLobbyItemShort}, {2, 29, kLobbyStaminaShort}, {0, 0, kLobbyStaminaShort}}) {
    item->NowNum = c.held;
    model.PlayerData()->OilCount = c.stamina;
    EXPECT_EQ(RogueEntryError(zone), c.error) << c.held << " " << c.stamina;
  }
}

}  // namespace
}  // namespace velkars
