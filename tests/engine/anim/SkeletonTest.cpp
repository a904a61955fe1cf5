#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/LayeredModel.h"
#include "engine/media/Bundle.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

using testing::ElementsAre;

// "slide" takes the root from x 0 to 100 in a second, and "left" holds it at -100.
template <class T>
T* MakeCourier() {
  T* figure = Node::Create("Courier")->Add<T>();
  figure->SetData(Bundle::Open(PackPath("fixtures/fixture_bundle"))->Load<SkeletonData>("Courier"));
  return figure;
}

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    figure->EventReached.Connect({nullptr, [this](const SkeletonEvent& event) { heard.push_back(event.text); }});
    figure->MotionCompleted.Connect(
        {nullptr, [this](const Motion& motion) { heard.push_back(motion.Name() + " done"); }});
  }
  float RootX() const { return figure->FindBone("root")->origin.x; }

  Ref<SkeletonRenderer> figure = MakeCourier<SkeletonRenderer>();
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EventsAndCompletionsComeOnceAndInOrderAtAnyStep) {
  for (const int steps : {1, 7, 22, 132}) {
    heard.clear();
    figure->Play(1, "throw");
    figure->Queue(1, "march", Repeat::Loop);
    for (int step = 0; step < steps; ++step) figure->Advance(2.2f / steps);
    EXPECT_THAT(heard,
                ElementsAre("letter", "throw done", "near", "far", "march done", "near", "far", "march done", "near"))
        << steps;
  }
  const SkeletonEvent& listed = figure->Data()->FindAnimation("throw")->events.at(0);
  EXPECT_EQ(std::tuple(listed.name, listed.number, listed.integer), std::tuple("shoot", 1.5f, 3));
}

TEST_F(SkeletonTest, AReplacedMotionIsSilentAndAQueuedOneWaitsForTheLoopsEnd) {
  figure->Play(0, "throw");
  figure->Queue(0, "left");
  figure->Play(0, "slide", Repeat::Loop);
  figure->Advance(1.5f);
  figure->Queue(0, "throw");
  figure->Advance(0.4f);
  EXPECT_EQ(figure->CurrentName(0), "slide");
  figure->Advance(5);
  figure->Advance(5);
  EXPECT_THAT(heard, ElementsAre("slide done", "slide done", "letter", "throw done"));
}

TEST_F(SkeletonTest, TracksMixOverrideAndFreeze) {
  figure->Play(0, "left");
  figure->Play(0, "slide")->mixSeconds = 0.5f;
  figure->Advance(0.25f);
  EXPECT_FLOAT_EQ(RootX(), (-100 + 25) / 2.0f);
  figure->Advance(0.25f);
  EXPECT_FLOAT_EQ(RootX(), 50);
  figure->Play(2, "left");
  EXPECT_FLOAT_EQ(RootX(), -100);

  figure->FadeOutTrack(2, 0.1f);
  figure->SetTimeScale(0);
  figure->Advance(9);
  EXPECT_FLOAT_EQ(RootX(), -100);
  figure->SetTimeScale(2);
  figure->Advance(0.125f);
  EXPECT_FLOAT_EQ(RootX(), 75);
}

TEST_F(SkeletonTest, ALoopLeftPlayingForDaysStillMovesEachFrameAndReachesItsEvents) {
  figure->Play(0, "slide", Repeat::Loop);
  figure->Play(1, "march", Repeat::Loop);
  // Two weeks on: a time counted up in a float would by now stand still under a frame's step.
  for (int step = 0; step < 1200; ++step) figure->Advance(1000);
  heard.clear();
  for (int frame = 0; frame < 24; ++frame) {
    const float before = RootX();
    figure->Advance(1.0f / 30);
    EXPECT_NEAR(std::fmod(RootX() - before + 100, 100.0f), 100.0f / 30, 1e-3f) << frame;
  }
  EXPECT_EQ(std::ranges::count(heard, "near"), 1);
  EXPECT_EQ(std::ranges::count(heard, "far"), 1);
  EXPECT_EQ(std::ranges::count(heard, "march done"), 1);
}

TEST_F(SkeletonTest, AnUnknownAnimationStillCompletesAndAListenerMayDestroyTheFigure) {
  ExpectLoggedError("has no animation \"fly\"");
  figure->Play(0, "fly")->Completed.Connect({nullptr, [this] { figure->GetNode()->DestroyNow(); }});
  figure->Play(1, "march", Repeat::Loop);
  Application::StepFor(1);
  EXPECT_FALSE(figure);
}

TEST_F(SkeletonTest, ARoutineAwaitsAMotionUntilItCompletesIsReplacedOrLosesItsFigure) {
  figure->EventReached.Clear();
  Routines::Start(nullptr, [this]() -> Routine {
    co_await figure->Play(0, "slide");
    heard.push_back("slid");
    co_await figure->Play(0, "march", Repeat::Loop);
    heard.push_back("marched");
    co_await figure->Play(0, "throw");
    heard.push_back("thrown");
    co_await figure->Play(0, "slide");
    heard.push_back("gone");
  });
  for (int frame = 0; frame < 600 && (heard.empty() || heard.back() != "marched"); ++frame) Application::StepFor(0.02f);
  figure->Play(0, "left");
  Application::StepFor(0.1f);
  figure->GetNode()->DestroyNow();
  Application::StepFor(0.1f);
  EXPECT_THAT(heard, ElementsAre("slide done", "slid", "march done", "marched", "thrown", "gone"));
}

TEST_F(SkeletonTest, AFollowerTracksItsBoneUnderAMirroredFigure) {
  figure->GetNode()->SetLocalPosition({3, 0, 0});
  figure->GetNode()->SetLocalScale({-2, 2, 1});
  figure->Play(0, "slide");
  Node* outside = Node::Create("Outside");
  outside->Add<BoneFollower>()->Follow(figure, "body");
  Node* inside = Node::Create("Inside", figure);
  inside->Add<BoneFollower>()->Follow(figure, "coat");
  Application::StepFor(1.5f);
  EXPECT_NEAR(glm::distance(outside->Position(), Vec3(1, 1.6f, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(inside->Position(), outside->Position()), 0, 1e-4f);
}

using LayeredModelTest = EngineTest;

TEST_F(LayeredModelTest, IsHitByAreaSwaysInAMotionAndReturnsToIdle) {
  auto* model = MakeCourier<LayeredModel>();
  model->GetNode()->SetLocalPosition({1, 0, 5});
  EXPECT_THAT(model->HitAreas({{1, 2, 0}}), ElementsAre("Head"));
  EXPECT_THAT(model->HitAreas({{1, 1.4f, 0}}), ElementsAre("Head", "Body"));
  EXPECT_THAT(model->HitAreas({{0, 2, 0}}), ElementsAre());

  const auto trail = [&] {
    return std::abs(model->FindBone("scarf0")->Degrees() - model->FindBone("body")->Degrees());
  };
  model->PlayMotion("HeadTouch");
  Application::StepFor(0.2f);
  EXPECT_EQ(model->CurrentMotion(), "HeadTouch");
  EXPECT_GT(trail(), 2);
  Application::StepFor(4);
  EXPECT_EQ(model->CurrentMotion(), "Idle");
  EXPECT_LT(trail(), 0.1f);
}

}  // namespace
}  // namespace velkars
