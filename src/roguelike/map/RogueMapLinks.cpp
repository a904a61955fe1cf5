/*
 * Answers connectivity questions on the map grid and sets the walls between rooms. CurMapData
 * keeps rooms and walls in one array, so the functions read and write both kinds of cell there.
 * CheckBaseLink and LinkWalls change the grid they are given, while the train line checks only
 * read it.
 */
#include "roguelike/map/RogueMapLinks.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/gen/RogueMapGrid.h"

namespace velkars::rogue_links {

std::vector<int> CheckBaseLink(RogueMapGrid& grid, int RemoveIndex) {
  if (RemoveIndex != -1) grid.CurMapData.at(RemoveIndex) = RogueMapGrid::Room_Enter;
  std::vector<int> joined;
  grid.GetRoomLinkType(grid.m_StartIndex, RogueMapGrid::Room_Build, joined);
  std::vector<int> cut;
  for (int i = 0; i < static_cast<int>(grid.CurMapData.size()); ++i) {
    // Walls share this array, so the status alone does not prove that a cell is a room.
    if (grid.CurMapData[i] != RogueMapGrid::Room_Build || !grid.IsRoomCell(i) || i == grid.m_StartIndex) continue;
    if (std::ranges::find(joined, i) == joined.end()) cut.push_back(i);
  }
  return cut;
}

bool CheckLinkStatus(const RogueMapGrid& grid, int StartRoom, std::vector<int>& CheckList) {
  // Erasing doubles as the visited mark, so loops end. If 4 links to 6 and 8, a walk into 6 leaves
  // {8} and fails, then the step to 8 empties the list.
  std::erase(CheckList, StartRoom);
  if (CheckList.empty()) return true;
  for (const int next : grid.GetRoomLinkRoom(StartRoom, true)) {
    if (std::ranges::find(CheckList, next) != CheckList.end() && CheckLinkStatus(grid, next, CheckList)) return true;
  }
  return false;
}

std::string BrokenTrainLines(const RogueMapGrid& grid, const RecordTable<UserRoguelikeTrainLine, int>& lines) {
  std::vector<int> broken;
  for (const auto& [id, line] : lines) {
    if (line->State != 1 || line->RoomIndexArray.empty()) continue;
    // The check empties its list, so it works on a copy of the line's rooms.
    std::vector<int> rooms = line->RoomIndexArray;
    if (!CheckLinkStatus(grid, rooms.front(), rooms)) broken.push_back(line->TrainLineid);
  }
  return Join(broken);
}

RoomWalls LinkWalls(RogueMapGrid& grid, int room) {
  constexpr RoomDirection kOrder[] = {RoomDirection::UP, RoomDirection::DOWN, RoomDirection::LEFT,
                                      RoomDirection::RIGHT};
  // These offsets, kOrder and Links share one side order. With width 9, room 20 has walls 11, 29,
  // 19 and 21.
  const int steps[] = {-grid.Map_Width, grid.Map_Width, -1, 1};
  RoomWalls walls;
  const bool built = grid.CurMapData[room] == RogueMapGrid::Room_Build;
  for (int side = 0; side < 4; ++side) {
    const int next = grid.GetRoomRoundIndex(room, kOrder[side], true, true);
    if (next == -1) continue;
    const int wall = room + steps[side];
    const int status = grid.CurMapData[next];
    if (status == RogueMapGrid::Room_Build) {
      if (built) {
        grid.CurMapData[wall] = RogueMapGrid::Wall_Link;
        walls.Links[side] = true;
      }
    } else if (status != RogueMapGrid::Room_Hide) {
      grid.CurMapData[wall] = RogueMapGrid::Wall_Show;
    }
    // Missing sides are skipped, so a position in Visited is not a side number.
    walls.Visited.push_back(wall);
  }
  return walls;
}

}  // namespace velkars::rogue_links
