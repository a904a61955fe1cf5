/*
 * Builds small scenes from markup and checks cameras, colliders, world text and particles against
 * values that can be worked out by hand. Each test builds its own nodes, then questions the
 * component or the static physics queries directly. Time moves in the particle tests, through the
 * fixture's StepFor or by calling Advance on the emitter.
 */
#include "engine/render/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Physics.h"
#include "engine/world/TextRenderer.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using WorldTest = EngineTest;

TEST_F(WorldTest, CameraConversionsAgreeWithItsProjection) {
  auto* camera = Build(R"(<Camera pos="1 5 -8" rotation="25 10 0" viewport="0.5 0 0.5 1"/>)")->Get<Camera>();
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point(2, 1, 3);
    const Vec3 screen = camera->WorldToScreenPoint(point);
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, and halving plus 0.5 gives the 0 to 1 of viewport space,
    // whatever part of the screen the camera draws to.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera->ScreenToViewportPoint(screen))), 1e-4f);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(Vec2(screen));
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
  }
}

TEST_F(WorldTest, RaysAndPointsFindCollidersByLayerAndTag) {
  Node* root = Build(R"(<Node>
    <BoxCollider id="Flat" pos="0 0 8" scale="1 1 0" layer="Sky"/>
    <MeshCollider id="Ball" shape="sphere" pos="0 0 3" tag="Piece"/>
    <PolygonCollider id="Arch" pos="5 0 1" polygon="-1 -1|-1 1|1 1|1 -1|0 0.5"/>
  </Node>)");
  const Ray ray;
  const auto hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  // The box comes first in the markup, yet the ball leads: its near side lies at 3 - 0.5 = 2.5.
  EXPECT_NEAR(hits[0].distance, 2.5f, 0.01f);
  EXPECT_EQ(Physics::Raycast(ray, {.layers = LayerMask("Sky")}).value().node->Name(), "Flat");
  EXPECT_EQ(Physics::RaycastAll(ray, {.tag = "Piece"}).size(), 1u);
  EXPECT_FALSE(Physics::Raycast(ray, {.maxDistance = 2}));
  // A polygon ignores depth, so z = -10 still hits. Its last vertex cuts a notch up to y = 0.5:
  // 0.8 is above it, 0 is inside it.
  EXPECT_TRUE(Physics::OverlapPoint({5, 0.8f, -10}));
  EXPECT_FALSE(Physics::OverlapPoint({5, 0, 0}));
  EXPECT_TRUE(Physics::OverlapPoint({0.1f, 0, 3}));
  root->Require("Ball")->SetActive(false);
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

TEST_F(WorldTest, WorldTextKnowsWhereItLiesByItsAlignment) {
  auto* text = Build(R"(<TextRenderer text="操車場" font="40" pixels-per-unit="100"/>)")->Get<TextRenderer>();
  const Rect centred = text->LocalBounds();
  EXPECT_GT(centred.width, 0.8f);
  EXPECT_NEAR(centred.Center().x, 0, 1e-4f);
  EXPECT_NEAR(centred.Center().y, 0, 1e-4f);
  text->style.align = TextAlign::Left;
  text->style.verticalAlign = TextVerticalAlign::Top;
  const Rect hanging = text->LocalBounds();
  EXPECT_NEAR(hanging.x, 0, 1e-4f);
  EXPECT_NEAR(hanging.Max().y, 0, 1e-4f);
  text->style.align = TextAlign::Right;
  text->style.verticalAlign = TextVerticalAlign::Bottom;
  EXPECT_NEAR(text->LocalBounds().Max().x, 0, 1e-4f);
  EXPECT_NEAR(text->LocalBounds().y, 0, 1e-4f);
}

TEST_F(WorldTest, ParticlesFollowTheClockAndEnd) {
  auto* emitter = Build(R"(<WorldParticles loop="false" rate="10" burst="5" lifetime="2"/>)")->Get<ParticleEmitter>();
  StepFor(1.5f);
  // The count fits births that stop after 1 s: 5 + 10 * 1 = 15. The last of them dies at 3 s,
  // before the 3.1 s reached below.
  EXPECT_EQ(emitter->Count(), 15);
  StepFor(1.6f);
  EXPECT_FALSE(emitter->IsPlaying());
  emitter->Play();
  emitter->Advance(1.5f);
  EXPECT_EQ(emitter->Count(), 15);
}

TEST_F(WorldTest, ALoopingEmitterLeftOnForWeeksKeepsItsRate) {
  auto* emitter = Build(R"(<WorldParticles rate="1000" lifetime="0.1"/>)")->Get<ParticleEmitter>();
  // Five weeks on, its births counted past 32 bits and its time past what a float can step by a frame.
  for (int step = 0; step < 3000; ++step) emitter->Advance(1000);
  // 1000 births a second living 0.1 s leave 100 alive. At 3,000,000 s neighbouring floats are 0.25
  // s apart, so adding 1/60 would change nothing.
  for (int frame = 0; frame < 30; ++frame) {
    emitter->Advance(1.0f / 60);
    EXPECT_NEAR(emitter->Count(), 100, 1) << frame;
  }
}

}  // namespace
}  // namespace velkars
