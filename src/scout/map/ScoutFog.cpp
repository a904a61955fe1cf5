/*
 * Keeps the fog as three linked records: the centres scouted from, a value per grid point, and an
 * RGBA picture with a border around the grid. Rebuild clears them and replays a stored list of
 * centres, and GetFogInfo writes that list back, so discs are recomputed from their radii instead
 * of being stored. The radii must therefore be set before Rebuild. While the squad walks,
 * PlayerSetDraw marks points and stamps a soft disc without adding a centre. A revision number
 * tells the owner when to upload the picture.
 */
#include "scout/map/ScoutFog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/KeltoHelper.h"
#include "engine/core/Error.h"

namespace velkars {
namespace {

// The parse has to stop exactly at the end of the text, so "12a" and " 12" fail. A minus sign
// passes, which leaves the range to the callers.
bool ParseNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool ScoutFog::ParseKey(std::string_view key, int& column, int& row) {
  const std::size_t colon = key.find(':');
  if (colon == key.npos || !ParseNumber(key.substr(0, colon), column) || !ParseNumber(key.substr(colon + 1), row))
    return false;
  // The outputs may already be written when this is false. "12:34" passes, while "100:0" parses
  // but lies off the grid.
  return column >= 0 && column < kGridSize && row >= 0 && row < kGridSize;
}

std::string ScoutFog::Key(int column, int row) { return std::to_string(column) + ":" + std::to_string(row); }

// Walks an eighth of the circle in whole numbers and mirrors it eight ways, filling a column from
// each rim point. For radius 2 the columns hold 3, 5, 5, 5 and 3 points, 21 in all; radius 0 gives
// the centre alone.
std::vector<int> ScoutFog::ScoutArea(int x0, int y0, int radius) {
  std::vector<int> area;
  if (radius < 0) return area;
  area.reserve(static_cast<std::size_t>(4 * (radius + 1) * (radius + 1)));
  // Marked with the number of the call, so that nothing needs clearing between discs.
  static std::array<std::uint32_t, kGridSize * kGridSize> heldBy{};
  static std::uint32_t call = 0;
  // After the counter wraps, old marks could equal a new call number. The table is emptied and
  // counting resumes at 1, because 0 means a point no call has held.
  if (++call == 0) {
    heldBy.fill(0);
    call = 1;
  }
  // Fills the column of one point of the circle towards the centre row.
  const auto fill = [&](int x, int y) {
    if (x < 0 || x >= kGridSize) return;
    const int step = y >= y0 ? -1 : 1;
    // One half ends on the centre row and the other just short of it, so they meet without a gap.
    const int last = y >= y0 ? y0 : y0 - 1;
    for (int row = y;; row += step) {
      if (row >= 0 && row < kGridSize && heldBy[Index(x, row)] != call) {
        heldBy[Index(x, row)] = call;
        area.push_back(Index(x, row));
      }
      if (row == last) break;
    }
  };
  int d = 3 - 2 * radius;
  int x = 0;
  int y = radius;
  while (x <= y) {
    fill(x0 + x, y0 + y);
    fill(x0 + y, y0 + x);
    fill(x0 + y, y0 - x);
    fill(x0 + x, y0 - y);
    fill(x0 - y, y0 - x);
    fill(x0 - x, y0 - y);
    fill(x0 - x, y0 + y);
    fill(x0 - y, y0 + x);
    // The sign of d decides whether the next rim point keeps its y or steps one inwards.
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
    ++x;
  }
  return area;
}

std::vector<std::string> ScoutFog::GetScoutArea(int column, int row, int radius) {
  std::vector<std::string> keys;
  for (const int point : ScoutArea(column, row, radius)) keys.push_back(Key(point / kGridSize, point % kGridSize));
  return keys;
}

void ScoutFog::Clear() {
  centers_.clear();
  centerAt_.fill(0);
  // 0 is a real value, that of point 0:0, so -1 marks a point not yet scouted.
  scoutedValue_.fill(-1);
  scoutedCount_ = 0;
  pixels_.assign(static_cast<std::size_t>(kTextureSize * kTextureSize * 4), 0);
  for (std::size_t alpha = 3; alpha < pixels_.size(); alpha += 4) pixels_[alpha] = 255;
  ++pixelsRevision_;
}

void ScoutFog::AddScoutCenterPoint(const std::string& key, int state) {
  int column = 0;
  int row = 0;
  if (!ParseKey(key, column, row)) Fail("\"{}\" is not a point of the scout map", key);
  AddCenter(column, row, state);
}

void ScoutFog::AddCenter(int column, int row, int source) {
  int& at = centerAt_[Index(column, row)];
  if (at) {
    centers_[at - 1].source = source;
    return;
  }
  centers_.push_back({Index(column, row), source});
  // Stored one too high so that 0 can mean no centre. Centres are not removed singly, so the index
  // holds until Clear.
  at = static_cast<int>(centers_.size());
}

void ScoutFog::AddAllScoutedPoint(const std::string& key, int value) {
  int column = 0;
  int row = 0;
  if (!ParseKey(key, column, row)) Fail("\"{}\" is not a point of the scout map", key);
  AddAllScouted(column, row, value);
}

void ScoutFog::AddAllScouted(int column, int row, int value) {
  int& held = scoutedValue_[Index(column, row)];
  if (held >= 0) return;
  held = value == -1 ? column * 100 + row : value;
  ++scoutedCount_;
  // Told after the mark is set, so the listener already finds the point scouted.
  if (PointScouted) PointScouted(column, row);
}

std::string ScoutFog::GetFogInfo() const {
  std::string text;
  text.reserve(centers_.size() * 6);
  for (const Center& center : centers_) {
    if (!text.empty()) text += ',';
    // The source must stay a single digit, as Rebuild takes just the first character for it:
    // aircraft 3 at 12:34 becomes "31234", the squad at 0:7 becomes "07".
    text += std::to_string(center.source);
    text += std::to_string(center.point / kGridSize * 100 + center.point % kGridSize);
  }
  return KeltoHelper::GZipCompressString(text);
}

void ScoutFog::MarkTexel(int column, int row, std::uint8_t level) {
  // Grid point 0:0 lands on texel 15, 15, at byte (15 × 130 + 15) × 4 = 7860. Overlapping discs
  // keep the brighter value.
  const std::size_t at = (static_cast<std::size_t>(row + kBorder) * kTextureSize + column + kBorder) * 4;
  if (pixels_[at] >= level) return;
  pixels_[at] = pixels_[at + 1] = pixels_[at + 2] = level;
}

void ScoutFog::Reveal(int column, int row, int radius) {
  if (radius < 0) return;
  // The same disc as ScoutArea, column by column, for the many discs of a stored fog.
  const int width = 2 * radius + 1;
  // Each column starts as an empty span, its low end above its high end, until a rim point widens
  // it.
  std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(width), {kGridSize, -1});
  const auto fill = [&](int x, int y) {
    if (x < column - radius || x > column + radius) return;
    auto& [low, high] = rows[static_cast<std::size_t>(x - column + radius)];
    const int from = y >= row ? row : y;
    const int to = y >= row ? y : row - 1;
    low = std::min(low, from);
    high = std::max(high, to);
  };
  for (int d = 3 - 2 * radius, x = 0, y = radius; x <= y; ++x) {
    for (const auto [dx, dy] : {std::pair{x, y}, {y, x}, {y, -x}, {x, -y}, {-y, -x}, {-x, -y}, {-x, y}, {-y, x}})
      fill(column + dx, row + dy);
    if (d < 0) {
      d += 4 * x + 6;
    } else {
      d += 4 * (x - y) + 10;
      --y;
    }
  }
  for (int x = std::max(0, column - radius); x <= std::min(kGridSize - 1, column + radius); ++x) {
    const auto [low, high] = rows[static_cast<std::size_t>(x - column + radius)];
    for (int y = std::max(0, low); y <= std::min(kGridSize - 1, high); ++y) {
      MarkTexel(x, y, 255);
      AddAllScouted(x, y, x * 100 + y);
    }
  }
  ++pixelsRevision_;
}

void ScoutFog::Rebuild(const std::string& fogInfo, const std::string& squadKey) {
  Clear();
  if (fogInfo.empty() || fogInfo == "迷雾") {
    int column = 0;
    int row = 0;
    if (!ParseKey(squadKey, column, row)) Fail("The squad stands on \"{}\", which is not a point of the map", squadKey);
    AddScoutCenterPoint(squadKey, 0);
    Reveal(column, row, playerViewRadius);
    return;
  }
  std::string text;
  try {
    text = KeltoHelper::GZipDecompressString(fogInfo);
  } catch (const std::exception& error) {
    Fail("The stored fog cannot be read: {}", error.what());
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    const std::string_view entry = rest.substr(0, comma);
    rest.remove_prefix(std::min(comma + 1, rest.size()));
    int point = 0;
    if (entry.size() < 2 || !ParseNumber(entry.substr(1), point) || point < 0 || point % 100 >= kGridSize ||
        point / 100 >= kGridSize)
      Fail("The stored fog has an entry \"{}\" that names no point", entry);
    // "01234" splits into source 0 and point 1234, which is column 12 and row 34. A source outside
    // 0 to 3 is kept as a centre but reveals nothing.
    const int source = entry[0] - '0';
    const int column = point / 100;
    const int row = point - column * 100;
    AddCenter(column, row, source);
    if (source == 0) {
      Reveal(column, row, playerViewRadius);
    } else if (source >= 1 && source <= 3) {
      Reveal(column, row, aircraftRadius[static_cast<std::size_t>(source - 1)]);
    }
  }
}

void ScoutFog::PlayerSetDraw(int column, int row) {
  for (const int point : ScoutArea(column, row, playerViewRadius))
    AddAllScouted(point / kGridSize, point % kGridSize, point / kGridSize * 100 + point % kGridSize);
  Stamp(column, row, playerViewRadius);
}

void ScoutFog::Stamp(int column, int row, int radius) {
  const float reach = static_cast<float>(radius) + 0.5f;
  bool changed = false;
  for (int y = row - radius - 1; y <= row + radius + 1; ++y) {
    for (int x = column - radius - 1; x <= column + radius + 1; ++x) {
      if (x < -kBorder || y < -kBorder || x >= kGridSize + kBorder || y >= kGridSize + kBorder) continue;
      const float distance = std::hypot(static_cast<float>(x - column), static_cast<float>(y - row));
      // Full up to the radius and gone one unit beyond it. With radius 5, the offset 3, 4 is at
      // distance 5 and gets 255, while 4, 4 is at about 5.66 and gets 87.
      const float level = std::clamp((reach + 0.5f - distance), 0.0f, 1.0f);
      if (level <= 0) continue;
      const std::size_t at = (static_cast<std::size_t>(y + kBorder) * kTextureSize + x + kBorder) * 4;
      const auto value = static_cast<std::uint8_t>(level * 255);
      if (pixels_[at] >= value) continue;
      pixels_[at] = pixels_[at + 1] = pixels_[at + 2] = value;
      changed = true;
    }
  }
  // A squad standing still changes no texel and so causes no new upload.
  if (changed) ++pixelsRevision_;
}

}  // namespace velkars
