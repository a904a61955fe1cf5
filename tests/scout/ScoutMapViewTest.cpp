#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Terrain.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutMapController.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class ScoutMapView : public ScreenTest {
 protected:
  ScoutMapView() {
    auto run = std::make_shared<SpyMap>();
    run->SpyId = "SP1";
    run->PlayerPosition = "20:30";
    run->TeamDataAndHealthy = "DOL1:80/120,DOL2:120/120";
    run->Oil = 200;
    model.ScoutData()->SpyMap = run;
    model.ScoutData()->SpyId = "SP1";
  }
  ~ScoutMapView() override { Material::ClearGlobals(); }
};

TEST_F(ScoutMapView, TheMapShowsItsSkinsGroundUnderTheFogAndTheSquadWhereTheRunLeftIt) {
  // In the world, as the scene holds it, not on the canvas.
  auto& map = *Template::Find("Prefabs/ScoutScene/ScoutMap").Instantiate<ScoutMapController>();
  Step();
  map.Init();
  map.OpenView();
  ASSERT_EQ(map.Terrains.size(), 4u);
  for (std::size_t skin = 0; skin < 4; ++skin) EXPECT_EQ(map.Terrains[skin]->GetNode()->IsActive(), skin == 3);
  EXPECT_EQ(Terrain::Active(), map.Terrains[3].Get());
  // The ridge of the map's high ground stands above the low land, and is a wall in low flight.
  const Terrain& ground = *map.Terrains[3];
  EXPECT_GT(ground.SampleHeight({15.5f + 50, 0, 15.5f + 49}), 2.5f);
  EXPECT_LT(ground.SampleHeight({15.5f + 10, 0, 15.5f + 10}), 1.0f);
  EXPECT_TRUE(map.MapPointCtr->GetPoint("50:49")->IsWall);
  EXPECT_EQ(Material::GlobalTexture("_FOWTex"), map.RT);
  EXPECT_EQ(map.Fog().ScoutedCount(), 97);
  EXPECT_EQ(map.MapPointCtr->GetPoint(map.TrfPlayer->Position(), false)->StrPoint, "20:30");
  EXPECT_EQ(map.TmpTotalHp, 200);
  // A route is drawn along the ground, through the sub-steps of the walk.
  ASSERT_TRUE(map.MapPointCtr->SetTargetPoint(map.MapPointCtr->GetPoint("23:30"), false));
  const auto& line = map.RouteLine->points;
  ASSERT_EQ(line.size(), 13u);
  EXPECT_NEAR(line.front().x, 15.5f + 23, 1e-4f);
  EXPECT_NEAR(line.back().x, 15.5f + 20, 1e-4f);
  for (const Vec3& point : line) EXPECT_NEAR(point.y, ground.SampleHeight(point) + 0.15f, 1e-3f);
  EXPECT_EQ(ScoutMapController::CalculateTotalHp(""), 0);
}

}  // namespace
}  // namespace velkars
