#include "engine/anim/Animator.h"

#include "engine/scene/Binder.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

struct BeatCounter : Component {
  void Bind(Binder& bind) override { BIND(bind, Beat); }
  void Beat(int amount) { beats += amount; }
  int beats = 0;
};
REGISTER_COMPONENT(BeatCounter);

struct Visits : StateBehaviour {
  void OnStateEnter(Animator&) override { log += "in "; }
  void OnStateExit(Animator&) override { log += "out "; }
  std::string log;
};
REGISTER_STATE_BEHAVIOUR(Visits);

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, AClonePlaysClipsSendsEventsAndFollowsTheGraph) {
  const Node* original = Build(R"xml(<Animator script="BeatCounter" active="false"><Node id="Box"/>
    <Clip name="In"><Track target="Box" x="0: 0; 1: 100"/><Event time="1" call="Beat(10)"/><To state="Idle"/></Clip>
    <Clip name="Idle" loop="true" length="0.5" behaviour="Visits">
      <Event time="0" call="Beat(1)"/><To state="In" on="Again" when="Mode>1"/>
    </Clip>
    <State name="Off"/><Any><To state="Off" when="Dead"/></Any></Animator>)xml");
  Node* node = original->Clone();
  node->SetActive(true);
  auto* animator = node->Require<Animator>();
  animator->Play("In");
  StepFor(0.5f);
  EXPECT_NEAR(node->Require("Box")->Position().x, 50, 0.01f);
  animator->SetTrigger("Again");
  StepFor(1.7f);
  EXPECT_EQ(node->Get<BeatCounter>()->beats, 13);
  animator->SetInt("Mode", 2);
  Step();
  EXPECT_EQ(animator->CurrentState(), "In");
  animator->SetBool("Dead", true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "Off");
  EXPECT_EQ(animator->GetBehaviour<Visits>()->log, "in out ");
}

}  // namespace
}  // namespace velkars
