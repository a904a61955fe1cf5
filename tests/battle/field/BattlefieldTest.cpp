#include "battle/field/Battlefield.h"

#include "battle/core/BattleScene.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/Piece_Platform.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/WorldRenderer.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/enemy/EnvData.h"
#include "model/skill/Skill.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

// Both layers under a director that never wakes. Cell 3 of the ground is a marsh.
class BattlefieldTest : public EngineTest {
 protected:
  BattlefieldTest() {
    BattleSystemProxy& battle = *MakeEmptyModel().BattleSystem();
    battle.TerrianList.assign(field::kCellCount, &plain);
    battle.TerrianList[3] = &marsh;
    battle.WeatherList = {&plain};

    scene = Build(R"(<Node active="false"/>)")->Add<BattleScene>();
    scene->CameraRoot = Build(R"(<Node><Camera tag="MainCamera"/></Node>)")->Child(0);
    scene->MyBattleField_Ground = ground = Instantiate<Battlefield>("Prefabs/BattleScene/Field/Layer");
    scene->MyBattleField_Sky = Instantiate<Battlefield>("Prefabs/BattleScene/Field/Layer");
    scene->MyBattleField_Sky->isAir = true;
    for (auto* side : {&scene->DollsSceneList, &scene->EnemySceneList}) {
      while (side->size() < 12) side->push_back(Instantiate<Piece>("Prefabs/BattleScene/Field/Piece", ground));
    }
    ground->initialization(scene, nullptr);
    scene->MyBattleField_Sky->initialization(scene, nullptr);
  }

  Piece* Place(bool isEnemy, int cell, int weight = 1) {
    auto& side = isEnemy ? scene->EnemySceneList : scene->DollsSceneList;
    Piece* piece = std::ranges::find_if(side, [](const auto& slot) { return !slot->IsVisible(); })->Get();
    piece->CharData = std::make_shared<BattleCharInfo>(BattleCharInfo{
        .CharType = field::kGround, .NowHp = 10, .Pointx = cell, .Pointx_New = cell, .Hit = 1, .TargetWeight = weight});
    piece->SceneScript = scene;
    piece->isEnemy = isEnemy;
    piece->SetVisible(true);
    piece->MyHUD->CreateHUD(piece);
    piece->Platform->initialization(piece);
    ground->ResetAllPost(false);
    return piece;
  }

  const EnvData plain{.EnvId = "EG0001"};
  const EnvData marsh{.EnvId = "EG0004", .SpeedAdd = 2, .CounterSkillID = "SK1,SK7"};
  BattleScene* scene = nullptr;
  Battlefield* ground = nullptr;
};

TEST_F(BattlefieldTest, ThePlayerCannotEnterAFullCellOrCrossTheFrontLine) {
  for (int i = 0; i < 3; ++i) Place(false, 2);
  Piece* mover = Place(false, 1);
  Place(true, 5);
  for (const int refused : {-1, 1, 2, 5, 6, 8}) EXPECT_FALSE(ground->SetMovePiece(mover, refused)) << refused;
  EXPECT_EQ(mover->CharData->Pointx_New, 1);
  EXPECT_TRUE(ground->SetMovePiece(mover, 4));
  EXPECT_EQ(ground->CurFL_Player, 4);
}

TEST_F(BattlefieldTest, AReplayedMoveAlwaysArrivesAndCallsBack) {
  for (int i = 0; i < 3; ++i) Place(false, 2);
  Piece* mover = Place(false, 1);
  Place(true, 5);
  // A full cell, the same cell again, and beyond the front line.
  for (const int cell : {2, 2, 6}) {
    int calls = 0;
    mover->PieceMove(cell, {nullptr, [&calls] { ++calls; }});
    StepFor(0.6f);
    EXPECT_EQ(calls, 1) << cell;
    EXPECT_EQ(ground->Checkerboard[cell].front().Get(), mover);
    EXPECT_FLOAT_EQ(mover->GetNode()->LocalPosition().x, field::CellCenter(cell));
  }
  // An instant lay-out, as after a death, cuts the move's tween short.
  mover->PieceMove(3);
  ground->ChangePiecePost(false);
  StepFor(0.1f);
  EXPECT_TRUE(mover->isOver);
}

TEST_F(BattlefieldTest, ADraggedUnitTakesTheSlotUnderTheFinger) {
  Place(false, 2);
  Place(false, 2);
  Piece* mover = Place(false, 1);
  for (const auto& [depth, slot] : {std::pair{0.92f, 1}, {0.93f, 0}, {-0.93f, 2}, {-0.92f, 1}}) {
    ground->SetMovePiece(mover, 2, depth);
    EXPECT_EQ(ground->Checkerboard[2].at(slot).Get(), mover) << depth;
  }
  EXPECT_EQ(mover->GetPostIndex(), 2);
}

TEST_F(BattlefieldTest, AMoveCostsEachCellEnteredFromTheStartOfTheTurn) {
  Piece* mover = Place(false, 1);
  ground->SetMovePiece(mover, 4);
  EXPECT_EQ(ground->GetMoveAP(mover), 5);
  mover->OtherAP_Move = -2;
  EXPECT_EQ(ground->GetMoveAP(mover), 1);
  mover->OtherAP_Move = 0;
  mover->SkillIDList = {"SK7"};
  EXPECT_EQ(ground->GetMoveAP(mover), 3);
  ground->SetMovePiece(mover, 1);
  EXPECT_EQ(ground->GetMoveAP(mover), 0);
}

TEST_F(BattlefieldTest, TheHeaviestEnemiesInRangeAreMarkedAndEqualsShareALine) {
  Piece* attacker = Place(false, 2);
  const std::array enemies{Place(true, 4, 3), Place(true, 4, 9), Place(true, 5, 12), Place(true, 7, 20)};
  const auto aim = [&](int targetCount) {
    attacker->Platform->CloseAttack();
    ground->CloseAttackTip();
    ground->ShowAttackTip(true, attacker, targetCount, false, 2, 1, 3);
    std::string marks;
    for (Piece* enemy : enemies) marks += enemy->Platform->IsTargeted() ? 'x' : '-';
    const auto lines =
        std::ranges::count_if(attacker->Platform->AttackLine, [](auto& line) { return line->IsVisible(); });
    return fmt::format("{} {}", marks, lines);
  };
  EXPECT_EQ(aim(2), "xxx- 2");
  EXPECT_EQ(aim(0), "xxx- 3");
  EXPECT_EQ(aim(1), "-xx- 1");
}

// A line arcs up from the attacker and is drawn in by its share of points; it leaves, and meets, a unit of the higher
// layer at its feet and any other over its head.
TEST_F(BattlefieldTest, AnAttackLineDrawsItsShareOfAnArcBetweenTheLayersEnds) {
  Piece* attacker = Place(false, 2);
  Piece* target = Place(true, 5);
  const auto at = [](Piece* piece, float height) { return piece->FigureRoot->LocalToWorld({0, height, 0}); };
  const auto arc = [](Vec3 start, Vec3 end, int point) {
    const float t = point / 29.0f;
    return Lerp(start, end, t) + Vec3(0, 0.8f * glm::distance(start, end) * t * (1 - t), 0);
  };
  const auto& points = attacker->Platform->AttackLine[0]->points;
  const auto expectNear = [](Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
  };
  for (const auto [ownLayer, targetLayer, fromHeight, toHeight] :
       {std::tuple{field::kGround, field::kGround, 3.08f, 3.08f},
        {field::kSky, field::kGround, 0.0f, 3.08f},
        {field::kGround, field::kSky, 3.08f, 0.0f}}) {
    attacker->CharData->CharType = ownLayer;
    const AttackTargetPost post{.TargetTransform = target->FigureRoot, .isSky = targetLayer};
    const Vec3 start = at(attacker, fromHeight), end = at(target, toHeight);
    ASSERT_GT(glm::distance(start, end), 3);
    attacker->Platform->SetLine(0, post, 0.5f);
    ASSERT_EQ(points.size(), 15u);
    expectNear(points[0], start);
    expectNear(points[14], arc(start, end, 14));
    attacker->Platform->SetLine(0, post, 1);
    ASSERT_EQ(points.size(), 30u);
    expectNear(points[29], end);
    expectNear(points[10], arc(start, end, 10));
  }
}

TEST_F(BattlefieldTest, AReactionFollowsUnitsIntoAndOutOfItsRange) {
  const Skill watch{.SkilltypeMini = 14, .MinRange = 1, .MaxRange = 2, .TriggerCount = 2};
  Piece* mover = Place(false, 1);
  Piece* watcher = Place(true, 5);
  ASSERT_TRUE(watcher->SelectJJ(&watch, true));
  const Image& inRange = *watcher->MyHUD->GetNode()->FindDeep("JJ_InEffect")->Get<Image>();
  // Each move inside the range pulses the holder's mark, the unit's second one too.
  for (const auto& [cell, caught] : {std::pair{2, 0u}, {3, 1u}, {4, 1u}, {2, 0u}}) {
    mover->PieceMove(cell);
    StepFor(0.6f);
    EXPECT_EQ(watcher->JJ_Target.size(), caught) << cell;
    EXPECT_EQ(inRange.IsEnabled(), caught > 0) << cell;
  }
  for (const bool isStillHeld : {true, false}) {
    watcher->AttackJJ(&watch);
    StepFor(1.4f);
    EXPECT_EQ(watcher->UseJJ != nullptr, isStillHeld);
  }
}

// Taken again, a reaction keeps the triggers it spent; only an ambush catches those already in range, and a reaction
// that does not follow moves never catches a newcomer.
TEST_F(BattlefieldTest, AnAmbushCatchesThoseInRangeAndATakenReactionKeepsItsSpentTriggers) {
  const Skill ambush{.SkilltypeMini = 15, .MinRange = 1, .MaxRange = 2, .TriggerCount = 2};
  const Skill fixed{.SkilltypeMini = 13, .MinRange = 1, .MaxRange = 2, .TriggerCount = 2};
  Piece* inside = Place(false, 3);
  Piece* outside = Place(false, 0);
  Piece* watcher = Place(true, 5);
  ASSERT_TRUE(watcher->SelectJJ(&ambush, true));
  watcher->AttackJJ(&ambush);
  StepFor(1.4f);
  ASSERT_TRUE(watcher->SelectJJ(&ambush, true));
  EXPECT_EQ(watcher->JJ_Count, 1);
  EXPECT_EQ(watcher->JJ_Target, std::vector<Ref<Piece>>{inside});

  ASSERT_TRUE(watcher->SelectJJ(&fixed, true));
  EXPECT_EQ(watcher->JJ_Count, 2);
  outside->PieceMove(4);
  StepFor(0.6f);
  EXPECT_TRUE(watcher->JJ_Target.empty());
}

// A unit that can do nothing more shows its order as given; one with points left asks for one.
TEST_F(BattlefieldTest, AUnitsHudAsksForAnOrderOnlyWithPointsLeft) {
  Piece* unit = Place(false, 0);
  const Node& hud = *unit->MyHUD->GetNode();
  for (const int points : {0, 2}) {
    unit->CharData->ActionPoint = points;
    unit->MyHUD->CreateHUD(unit);
    EXPECT_EQ(hud.FindDeep("Icon_SelectOver")->Get<Image>()->IsEnabled(), points == 0) << points;
    EXPECT_EQ(hud.FindDeep("HUDStatus")->IsActive(), points > 0) << points;
  }
}

// The bar is red below 30 % of full health and green only at full; the estimates are whole percents, the hit chance
// at most a hundred and the armour's beyond it.
TEST_F(BattlefieldTest, AUnitsBarTurnsAtItsBoundsAndItsEstimatesAreWholePercents) {
  Piece* target = Place(true, 5);
  Piece* attacker = Place(false, 0);
  const Node& hud = *target->MyHUD->GetNode();
  const Image& bar = *hud.FindDeep("Image_HP")->Get<Image>();
  target->CharData->FullHp = 10;
  for (const auto& [health, color] : {std::pair{2, Color{0.89f, 0.01f, 0.13f, 1}},
                                      {3, Color{0.99f, 0.76f, 0, 1}},
                                      {9, Color{0.99f, 0.76f, 0, 1}},
                                      {10, Color{0.68f, 1, 0, 1}}}) {
    target->CharData->NowHp = health;
    target->MyHUD->UpdateHUD();
    EXPECT_EQ(bar.GetColor(), color) << health;
  }
  attacker->CharData->AP = 100;
  target->CharData->Armor = 100;
  target->MyHUD->ShowAttackInfo(true, attacker);
  std::vector<std::string> shown;
  for (const Text* text : hud.FindDeep("AttackInfo")->GetAllInChildren<Text>()) shown.push_back(text->GetText());
  EXPECT_EQ(shown, (std::vector<std::string>{"100%", "110%"}));
}

// Each lift raises the unit and its ring by another thousand; putting them back takes the orders modulo a thousand,
// on the unit only when its figure stands lifted.
TEST_F(BattlefieldTest, AHighlightLiftsAUnitByAThousandEachTimeAndPutsItBackModuloAThousand) {
  Piece* unit = Place(false, 2);
  const WorldRenderer& figure = *unit->MySpineAnim;
  const Canvas& hud = *unit->MyHUD->Get<Canvas>();
  const WorldRenderer& ring = *unit->Platform->GetNode()->FindDeep("Ring")->Get<WorldRenderer>();
  const int figureOrder = figure.SortingOrder(), hudOrder = hud.SortingOrder(), ringOrder = ring.SortingOrder();
  ASSERT_LT(figureOrder, 1000);
  unit->SetLayerOther(true);
  unit->SetLayerOther(true);
  EXPECT_EQ(figure.SortingOrder(), figureOrder + 2000);
  EXPECT_EQ(hud.SortingOrder(), hudOrder + 2000);
  EXPECT_EQ(ring.SortingOrder(), ringOrder + 2000);
  unit->SetLayerOther(false);
  EXPECT_EQ(figure.SortingOrder(), figureOrder);
  EXPECT_EQ(hud.SortingOrder(), hudOrder);
  EXPECT_EQ(ring.SortingOrder(), ringOrder);

  // Never lifted: the unit keeps its orders, its ring is still put back.
  unit->MyHUD->Get<Canvas>()->SetSortingOrder(hudOrder + 1000);
  unit->Platform->GetNode()->FindDeep("Ring")->Get<WorldRenderer>()->SetSortingOrder(ringOrder + 1000);
  unit->SetLayerOther(false);
  EXPECT_EQ(hud.SortingOrder(), hudOrder + 1000);
  EXPECT_EQ(ring.SortingOrder(), ringOrder);
}

// The climb marker stands up flat on the ring, at once or over half a second, and folds away again; its effect,
// hidden at set-up, stays hidden.
TEST_F(BattlefieldTest, TheClimbMarkerUnfoldsAndFoldsWithItsEffectHidden) {
  Piece* unit = Place(false, 1);
  const Node& marker = *unit->Platform->GetNode()->FindDeep("PaSheng");
  const Node& effect = *unit->Platform->GetNode()->FindDeep("PaSheng_Effect");
  EXPECT_FALSE(marker.IsActive());
  unit->Platform->ShowPaSheng(true, false);
  EXPECT_TRUE(marker.IsActive());
  EXPECT_EQ(marker.LocalScale(), Vec3(1, 1, 0.5f));
  EXPECT_FALSE(effect.IsActive());
  unit->Platform->ShowPaSheng(false, true);
  StepFor(0.6f);
  EXPECT_FALSE(marker.IsActive());
  EXPECT_EQ(marker.LocalScale(), Vec3(1, 1, 0));
  unit->Platform->ShowPaSheng(true, true);
  EXPECT_TRUE(marker.IsActive());
  StepFor(0.6f);
  EXPECT_EQ(marker.LocalScale(), Vec3(1, 1, 0.5f));
  EXPECT_FALSE(effect.IsActive());
}

TEST_F(BattlefieldTest, FiguresFallOnlyBelowEightStacksAndTheLeaderLast) {
  Piece* squad = Place(false, 1);
  BattleCharInfo& unit = *squad->CharData;
  unit.HpPerStack = 10;
  unit.FullStack = unit.Stack = 12;
  unit.FullHp = 120;
  unit.SetRealHP(120);
  squad->TeamSurvival.fill(true);
  for (const auto& [hp, figures] : {std::pair{100, 8}, {70, 7}, {10, 1}, {35, 4}, {120, 8}, {0, 0}}) {
    squad->AOEDeachSet(unit.NowHp - hp);
    unit.SetRealHP(hp);
    EXPECT_EQ(std::ranges::count(squad->TeamSurvival, true), figures) << hp;
    EXPECT_EQ(squad->TeamSurvival[0], figures > 0);
  }
  // A figure that the close-up stage felled stands again while more stacks than figures are left.
  unit.SetRealHP(120);
  squad->TeamSurvival.fill(true);
  squad->TeamSurvival[5] = false;
  squad->AOEDeachSet(20);
  EXPECT_EQ(std::ranges::count(squad->TeamSurvival, true), 8);
}

}  // namespace
}  // namespace velkars
