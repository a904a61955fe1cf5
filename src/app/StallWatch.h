#pragma once

namespace velkars {

// Notices that an error has cut a screen's flow short and left the player no way on.
class StallWatch {
 public:
  // Called in each frame in which no request is in flight. True once for each stall.
  static bool Check();
  // For a flow that runs by itself and cannot be left meanwhile: resting on one step is a stall, whatever can be
  // tapped.
  static void Observe(int step);
};

}  // namespace velkars
