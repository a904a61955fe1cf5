#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class RogueMapGrid;
struct RoguelikeMap;
struct RoguelikeMapRoom;
struct RoguelikeTrainUnit;
struct UserRoguelikeTrainLine;

// The railway's numbers apart from the views: what a delivery brings, what a train weighs, how a route grows, and the
// order factory's line.
namespace rogue_line {

inline constexpr int kResources = 5;
using Yield = std::array<int, kResources>;

// One room of a route as the yield sees it: its kind, its base reward and, off the resource rooms, what a building
// there adds to a passing train's capacity.
struct LineRoom {
  int index = 0;
  int type = 0;
  std::vector<int> reward;
  int trainCapacityAdd = 0;
};

// What one delivery brings. The capacity is a percentage on top; a room's percent comes from `percents` (100 when it
// is missing); buildings count only while the route is edited; `research` holds the extra percents of the mining
// projects that the map has unlocked, one row each.
Yield GetLineRes(const std::vector<LineRoom>& rooms, int capacity, bool isCreate, const OrderedMap<int, int>& percents,
                 const std::vector<std::vector<int>>& research);

// The percent that a resource room yields to a new line while `lines` lines already run through it.
int ResourcePercent(const RoguelikeMapRoom* room, int lines);

// The five yields of a line of the map in play, as the line list, the detail and the delivery count them.
Yield LineYield(const UserRoguelikeTrainLine& line);
// The rows of the mining projects unlocked on a map.
std::vector<std::vector<int>> ResearchRows(const RoguelikeMap* map);

// A train: units with their counts, the main unit first.
struct TrainLoad {
  int weight = 0;
  int capacity = 0;     // The main unit's load limit.
  int loadPercent = 0;  // Sum of count times the unit's resource capacity.
  int arming = 0;
  bool overload = false;  // Only above the limit.
};
TrainLoad Load(const std::vector<std::pair<const RoguelikeTrainUnit*, int>>& units);

// The route rule: answers the route after a tap. A room on the route cuts it back to before that room; an empty
// route takes any room; else the room joins only beside one already on it (`refused` is then set when it is not).
std::vector<int> Pick(const RogueMapGrid& grid, std::vector<int> route, int room, bool& refused);
// The rooms that may be picked next: the route and the neighbours of each, without repeats.
std::vector<int> Candidates(const RogueMapGrid& grid, const std::vector<int>& route);

// The delivery notice: the lines named and those that stopped, "LINE1,LINE3".
std::string LineNames(const std::vector<std::pair<int, int>>& idAndState, bool stoppedOnly);

// The order factory's line: where each doll stands and how long the bar is.
struct FactoryLayout {
  std::vector<float> positions;
  float used = 0;
};
FactoryLayout LayoutFactory(const std::vector<int>& costs, float width, int capacity);

// A doll's count on the factory line: +1, -1 or 0; answers the code of the line (1 no room, -1 full or floor
// reached, -2 at the floor already, 0 else) and changes `count` when it may.
int StepCount(int& count, int cost, int freeCapacity, int step);

}  // namespace rogue_line
}  // namespace velkars
