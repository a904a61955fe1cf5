/*
 * Holds the rules of train lines as free functions that keep no state: what a line yields, what a
 * train carries, which rooms a route may take and how the order factory lays out and counts its
 * units. LineYield gathers a running line's rooms and research from the map and passes them to
 * GetLineRes, which does the sums on plain values. Rounding matters throughout, because shares are
 * cut to whole numbers one by one before they are added.
 */
#include "roguelike/line/RoguelikeLineRules.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "model/RecordTable.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/gen/RogueMapGrid.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"

namespace velkars::rogue_line {

namespace {

// Reads a missing entry as 0, so reward and research rows may be shorter than kResources.
int At(const std::vector<int>& values, size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

// Works in two passes, because a room late in the list can still raise the capacity that applies
// to the yield of the first one. Capacity acts as a percentage on top of the base.
Yield GetLineRes(const std::vector<LineRoom>& rooms, int capacity, bool isCreate, const OrderedMap<int, int>& percents,
                 const std::vector<std::vector<int>>& research) {
  std::vector<Yield> bases;
  for (const LineRoom& room : rooms) {
    if (room.type == RogueMapGrid::Room_Res) {
      const int* percent = percents.Find(room.index);
      const float p = percent ? static_cast<float>(*percent) / 100.0f : 1.0f;
      Yield base{};
      for (int j = 0; j < kResources; ++j) {
        // The base is rounded up: a reward of 5 at 50 percent gives 3. A room without a percent
        // entry counts in full.
        base[j] = static_cast<int>(std::ceil(p * static_cast<float>(At(room.reward, j))));
      }
      bases.push_back(base);
    } else if (isCreate) {
      capacity += room.trainCapacityAdd;
    }
  }
  Yield total{};
  for (const Yield& base : bases) {
    for (int i = 0; i < kResources; ++i) {
      int bonus = 0;
      for (const std::vector<int>& row : research) {
        // Each research row is cut down by itself. With a base of 7, capacity 50 and two rows of
        // 50, the total is 7 + 3 + 3 + 3 = 16.
        bonus += static_cast<int>(static_cast<float>(At(row, i)) / 100.0f * static_cast<float>(base[i]));
      }
      total[i] +=
          base[i] + static_cast<int>(static_cast<float>(capacity) / 100.0f * static_cast<float>(base[i])) + bonus;
    }
  }
  return total;
}

// Treats the counts as rising bounds: the first one above lines ends the search, and the percent
// before it applies. With counts 1, 2, 3 and percents 100, 80, 50, two lines give 80 and five
// lines give the last, 50.
int ResourcePercent(const RoguelikeMapRoom* room, int lines) {
  if (!room || room->TrainLineCountArray.empty()) return 100;
  const std::vector<int>& percents = room->ResourcePercentArray;
  if (percents.empty()) return 100;
  const std::vector<int>& counts = room->TrainLineCountArray;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (lines >= counts[i]) continue;
    if (i == 0 || i - 1 >= percents.size() || percents[i - 1] == -1) break;
    return percents[i - 1];
  }
  return percents.back();
}

std::vector<std::vector<int>> ResearchRows(const RoguelikeMap* map) {
  std::vector<std::vector<int>> rows;
  if (!map) return rows;
  for (const char* id : {RoguelikeBaseProject::GEOLOGICAL_INVESTIGATION, RoguelikeBaseProject::LARGE_MINING_EQUIPMENT,
                         RoguelikeBaseProject::SUPER_LARGE_MINING_EQUIPMENT}) {
    // Locked projects add no row, and neither does an id that the table lacks.
    if (!map->IsBaseProjectUnlock(id)) continue;
    if (const RoguelikeBaseProject* project = Lookup(RogueData().RoguelikeBaseProjectDic, std::string(id))) {
      rows.push_back(project->BaseResourceAddPercent);
    }
  }
  return rows;
}

Yield LineYield(const UserRoguelikeTrainLine& line) {
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  // The size test comes first because entries 1 and 2 are read; a line whose entry 1 is not 1
  // yields nothing. Entry 2 is passed on as the capacity, and isCreate is false, so rooms add
  // nothing to it.
  if (!map || line.TrainLineInitInfoArray.size() < 3 || line.TrainLineInitInfoArray[1] != 1) return {};
  std::vector<LineRoom> rooms;
  for (const int index : line.RoomIndexArray) {
    Ref<RogueMapRoom> room = map->GetRoomData(index);
    if (!room) continue;
    rooms.push_back({index, room->Type, room->RoomData ? room->RoomData->BaseResourceReward : std::vector<int>{}, 0});
  }
  return GetLineRes(rooms, line.TrainLineInitInfoArray[2], false, line.RoomResourcePercent,
                    ResearchRows(map->SelectMap()));
}

TrainLoad Load(const std::vector<std::pair<const RoguelikeTrainUnit*, int>>& units) {
  TrainLoad load;
  for (const auto& [unit, count] : units) {
    if (!unit) continue;
    // Capacity comes from the main unit and is not multiplied by its count, unlike the sums below.
    if (unit->TrainUnitType == RoguelikeTrainUnit::kMain) load.capacity = unit->LoadCapacity;
    load.weight += count * unit->Weight;
    load.loadPercent += count * unit->LoadResourceCapacity;
    load.arming += count * unit->ArmingDegree;
  }
  // A weight equal to the capacity is still allowed.
  load.overload = load.weight > load.capacity;
  return load;
}

std::vector<int> Pick(const RogueMapGrid& grid, std::vector<int> route, int room, bool& refused) {
  refused = false;
  if (const auto at = std::ranges::find(route, room); at != route.end()) {
    // Picking a room already on the route cuts it and everything after it: 4, 7, 9 with 7 picked
    // leaves 4.
    route.erase(at, route.end());
    return route;
  }
  if (route.empty()) return {room};
  for (const RoomDirection dir : {RoomDirection::UP, RoomDirection::DOWN, RoomDirection::LEFT, RoomDirection::RIGHT}) {
    const int next = grid.GetRoomRoundIndex(room, dir, true, true);
    // A neighbour anywhere on the route is enough, not just its last room; the new room still goes
    // to the end.
    if (next >= 0 && std::ranges::find(route, next) != route.end()) {
      route.push_back(room);
      return route;
    }
  }
  refused = true;
  return route;
}

std::vector<int> Candidates(const RogueMapGrid& grid, const std::vector<int>& route) {
  std::vector<int> rooms;
  for (const int room : route) {
    AppendOnce(rooms, room);
    // Neighbours shared by two route rooms are listed once, and an empty route gives an empty
    // list.
    for (const int next : grid.GetRoomLinkRoom(room, true)) {
      if (next >= 0) AppendOnce(rooms, next);
    }
  }
  return rooms;
}

std::string LineNames(const std::vector<std::pair<int, int>>& idAndState, bool stoppedOnly) {
  std::string names;
  for (const auto& [id, state] : idAndState) {
    if (stoppedOnly && state != 2) continue;
    if (!names.empty()) names += ",";
    names += "LINE" + std::to_string(id);
  }
  return names;
}

// Positions are running sums, the end of each segment. Width 600, capacity 10 and costs 5, 1, 5
// give segments of 300, 100 (raised from 60) and 300; their sum of 700 is too wide, so the ends
// shrink to about 257, 343 and 600.
FactoryLayout LayoutFactory(const std::vector<int>& costs, float width, int capacity) {
  FactoryLayout layout;
  float sum = 0;
  for (const int cost : costs) {
    const float segment = capacity > 0 ? width * static_cast<float>(cost) / static_cast<float>(capacity) : width;
    sum += std::max(segment, 100.0f);
    layout.positions.push_back(sum);
  }
  if (sum > width) {
    for (float& position : layout.positions) position *= width / sum;
    layout.used = width;
  } else {
    layout.used = sum;
  }
  return layout;
}

// Changes count by one whatever the size of step. A refused step leaves it alone and returns 1
// going up or -2 going down; -1 means the step was made and reached the limit, 0 that more is
// possible. With cost 3 and 3 free, a step up succeeds and returns -1.
int StepCount(int& count, int cost, int freeCapacity, int step) {
  if (step > 0) {
    if (freeCapacity < cost) return 1;
    ++count;
    return freeCapacity == cost ? -1 : 0;
  }
  if (step < 0) {
    if (count < 2) return -2;
    --count;
    return count == 1 ? -1 : 0;
  }
  return 0;
}

}  // namespace velkars::rogue_line
