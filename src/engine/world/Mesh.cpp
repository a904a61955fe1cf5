/*
 * Makes the built-in shapes and reads meshes from attribute text. Each built-in shape is created
 * on the first call of its function and kept in a static, so all its users share one immutable
 * geometry. Flat faces come from AddFace, while the sphere and the cylinder are outlines handed to
 * Turned.
 */
#include "engine/world/Mesh.h"

#include <cmath>

#include "engine/core/Error.h"

namespace velkars {
namespace {

constexpr int kSegments = 24;

// `right` and `up` are full edge lengths, so the corners lie half of each away from the center.
void AddFace(Geometry& mesh, Vec3 center, Vec3 right, Vec3 up) {
  const auto corner = [&](float u, float v) { return Vertex{center + right * (u - 0.5f) + up * (v - 0.5f), {u, v}}; };
  mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

MeshPtr Face(Vec3 up) {
  auto mesh = std::make_shared<Geometry>();
  AddFace(*mesh, {}, {1, 0, 0}, up);
  return mesh;
}

// Turns an outline of (radius, height) points about the y axis.
MeshPtr Turned(const std::vector<Vec2>& outline) {
  auto mesh = std::make_shared<Geometry>();
  const auto at = [&](std::size_t point, int segment) {
    // The last segment ends at a turn of 1 rather than going back to 0, so the picture runs on to
    // its right edge instead of racing backwards across the final strip.
    const float turn = static_cast<float>(segment) / kSegments;
    const Vec2 place = outline[point];
    // Heights from -0.5 to 0.5 become 0 to 1 in the picture, so it is spread by height, not by
    // distance along the outline.
    return Vertex{{place.x * std::cos(turn * 2 * kPi), place.y, place.x * std::sin(turn * 2 * kPi)},
                  {turn, place.y + 0.5f}};
  };
  for (std::size_t point = 0; point + 1 < outline.size(); ++point) {
    for (int segment = 0; segment < kSegments; ++segment)
      mesh->AddQuad(at(point, segment), at(point + 1, segment), at(point + 1, segment + 1), at(point, segment + 1));
  }
  return mesh;
}

MeshPtr ParseTriangles(std::string_view text) {
  auto mesh = std::make_shared<Geometry>();
  for (const auto& numbers : ParseAttribute<std::vector<std::vector<float>>>(text)) {
    if (numbers.size() != 3 && numbers.size() != 5) Fail("A mesh's point is \"x y z\" or \"x y z u v\"");
    // Every point gets a vertex of its own, so the indices simply count up and their number is the
    // number of points.
    mesh->indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
    mesh->vertices.push_back(
        {{numbers[0], numbers[1], numbers[2]}, numbers.size() == 5 ? Vec2(numbers[3], numbers[4]) : Vec2()});
  }
  if (mesh->indices.size() % 3 != 0) Fail("A mesh needs three points for each triangle");
  return mesh;
}

}  // namespace

const MeshPtr& Meshes::Quad() {
  static const MeshPtr mesh = Face({0, 1, 0});
  return mesh;
}

const MeshPtr& Meshes::Floor() {
  static const MeshPtr mesh = Face({0, 0, 1});
  return mesh;
}

const MeshPtr& Meshes::Cube() {
  static const MeshPtr mesh = [] {
    auto cube = std::make_shared<Geometry>();
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // The faces that a camera in front and above sees come last, which suits a translucent cube.
    for (const float side : {1.0f, -1.0f}) {
      // The first pass makes the +z, +x and -y faces, the second -z, -x and +y.
      AddFace(*cube, z * side * 0.5f, -x * side, y);
      AddFace(*cube, x * side * 0.5f, z * side, y);
      AddFace(*cube, -y * side * 0.5f, x, -z * side);
    }
    return cube;
  }();
  return mesh;
}

const MeshPtr& Meshes::Sphere() {
  static const MeshPtr mesh = [] {
    std::vector<Vec2> outline;
    // Half a circle from the bottom pole to the top: step 0 is (0, -0.5), step 6 is (0.5, 0) and
    // step 12 is back on the axis, which makes 12 bands.
    for (int step = 0; step <= kSegments / 2; ++step) {
      const float angle = 2 * kPi * step / kSegments;
      outline.emplace_back(std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    return Turned(outline);
  }();
  return mesh;
}

const MeshPtr& Meshes::Cylinder() {
  // From the axis out to the rim, up the side and back to the axis, so that one outline yields
  // both caps.
  static const MeshPtr mesh = Turned({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
  return mesh;
}

MeshPtr AttributeParser<MeshPtr>::Parse(std::string_view text) {
  using namespace Meshes;
  if (text.find('|') != text.npos) return ParseTriangles(text);
  // The choice yields a function, and the call at the end runs it, so only the shape that was
  // named gets built.
  return ParseChoice<const MeshPtr& (*)()>(
      text, {{"quad", Quad}, {"floor", Floor}, {"cube", Cube}, {"sphere", Sphere}, {"cylinder", Cylinder}})();
}

}  // namespace velkars
