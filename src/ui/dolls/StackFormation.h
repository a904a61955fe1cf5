#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace velkars {

// Where the small figures of a doll's squad stand in its details, for 1 to 10 of them; a count outside is held to that
// range.
const std::vector<Vec2>& StackFormation(int count);

}  // namespace velkars
