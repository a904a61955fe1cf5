#include "battle/field/FieldEffects.h"
#include "battle/field/FieldGeometry.h"
#include "battle/field/FieldTips.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using FieldTips = EngineTest;

// The cells whose markers show, each checked to stand on its own cell.
std::string ShownCells(Component& markers) {
  std::string cells;
  const Node& root = *markers.GetNode();
  for (int cell = 0; cell < root.ChildCount(); ++cell) {
    const Node& marker = *root.Child(cell);
    if (!marker.Get<SpriteRenderer>() || !marker.IsActive()) continue;
    EXPECT_FLOAT_EQ(root.LocalPosition().x + marker.LocalPosition().x, field::CellCenter(cell)) << cell;
    cells += std::to_string(cell);
  }
  return cells;
}

TEST_F(FieldTips, AReactionRangeAddsToThoseShownUntilClosedWhereAMoveRangeReplacesThem) {
  auto* reaction = Instantiate<Map_Tip_JJ>("Prefabs/BattleScene/Field/ReactionRange");
  reaction->initialization();
  reaction->ShowMoveArea(false, 1, 0, 1, false);
  reaction->ShowMoveArea(false, 6, -1, 3, false);
  StepFor(0.6f);
  EXPECT_EQ(ShownCells(*reaction), "12567");
  reaction->CLoseMoveArea();
  EXPECT_EQ(ShownCells(*reaction), "");

  reaction->ShowMoveArea(false, 3, 0, 0, false);
  reaction->ShowMoveArea(false, 0, 0, 0, true);
  StepFor(1.2f);
  EXPECT_FALSE(reaction->IsVisible());
  EXPECT_EQ(ShownCells(*reaction), "");

  auto* moves = Build(R"(<Use template="Prefabs/BattleScene/Field/Range" script="Map_TipAre"/>)")->Get<Map_TipAre>();
  moves->initialization();
  moves->ShowMoveArea(false, 1, 0, 1);
  moves->ShowMoveArea(false, 6, -1, 3);
  EXPECT_EQ(ShownCells(*moves), "567");
}

// A range is cut to the row's cells; one wholly off the row, or the range already shown, changes nothing, and the
// markers already fading in go on from where they are.
TEST_F(FieldTips, AMoveRangeKeepsToTheRowAndIsNotShownTwice) {
  auto* moves = Build(R"(<Use template="Prefabs/BattleScene/Field/Range" script="Map_TipAre"/>)")->Get<Map_TipAre>();
  moves->initialization();
  moves->ShowMoveArea(false, 6, 1, 3);
  EXPECT_EQ(ShownCells(*moves), "7");
  EXPECT_FLOAT_EQ(moves->GetNode()->LocalPosition().x, 4.5f);
  StepFor(0.3f);
  const auto& last = *moves->GetNode()->Child(7)->Get<SpriteRenderer>();
  const float fading = last.Alpha();
  EXPECT_GT(fading, 0.3f);
  for (const auto [start, mix, max] : {std::tuple{1, -3, -2}, {0, 8, 9}, {6, 1, 3}}) {
    moves->ShowMoveArea(false, start, mix, max);
    EXPECT_EQ(ShownCells(*moves), "7") << start << " " << mix << " " << max;
    EXPECT_FLOAT_EQ(last.Alpha(), fading);
  }
  StepFor(0.1f);
  EXPECT_GT(last.Alpha(), fading);
}

// The attacked cells are cut to the row; an area that lies past the row on the attacker's far side marks nothing, one
// before it on the near side marks the row's end cell.
TEST_F(FieldTips, AnAttackedAreaKeepsToTheRowOnTheAttackersSide) {
  auto* area = Instantiate<Map_Tip_Attack>("Prefabs/BattleScene/Field/AttackSweep");
  area->initialization();
  Node& mask = *area->GetNode()->FindDeep("Mask");
  for (const auto [mix, max, isEnemy, cells, first] : {std::tuple{3, 9, false, 5, 3},
                                                       {8, 9, false, 0, 0},
                                                       {-2, -1, false, 1, 0},
                                                       {-2, -1, true, 0, 0},
                                                       {8, 9, true, 1, 7}}) {
    area->GetNode()->SetLocalPosition({0, 0, 0});
    mask.SetLocalScale({0, 1, 1});
    area->ShowAttackArea(mix, max, isEnemy);
    EXPECT_EQ(mask.LocalScale().x, cells) << mix << " " << max << " " << isEnemy;
    if (cells > 0) EXPECT_FLOAT_EQ(area->GetNode()->LocalPosition().x, field::CellNearEdge(first)) << mix << isEnemy;
  }
}

// The view as a 16:9 screen frames it: 6.57 either side of its middle, the selected unit anchored 1.64 left of it. A
// range fits while its last cell's middle does; past that the whole row shows. Otherwise the root comes to the anchor
// when asked, or when it stands left of the view, and the view stays put else.
TEST(RowView, TheWholeRowShowsOnlyWhenTheRangesLastMiddleDoesNotFit) {
  constexpr float kHalfWidth = 6.57f, kAnchor = -1.64f;
  const float rootAtAnchor = field::CellCenter(2) - kAnchor;
  const struct {
    int root, max;
    bool setCenter;
    float cameraX;
    field::RowView view;
  } cases[] = {
      {2, 7, false, 0, {false, rootAtAnchor}},  // 7.5 from the root: the middle fits, the edge does not
      {1, 7, false, 0, {true, 0}},              // 9 from the root
      {2, 4, false, -2, {false, -2}},
      {2, 4, true, -2, {false, rootAtAnchor}},
  };
  for (const auto& each : cases) {
    const field::RowView view =
        field::ViewOfRange(each.root, each.max, kHalfWidth, kAnchor, each.setCenter, each.cameraX);
    EXPECT_EQ(view.wholeRow, each.view.wholeRow) << each.root << each.max;
    EXPECT_FLOAT_EQ(view.lockX, each.view.lockX) << each.root << each.max;
  }
}

// A blast takes the layer and order of the figure it is sorted like, in each of its parts, so that where they overlap
// the nearer one is drawn over the other.
TEST_F(FieldTips, ABlastIsSortedExactlyLikeItsFigure) {
  Node* field = Build(R"(<Node>
    <SpriteRenderer id="Figure" sorting-layer="Effects" sorting-order="52"/>
    <Node id="Blast"><SpriteRenderer sorting-order="3"/><Node><SpriteRenderer/></Node></Node></Node>)");
  SortLike(*field->Require("Blast"), *field->Require("Figure")->Get<SpriteRenderer>());
  const auto parts = field->Require("Blast")->GetAllInChildren<SpriteRenderer>(Search::All);
  ASSERT_EQ(parts.size(), 2u);
  for (const SpriteRenderer* part : parts) {
    EXPECT_EQ(part->SortingLayer(), "Effects");
    EXPECT_EQ(part->SortingOrder(), 52);
  }
}

}  // namespace
}  // namespace velkars
