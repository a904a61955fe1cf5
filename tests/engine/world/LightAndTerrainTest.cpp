#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/world/Colliders.h"
#include "engine/world/Light.h"
#include "engine/world/Physics.h"
#include "engine/world/Terrain.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

class LightAndTerrainTest : public EngineTest {
 protected:
  ~LightAndTerrainTest() override { Material::ClearGlobals(); }

  // Three by three samples over 4 by 4 units, raised at the middle.
  static Terrain& Hill(std::string_view position = "0 0 0") {
    auto* terrain =
        Build(fmt::format(R"(<Terrain terrain-size="4 4" pos="{}" script="MeshCollider"/>)", position))->Get<Terrain>();
    terrain->SetHeights(3, 3, {0, 0, 0, 0, 2, 0, 0, 0, 1});
    return *terrain;
  }
};

TEST_F(LightAndTerrainTest, TerrainHeightsAreSampledOnItsTrianglesAndClampedAtItsEdges) {
  Terrain& terrain = Hill("10 1 20");
  EXPECT_EQ(Terrain::Active(), &terrain);
  struct Case {
    Vec3 at;
    float height;
  };
  for (const Case& sample :
       std::initializer_list<Case>{{{12, 0, 22}, 3},     // On the top sample.
                                   {{11, 5, 21}, 2},     // Half way up, on the diagonal.
                                   {{13, 0, 23}, 2.5f},  // Between the top and the far corner at 1.
                                   {{11.5f, 0, 20.5f}, 1.5f},
                                   {{4, 0, 22}, 1},      // Beyond the near edge, as the edge.
                                   {{30, 0, 40}, 2}}) {  // Beyond the far corner.
    EXPECT_NEAR(terrain.SampleHeight(sample.at), sample.height, 1e-4f) << sample.at.x << " " << sample.at.z;
  }
  // A ray from above meets the drawn surface where sampling says it is.
  const auto hit = Physics::Raycast({.origin = {11.5f, 50, 20.5f}, .direction = {0, -1, 0}});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
  EXPECT_THROW(terrain.SetHeights(2, 3, {0, 0, 0}), std::exception);
  EXPECT_NEAR(terrain.SampleHeight({12, 0, 22}), 3, 1e-4f);
}

// The ground is met where its triangles are, though only those under the ray are tried: from above, at a slant, along
// a row of samples, from below, from inside its box and past its edges, on a ground that is turned and stretched.
TEST_F(LightAndTerrainTest, ARayMeetsTheGroundWhereItsTrianglesAre) {
  auto* terrain = Build(R"(<Terrain terrain-size="12 9" pos="3 -1 2" rotation="0 30 0" scale="1.5 2 0.5"
                                    script="MeshCollider"/>)")
                      ->Get<Terrain>();
  std::vector<float> heights;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 13; ++column) heights.push_back(std::sin(column * 0.9f) + std::cos(row * 1.3f));
  }
  terrain->SetHeights(13, 10, heights);
  auto* collider = terrain->Get<MeshCollider>();
  const auto meshCrossing = [&](const Ray& ray) {
    collider->mesh = terrain->mesh;
    const auto distance = collider->Intersect(ray);
    collider->mesh = nullptr;
    return distance;
  };
  std::vector<Ray> rays = {{{5, 40, 5}, {0, -1, 0}}, {{-20, 6, -10}, {1, -0.2f, 0.6f}}, {{5, 0.4f, -30}, {0, 0, 1}},
                           {{6, -30, 4}, {0, 1, 0}}, {{5, 0.5f, 3}, {0.3f, -1, 0.2f}},  {{40, 3, 40}, {-1, 0, -1}},
                           {{5, 40, 5}, {0, 1, 0}},  {{-30, 40, -30}, {0, -1, 0}}};
  for (int i = 0; i < 200; ++i) {
    const float turn = static_cast<float>(i) * 0.37f;
    rays.push_back({{10 + 30 * std::cos(turn), 8 + static_cast<float>(i % 7), 6 + 30 * std::sin(turn)},
                    {-std::cos(turn) + 0.01f * static_cast<float>(i % 5), -0.3f, -std::sin(turn)}});
  }
  int hits = 0;
  for (const Ray& ray : rays) {
    const auto expected = meshCrossing(ray), found = collider->Intersect(ray);
    ASSERT_EQ(found.has_value(), expected.has_value()) << ray.origin.x << " " << ray.origin.y << " " << ray.origin.z;
    if (found) EXPECT_NEAR(*found, *expected, 1e-3f * std::max(1.0f, *expected));
    hits += found.has_value();
  }
  EXPECT_GT(hits, 50);
}

TEST_F(LightAndTerrainTest, ALightIsPublishedToEveryMaterialAndWithdrawnWhenItGoes) {
  const MaterialPtr lit = Material::Parse("Lit opaque");
  const auto before = lit->Revision();
  EXPECT_EQ(lit->GetColor("_LightDirection").a, 0);
  Node* sun = Build(R"(<Light rotation="90 0 0" light-color="#FF8040" intensity="2"/>)");
  EXPECT_NE(lit->Revision(), before);
  const Color direction = lit->GetColor("_LightDirection");
  EXPECT_NEAR(direction.g, 1, 1e-4f);  // Towards a light that shines straight down.
  EXPECT_NEAR(lit->GetColor("_LightColor").g, 1, 0.01f);
  // A material's own value wins over the shared one.
  lit->SetColor("_LightColor", Color::Black());
  EXPECT_EQ(lit->GetColor("_LightColor"), Color::Black());
  sun->SetActive(false);
  EXPECT_EQ(Material::Parse("Lit")->GetColor("_LightDirection").a, 0);
}

TEST_F(LightAndTerrainTest, ShadowsFallAlongTheLightOntoTheGroundOnlyFromCasters) {
  Hill();
  auto* light = Build(R"(<Light rotation="45 0 0" shadows="true"/>)")->Get<Light>();
  Build(R"(<MeshRenderer mesh="cube" pos="1 4 1" scale="0.2 0.2 0.2" cast-shadows="true"/>)");
  Build(R"(<MeshRenderer mesh="cube" pos="3 4 3"/>)");
  Geometry shadows;
  light->BuildShadows(shadows);
  ASSERT_EQ(shadows.indices.size(), Meshes::Cube()->indices.size());
  const Terrain& terrain = *Terrain::Active();
  for (const Vertex& vertex : shadows.vertices) {
    EXPECT_NEAR(vertex.position.y, terrain.SampleHeight(vertex.position) + 0.02f, 0.05f);
    EXPECT_GT(vertex.position.z, 1.5f);  // Thrown away from the light, which stands towards -z.
  }
  // Without a terrain the shadow lies on the plane.
  Terrain::Active()->GetNode()->SetActive(false);
  light->shadowPlane = -1;
  EXPECT_NEAR(light->ShadowPoint({0, 1, 0}).z, 2, 1e-3f);
}

TEST_F(LightAndTerrainTest, ASharedTextureIsReadByNameAndItsPixelsChangeWhatIsDrawn) {
  const MaterialPtr ground = Material::Parse("Terrain opaque");
  const TexturePtr fog = Texture::CreateStream(4, 4);
  Material::SetGlobalTexture("_FOWTex", fog);
  EXPECT_EQ(ground->GetTexture("_FOWTex"), fog);
  const auto revision = ground->Revision();
  std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
  fog->Update(4, 4, pixels);
  EXPECT_NE(ground->Revision(), revision);
}

TEST_F(LightAndTerrainTest, APerspectiveCameraZoomsByItsFieldOfViewAndRollsItsRays) {
  auto* camera =
      Build(R"(<Camera orthographic="false" field-of-view="15" pos="0 10 0" rotation="90 0 0"/>)")->Get<Camera>();
  const Vec2 right(camera->PixelRect().width, camera->PixelRect().height * 0.5f);
  const float narrow = camera->ScreenPointToRay(right).direction.x;
  camera->TweenFieldOfView(35, 0.5f);
  StepFor(0.25f);
  EXPECT_GT(camera->fieldOfView, 15);
  EXPECT_LT(camera->fieldOfView, 35);
  StepFor(0.5f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 35);
  EXPECT_GT(camera->ScreenPointToRay(right).direction.x, narrow);
  // Rolled a quarter turn, the screen's right edge looks along the world's z instead.
  camera->GetNode()->SetLocalEuler({90, 0, 90});
  const Vec3 rolled = camera->ScreenPointToRay(right).direction;
  EXPECT_NEAR(rolled.x, 0, 1e-4f);
  EXPECT_GT(std::abs(rolled.z), 0.1f);
}

}  // namespace
}  // namespace velkars
