#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace velkars {

class RoguelikePoint;
struct RoguelikeMap;

// Records which rooms are already joined while the walls are decided.
class UnionFindSet {
 public:
  int getRepresent(int key, bool create);
  int GetFather(int x);
  void Union(int A, int B);
  bool Find(int A, int B);
  void ClearDictionary() { data.clear(); }

 private:
  std::unordered_map<int, int> data;
};

enum class RoomDirection { UP = 0, DOWN, RIGHT, LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

// The map as one flat grid of (2W - 1) x (2H - 1) cells, row-major: rooms on even-even cells, the walls between them on
// even-odd cells, empty corners on odd-odd cells. While a map is generated a room cell holds its type; once its object
// stands there it holds the room's status. The map control is one; generation and its tests use it alone.
class RogueMapGrid {
 public:
  static constexpr int VoidSpace = -1;
  static constexpr int Server_Void = -1;
  static constexpr int Server_Wall = -2;
  static constexpr int Room_Null = -98;
  static constexpr int Room_Wait = -97;
  static constexpr int Room_Normal = 1;
  static constexpr int Room_Res = 2;
  static constexpr int Room_Battle = 3;
  static constexpr int Room_Boss = 4;
  static constexpr int Room_Base = 5;
  static constexpr int Wall_Set = 0;
  static constexpr int Wall_Show = 1;
  static constexpr int Wall_Link = 2;
  static constexpr int Room_Hide = 0;
  static constexpr int Room_Init = 1;
  static constexpr int Room_Explore = 2;
  static constexpr int Room_Enter = 3;
  static constexpr int Room_Build = 4;

  // Allocates the grid for W x H rooms, every cell -1 and no object.
  void Allocate(int width, int height);
  // A fresh grid for generation: every room undecided, every wall a passage.
  void InitNewMap(int width, int height);

  int Width() const { return Map_Width; }
  int Height() const { return Map_Height; }
  int StartIndex() const { return m_StartIndex; }
  const std::vector<int>& MapData() const { return CurMapData; }
  const std::vector<Ref<RoguelikePoint>>& DataList() const { return MapDataList; }
  int Code(int index) const;
  static bool IsRoomCell(int index, int mapWidth) { return (index % mapWidth) % 2 == 0 && (index / mapWidth) % 2 == 0; }
  bool IsRoomCell(int index) const { return IsRoomCell(index, Map_Width); }

  int GetRoomRoundIndex(int RoomIndex, RoomDirection dir, bool isRoom, bool CheckWall) const;
  std::vector<int> GetRoomLinkRoom(int room, bool CheckWall) const;
  std::vector<int> GetRoomLinkWall(int room) const;
  std::vector<int> GetWallLinkRoom(int WallIndex) const;  // Two entries, -1 for a side without a room.
  void GetRoomAround(int room, std::vector<int>& ResList, int CheckStatus, int Length) const;
  int GetFirstTypeRoom(int StartRoom, int Type) const;
  void GetRoomLinkType(int room, int StatusRoom, std::vector<int>& ResList) const;

  // Generation, in the order the loading screen runs it; each draw takes the next value of the seeded table.
  int DrawDoorCount(const std::vector<int>& baseDoors) const;
  int StartPoint(int Door);
  int BossPoint(int StartIndex, int SpaceScale);
  void Burrow(float Scale);
  bool CheckRoomLink(const std::vector<int>& RoomList, int burrow);
  void SetSpecialRoom(float Res, float Battle);
  void SetWallData(int StartPoint, float LinkScale);
  // All of the above at once, from a fresh grid; false when the map's scale is refused.
  bool GenerateLayout(const RoguelikeMap& map);

  // One code for each cell while rooms hold their types: "-1" nothing, "-2" a wall, 1 to 5 a room.
  std::string LayoutText() const;
  // Rooms joined to the room through walls that are still hidden, joined by ",".
  std::string HiddenLinkRooms(int room) const;

  int Real_Width = 0;
  int Real_Height = 0;
  int Map_Width = 0;
  int Map_Height = 0;
  std::vector<int> CurMapData;
  std::vector<Ref<RoguelikePoint>> MapDataList;
  int m_StartIndex = -1;
  int BossIndex = -1;
  UnionFindSet MyUFset;

 private:
  int CheckRoomLink(const std::vector<int>& RoomList, std::vector<int>& Link, int Root, int BurrowIndex);
  int Row(int index) const { return index / Map_Width; }
  bool OnGrid(int index) const { return index >= 0 && index < static_cast<int>(CurMapData.size()); }

  std::unordered_map<int, int> CheckList;
};

}  // namespace velkars
