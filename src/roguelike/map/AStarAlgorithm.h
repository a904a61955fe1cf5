#pragma once

#include <optional>
#include <span>
#include <vector>

namespace velkars {

// Shortest routes over the map's grid, four neighbours, 10 a step. Monsters walk room to room, so a route lists only
// the rooms on it (both coordinates even), from the one after the start up to the end.
class AStarAlgorithm {
 public:
  struct Point {
    int X = 0;
    int Y = 0;
    int G = 0;
    int H = 0;
    int ParentPoint = -1;  // Position in the finder's points; -1 for the start.
    int CalcF() const { return G + H; }
  };

  // The grid is read, never written; it must outlive the finder.
  AStarAlgorithm(std::span<const int> map, int width, int height) : map(map), m_width(width), m_height(height) {}

  // None when no route reaches `end`; a route from a cell to itself is empty. A cell is walkable when its value is at
  // least `CheckMask`; the start cell is never tested.
  std::optional<std::vector<int>> FindPath(int start, int end, int CheckMask);

  static int CalcH(const Point& tempPoint, const Point& endPoint);

 private:
  int CalcG(const Point& tempPoint) const;
  void SurroundPoints(int current, const Point& endPoint, int CheckMask);
  // Ties go to the point that has been open longest; a re-linked point counts as newly opened.
  int MinPoint() const;
  int FindOpen(int x, int y) const;
  bool IsClosed(int x, int y) const;

  std::span<const int> map;
  int m_width = 0;
  int m_height = 0;
  std::vector<Point> points;  // Every point made by the current search; the lists hold positions in it.
  std::vector<int> openList;
  std::vector<int> closeList;
};

}  // namespace velkars
