#include "engine/world/Colliders.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Terrain.h"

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

// The first crossing with a terrain's ground: the ray is clipped to the ground's box, then only the cells that it
// passes over are tried, nearest first, which spares the thousands of triangles of a large ground on every ray. A
// triangle lies within its cell, so the first cell that is hit holds the nearest crossing. The ray is taken into the
// terrain's space, where the distance along it is the same as in the world's.
std::optional<float> CrossTerrain(const Ray& ray, const Terrain& terrain) {
  const Mat4 toLocal = glm::inverse(terrain.GetNode()->WorldMatrix());
  const Vec3 origin(toLocal * Vec4(ray.origin, 1)), direction(glm::mat3(toLocal) * ray.direction);
  const int columns = terrain.Columns(), rows = terrain.Rows();
  const Vec3 boxLow(0, terrain.Lowest() - kSeam, 0),
      boxHigh(terrain.Size().x, terrain.Highest() + kSeam, terrain.Size().y);
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (origin[axis] < boxLow[axis] || origin[axis] > boxHigh[axis]) return std::nullopt;
      continue;
    }
    const float near = (boxLow[axis] - origin[axis]) / direction[axis];
    const float far = (boxHigh[axis] - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(near, far));
    leave = std::min(leave, std::max(near, far));
  }
  if (enter > leave) return std::nullopt;

  const Vec2 cell(terrain.Size().x / static_cast<float>(columns - 1), terrain.Size().y / static_cast<float>(rows - 1));
  const Vec3 entry = origin + direction * enter;
  int at[2] = {std::clamp(static_cast<int>(entry.x / cell.x), 0, columns - 2),
               std::clamp(static_cast<int>(entry.z / cell.y), 0, rows - 2)};
  const int last[2] = {columns - 2, rows - 2};
  const float heading[2] = {direction.x, direction.z}, start[2] = {origin.x, origin.z};
  int step[2];
  float nextEdge[2], perCell[2];
  for (int axis = 0; axis < 2; ++axis) {
    step[axis] = heading[axis] > 0 ? 1 : -1;
    const float edge = static_cast<float>(at[axis] + (heading[axis] > 0 ? 1 : 0)) * cell[axis];
    nextEdge[axis] = heading[axis] == 0 ? leave + 1 : (edge - start[axis]) / heading[axis];
    perCell[axis] = heading[axis] == 0 ? 0 : cell[axis] / std::abs(heading[axis]);
  }
  const auto corner = [&](int column, int row) {
    return Vec3(static_cast<float>(column) * cell.x, terrain.HeightAt(column, row), static_cast<float>(row) * cell.y);
  };
  while (true) {
    const auto [column, row] = at;
    const auto first =
        HitTriangle({origin, direction}, corner(column, row), corner(column + 1, row), corner(column + 1, row + 1));
    const auto second =
        HitTriangle({origin, direction}, corner(column, row), corner(column + 1, row + 1), corner(column, row + 1));
    if (first || second) return std::min(first.value_or(leave + 1), second.value_or(leave + 1));
    const int axis = nextEdge[0] <= nextEdge[1] ? 0 : 1;
    if (nextEdge[axis] > leave) return std::nullopt;
    at[axis] += step[axis];
    if (at[axis] < 0 || at[axis] > last[axis]) return std::nullopt;
    nextEdge[axis] += perCell[axis];
  }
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

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
  // A ground scaled flat has no space of its own to walk.
  const auto* terrain = mesh ? nullptr : Get<Terrain>();
  if (terrain && glm::determinant(glm::mat3(GetNode()->WorldMatrix())) != 0) return CrossTerrain(ray, *terrain);
  return Nearest(Crossings(ray));
}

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
