#pragma once

#include <vector>

namespace velkars {

// The score that a wipe pays up to, from the milestones' scores (row 1 first) and last week's best: two milestones
// below the first one, counted from the last, that lies above the best.
int WipeScore(const std::vector<int>& milestones, int lastScoreMax);

}  // namespace velkars
