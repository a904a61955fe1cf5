/*
 * Declares the state behaviours of a room avatar's graph, which share one base that finds the
 * avatar and offers the common clean-up. A derived state overrides the enter, update and exit
 * hooks it needs. Its fields last from one visit to the next, so what must start fresh is set up
 * on entry.
 */
#pragma once

#include <memory>
#include <string>

#include "app/LogicalStateMachine.h"
#include "dorm/room/CellProxy.h"

namespace velkars {

class RoomAvatar;
class RoomCell;
class RoomFurniture;
struct PathNode;

// Base of an avatar's behaviour states; the avatar hands itself to each of them when it is reset.
class RoomBehaviour : public LogicalStateMachine {
 public:
  Ref<RoomAvatar> Avatar;

 protected:
  // Empty by default, so a state overrides just the hooks it uses.
  void OnLogicalStateEnter(Node&) override {}
  void OnLogicalStateUpdate(Node&) override {}
  void OnLogicalStateExit(Node&) override {}
  void ResetState(Node&) override {}
  RoomAvatar& Me();
  // Forgets the triggers that have not been taken yet.
  void ClearTriggers(bool grab);
  void Forget();
};

class RoomDefaultBehaviour : public RoomBehaviour {
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override { Forget(); }

  // False from entry until the first update has run Forget.
  bool isinit = false;
};

class RoomIdleBehaviour : public RoomBehaviour {
 public:
  // Seconds between two chances to speak.
  float speakinterval = 15;

 private:
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;
  void Settle();

  float speaktimer = 0;
};

class RoomMoveBehaviour : public RoomBehaviour {
 public:
  // Seconds for one cell, not for the whole path.
  float movetime = 1.3f;

  void OnTweenComplete() { tweencomplete = true; }

 private:
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override;
  void Step(bool always);

  std::shared_ptr<PathNode> NextNode;
  Vec3 target{0, 0, 0};
  Ref<RoomCell> targetcell;
  bool tweencomplete = false;
  // Set to the avatar's cell on entry, so that depth is written only when the cell changes.
  GridPoint lastpos{-1, -1};
};

class RoomInteractBehaviour : public RoomBehaviour {
 public:
  // Checked at the end of an action round, so a use can last longer.
  float maxholdtime = 10;
  float dialogchance = 0.3f;

 private:
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override;
  bool RollDialog(const std::string& anim);
  void ShowDialog(const std::string& anim);
  void Play(const std::string& anim, void (RoomInteractBehaviour::*then)());
  void OnEndEntry();
  void OnEndRound();
  void OnEndExit();

  Ref<RoomFurniture> f;
  Ref<RoomCell> entrycell;
  // A copy of the claim, kept so that the exit can give it back after the avatar's own target is
  // cleared.
  int entrypoint = -1;
  bool dialogshown = false;
  float holdtime = 0;
  int use_ = 0;  // Counts uses, so that a motion of an earlier one calls nothing back.
};

class RoomTalkselfBehaviour : public RoomBehaviour {
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;

  bool isanimplaying = false;
  // Numbers the talks, as use_ does the uses.
  int talk_ = 0;
};

class RoomGrabBehaviour : public RoomBehaviour {
  void ResetState(Node&) override;
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override;
  bool FollowPointer();
  void Drop(const RoomCell& cell);

  Ref<RoomCell> raycastcell;
  std::uint32_t layermask = 0, fmask = 0;
};

class RoomResetBehaviour : public RoomBehaviour {
  void OnLogicalStateEnter(Node&) override;
  void OnLogicalStateUpdate(Node&) override;
  void OnLogicalStateExit(Node&) override;
};

class RoomConversationBehaviour : public RoomBehaviour {};

}  // namespace velkars
