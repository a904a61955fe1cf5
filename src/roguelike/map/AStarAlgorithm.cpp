/*
 * Runs an A* search over a grid stored row by row and turns the result into a list of rooms.
 * FindPath opens the start and then moves the cheapest open point to the closed list, while
 * SurroundPoints opens or re-links its neighbours, until the end is open or nothing is left.
 * Points refer to each other by position in `points`, which FindPath refills at the start of each
 * search.
 */
#include "roguelike/map/AStarAlgorithm.h"

#include <algorithm>
#include <cstdlib>

namespace velkars {

int AStarAlgorithm::CalcH(const Point& tempPoint, const Point& endPoint) {
  return (std::abs(endPoint.Y - tempPoint.Y) + std::abs(endPoint.X - tempPoint.X)) * 10;
}

int AStarAlgorithm::CalcG(const Point& tempPoint) const {
  return tempPoint.ParentPoint < 0 ? 0 : points[tempPoint.ParentPoint].G + 10;
}

int AStarAlgorithm::MinPoint() const {
  int best = -1;
  for (const int candidate : openList) {
    if (best < 0 || points[candidate].CalcF() < points[best].CalcF()) best = candidate;
  }
  return best;
}

int AStarAlgorithm::FindOpen(int x, int y) const {
  const auto found = std::ranges::find_if(openList, [&](int p) { return points[p].X == x && points[p].Y == y; });
  return found == openList.end() ? -1 : *found;
}

bool AStarAlgorithm::IsClosed(int x, int y) const {
  return std::ranges::any_of(closeList, [&](int p) { return points[p].X == x && points[p].Y == y; });
}

void AStarAlgorithm::SurroundPoints(int current, const Point& endPoint, int CheckMask) {
  // A copy, because the push_back below may move the vector's storage and a reference into it
  // would dangle.
  const Point centre = points[current];
  const int around[4][2] = {
      {centre.X - 1, centre.Y}, {centre.X, centre.Y - 1}, {centre.X, centre.Y + 1}, {centre.X + 1, centre.Y}};
  for (const auto& [x, y] : around) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) continue;
    if (map[x + y * m_width] < CheckMask) continue;
    if (IsClosed(x, y)) continue;
    if (const int open = FindOpen(x, y); open >= 0) {
      // Re-linked only for a strictly shorter way, so equal routes keep the parent found first.
      if (centre.G + 10 < points[open].G) {
        std::erase(openList, open);
        points[open].ParentPoint = current;
        points[open].G = centre.G + 10;
        openList.push_back(open);
      }
      continue;
    }
    Point next{.X = x, .Y = y, .ParentPoint = current};
    next.G = CalcG(next);
    next.H = CalcH(next, endPoint);
    points.push_back(next);
    openList.push_back(static_cast<int>(points.size()) - 1);
  }
}

std::optional<std::vector<int>> AStarAlgorithm::FindPath(int start, int end, int CheckMask) {
  const Point endPoint{.X = end % m_width, .Y = end / m_width};
  points.assign(1, Point{.X = start % m_width, .Y = start / m_width});
  openList.assign(1, 0);
  closeList.clear();
  // Stopping as soon as the end is open still gives a shortest route: its parent is one step away,
  // where the estimate of 10 is exact.
  while (FindOpen(endPoint.X, endPoint.Y) < 0 && !openList.empty()) {
    const int current = MinPoint();
    std::erase(openList, current);
    closeList.push_back(current);
    SurroundPoints(current, endPoint, CheckMask);
  }
  int step = FindOpen(endPoint.X, endPoint.Y);
  if (step < 0) return std::nullopt;

  std::vector<int> route;
  for (; points[step].ParentPoint >= 0; step = points[step].ParentPoint) {
    const Point& point = points[step];
    // Cells with an odd coordinate are the passages between rooms. In a grid 5 wide, the way 0, 1,
    // 2 gives the route {2}.
    if (point.X % 2 == 0 && point.Y % 2 == 0) route.push_back(point.X + point.Y * m_width);
  }
  std::ranges::reverse(route);
  return route;
}

}  // namespace velkars
