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

bool Contains(const std::vector<GridPoint>& points, GridPoint point) { return std::ranges::count(points, point) > 0; }

bool Blocked(GridPoint point) {
  const RoomCell* cell = CellProxy::Instance->GetCell(point);
  return !cell || cell->IsBlocked;
}

PathFinderProxy* instance = nullptr;
const bool kReset = Application::AddShutdownHook([] {
  delete instance;
  instance = nullptr;
});

}  // namespace

RoomCell* PathNode::GetCell() const { return CellProxy::Instance->GetCell(X, Y); }

void PathNode::CalcCost(GridPoint target, float accuracy) {
  Fcost = (Parent ? Parent->Fcost : 0) + 10;
  const int dx = std::abs(target.x - X), dy = std::abs(target.y - Y);
  Gcost = accuracy * static_cast<float>(14 * std::min(dx, dy)) + static_cast<float>(10 * std::abs(dx - dy));
  Hcost = Gcost + Fcost;
}

PathFinderProxy& PathFinderProxy::Instance() {
  if (!instance) instance = new PathFinderProxy();
  return *instance;
}

void PathFinderProxy::ResetOverLimit(int slot) {
  OverLimit.at(slot) = false;
  trylimit.at(slot) = 0;
}

// The search runs from the destination back to the avatar, so that the path it leaves starts at the avatar.
std::shared_ptr<PathNode> PathFinderProxy::FindPath(GridPoint start, GridPoint end, int slot) {
  if (start == end || OverLimit.at(slot)) return nullptr;
  auto& open = frontier.at(slot);
  auto& closed = searchedcells.at(slot);
  open.clear();
  closed.clear();
  startnode[slot] = std::make_shared<PathNode>(end);
  endnode[slot] = std::make_shared<PathNode>(start);
  open.push_back(startnode[slot]);
  while (!open.empty()) {
    const std::shared_ptr<PathNode> node = open.front();
    open.erase(open.begin());
    if (!Contains(closed, node->Pos())) {
      closed.push_back(node->Pos());
      if (static_cast<int>(closed.size()) > kBudget) {
        if (++trylimit[slot] >= kLockAfter) OverLimit[slot] = true;
        open.clear();
        return nullptr;
      }
    }
    if (GetNewFrontier(node, slot)) break;
  }
  open.clear();
  return endnode[slot]->Parent ? endnode[slot] : nullptr;
}

bool PathFinderProxy::GetNewFrontier(const std::shared_ptr<PathNode>& node, int slot) {
  auto& open = frontier[slot];
  const PathNode& goal = *endnode[slot];
  for (const GridPoint step : kNeighbours) {
    const GridPoint next{node->X + step.x, node->Y + step.y};
    if (!OnGrid(next) || Blocked(next) || Contains(searchedcells[slot], next)) continue;
    if (next == goal.Pos()) {
      endnode[slot]->Parent = node;
      return true;
    }
    auto child = std::make_shared<PathNode>(next);
    child->Parent = node;
    child->CalcCost(goal.Pos(), Accuracy);
    open.push_back(std::move(child));
  }
  std::ranges::stable_sort(open, [](const auto& a, const auto& b) {
    if (a->Hcost != b->Hcost) return a->Hcost < b->Hcost;
    return a->Gcost < b->Gcost;
  });
  return false;
}

RoomCell* PathFinderProxy::FindFreeCell(GridPoint start, int slot) {
  auto& open = ffrontier.at(slot);
  auto& closed = fsearchedcells.at(slot);
  open.clear();
  closed.clear();
  fstartnode[slot] = std::make_shared<PathNode>(start);
  open.push_back(fstartnode[slot]);
  for (int round = 0; round < 16 && !open.empty(); ++round) {
    const std::shared_ptr<PathNode> node = open.front();
    open.erase(open.begin());
    if (!Contains(closed, node->Pos())) closed.push_back(node->Pos());
    if (RoomCell* found = GetNewFrontierForFreeCell(*node, slot)) return found;
  }
  return nullptr;
}

RoomCell* PathFinderProxy::GetNewFrontierForFreeCell(const PathNode& node, int slot) {
  for (const GridPoint step : kNeighbours) {
    const GridPoint next{node.X + step.x, node.Y + step.y};
    if (!OnGrid(next)) continue;
    RoomCell* cell = CellProxy::Instance->GetCell(next);
    if (!cell->IsBlocked && !Contains(fsearchedcells[slot], next) && !cell->IsEntry) return cell;
    ffrontier[slot].push_back(std::make_shared<PathNode>(next));
  }
  return nullptr;
}

}  // namespace velkars
