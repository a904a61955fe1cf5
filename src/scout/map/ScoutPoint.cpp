/*
 * Builds the points of the scout grid and searches routes between them. A search leaves its result
 * in the points themselves, as parents and costs, so a route has to be read before the next search
 * over the same grid overwrites it. Nothing is wiped between searches: each takes a new number,
 * and a point counts as open or closed only if it carries that number. Numbers start at 1, so the
 * 0 of a new point means that no search has touched it.
 */
#include "scout/map/ScoutPoint.h"

#include <cmath>
#include <queue>

#include "engine/scene/Node.h"

namespace velkars::AStar {

Scout_Point::Scout_Point(int x, int y, Vec3 origin, Node* cube) : X(x), Y(y), Cube(cube) {
  CalculateVetexAndCenterPoint(origin);
  SetStrPoint();
}

Scout_Point::Scout_Point(float x, float z) : Position(x, 0, z) {}

void Scout_Point::CalculateVetexAndCenterPoint(Vec3 origin) {
  // The grid lies flat: a column runs along world x, a row along world z, one unit apart, and
  // height stays 0.
  Position = {origin.x + static_cast<float>(X), 0, origin.z + static_cast<float>(Y)};
  const float x = Position.x;
  const float z = Position.z;
  // The corners go round the square, so each one and the next span an edge.
  Vertexes = {Vec3(x - 0.5f, 0, z - 0.5f), Vec3(x + 0.5f, 0, z - 0.5f), Vec3(x + 0.5f, 0, z + 0.5f),
              Vec3(x - 0.5f, 0, z + 0.5f)};
}

void Scout_Point::SetStrPoint() {
  StrPoint = std::to_string(X);
  StrPoint += ':';
  StrPoint += std::to_string(Y);
}

void Scout_Point::SetStrProduct(const std::string& id) {
  StrProduct = id;
  // Needs StrPoint, which the grid constructor has set by then: id "12" on point 3:7 gives
  // "12-3:7". An empty id clears the mark.
  Mark = id.empty() ? std::string() : id + "-" + StrPoint;
}

void Scout_Point::UpdateParent(Scout_Point* parent, float g) {
  Parent = parent;
  G = g;
  // H depends on the goal alone, so it stays valid when a cheaper parent is found.
  F = g + H;
}

AStarWrapper& AStarWrapper::Instance() {
  static AStarWrapper instance;
  return instance;
}

float AStarWrapper::CalcG(const Scout_Point& point, const Scout_Point& parent) {
  const auto dx = static_cast<float>(point.X - parent.X);
  const auto dy = static_cast<float>(point.Y - parent.Y);
  // A straight step adds 1, a diagonal one about 1.41.
  return std::sqrt(dx * dx + dy * dy) + parent.G;
}

void AStarWrapper::CalcF(Scout_Point& point, const Scout_Point& end) {
  point.G = point.Parent ? CalcG(point, *point.Parent) : 0;
  // Columns plus rows: a goal 3 columns and 2 rows away gives 5, although two diagonals and a
  // straight step cost about 3.83.
  point.H = static_cast<float>(std::abs(end.X - point.X) + std::abs(end.Y - point.Y));
  point.F = point.G + point.H;
}

std::vector<Scout_Point*> AStarWrapper::GetSurroundPoints(const Scout_Point& point, ScoutGrid& map, int mapWidth,
                                                          int mapHeight) {
  const int x = point.X;
  const int y = point.Y;
  Scout_Point* up = y < mapHeight - 1 ? &map[x][y + 1] : nullptr;
  Scout_Point* down = y >= 1 ? &map[x][y - 1] : nullptr;
  Scout_Point* left = x >= 1 ? &map[x - 1][y] : nullptr;
  Scout_Point* right = x < mapWidth - 1 ? &map[x + 1][y] : nullptr;
  std::vector<Scout_Point*> around;
  around.reserve(8);
  for (Scout_Point* side : {up, down, left, right}) {
    if (side && !side->IsWall) around.push_back(side);
  }
  // A diagonal needs both points that flank it free, so that the route never cuts a corner.
  const auto diagonal = [&](Scout_Point* across, Scout_Point* along, int column, int row) {
    // A null side means the edge of the map, so this test also keeps the corner's index in range.
    if (!across || !along || across->IsWall || along->IsWall) return;
    if (Scout_Point* corner = &map[column][row]; !corner->IsWall) around.push_back(corner);
  };
  diagonal(left, up, x - 1, y + 1);
  diagonal(right, up, x + 1, y + 1);
  diagonal(left, down, x - 1, y - 1);
  diagonal(right, down, x + 1, y - 1);
  return around;
}

bool AStarWrapper::FindPath(Scout_Point* start, Scout_Point* end, ScoutGrid& map, int mapWidth, int mapHeight) {
  const std::uint32_t search = ++searches_;
  // Ordered by estimate, then by the order of opening, as a scan of the open list in order would choose; an entry
  // whose estimate has since fallen is stale and skipped.
  struct Entry {
    float f;
    std::uint64_t order;
    Scout_Point* point;
    bool operator>(const Entry& other) const { return f != other.f ? f > other.f : order > other.order; }
  };
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::uint64_t opened = 0;
  const auto openPoint = [&](Scout_Point& point) {
    point.openSearch_ = search;
    point.openOrder_ = opened++;
    open.push({point.F, point.openOrder_, &point});
  };
  openPoint(*start);
  while (!open.empty()) {
    const Entry entry = open.top();
    open.pop();
    Scout_Point& current = *entry.point;
    // An exact comparison of floats is enough here, since the entry holds a copy of F from when it
    // was pushed.
    if (current.closedSearch_ == search || entry.f != current.F) continue;
    current.closedSearch_ = search;
    for (Scout_Point* next : GetSurroundPoints(current, map, mapWidth, mapHeight)) {
      if (next->closedSearch_ == search) continue;
      if (next->openSearch_ != search) {
        next->Parent = &current;
        CalcF(*next, *end);
        openPoint(*next);
      } else if (const float g = CalcG(*next, current); g < next->G) {
        next->UpdateParent(&current, g);
        // The queue can't lower an entry in place, so a second one goes in with the point's first
        // order number, which keeps its rank among equals.
        open.push({next->F, next->openOrder_, next});
      }
    }
    // A walled goal is never opened, so the loop runs until the queue is empty and the result is
    // false.
    if (end->openSearch_ == search && end->closedSearch_ != search) return true;
  }
  return false;
}

}  // namespace velkars::AStar
