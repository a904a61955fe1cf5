#pragma once

#include <cstdint>
#include <string_view>

namespace velkars {

inline constexpr std::uint32_t kAllLayers = ~0u;

// The bits of the named layers: "BattleSky BattleGround", "all", "none", or "all -UI" to leave one out.
std::uint32_t LayerMask(std::string_view names);

inline bool HasLayer(std::uint32_t mask, int layer) { return mask >> (layer & 31) & 1; }

}  // namespace velkars
