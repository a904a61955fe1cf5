/*
 * Checks how the run's HUD makes, keeps, swaps and stacks its panels. The My... accessors create a
 * panel on first use and return the same one until SceneClose, so the order in which a test calls
 * them is part of what it tests. RunPanels opens the map prefab alone, while RunLayers opens the
 * whole scene, because stacking has to be read from the scene's own layers.
 */
#include <gtest/gtest.h>

#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/hud/RoguelikeActionSkill.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeMenu.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The ratio must exceed 1.9, not just reach it: 1900 by 1000 is exactly 1.9 and gets no inset,
// while 2340 by 1080, about 2.17, gets 50.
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
  // A frame passes between the close and the next request, so the panel asked for below is made
  // after the closing has been carried out.
  Step();
  Ref<Roguelike_TopBar> fresh = ui.MyTopBar();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->CurMode, RogueLikeTopBar::Init);
}

// Leaving mini mode is also checked when it was never entered, where the panel number simply stays
// 0.
TEST_F(RunPanels, MiniModeSwapsTheHudAndShowUIEndsIt) {
  ui.CloseMiniMode();
  EXPECT_EQ(ui.MiniPanel(), 0);
  ui.ChangeMiniMode(false);
  EXPECT_EQ(ui.MiniPanel(), 2);
  EXPECT_FALSE(ui.MainUI->GetNode()->IsActive());
  ui.ShowUI();
  EXPECT_EQ(ui.MiniPanel(), 0);
}

// On the scene's own layers, which hold nothing but the run's panels.
class RunLayers : public ScreenTest {};

TEST_F(RunLayers, ATipStandsOverThePanelsMadeBeforeItAndUnderTheTopBar) {
  auto& root = Open<RoguelikeSceneController>("Scenes/RoguelikeScene");
  root.ResType = 1;
  RogueMapControl& map = *root.MapScript;
  map.SelectMapId = "RM1";
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  RoguelikeUIControl& ui = *map.MyUI;
  ui.Init();
  // The skill panel is requested before the tip on purpose. A higher sibling index draws later and
  // so on top, which is what the comparisons read.
  const int skills = ui.MyActionSkill()->GetNode()->SiblingIndex();
  const int tip = ui.MyTip()->GetNode()->SiblingIndex();
  EXPECT_GT(tip, skills);
  EXPECT_LT(tip, ui.MyTopBar()->GetNode()->SiblingIndex());
  // A panel made later goes under the tip.
  ui.MyMenu();
  EXPECT_GT(ui.MyTip()->GetNode()->SiblingIndex(), ui.MyMenu()->GetNode()->SiblingIndex());
}

}  // namespace
}  // namespace velkars
