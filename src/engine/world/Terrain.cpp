/*
 * Turns a grid of heights into a mesh and answers how high the ground is at a point. Each change
 * of size or heights goes through Rebuild, which refreshes the extremes and replaces the mesh.
 * Height queries read the grid directly and must split each cell as Rebuild does. Enabled terrains
 * stand in a shared list whose front is the active one.
 */
#include "engine/world/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

std::vector<Ref<Terrain>> enabledTerrains;

const auto kTerrain = RegisterComponent<Terrain>("Terrain").Property("terrain-size", &Terrain::Size, &Terrain::SetSize);

}  // namespace

Terrain* Terrain::Active() { return enabledTerrains.empty() ? nullptr : enabledTerrains.front().Get(); }

void Terrain::OnEnable() {
  MeshRenderer::OnEnable();
  enabledTerrains.emplace_back(this);
}

void Terrain::OnDisable() {
  MeshRenderer::OnDisable();
  // When the front terrain leaves, the one enabled next after it becomes Active.
  std::erase_if(enabledTerrains, [this](const Ref<Terrain>& terrain) { return !terrain || terrain == this; });
}

void Terrain::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

void Terrain::SetHeights(int columns, int rows, std::vector<float> heights) {
  // Three columns by two rows need exactly 6 heights. The check comes before any field changes, so
  // a refused call leaves the old ground intact.
  if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns * rows))
    Fail("A terrain of {} by {} samples cannot have {} heights", columns, rows, heights.size());
  columns_ = columns;
  rows_ = rows;
  heights_ = std::move(heights);
  Rebuild();
}

float Terrain::LocalHeight(float x, float z) const {
  const float column = std::clamp(x / size_.x * static_cast<float>(columns_ - 1), 0.0f, columns_ - 1.0f);
  const float row = std::clamp(z / size_.y * static_cast<float>(rows_ - 1), 0.0f, rows_ - 1.0f);
  // The far edge belongs to the last cell: with 2 columns and a size of 10, x = 10 gives column 1,
  // left 0 and across 1, so left + 1 stays within the grid.
  const int left = std::min(static_cast<int>(column), columns_ - 2);
  const int bottom = std::min(static_cast<int>(row), rows_ - 2);
  const float across = column - static_cast<float>(left);
  const float up = row - static_cast<float>(bottom);
  // Split as the mesh's triangles are, so that things stand on the surface that is drawn.
  const float h00 = HeightAt(left, bottom);
  const float h10 = HeightAt(left + 1, bottom);
  const float h01 = HeightAt(left, bottom + 1);
  const float h11 = HeightAt(left + 1, bottom + 1);
  // With h00 = 0, h10 = 2, h11 = 10, across 0.75 and up 0.25, the height is 1.5 + 2 = 3.5.
  if (across >= up) return h00 + (h10 - h00) * across + (h11 - h10) * up;
  return h00 + (h11 - h01) * across + (h01 - h00) * up;
}

float Terrain::SampleHeight(Vec3 world) const {
  const Mat4& toWorld = GetNode()->WorldMatrix();
  // Only the local x and z are used; the point's own height is replaced by the ground's.
  const Vec3 local = Vec3(glm::inverse(toWorld) * Vec4(world, 1));
  return (toWorld * Vec4(local.x, LocalHeight(local.x, local.z), local.z, 1)).y;
}

void Terrain::Rebuild() {
  // Needs at least one height, which the initial four and the check in SetHeights ensure.
  const auto [lowest, highest] = std::ranges::minmax(heights_);
  lowest_ = lowest;
  highest_ = highest;
  // A fresh geometry is made each time, so whoever still shares the old mesh does not see it
  // change.
  auto geometry = std::make_shared<Geometry>();
  geometry->vertices.reserve(heights_.size());
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Vec2 uv(static_cast<float>(column) / static_cast<float>(columns_ - 1),
                    static_cast<float>(row) / static_cast<float>(rows_ - 1));
      geometry->vertices.push_back({.position = {uv.x * size_.x, HeightAt(column, row), uv.y * size_.y}, .uv = uv});
    }
  }
  const auto index = [&](int column, int row) { return static_cast<std::uint32_t>(row * columns_ + column); };
  for (int row = 0; row + 1 < rows_; ++row) {
    for (int column = 0; column + 1 < columns_; ++column) {
      // The shared diagonal runs from (column, row) to (column + 1, row + 1). With 3 columns the
      // first cell gives 0, 1, 4 and 0, 4, 3. Changing this split means changing LocalHeight too.
      geometry->indices.insert(geometry->indices.end(),
                               {index(column, row), index(column + 1, row), index(column + 1, row + 1),
                                index(column, row), index(column + 1, row + 1), index(column, row + 1)});
    }
  }
  mesh = std::move(geometry);
}

}  // namespace velkars
