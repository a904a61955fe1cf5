#include "engine/world/Colliders.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/MeshRenderer.h"

namespace velkars {
namespace {

// Lets a ray along the seam of two triangles hit at least one.
constexpr float kSeam = 1e-5f;

std::vector<Ref<Collider>> enabledColliders;

const auto kMeshCollider = RegisterComponent<MeshCollider>("MeshCollider").Property("shape", &MeshCollider::mesh);
const auto kBoxCollider = RegisterComponent<BoxCollider>("BoxCollider")
                              .Property("box-center", &BoxCollider::center)
                              .Property("box-size", &BoxCollider::size);
const auto kPolygonCollider = RegisterComponent<PolygonCollider>("PolygonCollider")
                                  .Property("polygon", &PolygonCollider::points)
                                  .Attribute<Rect>("box", &PolygonCollider::SetRect);

std::optional<float> HitTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 across = glm::cross(ray.direction, c - a);
  const float determinant = glm::dot(b - a, across);
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vec3 turned = glm::cross(ray.origin - a, b - a);
  const float u = glm::dot(ray.origin - a, across) / determinant;
  const float v = glm::dot(ray.direction, turned) / determinant;
  const float distance = glm::dot(c - a, turned) / determinant;
  if (u >= -kSeam && v >= -kSeam && u + v <= 1 + kSeam && distance >= 0) return distance;
  return std::nullopt;
}

// Works in the world, because a node that is scaled flat has no local space to take the ray into.
std::vector<float> CrossingsOf(const Ray& ray, const Geometry& mesh, const Mat4& toWorld) {
  const auto corner = [&](std::size_t i) {
    return Vec3(toWorld * Vec4(mesh.vertices.at(mesh.indices[i]).position, 1));
  };
  std::vector<float> distances;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (const auto distance = HitTriangle(ray, corner(i), corner(i + 1), corner(i + 2))) distances.push_back(*distance);
  return distances;
}

std::optional<float> Nearest(const std::vector<float>& distances) {
  return distances.empty() ? std::nullopt : std::optional(std::ranges::min(distances));
}

// A ray that leaves a closed shape crosses it an odd number of times. This one is unlikely to graze an edge.
Ray Probe(Vec3 point) { return {point, glm::normalize(Vec3(0.5377f, 0.3189f, 0.7804f))}; }

bool Encloses(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

}  // namespace

const std::vector<Ref<Collider>>& Collider::All() { return enabledColliders; }

void Collider::OnEnable() { enabledColliders.emplace_back(this); }

void Collider::OnDisable() {
  std::erase_if(enabledColliders, [this](const Ref<Collider>& collider) { return !collider || collider == this; });
}

std::vector<float> MeshCollider::Crossings(const Ray& ray) const {
  const MeshRenderer* renderer = mesh ? nullptr : Get<MeshRenderer>();
  const MeshPtr& shape = renderer ? renderer->mesh : mesh;
  return shape ? CrossingsOf(ray, *shape, GetNode()->WorldMatrix()) : std::vector<float>();
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const { return Nearest(Crossings(ray)); }

bool MeshCollider::Contains(Vec3 worldPoint) const { return Crossings(Probe(worldPoint)).size() % 2; }

std::vector<float> BoxCollider::Crossings(const Ray& ray) const {
  return CrossingsOf(ray, *Meshes::Cube(), glm::scale(glm::translate(GetNode()->WorldMatrix(), center), size));
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const { return Nearest(Crossings(ray)); }

bool BoxCollider::Contains(Vec3 worldPoint) const { return Crossings(Probe(worldPoint)).size() % 2; }

void PolygonCollider::SetRect(const Rect& rect) {
  points = {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
}

std::optional<float> PolygonCollider::Intersect(const Ray& ray) const {
  const Mat4& toWorld = GetNode()->WorldMatrix();
  const Vec3 right(toWorld[0]), up(toWorld[1]), origin(toWorld[3]);
  const Vec3 normal = glm::cross(right, up);
  const auto distance = ray.HitPlane(origin, normal);
  if (!distance) return std::nullopt;
  const Vec2 local(glm::inverse(glm::mat3(right, up, normal)) * (ray.At(*distance) - origin));
  return Encloses(points, local) ? distance : std::nullopt;
}

bool PolygonCollider::Contains(Vec3 worldPoint) const {
  return Intersect({Vec3(Vec2(worldPoint), GetNode()->Position().z - 1000), {0, 0, 1}}).has_value();
}

}  // namespace velkars
