/*
 * Generates a map's layout on a flat grid of cells and answers questions about neighbouring cells.
 * GenerateLayout sets up the grid, places the start and the boss, removes rooms, gives the rest
 * their types and finally decides the walls. Each stage reads the codes left by the one before and
 * takes its draws from the same sequence, so neither the order nor the number of draws may change
 * if a seed is to give the same map. The neighbour queries rest on GetRoomRoundIndex. MyUFset
 * carries the rooms joined by StartPoint over to SetWallData.
 */
#include "roguelike/gen/RogueMapGrid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/map/RoguelikePoint.h"

namespace velkars {
namespace {

// This order fixes the order of the wall lists from which StartPoint and BossPoint draw, so
// changing it changes the map of a given seed.
constexpr RoomDirection kSides[] = {RoomDirection::UP, RoomDirection::DOWN, RoomDirection::RIGHT, RoomDirection::LEFT};

bool Listed(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// Erasing keeps the others in order, and later draws depend on that; swapping in the last element
// would give other maps. The position must lie inside the list.
int TakeAt(std::vector<int>& list, int position) {
  const int value = list[position];
  list.erase(list.begin() + position);
  return value;
}

}  // namespace

// With create false an unknown key gives -1, which cannot be mistaken for a room, as cell indices
// start at 0.
int UnionFindSet::getRepresent(int key, bool create) {
  if (!data.contains(key)) {
    if (!create) return -1;
    data[key] = key;
    return key;
  }
  return GetFather(key);
}

// Finds the root, then hangs each key passed on the way directly under it. The chain 4 to 6 to 8
// ends with both 4 and 6 pointing at 8. The key must be known, or at() throws.
int UnionFindSet::GetFather(int x) {
  int root = x;
  while (data.at(root) != root) root = data.at(root);
  while (x != root) x = std::exchange(data[x], root);
  return root;
}

// Unknown keys are added first. Joining two rooms of one group writes a root onto itself and
// changes nothing.
void UnionFindSet::Union(int A, int B) {
  const int rootA = getRepresent(A, true);
  const int rootB = getRepresent(B, true);
  data[rootA] = rootB;
}

// A room that was never joined counts as separate and is not added by asking.
bool UnionFindSet::Find(int A, int B) {
  if (!data.contains(A) || !data.contains(B)) return false;
  return GetFather(A) == GetFather(B);
}

void RogueMapGrid::Allocate(int width, int height) {
  Real_Width = width;
  Real_Height = height;
  // Walls need cells of their own between the rooms: 5 rooms in a row take 9 cells, 5 for rooms
  // and 4 for walls.
  Map_Width = 2 * width - 1;
  Map_Height = 2 * height - 1;
  CurMapData.assign(static_cast<size_t>(Map_Width) * Map_Height, VoidSpace);
  MapDataList.assign(CurMapData.size(), nullptr);
  MyUFset = UnionFindSet();
  m_StartIndex = -1;
  BossIndex = -1;
}

void RogueMapGrid::InitNewMap(int width, int height) {
  Allocate(width, height);
  // The parity of column and row decides what a cell is. In a grid 5 cells wide, index 0 is a
  // room, index 7 (column 2, row 1) a wall and index 6 (column 1, row 1) an empty corner.
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    const bool oddColumn = (i % Map_Width) % 2 == 1;
    const bool oddRow = Row(i) % 2 == 1;
    CurMapData[i] = oddColumn && oddRow ? VoidSpace : (!oddColumn && !oddRow ? Room_Null : Wall_Set);
  }
}

// Outside the grid reads as empty, so a caller can test both cases with one comparison.
int RogueMapGrid::Code(int index) const { return OnGrid(index) ? CurMapData[index] : VoidSpace; }

// Steps two cells to the next room or one cell to the wall, as isRoom says. The result is -1 when
// the step leaves the grid, the target is empty or, with CheckWall, the wall between is closed.
int RogueMapGrid::GetRoomRoundIndex(int RoomIndex, RoomDirection dir, bool isRoom, bool CheckWall) const {
  const int row = Row(RoomIndex);
  int wall = -1;
  int target = -1;
  switch (dir) {
    case RoomDirection::UP:
      wall = RoomIndex - Map_Width;
      target = isRoom ? RoomIndex - 2 * Map_Width : wall;
      if (target < 0) return -1;
      break;
    case RoomDirection::DOWN:
      wall = RoomIndex + Map_Width;
      target = isRoom ? RoomIndex + 2 * Map_Width : wall;
      if (Row(target) >= Map_Height) return -1;
      break;
    case RoomDirection::RIGHT:
      wall = RoomIndex + 1;
      target = isRoom ? RoomIndex + 2 : wall;
      // Without the row test a step off the right edge would land in the next row: in a grid 9
      // wide, 8 + 2 is 10, which is row 1.
      if (Row(target) != row) return -1;
      break;
    case RoomDirection::LEFT:
      wall = RoomIndex - 1;
      target = isRoom ? RoomIndex - 2 : wall;
      // The sign needs its own test, because division rounds towards zero and -2 would count as
      // row 0.
      if (target < 0 || Row(target) != row) return -1;
      break;
    default: {
      // No wall lies between diagonal rooms, so asking for one, or for an open one, has no answer.
      if (!isRoom || CheckWall) return -1;
      const bool up = dir == RoomDirection::TOP_LEFT || dir == RoomDirection::TOP_RIGHT;
      const bool left = dir == RoomDirection::TOP_LEFT || dir == RoomDirection::BOTTOM_LEFT;
      const int moved = RoomIndex + (up ? -2 : 2) * Map_Width;
      target = moved + (left ? -2 : 2);
      if (moved < 0 || target < 0 || Row(target) != Row(moved) || Row(target) >= Map_Height) return -1;
      return Code(target) == VoidSpace ? -1 : target;
    }
  }
  if (Code(target) == VoidSpace) return -1;
  // Wall codes from 0 upwards are passages; a negative one is closed.
  if (isRoom && CheckWall && Code(wall) < 0) return -1;
  return target;
}

std::vector<int> RogueMapGrid::GetRoomLinkRoom(int room, bool CheckWall) const {
  std::vector<int> rooms;
  for (const RoomDirection side : kSides) {
    if (const int found = GetRoomRoundIndex(room, side, true, CheckWall); found != -1) rooms.push_back(found);
  }
  return rooms;
}

std::vector<int> RogueMapGrid::GetRoomLinkWall(int room) const {
  std::vector<int> walls;
  for (const RoomDirection side : kSides) {
    if (const int found = GetRoomRoundIndex(room, side, false, false); found != -1) walls.push_back(found);
  }
  return walls;
}

// A wall in an odd row joins the rooms above and below it; one in an even row joins those to its
// right and left. The index must be that of a wall cell.
std::vector<int> RogueMapGrid::GetWallLinkRoom(int WallIndex) const {
  std::vector<int> rooms{-1, -1};
  const int row = Row(WallIndex);
  if (row % 2 == 1) {
    if (const int up = WallIndex - Map_Width; up >= 0 && Code(up) != VoidSpace) rooms[0] = up;
    if (const int down = WallIndex + Map_Width; Row(down) < Map_Height && Code(down) != VoidSpace) rooms[1] = down;
  } else {
    if (const int right = WallIndex + 1; Row(right) == row && Code(right) != VoidSpace) rooms[0] = right;
    if (const int left = WallIndex - 1; left >= 0 && Row(left) == row && Code(left) != VoidSpace) rooms[1] = left;
  }
  return rooms;
}

// Collects a square of rooms, the middle one included, where Length counts rooms and not cells.
// ResList is added to without duplicates, so several calls can share it. A CheckStatus of -1 takes
// rooms in any state, with or without an object.
void RogueMapGrid::GetRoomAround(int room, std::vector<int>& ResList, int CheckStatus, int Length) const {
  const int x = room % Map_Width;
  const int y = Row(room);
  const int reach = 2 * Length;
  // The clamped borders stay even, as both 0 and Map_Width - 1 are, so steps of 2 keep to room
  // cells.
  const int left = std::max(0, x - reach);
  const int right = std::min(Map_Width - 1, x + reach);
  const int top = std::max(0, y - reach);
  const int bottom = std::min(Map_Height - 1, y + reach);
  for (int column = left; column <= right; column += 2) {
    for (int row = top; row <= bottom; row += 2) {
      const int index = column + row * Map_Width;
      if (Code(index) == VoidSpace) continue;
      if (CheckStatus != -1 && (!MapDataList[index] || MapDataList[index]->Status != CheckStatus)) continue;
      if (!Listed(ResList, index)) ResList.push_back(index);
    }
  }
}

// Searches square rings outwards from the start room, which is itself left out, and returns the
// first hidden or initial room of the type. Within a ring the lower column wins, then the lower
// row.
int RogueMapGrid::GetFirstTypeRoom(int StartRoom, int Type) const {
  const int x = StartRoom % Map_Width;
  const int y = Row(StartRoom);
  int bounds[4] = {-1, -1, -1, -1};
  for (int ring = 1;; ++ring) {
    const int now[4] = {std::max(0, x - 2 * ring), std::min(Map_Width - 1, x + 2 * ring), std::max(0, y - 2 * ring),
                        std::min(Map_Height - 1, y + 2 * ring)};
    for (int column = now[0]; column <= now[1]; column += 2) {
      for (int row = now[2]; row <= now[3]; row += 2) {
        // Cells inside the border were looked at in earlier rings.
        if (column != now[0] && column != now[1] && row != now[2] && row != now[3]) continue;
        const int index = column + row * Map_Width;
        if (index == StartRoom || Code(index) == VoidSpace) continue;
        Ref<RoguelikePoint> point = MapDataList[index];
        if (!point || (point->Status != Room_Hide && point->Status != Room_Init)) continue;
        if (point->RoomType() < 0) {
          Log::Debug("检测有误，有不是房间的。。。");
          continue;
        }
        if (point->RoomType() == Type) return index;
      }
    }
    // When the clamped borders stop moving the whole grid has been covered; this is what ends a
    // search without a match.
    if (std::equal(std::begin(now), std::end(now), std::begin(bounds))) return -1;
    std::copy(std::begin(now), std::end(now), std::begin(bounds));
  }
}

// Walks depth-first through open walls to rooms with the given code. ResList doubles as the record
// of visited rooms, which ends the walk on loops. The starting room can be added too, if a
// neighbour leads back to it and its code fits, unless the caller has listed it already.
void RogueMapGrid::GetRoomLinkType(int room, int StatusRoom, std::vector<int>& ResList) const {
  std::vector<int> kept;
  for (const RoomDirection side : kSides) {
    const int next = GetRoomRoundIndex(room, side, true, true);
    if (next != -1 && !Listed(ResList, next) && Code(next) == StatusRoom) kept.push_back(next);
  }
  for (const int next : kept) {
    ResList.push_back(next);
    GetRoomLinkType(next, StatusRoom, ResList);
  }
}

// Two entries are an inclusive range: {2, 4} draws from 3 counts and gives 2, 3 or 4. One entry is
// a fixed count and none means 4, but a value is drawn all the same, so later draws do not shift.
int RogueMapGrid::DrawDoorCount(const std::vector<int>& baseDoors) const {
  const int low = baseDoors.empty() ? 4 : baseDoors.front();
  const int high = baseDoors.size() < 2 ? low : baseDoors[1];
  return low + MyRandom::Pick(high - low + 1);
}

int RogueMapGrid::StartPoint(int Door) {
  // Both values are drawn before the cases part, so each case uses up the same two.
  const float a = MyRandom::GetValue();
  const float b = MyRandom::GetValue();
  const auto whole = [](float value, int count) { return static_cast<int>(value * static_cast<float>(count)); };
  int column = 0;
  int row = 0;
  // Four doors need a room off the border, three need one that is not a corner, and fewer fit
  // anywhere. With 5 columns and a value of 0.5, the first case gives 1 + 1 = column 2.
  if (Door == 4) {
    column = 1 + whole(a, Real_Width - 2);
    row = 1 + whole(b, Real_Height - 2);
  } else if (Door == 3) {
    column = whole(a, Real_Width);
    row = column == 0 || column == Real_Width - 1 ? 1 + whole(b, Real_Height - 2) : whole(b, Real_Height);
  } else {
    column = whole(a, Real_Width);
    row = whole(b, Real_Height);
  }
  const int start = 2 * column + 2 * row * Map_Width;
  CurMapData[start] = Room_Base;
  std::vector<int> walls = GetRoomLinkWall(start);
  while (static_cast<int>(walls.size()) > Door) CurMapData[TakeAt(walls, MyRandom::Pick(walls.size()))] = VoidSpace;
  for (const int wall : walls) {
    // Leaving Wall_Set keeps these doors out of the draw in SetWallData, and Room_Wait keeps the
    // rooms behind them from being removed by Burrow. They are joined to the start now, because
    // SetWallData will not look at these walls.
    CurMapData[wall] = Wall_Show;
    for (const int room : GetWallLinkRoom(wall)) {
      if (room == -1 || room == start) continue;
      CurMapData[room] = Room_Wait;
      MyUFset.Union(room, start);
    }
  }
  return start;
}

int RogueMapGrid::BossPoint(int StartIndex, int SpaceScale) {
  const auto allowed = [](int own, int count, int range) {
    // A range that covers both sides is cut back until the longer side has its outermost line
    // left. With 5 lines, own 2 and range 2 it becomes 1, which allows cells 0 and 8.
    if (own <= range && count - 1 - own <= range) range = own > count - 1 - own ? own - 1 : count - 1 - own - 1;
    std::vector<int> lines;
    for (int line = 0; line < 2 * own - 2 * range; line += 2) lines.push_back(line);
    for (int line = 2 * own + 2 * range + 2; line < 2 * count - 1; line += 2) lines.push_back(line);
    return lines;
  };
  const std::vector<int> columns = allowed((StartIndex % Map_Width) / 2, Real_Width, SpaceScale);
  const std::vector<int> rows = allowed(Row(StartIndex) / 2, Real_Height, SpaceScale);
  std::vector<int> candidates;
  // Row and column must both lie outside the range, so with a range of 0 or more the boss is never
  // directly beside the start.
  for (const int row : rows) {
    for (const int column : columns) {
      if (const int index = column + row * Map_Width; index != StartIndex) candidates.push_back(index);
    }
  }
  if (candidates.empty()) return -1;
  const int boss = candidates[MyRandom::Pick(candidates.size())];
  CurMapData[boss] = Room_Boss;
  std::vector<int> walls = GetRoomLinkWall(boss);
  // One wall is left, which makes the boss room a dead end.
  for (size_t cut = walls.size() >= 2 ? walls.size() - 1 : 0; cut > 0; --cut) {
    CurMapData[TakeAt(walls, MyRandom::Pick(walls.size()))] = VoidSpace;
  }
  return boss;
}

// Empties a share of the undecided rooms, rounded down: 18 rooms at 0.25 lose 4. Start, boss and
// the rooms behind the start's doors have other codes and are not candidates.
void RogueMapGrid::Burrow(float Scale) {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (CurMapData[i] == Room_Null) candidates.push_back(i);
  }
  const int count = static_cast<int>(static_cast<float>(candidates.size()) * Scale);
  for (int removed = 0; removed < count; ++removed) {
    std::vector<int> trial = candidates;
    while (true) {
      const int position = MyRandom::Pick(trial.size());
      const int room = trial[position];
      const std::vector<int> neighbours = GetRoomLinkRoom(room, true);
      // Removing a room with one neighbour cannot cut others off; otherwise its neighbours must
      // still reach one another without it.
      if (neighbours.size() == 1 || CheckRoomLink(neighbours, room)) {
        CurMapData[room] = VoidSpace;
        std::erase(candidates, room);
        break;
      }
      trial.erase(trial.begin() + position);
      // Each remaining candidate was refused in this round, so further rounds would find nothing
      // either.
      if (trial.empty()) return;
    }
  }
}

// Tells whether the rooms stay connected once burrow is gone. Each grows its own area, one step
// per turn. A result of 0 means still growing, -1 shut in without contact, and anything else is
// the root of the area it touched plus 1, so that root 0 differs from still growing.
bool RogueMapGrid::CheckRoomLink(const std::vector<int>& RoomList, int burrow) {
  std::vector<int> roots = RoomList;
  while (true) {
    CheckList.clear();
    std::vector<std::vector<int>> frontiers;
    std::unordered_map<int, int> results;
    for (const int root : roots) {
      frontiers.push_back({root});
      CheckList[root] = root;
      results[root] = 0;
    }
    for (bool growing = true; growing;) {
      growing = false;
      for (size_t i = 0; i < roots.size(); ++i) {
        if (results[roots[i]] != 0) continue;
        std::vector<int> next;
        results[roots[i]] = CheckRoomLink(frontiers[i], next, roots[i], burrow);
        frontiers[i] = std::move(next);
        growing = growing || results[roots[i]] == 0;
      }
    }
    if (std::ranges::any_of(roots, [&](int root) { return results[root] == -1; })) return false;
    // Two or three areas that have each touched another must form one whole. Four could still be
    // two separate pairs.
    if (roots.size() != 4) return true;
    std::vector<int> partners;
    for (const int root : roots) {
      if (Listed(partners, root)) continue;
      const int met = results[root] - 1;
      // Looks for pairs that met each other. Fewer than two such pairs means that the four are
      // connected; with two, the test runs again with one root from each.
      if (results.contains(met) && results[met] - 1 == root) partners.push_back(met);
    }
    if (partners.size() < 2) return true;
    roots = partners;
  }
}

// Grows one area by one step. New rooms are claimed for Root and go into Link as the next
// frontier; a room claimed by another root counts as contact, and contact outweighs growth in the
// result.
int RogueMapGrid::CheckRoomLink(const std::vector<int>& RoomList, std::vector<int>& Link, int Root, int BurrowIndex) {
  Link.clear();
  bool grown = false;
  int met = 0;
  for (const int room : RoomList) {
    for (const RoomDirection side : kSides) {
      const int next = GetRoomRoundIndex(room, side, true, true);
      if (next == -1 || next == BurrowIndex) continue;
      if (const auto claimed = CheckList.find(next); claimed == CheckList.end()) {
        CheckList[next] = Root;
        Link.push_back(next);
        grown = true;
      } else if (claimed->second != Root) {
        met = claimed->second + 1;
      }
    }
  }
  return !grown && met == 0 ? -1 : met;
}

void RogueMapGrid::SetSpecialRoom(float Res, float Battle) {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (CurMapData[i] == Room_Null || CurMapData[i] == Room_Wait) candidates.push_back(i);
  }
  const float n = static_cast<float>(candidates.size());
  float resShare = 0;
  float battleShare = 0;
  // One negative share switches both off, and the rooms left all become normal.
  if (Res >= 0 && Battle >= 0) {
    resShare = Res;
    battleShare = Res + Battle == 1.0f ? 1 - Res : Battle;
  }
  // Counts are rounded down and the remainder becomes normal: 20 rooms at 0.25 and 0.5 give 5
  // resource, 10 battle and 5 normal rooms.
  const int resCount = static_cast<int>(resShare * n);
  const int battleCount = static_cast<int>(battleShare * n);
  for (int i = 0; i < resCount && !candidates.empty(); ++i) {
    CurMapData[TakeAt(candidates, MyRandom::Pick(candidates.size()))] = Room_Res;
  }
  for (int i = 0; i < battleCount && !candidates.empty(); ++i) {
    CurMapData[TakeAt(candidates, MyRandom::Pick(candidates.size()))] = Room_Battle;
  }
  for (const int room : candidates) CurMapData[room] = Room_Normal;
}

// Takes the walls in random order and keeps one only where it joins two groups that were still
// separate, which connects the map without loops. Part of the closed walls then comes back to make
// loops: with a LinkScale of 0.75 and 10 redundant walls, 2 return.
void RogueMapGrid::SetWallData(int StartPoint, float LinkScale) {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (CurMapData[i] == Wall_Set && i != StartPoint) candidates.push_back(i);
  }
  std::vector<int> redundant;
  while (!candidates.empty()) {
    const int wall = TakeAt(candidates, MyRandom::Pick(candidates.size()));
    const std::vector<int> rooms = GetWallLinkRoom(wall);
    // Such a wall borders an emptied cell. It is not put among the redundant ones, so it cannot
    // come back as a door to nowhere.
    if (rooms[0] == -1 || rooms[1] == -1) {
      CurMapData[wall] = VoidSpace;
    } else if (MyUFset.Find(rooms[0], rooms[1])) {
      CurMapData[wall] = VoidSpace;
      redundant.push_back(wall);
    } else {
      MyUFset.Union(rooms[0], rooms[1]);
    }
  }
  const int back = static_cast<int>((1 - LinkScale) * static_cast<float>(redundant.size()));
  for (int i = 0; i < back; ++i) CurMapData[TakeAt(redundant, MyRandom::Pick(redundant.size()))] = Wall_Set;
}

bool RogueMapGrid::GenerateLayout(const RoguelikeMap& map) {
  // Refused before the grid is touched. StartPoint needs at least 3 rooms each way to find one off
  // the border.
  if (map.MapScaleArray.size() < 2 || map.MapScaleArray[0] <= 2 || map.MapScaleArray[1] <= 2) {
    Log::Debug("地图比例不正确，无法创建地图");
    return false;
  }
  InitNewMap(map.MapScaleArray[0], map.MapScaleArray[1]);
  m_StartIndex = StartPoint(DrawDoorCount(map.BaseDoorsArray));
  BossIndex = BossPoint(m_StartIndex, map.ProtectRange);
  Burrow(map.RoomScale);
  SetSpecialRoom(map.ResourceScale, map.VisibilityScale);
  SetWallData(m_StartIndex, map.ComplexScale);
  MyUFset.ClearDictionary();
  return true;
}

std::string RogueMapGrid::LayoutText() const {
  std::string text;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (i > 0) text += ',';
    if (CurMapData[i] == VoidSpace) {
      text += "-1";
    } else {
      // Parity has to decide, not the code, since 1 stands for both a shown wall and a normal
      // room.
      text += IsRoomCell(i) ? std::to_string(CurMapData[i]) : "-2";
    }
  }
  return text;
}

// Compares codes with a status, so it is meant for the time when room cells hold statuses instead
// of types.
std::string RogueMapGrid::HiddenLinkRooms(int room) const {
  std::string text;
  for (const int next : GetRoomLinkRoom(room, true)) {
    if (Code(next) != Room_Hide) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(next);
  }
  return text;
}

}  // namespace velkars
