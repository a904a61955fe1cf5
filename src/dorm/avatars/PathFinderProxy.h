#pragma once

#include <array>
#include <memory>
#include <vector>

#include "dorm/room/CellProxy.h"

namespace velkars {

// One step of a walk. Following Parent from the avatar's cell gives the cells to step on, the destination last.
struct PathNode {
  PathNode(GridPoint point) : X(point.x), Y(point.y) {}
  PathNode(int x, int y) : X(x), Y(y) {}

  GridPoint Pos() const { return {X, Y}; }
  RoomCell* GetCell() const;
  void CalcCost(GridPoint target, float accuracy);

  int X = 0;
  int Y = 0;
  std::shared_ptr<PathNode> Parent;
  float Fcost = 0;  // Steps from the search's start, 10 each.
  float Gcost = 0;  // The estimate to the searched cell.
  float Hcost = 0;
};

// Walks between orthogonal neighbours of the floor over cells that no furniture blocks, with a budget per search.
// Each of the five avatar slots keeps its own lists.
class PathFinderProxy {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kBudget = 100;
  static constexpr int kLockAfter = 3;

  static PathFinderProxy& Instance();

  // The node of the avatar's cell, or none.
  std::shared_ptr<PathNode> FindPath(GridPoint start, GridPoint end, int slot);
  RoomCell* FindFreeCell(GridPoint start, int slot);
  void ResetOverLimit(int slot);
  bool IsLocked(int slot) const { return OverLimit.at(slot); }

  float Accuracy = 1.5f;
  std::array<bool, kSlots> OverLimit{};
  std::array<int, kSlots> trylimit{};

 private:
  bool GetNewFrontier(const std::shared_ptr<PathNode>& node, int slot);
  RoomCell* GetNewFrontierForFreeCell(const PathNode& node, int slot);

  std::array<std::vector<std::shared_ptr<PathNode>>, kSlots> frontier, ffrontier;
  std::array<std::vector<GridPoint>, kSlots> searchedcells, fsearchedcells;
  std::array<std::shared_ptr<PathNode>, kSlots> startnode, endnode, fstartnode;
};

}  // namespace velkars
