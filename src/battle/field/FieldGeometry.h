#pragma once

#include <optional>

#include "engine/core/Math.h"

// The measures of a battlefield layer.
namespace velkars::field {

inline constexpr int kCellCount = 8;
inline constexpr int kLastCell = kCellCount - 1;
inline constexpr int kCellCapacity = 3;
inline constexpr float kCellWidth = 1.5f;
inline constexpr float kCellDepth = 4.5f;
// Unit types, which also name the layers.
inline constexpr int kGround = 1;
inline constexpr int kSky = 2;
// In place of a drag depth: no particular slot of the cell.
inline constexpr float kAnySlot = 999;

constexpr float CellNearEdge(int cell) { return kCellWidth * cell - 6; }
constexpr float CellCenter(int cell) { return CellNearEdge(cell) + kCellWidth / 2; }
constexpr int ClampCell(int cell) { return Clamp(cell, 0, kLastCell); }
// Whether a skill's target type (0 for both) reaches a layer.
constexpr bool Reaches(int targetCharType, int layer) { return targetCharType == 0 || targetCharType == layer; }

// Where the camera stands to show a range of cells from `rootPost` to `max`, over a view `halfWidth` wide on either
// side and with the selected unit anchored `anchorOffset` right of its middle: the whole row when the range does not
// fit to the right of the anchor; else the root cell at the anchor, when asked for, when the range's end lies past the
// row's right edge or when the root would stand left of the anchor; else where the camera stands now.
struct RowView {
  bool wholeRow = false;
  float lockX = 0;
};
constexpr RowView ViewOfRange(int rootPost, int max, float halfWidth, float anchorOffset, bool setCenter,
                              float cameraX) {
  const float rootX = CellCenter(rootPost), maxX = CellCenter(max);
  if (maxX - rootX > halfWidth - anchorOffset) return {true, 0};
  const bool recentres = setCenter || maxX > halfWidth || rootX - anchorOffset < cameraX;
  return {false, recentres ? rootX - anchorOffset : cameraX};
}

// Cells from `first` to `last`, both included.
struct CellRange {
  int first = 0;
  int last = 0;

  // The part that lies on the row; none when all of it is outside.
  static constexpr std::optional<CellRange> OnRow(int first, int last) {
    if (first > kLastCell || last < 0) return std::nullopt;
    return CellRange{ClampCell(first), ClampCell(last)};
  }
  constexpr int Count() const { return last - first + 1; }
  constexpr bool Contains(int cell) const { return first <= cell && cell <= last; }
  bool operator==(const CellRange&) const = default;
};

}  // namespace velkars::field
