/*
 * Declares the room's touch states as animator behaviours over one shared base. The base holds the
 * animator they trigger and the two nodes they pan and scale, while each state keeps only the data
 * of its own gesture. States don't call each other; control passes through named triggers.
 */
#pragma once

#include <vector>

#include "app/LogicalStateMachine.h"
#include "engine/core/Math.h"

namespace velkars {

class Node;
class RoomAvatar;
class RoomFurniture;

// Base of the room's touch states: tap, hold, pan, pinch and drag.
class RoomOperateBehaviour : public LogicalStateMachine {
 public:
  static std::vector<RoomOperateBehaviour*> AllOf(Animator& graph);
  static Vec2 GetPosition();
  static bool CheckMouseUp();

  // Fire does nothing while the animator is null, but the two roots must be set before a state
  // pans or zooms.
  Ref<Animator> FSMAnimator;
  Ref<Node> MoveRoot, ScaleRoot;

 protected:
  void OnLogicalStateEnter(Node&) override {}
  void OnLogicalStateUpdate(Node&) override {}
  void OnLogicalStateExit(Node&) override {}
  void ResetState(Node&) override {}
  void Fire(const char* trigger);
  // Keeps the pan root within the room's bounds at the present zoom.
  void ClampPan(Vec3 position);
};

class RoomOperateDefault : public RoomOperateBehaviour {
  void OnLogicalStateUpdate(Node&) override { Fire("InitDone"); }
};

class RoomOperateIdle : public RoomOperateBehaviour {
 public:
  static constexpr float kHoldSeconds = 0.5f;

 protected:
  void ResetState(Node&) override;
  void OnLogicalStateEnter(Node&) override { Clear(); }
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override { Clear(); }

 private:
  void Clear();
  void Press();
  void Release();
  void Zoom(float factor);

  float clicktime = 0;
  // At most one of these two is set: a press belongs either to the room or to the UI.
  bool isClick = false;
  bool isClickonUI = false;
  bool ontarget = false;
  // Screen position of the press, from which the pan threshold is measured.
  Vec2 oldmp{0, 0};
  std::uint32_t layermaskc = 0, layermaskf = 0;
  Ref<Node> castedobj;
  Ref<RoomFurniture> castedfur;
};

class RoomOperateDrag : public RoomOperateBehaviour {
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;

  // pos is local to the pan root's parent, mousepos is in world space.
  Vec3 pos{0, 0, 0};
  Vec3 mousepos{0, 0, 0};
};

class RoomOperateDragitem : public RoomOperateBehaviour {
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override;
};

class RoomOperateScale : public RoomOperateBehaviour {
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;

  Vec2 oldtouch1{0, 0}, oldtouch2{0, 0};
};

}  // namespace velkars
