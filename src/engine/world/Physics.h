#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Layers.h"
#include "engine/world/Colliders.h"

namespace velkars {

// Which colliders a query may find, by their node's layer and tag.
struct ColliderFilter {
  std::uint32_t layers = kAllLayers;
  std::string_view tag;  // Empty for any.
  float maxDistance = std::numeric_limits<float>::infinity();
};

struct RayHit {
  Ref<Collider> collider;
  Ref<Node> node;
  Vec3 point;
  float distance = 0;
};

// Picking. Lists come nearest first; for points that is the lowest z.
namespace Physics {
std::optional<RayHit> Raycast(const Ray& ray, const ColliderFilter& filter = {});
std::vector<RayHit> RaycastAll(const Ray& ray, const ColliderFilter& filter = {});
Collider* OverlapPoint(Vec3 worldPoint, const ColliderFilter& filter = {});
std::vector<Collider*> OverlapPointAll(Vec3 worldPoint, const ColliderFilter& filter = {});
}  // namespace Physics

}  // namespace velkars
