#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace velkars {

// One owner's claim on the back key. Claims form a stack, and the newest claim of a shown owner answers the key. A
// claim ends when its holder gives it back or is destroyed; while its owner is hidden it is passed over. Either way
// the key goes back to the claim beneath, so an owner never has to restore what it found.
class BackKeyHold {
 public:
  explicit BackKeyHold(const Component* owner) : owner_(owner) {}
  BackKeyHold(const BackKeyHold&) = delete;
  BackKeyHold& operator=(const BackKeyHold&) = delete;
  ~BackKeyHold() { GiveBack(); }

  // Puts this claim on top, leaving its earlier place: the key runs `action`.
  void Take(Callback<> action);
  // Puts this claim on top: the key asks to leave the game, for a view that the key must not leave.
  void TakeForExit();
  void GiveBack();
  bool IsHeld() const;

 private:
  const Component* owner_;
};

class BackKey {
 public:
  enum class Answer { None, Action, Exit };

  // What the top claim asks of the key.
  static Answer Top();
  // Runs the top claim's action once: a second press does nothing until a claim is taken or given back, so that one
  // press closes one popup. False when nothing ran.
  static bool Run();
  // How many claims are held, shown or not.
  static int Count();
};

}  // namespace velkars
