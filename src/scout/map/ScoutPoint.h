#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace velkars {

class Node;

namespace AStar {

// One point of the scout map's grid. Its key "column:row" names it in every record and request; an object standing on
// it is named by its mark, "id-column:row".
class Scout_Point {
 public:
  Scout_Point(int x, int y, Vec3 origin, Node* cube = nullptr);
  // A bare position between grid points, for the sub-steps of a walk: no key and no corners.
  Scout_Point(float x, float z);

  void SetStrPoint();
  void SetStrProduct(const std::string& id);
  void UpdateParent(Scout_Point* parent, float g);

  Scout_Point* Parent = nullptr;
  float F = 0;
  float G = 0;
  float H = 0;
  int X = 0;
  int Y = 0;
  bool IsWall = false;
  Ref<Node> Cube;
  Vec3 Position{0, 0, 0};
  std::array<Vec3, 4> Vertexes{};
  std::string StrPoint;
  std::string StrProduct;
  std::string Mark;

 private:
  friend class AStarWrapper;
  void CalculateVetexAndCenterPoint(Vec3 origin);

  // Which search last put the point on its open or closed list, so that membership costs nothing to test.
  std::uint32_t openSearch_ = 0;
  std::uint32_t closedSearch_ = 0;
  std::uint64_t openOrder_ = 0;
};

// The grid, indexed by column, then row.
using ScoutGrid = std::vector<std::vector<Scout_Point>>;

// A* over the eight neighbours of a point, never cutting the corner of a wall. It stops as soon as the goal reaches
// the open list, and among equal estimates takes the point that was opened first.
class AStarWrapper {
 public:
  static AStarWrapper& Instance();

  // On success, the route is read from `end` back along `Parent` to `start`.
  bool FindPath(Scout_Point* start, Scout_Point* end, ScoutGrid& map, int mapWidth, int mapHeight);

  // In the order they are examined: up, down, left, right, then the four diagonals.
  static std::vector<Scout_Point*> GetSurroundPoints(const Scout_Point& point, ScoutGrid& map, int mapWidth,
                                                     int mapHeight);
  static float CalcG(const Scout_Point& point, const Scout_Point& parent);
  static void CalcF(Scout_Point& point, const Scout_Point& end);

 private:
  std::uint32_t searches_ = 0;
};

}  // namespace AStar
}  // namespace velkars
