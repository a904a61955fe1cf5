#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// One cell that a piece of furniture covers, in the piece's own coordinates.
struct CellInfo {
  void SetDataFromJson(const Json& row);

  int X = 0;
  int Y = 0;
  int Z = 0;
  bool Blocked = false;
  bool Carpet = false;
  bool Entry = false;
};

// One art element of a piece.
struct FurnitureResInfo {
  void SetDataFromJson(const Json& row);

  std::string ResId;
  int ResType = 0;  // 0 a sprite, 1 a skeletal animation.
  int ResOrder = 0;
  int ResLayer = 0;
  double PosX = 0;
  double PosY = 0;
  bool HasMirrorRes = false;
  std::string MirrorResId = "none";
};

// The footprint, art and avatar animations of one furniture item.
struct FurnitureInfo {
  void SetDataFromJson(const Json& row);

  std::string FurID;
  int Type = 0;  // 0 stands on the floor; anything else hangs on a wall.
  int SizeX = 0;
  int SizeY = 0;
  int SizeZ = 0;
  int MaxEntry = 0;
  std::string EntryAnim;
  std::string ActionAnim;
  std::string ExitAnim;
  std::vector<velkars::CellInfo> CellInfo;
  std::vector<FurnitureResInfo> ForeRes;
  std::vector<FurnitureResInfo> BackRes;
  std::vector<double> ColliderPointsX;
  std::vector<double> ColliderPointsY;
};

// One placed piece; the sign of PosZ names the wall, -1 left and +1 right.
struct RoomFurniturePosition {
  void SetDataFromJson(const Json& row);

  std::string FurID;
  int PosX = 0;
  int PosY = 0;
  int PosZ = 0;
  int Dir = 0;
};

// A room layout.
struct RoomSetInfo {
  void SetDataFromJson(const Json& row);

  std::string RoomSetID;
  std::string WallRes = kNoId;
  std::string BGRes = kNoId;
  std::string FloorRes = kNoId;
  std::vector<std::shared_ptr<RoomFurniturePosition>> FurnitureList;

  bool IsCleared() const;
};

// A skin travels as a placement at a fixed spot: the background at -3, the wallpaper at -2 and the floor at -1.
bool IsSkinId(const std::string& id);
// Shows the skin in its slot of the layout; false for an id that is no skin.
bool TakeSkin(RoomSetInfo& layout, const std::string& id);
RoomFurniturePosition SkinPlacement(const std::string& id);
// "id:x,y,z:direction", as the requests carry a piece.
std::string PlacementText(const RoomFurniturePosition& placement);
// Every piece, then the background, floor and wallpaper that the layout has, joined by "_".
std::string LayoutText(const RoomSetInfo& layout);
// A saved set as the server keeps it: placements joined by "_", the skins among them.
RoomSetInfo ParseLayoutText(const std::string& text);

}  // namespace velkars
