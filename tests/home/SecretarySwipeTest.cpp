#include "model/player/PlayerDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using SecretarySwipeTest = ScreenTest;

// A swipe is measured from the press: more than 40 pixels sideways within one 0.1 s window, once per press.
TEST_F(SecretarySwipeTest, MoreThanFortyPixelsInOneWindowSwitchesOnce) {
  Show(R"(
    <Node id="V2DController" script="Verd2DMainController">
      <Camera id="V2DCamera" pos="0 0 -10"/>
      <Node id="ModelRoot"/>
    </Node>
    <Node id="DollLoader" anchor="fill" script="SupportDollLoader">
      <Node id="Stand">
        <Blocker id="ImageSlideBox" anchor="center" size="600 600"/>
        <Node id="DollRoot"><Node id="DollCG" alpha="0"><Image id="LeaderImg" raycast="false"/></Node></Node>
      </Node>
      <Node id="dialogController" script="MainSceneDialogController">
        <Node id="CG" alpha="0"><Text id="TxtDialog"><Text id="TxtDialogReal"/></Text></Node>
        <Node id="CGHeart" alpha="0"><Text id="TxtHeart"/></Node>
      </Node>
    </Node>)");
  PlayerDataProxy& player = *model.PlayerData();
  const struct {
    float pixels;
    int moves;  // frames of movement, 1/60 s each; the seventh closes the first window
    const char* shown;
  } cases[] = {
      {35, 7, "DOL1"},    // short of the distance
      {45, 7, "DOL2"},    // far enough, counted from the press
      {-45, 7, "DOL3"},   // leftwards goes the other way round the group
      {45, 9, "DOL1"},    // too slow: 35 pixels in the first window, the rest in the next
      {200, 30, "DOL2"},  // a long drag still switches only once
  };
  for (const auto& each : cases) {
    player.SetSupportData("DOL1,DOL2,DOL3", "1,1,1");
    player.RamdomDollId = "DOL1";
    const Vec2 from = Box("ImageSlideBox").Center();
    Point(Type::PointerDown, from);
    for (int move = 1; move <= each.moves; ++move)
      Point(Type::PointerMove, from + Vec2(each.pixels * static_cast<float>(move) / each.moves, 0));
    Point(Type::PointerUp, from + Vec2(each.pixels, 0));
    EXPECT_EQ(player.RamdomDollId, each.shown) << each.pixels << " pixels in " << each.moves << " frames";
  }
}

}  // namespace
}  // namespace velkars
