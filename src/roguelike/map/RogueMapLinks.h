#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/RecordTable.h"

namespace velkars {

class RogueMapGrid;
struct UserRoguelikeTrainLine;

// How the rooms of a running map hang together: built rooms and the base, train lines and their rooms, and the walls
// that a redraw shows or links between rooms.
namespace rogue_links {

// Built rooms that no chain of built rooms joins to the start room, in index order. With RemoveIndex not -1, that room
// first loses its building in the grid.
std::vector<int> CheckBaseLink(RogueMapGrid& grid, int RemoveIndex);

// Whether a walk from StartRoom through the rooms of CheckList reaches all of them; CheckList is used up on the way.
bool CheckLinkStatus(const RogueMapGrid& grid, int StartRoom, std::vector<int>& CheckList);

// The ids of running lines whose rooms no longer hang together, joined by ",".
std::string BrokenTrainLines(const RogueMapGrid& grid, const RecordTable<UserRoguelikeTrainLine, int>& lines);

// Sets the walls round an opened room from its neighbours' statuses: a built pair links, a known neighbour shows the
// passage, a hidden one leaves it be. Answers the walls it visited (up, down, left, right) and which of them link.
struct RoomWalls {
  std::vector<int> Visited;
  std::array<bool, 4> Links{};  // Up, down, left, right.
};
RoomWalls LinkWalls(RogueMapGrid& grid, int room);

}  // namespace rogue_links
}  // namespace velkars
