#pragma once

namespace velkars {

struct Doll;

// One breakthrough level as the client books it: the level, the gold and the item of the level left, and whatever of
// that item the player lacks from its substitute.
void BreakThroughOnce(Doll& doll);

}  // namespace velkars
