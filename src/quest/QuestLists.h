#pragma once

#include <string_view>
#include <vector>

namespace velkars {

// The taken flags of a main activity's phased rewards, written as "[1,0,…]"; none for an empty list.
std::vector<int> ParseTakenFlags(std::string_view text);

// Whether the pass's last quest list was asked for to refresh its top bar after a claim.
bool& PassTopRefresh();

}  // namespace velkars
