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
  Ref<RoomCell> GetCell() const;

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
  Ref<RoomCell> FindFreeCell(GridPoint start, int slot);
  void ResetOverLimit(int slot);
  bool IsLocked(int slot) const { return OverLimit.at(slot); }

  float Accuracy = 1.5f;
  std::array<bool, kSlots> OverLimit{};
  std::array<int, kSlots> trylimit{};

 private:
  // A node of one search, kept by index so that a search allocates nothing per step.
  struct Candidate {
    GridPoint at;
    int parent = -1;
    float Fcost = 0;
    float Gcost = 0;
    float Hcost = 0;
  };
  // One slot's lists: the nodes made, the open list ordered by cost from `head` on, and the closed cells.
  struct Search {
    std::vector<Candidate> nodes;
    std::vector<int> frontier;
    size_t head = 0;
    std::vector<GridPoint> searchedcells;
    std::array<bool, CellProxy::kSize * CellProxy::kSize> isClosed{};

    void Begin();
    bool IsClosed(GridPoint point) const { return isClosed[point.x * CellProxy::kSize + point.y]; }
    void Close(GridPoint point);
  };

  // The open list's order: negative when a comes first.
  static int SortFrontierList(const Candidate& a, const Candidate& b);
  bool GetNewFrontier(int node, int slot);
  Ref<RoomCell> GetNewFrontierForFreeCell(GridPoint node, int slot);
  void Queue(Search& search, int node) const;

  std::array<Search, kSlots> searches, fsearches;
  std::array<GridPoint, kSlots> endnode{};
  std::array<int, kSlots> reachedFrom{};
};

}  // namespace velkars
