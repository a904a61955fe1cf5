#pragma once

namespace velkars {

// Notices that an error has cut a screen's flow short and left the player nothing to tap.
class StallWatch {
 public:
  // Called in each frame in which no request is in flight. True once for each stall.
  static bool Check();
};

}  // namespace velkars
