#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace velkars {

// Where each of a crowd of small running figures stands, for 0 to 10 of them; a count outside is held to that range.
const std::vector<Vec2>& FigureFormation(int count);

}  // namespace velkars
