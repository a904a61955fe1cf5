#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "scout/map/ScoutPoint.h"

namespace velkars {

struct ScoutMapData;
class ScoutMapController;

enum class MapType { VisibleCube = 0, Ground = 1, Obstacle = 2 };

// Owns the scout map's grid of 100 by 100 points, the tables of what stands on them, and the route the player is
// about to send the squad along: found by A* on a tap, priced in oil, and sent as the move request on confirm.
class MapPointController : public Component {
 public:
  using Point = AStar::Scout_Point;
  using Path = std::vector<Point*>;

  void Init();
  // Rebuilds the grid; in low flight the map's high ground becomes walls.
  void InitData();
  void InitMapPoints();
  void InitDicObstaclePoints();
  void Add2DicObstacle(const std::string& key);
  void RemoveFromDicObstacle(const std::string& key);
  void ResetMapPointForHigh();
  void ResetMapPointForLow();
  void Add2DicBuilding(const std::string& key, const std::string& id);
  void RemoveFromDicBuilding(const std::string& key);
  void Add2DicMonster(const std::string& key, const std::string& id);
  void RemoveFromDicMonster(const std::string& key);
  void Add2DicScouted(const std::string& key);

  // None for a key that names no point of the grid.
  Point* GetPoint(const std::string& key);
  Point* GetPoint(int column, int row);
  // The point nearest a position of the map, or none off the grid; a player's tap there is told so.
  Point* GetPoint(Vec3 position, bool isTap);
  void SetDesActive(bool active);
  void DestroyAll();

  // Finds and shows the route to it; true when a new route is shown. Otherwise the route shown before stays.
  bool SetTargetPoint(Point* point, bool isBuilding);
  bool FindPathAndShowPath();
  // A route is shown that has not been walked yet, which a confirm may send.
  bool HasRoute() const { return routeShown_; }
  void ClearOldPath();
  void ShowPath(Point* start, Point* target);
  int CalculateAllCost() const;
  // Sends the move along the shown route; false when there is no step to send.
  bool StartCommunication();
  void ResetPath();
  void StartPlayerMove();
  void ClearOldTargetPoint();
  void ClearOldStartPoint();
  Point* GetBuildingTargetPoint(const Point& buildingPoint);
  std::string DebugNewPath() const;
  int AllPointCount() const { return allPointCount_; }
  void Bind(Binder& bind) override;

  // Set by the map.
  Ref<Node> GridStart;
  Ref<Node> Des;
  Ref<Node> TrfPlayer;  // The squad's position marker.
  const ScoutMapData* MapData = nullptr;
  Ref<ScoutMapController> Map;  // Its fog takes the scouting centres; none in a grid of its own.
  float OffsetTerrainY = 0;

  MapType CurMapType = MapType::Obstacle;
  int mapWidth = 100;
  int mapHeight = 100;
  AStar::ScoutGrid map;
  Point* startPoint = nullptr;
  Point* targetPoint = nullptr;
  Path oldPath;
  Path newPath;
  Path realPath;
  Path tmpPath;
  std::map<std::string, Point*> DicObstaclePoints;
  std::map<std::string, Point*> DicBuildingPoints;
  std::map<std::string, Point*> DicMonsterPoints;
  std::map<std::string, Point*> DicScoutedPoints;
  bool isSelectBuilding = false;

  // The squad and the HUD listen.
  Signal<const Path&, bool> PathShown;  // The route, target first, and whether it ends on a building.
  Signal<int> OilCostShown;
  Signal<> DestinationShown;
  Signal<bool> InputAllowed;         // Off while the move request is out.
  Signal<> ResourcesSnapshot;        // Before the move, for the comparison after it.
  Signal<const Path&> WalkAccepted;  // The points walked, squad's first.
  Signal<> WalkStarted;

 private:
  int Mode() const;
  void Place(std::map<std::string, Point*>& table, const std::string& key, const std::string& id);
  void Unplace(std::map<std::string, Point*>& table, const std::string& key);
  void PlaceDestination(const Point& target);
  int allPointCount_ = 0;
  // Cleared once the route is walked, so that a walked route is never sent again.
  bool routeShown_ = false;
};

}  // namespace velkars
