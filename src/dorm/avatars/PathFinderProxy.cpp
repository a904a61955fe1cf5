/*
 * Finds walks for the avatars with an A* search over the room's grid, and free cells near a
 * blocked one with a plain breadth-first search. FindPath takes the cheapest open node, lets
 * GetNewFrontier queue its neighbours, and links the result into a chain of PathNodes once the
 * avatar's cell is reached. The lists are kept per slot, and separately for the two kinds of
 * search, so they do not disturb each other. Cells are read from CellProxy during the search, so
 * CellProxy::Instance must exist by then.
 */
#include "dorm/avatars/PathFinderProxy.h"

#include <algorithm>
#include <cmath>

#include "dorm/room/RoomCell.h"
#include "engine/scene/Application.h"

namespace velkars {

namespace {

constexpr GridPoint kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

bool OnGrid(GridPoint point) {
  return point.x >= 0 && point.y >= 0 && point.x < CellProxy::kSize && point.y < CellProxy::kSize;
}

bool Blocked(GridPoint point) {
  Ref<RoomCell> cell = CellProxy::Instance->GetCell(point);
  return !cell || cell->IsBlocked;
}

// The diagonal part of the estimate is weighted although steps are orthogonal, so that the search heads for the cell.
float Estimate(GridPoint from, GridPoint target, float accuracy) {
  // From (0,0) to (3,5) at accuracy 1.5 this gives 1.5 * 14 * 3 + 10 * 2 = 83, while the walk
  // itself costs 80. The estimate can exceed the true cost, so the path found need not be the
  // shortest.
  const int dx = std::abs(target.x - from.x), dy = std::abs(target.y - from.y);
  return accuracy * static_cast<float>(14 * std::min(dx, dy)) + static_cast<float>(10 * std::abs(dx - dy));
}

PathFinderProxy* instance = nullptr;
const bool kReset = Application::AddShutdownHook([] {
  delete instance;
  instance = nullptr;
});

}  // namespace

Ref<RoomCell> PathNode::GetCell() const { return CellProxy::Instance->GetCell(X, Y); }

PathFinderProxy& PathFinderProxy::Instance() {
  if (!instance) instance = new PathFinderProxy();
  return *instance;
}

void PathFinderProxy::ResetOverLimit(int slot) {
  OverLimit.at(slot) = false;
  trylimit.at(slot) = 0;
}

void PathFinderProxy::Search::Begin() {
  nodes.clear();
  frontier.clear();
  head = 0;
  searchedcells.clear();
  isClosed.fill(false);
}

void PathFinderProxy::Search::Close(GridPoint point) {
  isClosed[point.x * CellProxy::kSize + point.y] = true;
  searchedcells.push_back(point);
}

// By estimate, then by distance to go; a new node goes after those that cost as much, as a stable sort would put it.
int PathFinderProxy::SortFrontierList(const Candidate& a, const Candidate& b) {
  if (a.Hcost != b.Hcost) return a.Hcost < b.Hcost ? -1 : 1;
  return a.Gcost == b.Gcost ? 0 : a.Gcost < b.Gcost ? -1 : 1;
}

void PathFinderProxy::Queue(Search& search, int node) const {
  const auto before = [&](int a, int b) { return SortFrontierList(search.nodes[a], search.nodes[b]) < 0; };
  // Entries before head are already taken, so the new node is placed among the remaining ones
  // only.
  search.frontier.insert(
      std::upper_bound(search.frontier.begin() + static_cast<long>(search.head), search.frontier.end(), node, before),
      node);
}

// The search runs from the destination back to the avatar, so that the path it leaves starts at the avatar.
std::shared_ptr<PathNode> PathFinderProxy::FindPath(GridPoint start, GridPoint end, int slot) {
  // Null also answers a walk to the avatar's own cell and a locked slot; IsLocked tells the latter
  // apart.
  if (start == end || OverLimit.at(slot)) return nullptr;
  Search& search = searches.at(slot);
  search.Begin();
  endnode[slot] = start;
  reachedFrom[slot] = -1;
  search.nodes.push_back({.at = end});
  search.frontier.push_back(0);
  while (search.head < search.frontier.size()) {
    const int node = search.frontier[search.head++];
    const GridPoint at = search.nodes[node].at;
    // A cell can be queued by several neighbours but is closed once, so the budget counts distinct
    // cells. The 101st ends the search, and the third such failure locks the slot until
    // ResetOverLimit; a success in between does not clear the count.
    if (!search.IsClosed(at)) {
      search.Close(at);
      if (static_cast<int>(search.searchedcells.size()) > kBudget) {
        if (++trylimit[slot] >= kLockAfter) OverLimit[slot] = true;
        return nullptr;
      }
    }
    if (GetNewFrontier(node, slot)) break;
  }
  if (reachedFrom[slot] < 0) return nullptr;
  auto path = std::make_shared<PathNode>(start);
  PathNode* tail = path.get();
  // Parents lead towards the destination: if node 5 touches the avatar and came from 2, which came
  // from 0, the path reads start, 5, 2, 0.
  for (int node = reachedFrom[slot]; node >= 0; node = search.nodes[node].parent) {
    const Candidate& step = search.nodes[node];
    tail->Parent = std::make_shared<PathNode>(step.at);
    tail = tail->Parent.get();
    tail->Fcost = step.Fcost;
    tail->Gcost = step.Gcost;
    tail->Hcost = step.Hcost;
  }
  return path;
}

bool PathFinderProxy::GetNewFrontier(int node, int slot) {
  Search& search = searches[slot];
  const GridPoint goal = endnode[slot];
  const GridPoint from = search.nodes[node].at;
  for (const GridPoint step : kNeighbours) {
    const GridPoint next{from.x + step.x, from.y + step.y};
    // The blocked test comes before the goal test, so an avatar standing on a blocked cell gets no
    // path.
    if (!OnGrid(next) || Blocked(next) || search.IsClosed(next)) continue;
    if (next == goal) {
      reachedFrom[slot] = node;
      return true;
    }
    // Fcost is the way walked, Gcost the estimate and Hcost their sum. The parent's cost is read
    // before push_back, which may move the nodes.
    const float walked = search.nodes[node].Fcost + 10, ahead = Estimate(next, goal, Accuracy);
    search.nodes.push_back({.at = next, .parent = node, .Fcost = walked, .Gcost = ahead, .Hcost = walked + ahead});
    Queue(search, static_cast<int>(search.nodes.size()) - 1);
  }
  return false;
}

Ref<RoomCell> PathFinderProxy::FindFreeCell(GridPoint start, int slot) {
  Search& search = fsearches.at(slot);
  search.Begin();
  search.nodes.push_back({.at = start});
  search.frontier.push_back(0);
  // At most 16 cells are expanded before the search gives up with null. The start is closed before
  // its neighbours are looked at, so it is not returned itself.
  for (int round = 0; round < 16 && search.head < search.frontier.size(); ++round) {
    const GridPoint at = search.nodes[search.frontier[search.head++]].at;
    if (!search.IsClosed(at)) search.Close(at);
    if (Ref<RoomCell> found = GetNewFrontierForFreeCell(at, slot)) return found;
  }
  return nullptr;
}

// Not sorted: the search spreads breadth first from the blocked cell.
Ref<RoomCell> PathFinderProxy::GetNewFrontierForFreeCell(GridPoint node, int slot) {
  Search& search = fsearches[slot];
  for (const GridPoint step : kNeighbours) {
    const GridPoint next{node.x + step.x, node.y + step.y};
    if (!OnGrid(next)) continue;
    Ref<RoomCell> cell = CellProxy::Instance->GetCell(next);
    // Blocked cells and entries are not returned but are still queued, so the search can spread
    // across furniture.
    if (!cell->IsBlocked && !search.IsClosed(next) && !cell->IsEntry) return cell;
    search.nodes.push_back({.at = next});
    search.frontier.push_back(static_cast<int>(search.nodes.size()) - 1);
  }
  return nullptr;
}

}  // namespace velkars
