/*
 * Checks three stage components on small node trees built from markup: a shake, a recolouring
 * effect and a panel of counts. Each test calls its component directly and reads the outcome from
 * the nodes. The shake alone needs frames to be stepped.
 */
#include "battle/stage/StageEffects.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "engine/world/ParticleEmitter.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using StageEffectsTest = EngineTest;

// A shake of three moves out and back: full, full the other way, two thirds, then rest.
TEST_F(StageEffectsTest, AShakeSwingsLessEachTimeAndComesToRest) {
  Node* target = Build(R"(<Node script="AnimShake" Direction="1 0 0"/>)");
  target->SetLocalPosition({0, 0, 2});
  target->Require<AnimShake>()->SetZhengDong(3, 0.1f, 0.3f);
  std::vector<float> turns;
  float last = 0, heading = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const float x = target->LocalPosition().x;
    // Frames without movement are skipped, so coming to rest adds no turn. The first movement only
    // sets the heading, and a turn is stored as the position held just before the direction
    // changed.
    if (x != last) {
      const float now = x > last ? 1.0f : -1.0f;
      if (heading != 0 && now != heading) turns.push_back(last);
      heading = now;
    }
    last = x;
  }
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_NEAR(turns[0], 0.3f, 1e-4f);
  EXPECT_NEAR(turns[1], -0.3f, 1e-4f);
  EXPECT_NEAR(turns[2], 0.2f, 1e-4f);
  EXPECT_EQ(target->LocalPosition(), Vec3(0, 0, 2));
}

TEST_F(StageEffectsTest, AnEffectTakesATypesColourOnceAndOnlyOnItsColourNodes) {
  // Both ids begin with color_, but nothing follows it in the second, so that node's emitter keeps
  // kDim.
  Node* effect = Build(R"(<Node script="AttackEffect"><Node id="color_Slash"/><Node id="color_"/></Node>)");
  constexpr Color kDim{0, 0, 0, 0.5f}, kBlue{0.376f, 0.639f, 1, 0.5f}, kOpaqueBlack{0, 0, 0, 1};
  const auto emitterOf = [&](int child) {
    auto* emitter = effect->Child(child)->Add<ParticleEmitter>();
    emitter->colors = {kDim};
    return emitter;
  };
  ParticleEmitter& tinted = *emitterOf(0);
  ParticleEmitter& plain = *emitterOf(1);
  auto& colours = *effect->Require<AttackEffect>();

  colours.ChangeColor(-1);
  EXPECT_EQ(tinted.colors[0], kDim);
  colours.ChangeColor(3);
  EXPECT_EQ(tinted.colors[0], kBlue);
  EXPECT_EQ(plain.colors[0], kDim);
  // White painted by hand reveals whether a repeated type writes again. Type 3 leaves it white,
  // while the new type 9 overwrites it with opaque black.
  tinted.colors[0] = Color::White();
  colours.ChangeColor(3);
  EXPECT_EQ(tinted.colors[0], Color::White());
  colours.ChangeColor(9);
  EXPECT_EQ(tinted.colors[0], kOpaqueBlack);
}

TEST_F(StageEffectsTest, TheResultPanelShowsEachCountWithTwoDigits) {
  Node* panel = Build(R"(<Node script="AttackOverInfo">
    <Node id="InfoList" alpha="0"><Text id="NumberList"/></Node><Node id="InfoList" alpha="0"><Text id="NumberList"/></Node></Node>)");
  // Counts fill the lists in child order, and 5 is padded to 05.
  panel->Require<AttackOverInfo>()->ShowAttackInfo({5, 12});
  EXPECT_EQ(panel->Child(0)->Child(0)->Require<Text>()->GetText(), "05");
  EXPECT_EQ(panel->Child(1)->Child(0)->Require<Text>()->GetText(), "12");
}

}  // namespace
}  // namespace velkars
