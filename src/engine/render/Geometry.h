#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

struct Sprite;

// A colour in four bytes, with straight alpha.
struct Color32 {
  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

  bool operator==(const Color32&) const = default;
  Color32 operator*(Color32 other) const {
    return {Scale(r, other.r), Scale(g, other.g), Scale(b, other.b), Scale(a, other.a)};
  }

  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

 private:
  static std::uint8_t Byte(float value) {
    return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
  }
  static std::uint8_t Scale(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 255) >> 8); }
};

struct Vertex {
  Vec3 position{0, 0, 0};
  Vec2 uv{0, 0};
  Color32 color;
};

// Indexed triangles in their owner's local space. Build it when something changes and hand it to a DrawList each frame.
struct Geometry {
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  bool IsEmpty() const { return indices.empty(); }

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // The corners go round the quad in either direction.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddRect(const Rect& rect, const Rect& uv, Color32 color = {});
  // Borders are `borderScale` local units a design pixel, and shrink when the rectangle is too small for them.
  void AddSliced(const Rect& rect, const Sprite& sprite, float borderScale = 1, Color32 color = {});
  // Repeats the sprite from the bottom left, cutting the last row and column.
  void AddTiled(const Rect& rect, const Sprite& sprite, Vec2 tileSize, Color32 color = {});

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace velkars
