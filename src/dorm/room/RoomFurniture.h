#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dorm/room/CellProxy.h"
#include "engine/scene/Component.h"
#include "model/dorm/Furniture.h"

namespace velkars {

class PolygonCollider;

// One piece of furniture in the room: its art, its markers, where it stands and which way it faces, its depth, and
// the entry points that avatars use.
class RoomFurniture : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/DormScene/Furniture";

  // Building, once, right after the piece is made.
  void LoadFromInfo(const FurnitureInfo& info);
  void LoadResFromResinfo(const FurnitureResInfo& info, Node& layer);
  void SetVMax(const FurnitureInfo& info);
  void GenerateCells();

  // Placing.
  void SetPosition(RoomPos position);
  void SetPosition(int x, int y, int height, int side);
  void SetPositionAbove(RoomPos position);
  void SetDirection(int direction);
  void Flip();
  void WriteCells();
  void ReleaseCells();
  bool CheckCells();
  void SetInteractable(bool on);

  // Depth and editing.
  void SetLayerZ(int layer);
  bool CheckFront(int x, int y) const;
  // The far corner of the blocked cells, in room axes.
  GridPoint FrontExtent() const;
  void LiftUp(bool up);
  void SetInEdit(bool editing);

  // Avatars.
  int GetIdleEntryPoint() const;
  Ref<RoomCell> GetIdleEntryCell(int entry) const;
  void FreeEntries();

  // Input.
  void OnClick();
  void OnStartDrag();
  void OnDrag();
  void OnEndDrag();
  void OnClickMusic();
  void OnClickRes();

  bool IsFloorPiece() const { return Type == 0; }
  bool Produces() const;

  void Bind(Binder& bind) override;

  std::string FurID;
  int Type = 0;
  int SizeX = 0;
  int SizeY = 0;
  int SizeZ = 0;
  int MaxEntry = 0;
  const FurnitureInfo* finfo = nullptr;
  std::vector<std::vector<std::vector<CellInfo>>> CellInfos;  // [X][Y][Z]
  std::map<int, Ref<FurnitureRes>> ForeResDic, BackResDic;
  Ref<Node> CellRoot, MoveRoot, ForeLayer, BackLayer, ActionLayer;
  Ref<PolygonCollider> PC2D;
  GridPoint MaxPos{0, 0};
  GridPoint VMax{0, 0};
  bool isCarpet = false;
  RoomPos Position;
  int Direction = -1;
  std::vector<Ref<CellForFurniture>> CellList;
  bool Placed = false;
  std::vector<CellInfo> EntryCells;
  std::vector<bool> EntryInUse;
  int LayerZ = 0;
};

// Where a piece stands, as a layout and the requests write it.
void SetFromFurniture(RoomFurniturePosition& placement, const RoomFurniture& piece);
RoomFurniturePosition PlacementOf(const RoomFurniture& piece);
// The layout's pieces become these, in their order.
void SaveFurniturePositions(RoomSetInfo& layout, const std::vector<Ref<RoomFurniture>>& pieces);

// One floor piece in the room controller's drawing order.
struct FurnitureSortTable {
  void SetData(int x, int y) {
    X = x;
    Y = y;
    H = static_cast<float>(x + y) * 0.5f;
  }
  // By row depth, then x and y descending: negative when this one comes first.
  int CompareTo(const FurnitureSortTable& other) const {
    if (H != other.H) return H < other.H ? -1 : 1;
    if (X != other.X) return X > other.X ? -1 : 1;
    return Y == other.Y ? 0 : Y > other.Y ? -1 : 1;
  }

  Ref<RoomFurniture> Furniture;
  int X = 0;
  int Y = 0;
  float H = 0;
};

}  // namespace velkars
