/*
 * Holds the grid of map points and turns a chosen target into a route the squad can be sent along.
 * The tables, the route ends and the paths keep raw pointers into that grid, so they stay valid
 * only until InitMapPoints rebuilds it. SetTargetPoint runs the search and ShowPath publishes the
 * route, its cost and its destination through signals. StartCommunication then sends the steps as
 * a notification, and ResetPath passes on the walked points once the move is accepted. Route lists
 * run from the target back to the start.
 */
#include "scout/map/MapPointController.h"

#include <algorithm>

#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutFog.h"
#include "scout/map/ScoutMapController.h"

namespace velkars {
namespace {}  // namespace

REGISTER_COMPONENT(MapPointController);

void MapPointController::Bind(Binder& bind) { BIND_OPTIONAL(bind, GridStart, Des); }

void MapPointController::Init() {
  mapWidth = mapHeight = 100;
  map.clear();
  tmpPath.clear();
  DestroyAll();
}

// Without a run the mode counts as 0, so the obstacle walls and the low oil rate apply.
int MapPointController::Mode() const {
  const auto& run = GameMainModel::Instance().ScoutData()->SpyMap;
  return run ? run->Mode : 0;
}

void MapPointController::InitData() {
  InitMapPoints();
  if (Mode() == 0) InitDicObstaclePoints();
}

// Everything that points into the grid is emptied before the grid is replaced, since assigning new
// columns destroys the old points.
void MapPointController::InitMapPoints() {
  const Vec3 origin = GridStart ? GridStart->LocalPosition() : Vec3(0);
  startPoint = targetPoint = nullptr;
  oldPath.clear();
  newPath.clear();
  realPath.clear();
  tmpPath.clear();
  routeShown_ = false;
  // The tables point into the grid that is rebuilt here.
  DicObstaclePoints.clear();
  DicBuildingPoints.clear();
  DicMonsterPoints.clear();
  DicScoutedPoints.clear();
  map.assign(static_cast<std::size_t>(mapWidth), {});
  for (int column = 0; column < mapWidth; ++column) {
    map[static_cast<std::size_t>(column)].reserve(static_cast<std::size_t>(mapHeight));
    for (int row = 0; row < mapHeight; ++row) map[static_cast<std::size_t>(column)].emplace_back(column, row, origin);
  }
  allPointCount_ = mapWidth * mapHeight;
}

void MapPointController::InitDicObstaclePoints() {
  // Points walled through Add2DicObstacle need not be in HighArea, so each listed wall is lifted
  // before the table is refilled from the map data.
  for (auto& [key, point] : DicObstaclePoints) point->IsWall = false;
  DicObstaclePoints.clear();
  if (!MapData) return;
  for (const std::string_view key : Split(MapData->HighArea, ',')) {
    if (!key.empty()) Add2DicObstacle(std::string(key));
  }
}

void MapPointController::Add2DicObstacle(const std::string& key) {
  // A key that is already listed, or that names no point of the grid, changes nothing.
  if (DicObstaclePoints.contains(key)) return;
  if (Point* point = GetPoint(key)) {
    point->IsWall = true;
    DicObstaclePoints[key] = point;
  }
}

void MapPointController::RemoveFromDicObstacle(const std::string& key) {
  const auto found = DicObstaclePoints.find(key);
  if (found == DicObstaclePoints.end()) return;
  found->second->IsWall = false;
  DicObstaclePoints.erase(found);
}

// Only the wall flags are lifted. The table keeps its entries, and ResetMapPointForLow builds it
// again from HighArea.
void MapPointController::ResetMapPointForHigh() {
  CurMapType = MapType::Ground;
  for (auto& [key, point] : DicObstaclePoints) point->IsWall = false;
}

void MapPointController::ResetMapPointForLow() {
  CurMapType = MapType::Obstacle;
  InitDicObstaclePoints();
}

// The first id placed on a key wins: a second call for the same key leaves both the table and the
// point's product alone. To replace an id, call Unplace first.
void MapPointController::Place(std::map<std::string, Point*>& table, const std::string& key, const std::string& id) {
  if (table.contains(key)) return;
  if (Point* point = GetPoint(key)) {
    point->SetStrProduct(id);
    table[key] = point;
  }
}

void MapPointController::Unplace(std::map<std::string, Point*>& table, const std::string& key) {
  const auto found = table.find(key);
  if (found == table.end()) return;
  found->second->SetStrProduct("");
  table.erase(found);
}

void MapPointController::Add2DicBuilding(const std::string& key, const std::string& id) {
  Place(DicBuildingPoints, key, id);
}

void MapPointController::RemoveFromDicBuilding(const std::string& key) { Unplace(DicBuildingPoints, key); }

void MapPointController::Add2DicMonster(const std::string& key, const std::string& id) {
  Place(DicMonsterPoints, key, id);
}

void MapPointController::RemoveFromDicMonster(const std::string& key) { Unplace(DicMonsterPoints, key); }

void MapPointController::Add2DicScouted(const std::string& key) {
  if (DicScoutedPoints.contains(key)) return;
  if (Point* point = GetPoint(key)) DicScoutedPoints[key] = point;
}

MapPointController::Point* MapPointController::GetPoint(const std::string& key) {
  int column = 0;
  int row = 0;
  if (!ScoutFog::ParseKey(key, column, row)) return nullptr;
  return GetPoint(column, row);
}

MapPointController::Point* MapPointController::GetPoint(int column, int row) {
  // Negative and too large indices give none, so callers may pass a neighbour of an edge point
  // without checking it. Before the grid is built every index is out of range.
  if (column < 0 || row < 0 || column >= static_cast<int>(map.size())) return nullptr;
  auto& points = map[static_cast<std::size_t>(column)];
  return row < static_cast<int>(points.size()) ? &points[static_cast<std::size_t>(row)] : nullptr;
}

MapPointController::Point* MapPointController::GetPoint(Vec3 position, bool isTap) {
  const Vec3 own = GetNode()->LocalPosition();
  // Rounds to the nearest point: an offset of 3.4 gives 3 and 3.6 gives 4. The floor matters below
  // zero, where -0.6 becomes -1 and is rejected, while a plain cast would turn it into column 0.
  const auto column = static_cast<int>(std::floor(position.x - own.x + 0.5f));
  const auto row = static_cast<int>(std::floor(position.z - own.z + 0.5f));
  if (column >= 0 && column < mapWidth && row >= 0 && row < mapHeight) return GetPoint(column, row);
  if (isTap) Toast(CodeText("tarmeln_0134"));
  return nullptr;
}

void MapPointController::SetDesActive(bool active) {
  if (Des && Des->IsActive() != active) Des->SetActive(active);
}

void MapPointController::DestroyAll() {
  DicObstaclePoints.clear();
  DicBuildingPoints.clear();
  DicMonsterPoints.clear();
  DicScoutedPoints.clear();
  oldPath.clear();
  newPath.clear();
  realPath.clear();
  routeShown_ = false;
}

bool MapPointController::SetTargetPoint(Point* point, bool isBuilding) {
  // Set before the search, because ShowPath and CalculateAllCost read it to decide whether the
  // last point is entered.
  isSelectBuilding = isBuilding;
  ClearOldTargetPoint();
  targetPoint = point;
  return FindPathAndShowPath();
}

bool MapPointController::FindPathAndShowPath() {
  // The start is read from the squad's marker on each call, so a route begins where the squad
  // stands now.
  startPoint = TrfPlayer ? GetPoint(TrfPlayer->Position(), false) : nullptr;
  // A target on the squad's own point is no route. Leaving here keeps the route shown before.
  if (!startPoint || !targetPoint || startPoint->StrPoint == targetPoint->StrPoint) return false;
  const bool found = AStar::AStarWrapper::Instance().FindPath(startPoint, targetPoint, map, mapWidth, mapHeight);
  ClearOldPath();
  if (!found) return false;
  ShowPath(startPoint, targetPoint);
  return true;
}

// Copies the shown route to oldPath and leaves newPath as it is, so a failed search still has its
// earlier route on display.
void MapPointController::ClearOldPath() { oldPath = newPath; }

void MapPointController::ShowPath(Point* start, Point* target) {
  newPath.clear();
  // Follows the parent links that the search left, from the target back. The start is added after
  // the loop, so newPath holds at least one point.
  for (Point* point = target; point && point != start; point = point->Parent) newPath.push_back(point);
  newPath.push_back(start);
  PathShown(newPath, isSelectBuilding);
  const int cost = CalculateAllCost();
  PlaceDestination(*target);
  OilCostShown(cost);
  DestinationShown();
  // From 5:5 to 8:5, newPath is 8:5, 7:5, 6:5, 5:5 and realPath drops the start. If 8:5 is a
  // building it goes too, leaving 7:5, 6:5 as the steps to walk.
  realPath.assign(newPath.begin(), newPath.end() - 1);
  if (isSelectBuilding && !realPath.empty()) realPath.erase(realPath.begin());
  routeShown_ = true;
}

void MapPointController::PlaceDestination(const Point& target) {
  if (!Des) return;
  SetDesActive(true);
  Vec3 at = target.Position;
  // With no active terrain the ground counts as 0, and the marker stands at OffsetTerrainY.
  float ground = 0;
  if (const Terrain* terrain = Terrain::Active()) {
    const Vec3 root = GetNode()->Parent() ? GetNode()->Parent()->LocalPosition() : Vec3(0);
    ground = terrain->SampleHeight(at + root);
  }
  at.y = ground + OffsetTerrainY;
  Des->SetPosition(at);
}

int MapPointController::CalculateAllCost() const {
  // Without map data the rate is 0 and every route costs nothing.
  const int each = !MapData ? 0 : Mode() != 0 ? MapData->OilConsumptionHigh : MapData->OilConsumptionLow;
  const int steps = static_cast<int>(newPath.size()) - (isSelectBuilding ? 2 : 1);
  int cost = 0;
  // The route runs from the target back to the start; a building's own point is its first and never entered.
  for (int step = 0; step < steps; ++step) {
    const std::size_t from = newPath.size() - 1 - static_cast<std::size_t>(step);
    const float distance = glm::distance(newPath[from]->Position, newPath[from - 1]->Position);
    // A straight step weighs 10 and a longer, diagonal one 14. At a rate of 2, one of each costs
    // 20 + 28 = 48.
    cost += (distance > 1 ? 14 : 10) * each;
  }
  return cost;
}

bool MapPointController::StartCommunication() {
  tmpPath.clear();
  if (!routeShown_) return false;
  std::string path;
  std::string met;
  // Read backwards, realPath gives the steps in walking order, nearest to the squad first.
  for (auto point = realPath.rbegin(); point != realPath.rend(); ++point) {
    tmpPath.push_back(*point);
    if (Map) Map->Fog().AddScoutCenterPoint((*point)->StrPoint, 0);
    path += (*point)->StrPoint;
    // The walk ends at the first monster. With steps 6:5, 7:5, 8:5 and a monster on 7:5, the path
    // sent is "6:5,7:5" and the rest of the route is dropped.
    if (DicMonsterPoints.contains((*point)->StrPoint)) {
      met = (*point)->Mark;
      break;
    }
    if (std::next(point) != realPath.rend()) path += ',';
  }
  std::vector<std::string> remaining;
  const auto& run = GameMainModel::Instance().ScoutData()->SpyMap;
  for (const std::string_view entry : Split(run ? run->MonsterInfo : "", ',')) {
    // The monster met is left out by comparing the point's Mark with the entry, so both must be
    // written the same way. Repeated entries are sent once.
    if (entry.empty() || entry == met) continue;
    if (std::ranges::find(remaining, entry) == remaining.end()) remaining.emplace_back(entry);
  }
  // Read after the loop, so that it takes in the centres just added along the path.
  const std::string fog = Map ? Map->Fog().GetFogInfo() : "";
  // A building right beside the squad leaves no step to walk. This return comes before input is
  // switched off, so input is not locked when no request goes out.
  if (tmpPath.empty()) return false;
  InputAllowed(false);
  ResourcesSnapshot();
  NotificationHandler::Send("ScoutMoveAndMeet", {path, met, Join(remaining, ","), fog});
  return true;
}

void MapPointController::ResetPath() {
  Point* squad = TrfPlayer ? GetPoint(TrfPlayer->Position(), false) : nullptr;
  // The steps sent leave out the point the squad starts from, so it is added to the walked points
  // here.
  if (squad) tmpPath.insert(tmpPath.begin(), squad);
  std::ranges::reverse(tmpPath);
  // The walked route is spent: the next move needs a route of its own.
  routeShown_ = false;
  WalkAccepted(tmpPath);
}

void MapPointController::StartPlayerMove() { WalkStarted(); }

void MapPointController::ClearOldTargetPoint() { targetPoint = nullptr; }

void MapPointController::ClearOldStartPoint() { startPoint = nullptr; }

// Picks the neighbour of the building on the squad's side. For a building at 8:8, a squad at 5:5
// gives 7:7, one at 8:3 gives 8:7 and one at 3:8 gives 7:8. A squad on the building's own point
// gets the column before it, which is none at column 0.
MapPointController::Point* MapPointController::GetBuildingTargetPoint(const Point& building) {
  const Point* squad = TrfPlayer ? GetPoint(TrfPlayer->Position(), false) : nullptr;
  if (!squad) return nullptr;
  const int rowOffset = squad->Y > building.Y ? 1 : -1;
  const int columnOffset = squad->X > building.X ? 1 : -1;
  if (squad->X == building.X) {
    return squad->Y != building.Y ? GetPoint(building.X, building.Y + rowOffset) : GetPoint(building.X - 1, building.Y);
  }
  return GetPoint(building.X + columnOffset, squad->Y != building.Y ? building.Y + rowOffset : building.Y);
}

std::string MapPointController::DebugNewPath() const {
  std::vector<std::string> keys;
  for (const Point* point : newPath) keys.push_back(point->StrPoint);
  return Join(keys, ",");
}

}  // namespace velkars
