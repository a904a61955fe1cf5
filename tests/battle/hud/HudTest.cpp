#include "battle/field/Piece.h"
#include "battle/hud/BuffIconRow.h"
#include "battle/hud/ChangeModeUI.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/ImageNumber_CP.h"
#include "battle/hud/SkillBar.h"
#include "battle/hud/SkillInfoBox.h"
#include "engine/ui/Ui.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using HudTest = EngineTest;

TEST_F(HudTest, TheMPCounterShowsTwoDigitsAndStopsAt99) {
  auto* counter = Instantiate<ImageNumber_CP>("Prefabs/BattleScene/Hud/TeamMP");
  for (const auto& [number, shown] : {std::pair{7, "07"}, {42, "42"}, {200, "99"}}) {
    counter->SetNumber(number);
    EXPECT_EQ(counter->GetNode()->Require("NumberRoot")->Require<Text>()->GetText(), shown);
  }
}

TEST_F(HudTest, ABannerWithoutItsArchiveStillCallsBack) {
  ExpectLoggedError("BattleStage");
  Build("<Node/>")->Add<ResMgr>();
  auto* banner = Build(R"(<Node script="ChangeModeUI">
    <Node id="Blur"/><Image id="BackGround"/><Movie id="MyPlayer_Change" active="false"/></Node>)")
                     ->Require<ChangeModeUI>();
  int calls = 0;
  banner->ShowEffect(ChangeModeUI::kVictory, {nullptr, [&] { ++calls; }});
  StepFor(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(banner->GetNode()->Require("MyPlayer_Change")->IsActive());
}

TEST_F(HudTest, ASkillsAPCostLightsThatManyOfSixPips) {
  Build("<Node/>")->Add<ResMgr>();
  auto* box = Instantiate<MoreSkill>("Prefabs/BattleScene/Hud/SkillBox");
  Node& pips = *box->GetNode()->FindDeep("AP_Point");
  Piece piece;
  piece.CharData = std::make_shared<BattleCharInfo>();
  for (const auto& [cost, lit] : {std::pair{0, 0}, {2, 2}, {9, 6}}) {
    const Skill skill{.SkillType = 1, .Apsreq = cost};
    box->ShowSkillInfo(skill, piece);
    int shown = 0, lighted = 0;
    for (Node* pip : pips.Children()) {
      shown += pip->IsActive();
      lighted += pip->IsActive() && pip->Require<Image>()->GetColor() == pips.Child(0)->Require<Image>()->GetColor();
    }
    EXPECT_EQ(shown, cost > 0 ? 6 : 0) << cost;
    if (cost > 0) EXPECT_EQ(lighted, lit) << cost;
    EXPECT_EQ(box->GetNode()->FindDeep("NoAP")->IsActive(), cost == 0) << cost;
  }
}

TEST(SkillBar, WithoutActionPointsAPoseCanOnlyBeChangedBack) {
  struct Case {
    int type, startPose, pose;
    bool hasMoved, isUsable;
  };
  using namespace field;
  for (const Case& each : {Case{kSky, 1, 1, false, false},
                           {kSky, 1, 2, false, true},
                           {kGround, 1, 1, true, false},
                           {kGround, 1, 2, true, true},
                           {kGround, 2, 1, true, false},
                           {kGround, 2, 1, false, true},
                           {kGround, 2, 2, false, false},
                           {kGround, 2, 2, true, true}}) {
    Piece piece;
    piece.CharData = std::make_shared<BattleCharInfo>(
        BattleCharInfo{.CharType = each.type, .Pointx_New = each.hasMoved, .Pose = each.startPose});
    piece.MyPose = each.pose;
    EXPECT_EQ(SkillBar::CheckChangeButtonStatus(piece), each.isUsable)
        << each.type << " " << each.startPose << " " << each.pose << " " << each.hasMoved;
  }
}

TEST(BuffEntry, SplitsEffectsAndSkipsABuffWhoseListsDiffer) {
  const auto entries = BuffEntry::Of(
      {{.buffName = {"one"}, .icon = {"hit+", "luck+"}}, {.buffName = {"up", "down"}, .icon = {"hit+", "armor-"}}}, "");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].icon, "hit");
  EXPECT_TRUE(entries[0].raises);
  EXPECT_EQ(entries[1].name, "down");
  EXPECT_FALSE(entries[1].raises);
}

}  // namespace
}  // namespace velkars
