/*
 * Holds VoiceCard::LockOf to a table of voice line types, favor levels and marriage states,
 * comparing the lock text it returns, or none for an open line. The doll and both favor records
 * sit in the shared model, where the loop changes them before each call, because LockOf is passed
 * nothing but the arms id and the type.
 */
#include "app/Game.h"
#include "archive/dollfile/CharFileView.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using DollFileVoices = ScreenTest;

constexpr char kArms[] = "ARM100101";

TEST_F(DollFileVoices, MarriageAndFavorKeepLinesClosed) {
  Doll& doll = model.DollData()->getDolls(model.DollData()->RequireArms(kArms).CharID);
  auto favor = std::make_shared<Favorite>();
  model.FavoriteData()->Charfavorite[doll.CharID] = favor;
  auto mine = std::make_shared<UserFavorite>();
  model.FavoriteData()->userFavorites[doll.CharID] = mine;
  const std::string married = ResMgr::GetStringTable("Marry", "5");
  struct Case {
    std::map<int, std::string> levels;
    int level;
    bool isMarried;
    const char* type;
    // No value means the line is open; a positive number is the favor level put into text 432.
    std::optional<int> lockedUntil;  // 0 for the marriage text.
  };
  // Unmarried, Proposal and TapHead5 are closed with the marriage text, the latter even at level
  // 9. Types joined by "|" are matched as whole names, so TapHeadX does not close TapHead. Win
  // stays open at level 0 although level 1 lists it.
  const Case cases[] = {
      {{}, 0, false, "Proposal", 0},
      {{{1, "TapHead"}, {2, "Intro"}}, 9, false, "TapHead5", 0},
      {{}, 0, true, "Proposal", std::nullopt},
      {{{1, "Intro"}, {2, "Win"}, {3, "TapHead|TapBodyA"}}, 2, true, "TapHead", 3},
      {{{1, "Intro"}, {2, "Win"}, {3, "TapHead|TapBodyA"}}, 3, true, "TapHead", std::nullopt},
      // Only the keys up to the number of entries count.
      {{{1, "Intro"}, {7, "TapBodyB"}}, 0, true, "TapBodyB", std::nullopt},
      // Under two levels: the lower opens it, the higher is named.
      {{{1, "TapBodyA"}, {2, "TapBodyA"}}, 0, true, "TapBodyA", 2},
      {{{1, "TapBodyA"}, {2, "TapBodyA"}}, 1, true, "TapBodyA", std::nullopt},
      {{}, 0, true, "TapHead", std::nullopt},
      {{{1, "TapHeadX"}}, 0, true, "TapHead", std::nullopt},
      {{{1, "Win"}}, 0, true, "Win", std::nullopt},
  };
  for (const Case& test : cases) {
    // The cases share one record; a level left from the row before could close a line that this
    // row expects open.
    favor->CvCondition.clear();
    for (const auto& [level, types] : test.levels) favor->CvCondition[level] = types;
    mine->FavoriteLevel = test.level;
    doll.IsMarried = test.isMarried;
    const std::optional<std::string> lock = VoiceCard::LockOf(kArms, test.type);
    const std::optional<std::string> expected = !test.lockedUntil ? std::nullopt
                                                : *test.lockedUntil == 0
                                                    ? std::optional(married)
                                                    : std::optional(CodeText("432", *test.lockedUntil));
    EXPECT_EQ(lock, expected) << test.type << " at level " << test.level;
  }
  // Without a favor record the level counts as 0.
  model.FavoriteData()->userFavorites.erase(doll.CharID);
  // The last row left the doll married, so the level alone decides here: 0 is below 1.
  favor->CvCondition[1] = "TapHead";
  EXPECT_EQ(VoiceCard::LockOf(kArms, "TapHead"), CodeText("432", 1));
}

}  // namespace
}  // namespace velkars
