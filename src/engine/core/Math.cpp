#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Error.h"

namespace velkars {

std::optional<Color> Color::TryHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (text.size() == 3) return Bytes((value >> 8) * 17, (value >> 4 & 15) * 17, (value & 15) * 17);
  if (text.size() == 6) return Bytes(value >> 16, value >> 8 & 255, value & 255);
  if (text.size() == 8) return Bytes(value >> 24, value >> 16 & 255, value >> 8 & 255, value & 255);
  return std::nullopt;
}

Color Color::Hex(std::string_view text) {
  if (const auto color = TryHex(text)) return *color;
  Fail("\"{}\" is not a colour", text);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundHalfAway(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

int TruncateToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT_MIN, INT_MAX));
}
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
int RoundHalfEven(double value) { return TruncateToInt(std::nearbyint(value)); }
int RoundHalfAway(double value) { return TruncateToInt(std::round(value)); }

int WholePercent(double fraction) {
  const double percent = fraction * 100;
  const double nearest = std::round(percent);
  return TruncateToInt(std::abs(percent - nearest) <= 1e-6 * std::max(1.0, std::abs(percent)) ? nearest : percent);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // Past the target: stop on it.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = (next - target) / deltaTime;
  }
  return next;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace velkars
