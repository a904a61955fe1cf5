/*
 * Converts between instants in milliseconds and calendar fields, parses and formats dates, and
 * serves the current time. DateTime carries no zone of its own: the caller passes the offset,
 * which is added on the way to fields and subtracted on the way back. WallClock reads the system
 * clock unless a pinned time is set, which Advance then moves on.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace velkars {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kNotPinned = INT64_MIN;
// Held in microseconds, so that steps much shorter than a millisecond still add up in Advance.
std::atomic<int64_t> pinnedMicroseconds = kNotPinned;

// Years 1 to 9999: instants come from servers, and the calendar types overflow beyond.
int64_t WithinCalendar(int64_t instant) { return std::clamp<int64_t>(instant, -62135596800000, 253402300799999); }

chrono::year_month_day DateOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

}  // namespace

DateTime DateTime::FromUnixMs(int64_t instant, int64_t zoneOffsetMs) {
  // The inner clamp keeps the addition from overflowing, and the outer one brings an instant back
  // that the offset pushed past the calendar's edge.
  const chrono::sys_time point{chrono::milliseconds(WithinCalendar(WithinCalendar(instant) + zoneOffsetMs))};
  // Rounds towards the past, so the rest is not negative before 1970 either: -1 ms falls on
  // 1969-12-31 with a rest of 86399999, which reads 23:59:59.999.
  const auto midnight = chrono::floor<chrono::days>(point);
  const chrono::year_month_day date(midnight);
  const auto rest = static_cast<int>((point - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = rest / 3600000,
          .minute = rest / 60000 % 60,
          .second = rest / 1000 % 60,
          .millisecond = rest % 1000};
}

int64_t DateTime::LocalOffsetMs(int64_t instant) {
  const std::time_t seconds = WithinCalendar(instant) / kSecondMs;
  std::tm local{};
  localtime_r(&seconds, &local);
  // Seconds east of UTC, with daylight saving as it applies at that instant: two hours ahead gives
  // 7200000.
  return local.tm_gmtoff * kSecondMs;
}

DateTime DateTime::Parse(std::string_view text) {
  // Fields that the text leaves out stay 0. That is fine for the time, but a month or day of 0 is
  // rejected below.
  std::array<int, 7> fields{};
  size_t count = 0;
  // Takes up to seven runs of digits and treats whatever stands between them as a separator.
  for (size_t start = 0; count < fields.size() && (start = text.find_first_of("0123456789", start)) != text.npos;) {
    const size_t end = text.find_first_not_of("0123456789", start);
    fields[count++] = ParseInt(text.substr(start, end - start));
    start = end;
  }
  const DateTime time{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
  // The ranges are tested before DateOf because the calendar types are narrow and a month of 257
  // could turn into a valid one. ok() then catches days that the month lacks, such as 30 February.
  if (time.year > 9999 || time.month > 12 || time.day > 31 || !DateOf(time).ok() || time.hour > 23 ||
      time.minute > 59 || time.second > 59) {
    Fail("\"{}\" is not a date", text);
  }
  return time;
}

int64_t DateTime::ToUnixMs(int64_t zoneOffsetMs) const {
  const int64_t days = chrono::sys_days(DateOf(*this)).time_since_epoch().count();
  return days * kDayMs + hour * kHourMs + minute * kMinuteMs + second * kSecondMs + millisecond - zoneOffsetMs;
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(chrono::sys_days(DateOf(*this))).c_encoding());
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string out;
  while (!pattern.empty()) {
    // One run of the same character is one field, and its length is the width to pad to: March is
    // "3" for M and "03" for MM.
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    const std::array values = {run == 2 ? year % 100 : year, month,  day,    hour,
                               (hour + 11) % 12 + 1,         minute, second, millisecond};
    // The letters stand in the same order as `values`; the two have to change together. Other
    // characters are copied as they are.
    const size_t field = std::string_view("yMdHhmsf").find(pattern[0]);
    out += field == pattern.npos ? std::string(pattern.substr(0, run)) : fmt::format("{:0{}}", values[field], run);
    pattern.remove_prefix(run);
  }
  return out;
}

int64_t WallClock::NowMs() {
  if (const int64_t pinned = pinnedMicroseconds; pinned != kNotPinned) return pinned / 1000;
  return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Pin(int64_t instant) { pinnedMicroseconds = instant * 1000; }
void WallClock::Unpin() { pinnedMicroseconds = kNotPinned; }

void WallClock::Advance(double seconds) {
  // Does nothing while the clock is not pinned, so the frame loop may call it regardless.
  if (pinnedMicroseconds != kNotPinned) pinnedMicroseconds += std::llround(seconds * 1e6);
}

std::string FormatDuration(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  // 90061 seconds give "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace velkars
