/*
 * Builds a layer mask from names read left to right, so a later word overrides an earlier one:
 * "all -UI" drops a bit, "-UI all" sets it again.
 */
#include "engine/render/Layers.h"

#include "engine/scene/Attribute.h"
#include "engine/scene/Node.h"

namespace velkars {

std::uint32_t LayerMask(std::string_view names) {
  std::uint32_t mask = 0;
  for (const std::string_view name : SplitAttribute(names)) {
    if (name == "all") {
      mask = kAllLayers;
    } else if (name.starts_with('-')) {
      mask &= ~(1u << Node::LayerNamed(name.substr(1)));
    } else if (name != "none") {
      mask |= 1u << Node::LayerNamed(name);
    }
  }
  return mask;
}

}  // namespace velkars
