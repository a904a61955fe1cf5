#pragma once

#include "engine/anim/Animator.h"

namespace velkars {

// Game logic that lives in a state of an animator's graph, and can move the graph on.
class LogicalStateMachine : public StateBehaviour {
 public:
  static constexpr char Next[] = "Next";

  void OnStateEnter(Animator& animator) final {
    ActiveAnimator = &animator;
    ResetState(*animator.GetNode());
    OnLogicalStateEnter(*animator.GetNode());
  }
  void OnStateUpdate(Animator& animator) final {
    ActiveAnimator = &animator;
    OnLogicalStateUpdate(*animator.GetNode());
  }
  void OnStateExit(Animator& animator) final {
    ActiveAnimator = &animator;
    OnLogicalStateExit(*animator.GetNode());
  }

  void Continue() {
    if (ActiveAnimator) ActiveAnimator->SetTrigger(Next);
  }

 protected:
  virtual void OnLogicalStateEnter(Node& object) = 0;
  virtual void OnLogicalStateUpdate(Node& object) = 0;
  virtual void OnLogicalStateExit(Node& object) = 0;
  virtual void ResetState(Node& object) = 0;

  Ref<Animator> ActiveAnimator;
};

}  // namespace velkars
