#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velkars {

// All start at zero (or identity): the build defines GLM_FORCE_CTOR_INIT.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Straight alpha, channels from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" is optional. Hex throws Error.
  static std::optional<Color> TryHex(std::string_view text);
  static Color Hex(std::string_view text);
  std::string ToHex() const;  // "#RRGGBBAA"

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  bool operator==(const Color&) const = default;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

inline constexpr float kPi = 3.14159265358979f;

// Not clamped, so that eases may overshoot.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float t) {
  return from + (to - from) * t;
}
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
// Unlike std::clamp this is defined when low > high: `low` wins.
template <class Value>
constexpr Value Clamp(Value value, std::type_identity_t<Value> low, std::type_identity_t<Value> high) {
  return value > high && high >= low ? high : (value < low || high < low ? low : value);
}

// Follows `target` as a critically damped spring that arrives in about `smoothTime`; `velocity` is its state, kept
// by the caller from one frame to the next. It never overshoots a target that stands still.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// A sum beyond the range of int stops at its end: a count that a reply adds to must not turn over, and an int that
// overflows is undefined.
constexpr int AddSaturated(int value, int added) {
  int sum = 0;
  if (!__builtin_add_overflow(value, added, &sum)) return sum;
  return added > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// These saturate and read NaN as 0, because a plain cast of such values is undefined.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundHalfEven(double value);
int RoundHalfAway(double value);
// The whole part of a fraction as a percentage, as the fraction was written: a float read from "0.53" lies a hair
// below it, and still gives 53.
int WholePercent(double fraction);

}  // namespace velkars
