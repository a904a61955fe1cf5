/*
 * Feeds jump codes to JumpTo and checks which scene notifications go out and what is left in the
 * game data cache. Recorded notifications are taken away before a jump and read after it, so each
 * case sees its own.
 */
#include "boot/Jump.h"
#include "model/GameDataCache.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using JumpCodes = ScreenTest;

// What one jump sent: each notification's name and the texts of its body.
std::vector<std::vector<std::string>> Sent(std::vector<Notification> notes) {
  std::vector<std::vector<std::string>> sent;
  for (const Notification& note : notes) {
    // The reference stays valid because the outer list does not grow until the next round.
    std::vector<std::string>& line = sent.emplace_back(std::vector{note.Name()});
    for (size_t index = 0; index < note.Count(); ++index) line.push_back(note.Text(index));
  }
  return sent;
}

TEST_F(JumpCodes, ACodeOpensItsSceneWithItsArgumentsAndAnUnknownOneOpensNothing) {
  using Lines = std::vector<std::vector<std::string>>;
  TakeSent();
  for (const auto& [text, wanted] : std::vector<std::pair<std::string, Lines>>{
           {"SHOP*12", {{"ChangeStoreScene", "12"}}},
           {"SHOP*12*3", {{"ChangeStoreScene", "12", "3"}}},
           {"ACT*SM1", {{"ChangeCheckInScene", "SM1"}}},
           {"QUEST*1", {}},
           {"FAV*X", {}},
           {"shop*12", {}},
           {"NOPE", {}},
       }) {
    // The result is true even for a code that opens nothing, so only the notifications tell the
    // cases apart.
    EXPECT_TRUE(JumpTo(text)) << text;
    EXPECT_EQ(Sent(TakeSent()), wanted) << text;
  }
}

TEST_F(JumpCodes, AMapJumpKeepsOnlyAStageForTheMapAndTheDailyJumpItsFlag) {
  GameDataCache& cache = GameDataCache::Instance();
  for (const auto& [text, quest, daily] :
       {std::tuple{"MAP*EVE0101205", "EVE0101205", false}, {"MAP*DVE0101", "", false}, {"MAPDAY", "", true}}) {
    TakeSent();
    EXPECT_TRUE(JumpTo(text));
    // "DVE0101" opens the map too but leaves no stage behind.
    EXPECT_EQ(cache.JumpToEventQuest, quest) << text;
    EXPECT_EQ(cache.JumpToDaily, daily) << text;
    EXPECT_EQ(Sent(TakeSent()), (std::vector<std::vector<std::string>>{{"ChangeMapViewScene"}})) << text;
  }
  // The cache is shared and outlives the test, so the jump targets are cleared.
  cache.AimMap({}, "", false);
}

}  // namespace
}  // namespace velkars
