#include <gtest/gtest.h>

#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

TEST(RoguelikeUIControl, TheSideInsetIsKeptForScreensWiderThanOnePointNine) {
  const struct {
    float width, height, inset;
  } cases[] = {{2340, 1080, 50}, {1920, 1080, 0}, {1900, 1000, 0}, {2520, 1080, 50}, {1024, 768, 0}};
  for (const auto& screen : cases) {
    EXPECT_EQ(RoguelikeUIControl::IndentationFor(screen.width, screen.height), screen.inset) << screen.width;
  }
}

// The map on its own, with the sample's first map in play.
class RunPanels : public ScreenTest {
 protected:
  RunPanels() : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")), ui(*map.MyUI) {
    map.SelectMapId = "RM1";
    RogueMapControl::Instance = &map;
    ui.Init();
  }

  RogueMapControl& map;
  RoguelikeUIControl& ui;
};

TEST_F(RunPanels, APanelIsMadeOnceAndMadeAgainOnlyAfterTheSceneCloses) {
  Ref<Roguelike_TopBar> bar = ui.MyTopBar();
  bar->SetTopBar(RogueLikeTopBar::RoomBox, {});
  EXPECT_EQ(ui.MyTopBar(), bar);
  EXPECT_EQ(bar->CurMode, RogueLikeTopBar::RoomBox);  // Not made, nor initialised, again.

  ui.SceneClose();
  Step();
  Ref<Roguelike_TopBar> fresh = ui.MyTopBar();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->CurMode, RogueLikeTopBar::Init);
}

TEST_F(RunPanels, MiniModeSwapsTheHudAndShowUIEndsIt) {
  ui.CloseMiniMode();
  EXPECT_EQ(ui.MiniPanel(), 0);
  ui.ChangeMiniMode(false);
  EXPECT_EQ(ui.MiniPanel(), 2);
  EXPECT_FALSE(ui.MainUI->GetNode()->IsActive());
  ui.ShowUI();
  EXPECT_EQ(ui.MiniPanel(), 0);
}

}  // namespace
}  // namespace velkars
