/*
 * Appends triangles, rectangles, nine-slice pictures and tiled pictures to one list of vertices
 * and one of indices. Each shape numbers its corners from the vertex count it finds, so shapes can
 * follow one another in the same geometry. Rectangles become quads, and tiles become rectangles.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"

namespace velkars {
namespace {

constexpr float kMaxTilesPerAxis = 256;

// The four cuts across one axis of a nine-slice picture.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  const float total = before + after;
  // Borders that do not fit shrink together: 20 and 40 on a length of 30 are halved, which gives
  // cuts at 0, 10, 10 and 30. The factor takes the sign of the length, so a mirrored rectangle has
  // its cuts in falling order.
  const float shrink = total > std::abs(length) ? length / total : std::copysign(1.0f, length);
  return {start, start + before * shrink, start + length - after * shrink, start + length};
}

}  // namespace

void Geometry::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

// The corners go round the outline; a and c are shared by both triangles.
void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Geometry::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
  const auto corner = [&](float x, float y) {
    return Vertex{
        {rect.x + rect.width * x, rect.y + rect.height * y, 0}, {uv.x + uv.width * x, uv.y + uv.height * y}, color};
  };
  AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Geometry::AddSliced(const Rect& rect, const Sprite& sprite, float borderScale, Color32 color) {
  const Rect uv = sprite.Uv();
  const SpriteBorder& border = sprite.border;
  if (border.IsEmpty()) return AddRect(rect, uv, color);

  const Vec2 uvPerPixel = Vec2(uv.width, uv.height) / sprite.Size();
  // `borderScale` changes how large the borders are drawn, not which part of the picture they
  // show.
  const auto xs = Cuts(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
  const auto ys = Cuts(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
  const auto us = Cuts(uv.x, uv.width, border.left * uvPerPixel.x, border.right * uvPerPixel.x);
  const auto vs = Cuts(uv.y, uv.height, border.bottom * uvPerPixel.y, border.top * uvPerPixel.y);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::uint32_t row = 0; row < 4; ++row) {
    for (std::uint32_t column = 0; column < 4; ++column) {
      vertices.push_back({{xs[column], ys[row], 0}, {us[column], vs[row]}, color});
      // All 16 vertices are stored even when a cell is empty, because the indices count on four
      // per row. Cells without area get no triangles.
      if (row == 3 || column == 3 || xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
      const std::uint32_t at = first + row * 4 + column;
      indices.insert(indices.end(), {at, at + 4, at + 5, at + 5, at + 1, at});
    }
  }
}

void Geometry::AddTiled(const Rect& rect, const Sprite& sprite, Vec2 tileSize, Color32 color) {
  // Written this way round, the test also turns away NaN.
  if (!(rect.width > 0 && rect.height > 0)) return;
  const Rect uv = sprite.Uv();
  // At most about 256 tiles fit along an axis: a width of 1000 raises a tile of 1 to about 3.9.
  // This also keeps the loops' steps above zero.
  const Vec2 tile = glm::max(tileSize, Vec2(rect.width, rect.height) / kMaxTilesPerAxis);
  for (float y = 0; y < rect.height; y += tile.y) {
    for (float x = 0; x < rect.width; x += tile.x) {
      // The last tile is cut along with its picture: a width of 25 with tiles of 10 ends in one 5
      // wide that shows the left half.
      const Vec2 size = glm::min(tile, Vec2(rect.width - x, rect.height - y));
      AddRect({rect.x + x, rect.y + y, size.x, size.y},
              {uv.x, uv.y, uv.width * size.x / tile.x, uv.height * size.y / tile.y}, color);
    }
  }
}

}  // namespace velkars
