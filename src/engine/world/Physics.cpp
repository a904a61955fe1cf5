/*
 * Answers picking queries by running over Collider::All, dropping what Passes rejects and sorting
 * the rest. The single-result queries take the front of the full list, so both forms agree on
 * order and ties. Nothing is kept between calls.
 */
#include "engine/world/Physics.h"

#include <algorithm>

namespace velkars {
namespace {

// An empty reference fails first, so the node is read only for a live collider.
bool Passes(const Ref<Collider>& collider, const ColliderFilter& filter) {
  return collider && HasLayer(filter.layers, collider->GetNode()->Layer()) &&
         (filter.tag.empty() || collider->GetNode()->Tag() == filter.tag);
}

}  // namespace

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, const ColliderFilter& filter) {
  std::vector<RayHit> hits;
  for (const Ref<Collider>& collider : Collider::All()) {
    if (!Passes(collider, filter)) continue;
    const auto distance = collider->Intersect(ray);
    // A hit at exactly maxDistance counts. The point queries ignore maxDistance.
    if (distance && *distance <= filter.maxDistance)
      hits.push_back({collider, collider->GetNode(), ray.At(*distance), *distance});
  }
  // Stable, so hits at equal distance keep the order of Collider::All.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, const ColliderFilter& filter) {
  const auto hits = RaycastAll(ray, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Physics::OverlapPointAll(Vec3 worldPoint, const ColliderFilter& filter) {
  std::vector<Collider*> found;
  for (const Ref<Collider>& collider : Collider::All())
    if (Passes(collider, filter) && collider->Contains(worldPoint)) found.push_back(collider.Get());
  // The node's z decides, not the collider's own shape.
  std::ranges::stable_sort(found, {}, [](const Collider* collider) { return collider->GetNode()->Position().z; });
  return found;
}

Collider* Physics::OverlapPoint(Vec3 worldPoint, const ColliderFilter& filter) {
  const auto found = OverlapPointAll(worldPoint, filter);
  return found.empty() ? nullptr : found.front();
}

}  // namespace velkars
