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
