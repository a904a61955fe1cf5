#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkars {

inline constexpr int64_t kSecondMs = 1000;
inline constexpr int64_t kMinuteMs = 60 * kSecondMs;
inline constexpr int64_t kHourMs = 60 * kMinuteMs;
inline constexpr int64_t kDayMs = 24 * kHourMs;

// A calendar reading in some time zone. Instants are milliseconds since 1970-01-01 00:00 UTC.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

  static DateTime FromUnixMs(int64_t instant, int64_t zoneOffsetMs = 0);
  static DateTime LocalFromUnixMs(int64_t instant) { return FromUnixMs(instant, LocalOffsetMs(instant)); }
  static int64_t LocalOffsetMs(int64_t instant);
  // Year, month, day and optionally the time, with any separators: "2024-03-01 05:00:00". Throws Error.
  static DateTime Parse(std::string_view text);

  int64_t ToUnixMs(int64_t zoneOffsetMs = 0) const;
  int DayOfWeek() const;  // 0 is Sunday.
  // Replaces yyyy, yy, MM, M, dd, d, HH, H, hh, mm, m, ss, s and fff.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

// The device's clock. Tests and the driver pin it so that runs repeat.
class WallClock {
 public:
  static int64_t NowMs();
  static void Pin(int64_t instant);
  static void Advance(double seconds);  // Moves a pinned clock; the frame loop calls it.
  static void Unpin();
};

// "HH:MM:SS"; hours go past 24 and negative spans read as zero.
std::string FormatDuration(int64_t seconds);

}  // namespace velkars
