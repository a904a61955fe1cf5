/*
 * Turns a list of points into a textured ribbon, rebuilt on every draw because its sides depend on
 * where the camera is. WorldPath first yields a cleaned path in the world, then DrawShape places
 * two vertices at each point, one to either side of the line, and joins neighbouring pairs with
 * two triangles.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

// Keeps a sharp corner from growing a long spike.
constexpr float kMinMiterCosine = 0.5f;

const auto kLineRenderer = RegisterComponent<LineRenderer>("LineRenderer")
                               .Property("points", &LineRenderer::points)
                               .Property("world-space", &LineRenderer::worldSpace)
                               .Property("loop", &LineRenderer::loop)
                               .Attribute<float>("line-width", &LineRenderer::SetWidth)
                               .Property("start-width", &LineRenderer::startWidth)
                               .Property("end-width", &LineRenderer::endWidth)
                               .Property("start-color", &LineRenderer::startColor)
                               .Property("end-color", &LineRenderer::endColor)
                               .Property("tile-length", &LineRenderer::tileLength);

Vec3 UnitOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vec3();
}

}  // namespace

std::vector<Vec3> LineRenderer::WorldPath() const {
  std::vector<Vec3> path;
  for (const Vec3& point : points) path.push_back(worldSpace ? point : GetNode()->LocalToWorld(point));
  // A loop of A, B, C becomes A, B, C, A, so the closing segment needs no special case later.
  if (loop && !path.empty()) path.push_back(path.front());
  // Equal neighbours would make a segment without direction and could leave a total length of zero
  // to divide by. A loop of one point shrinks to one entry here and is not drawn.
  path.erase(std::unique(path.begin(), path.end()), path.end());
  return path;
}

void LineRenderer::DrawShape(DrawList& list, const Camera& camera, Paint paint) {
  const std::vector<Vec3> path = WorldPath();
  if (path.size() < 2) return;
  const std::size_t last = path.size() - 1;
  std::vector<float> travelled(path.size());
  for (std::size_t i = 1; i <= last; ++i) travelled[i] = travelled[i - 1] + glm::distance(path[i - 1], path[i]);

  Geometry ribbon;
  for (std::uint32_t i = 0; i <= last; ++i) {
    const Vec3 sight = camera.orthographic ? camera.Forward() : path[i] - camera.GetNode()->Position();
    const auto sideOf = [&](std::size_t segment) {
      return UnitOrZero(glm::cross(sight, path[segment + 1] - path[segment]));
    };
    // The ends of an open line use their only segment twice; those of a loop borrow the segment
    // across the join, so both ends get the same corner.
    const Vec3 before = sideOf(i > 0 ? i - 1 : loop ? last - 1 : 0);
    const Vec3 side = UnitOrZero(before + sideOf(i < last ? i : loop ? 0 : last - 1));
    const float along = travelled[i] / travelled[last];
    // Widening by the cosine keeps the ribbon's thickness through a bend. At a right angle seen
    // face on, a width of 0.1 gives 0.05 / 0.707 = 0.071 to each side; the limit stops this at
    // twice the straight value.
    const Vec3 half =
        side * Lerp(startWidth, endWidth, along) / (2 * std::max(glm::dot(side, before), kMinMiterCosine));
    const float u = tileLength > 0 ? travelled[i] / tileLength : along;
    const Color color = Lerp(startColor, endColor, along);
    ribbon.vertices.insert(ribbon.vertices.end(), {{path[i] - half, {u, 0}, color}, {path[i] + half, {u, 1}, color}});
    // Vertices 2i and 2i + 1 belong to point i, the next two to the point after it, which the last
    // point lacks.
    if (i < last)
      ribbon.indices.insert(ribbon.indices.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 3, 2 * i + 2, 2 * i});
  }
  list.Add(ribbon, Mat4(1), paint);
}

}  // namespace velkars
