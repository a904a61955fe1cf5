/*
 * Keeps the room's grid of floor cells and two back walls, and lets furniture test, claim and
 * release them. InitCellProxy has to run first, since the furniture cells reach the grid through
 * Instance. Each CellForFurniture turns its offset within the piece into a grid position, using
 * the piece's position and direction, and looks up the RoomCell there. The sign of a height tells
 * the walls apart: positive is the right wall, negative the left, zero the floor. FurnitureRes
 * holds the pictures or skeletons a piece is drawn with.
 */
#include "dorm/room/CellProxy.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/world/Colliders.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

REGISTER_COMPONENT(CellProxy);
REGISTER_COMPONENT(CellForFurniture);
REGISTER_COMPONENT(FurnitureRes);

namespace {

constexpr float kSkeletonScale = 0.67424244f;
const Color kValid{0, 0.9f, 0, 0.5f};
const Color kInvalid{1, 0, 0, 0.5f};

}  // namespace

void CellProxy::Bind(Binder& bind) { BIND(bind, CellW, CellH, WallH); }

// Cells already in the scene are used as they are; the grid makes its own only when there are
// none. Both kinds are then sorted into the tables by InitRoomCell.
void CellProxy::InitCellProxy() {
  Instance = this;
  if (GetNode()->GetAllInChildren<RoomCell>(Search::All).empty()) MakeCells();
  InitRoomCell();
}

// Growing x leads right and up, growing y left and up. With CellW 2 and CellH 1, cell 1,0 lies at
// 1,0.5 and cell 0,1 at -1,0.5.
Vec2 CellProxy::FloorPoint(int x, int y) const {
  return {CellW * 0.5f * static_cast<float>(x - y), CellH * 0.5f * static_cast<float>(x + y)};
}

// The middle of the cell's face, at the back edge of the floor cell at its foot.
Vec2 CellProxy::WallPoint(int along, int height, int direction) const {
  const Vec2 foot = direction < 0 ? FloorPoint(along, kSize - 1) : FloorPoint(kSize - 1, along);
  return foot +
         Vec2(static_cast<float>(direction) * CellW * 0.25f, LevelRise() * static_cast<float>(height) - CellH * 0.25f);
}

// The scene leaves the cells to the grid: a diamond for each floor cell, a slanted face for each wall cell.
void CellProxy::MakeCells() {
  const auto make = [this](std::string name, Vec2 at, std::vector<Vec2> shape) {
    Node* node = Node::Create(std::move(name), GetNode());
    node->SetLocalPosition(Vec3(at, 0));
    node->Add<PolygonCollider>()->points = std::move(shape);
    auto* cell = node->Add<RoomCell>();
    cell->Collider = node->Get<PolygonCollider>();
    return cell;
  };
  // These are half extents, so each diamond reaches half a cell from its middle and shares its
  // edges with its neighbours.
  const float w = CellW * 0.5f, h = CellH * 0.5f, rise = LevelRise() * 0.5f;
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      make(fmt::format("{}-{}", x, y), FloorPoint(x, y), {{-w, 0}, {0, -h}, {w, 0}, {0, h}})->SetPos(x, y, 0);
    }
  }
  for (const int side : {-1, 1}) {
    // A negative dx mirrors the face, so the same four points serve both walls. The face slopes
    // down away from the middle of the room, along the back edge of the floor cell below.
    const float dx = static_cast<float>(side) * w * 0.5f, dy = h * 0.5f;
    for (int along = 0; along < kSize; ++along) {
      // Heights start at 1 because 0 means the floor.
      for (int height = 1; height <= kWallHeight; ++height) {
        RoomCell* cell = make("wall", WallPoint(along, height, side),
                              {{-dx, dy - rise}, {dx, -dy - rise}, {dx, -dy + rise}, {-dx, dy + rise}});
        // The axis that is fixed along a wall is left at 0 here; InitRoomCell moves it to the last
        // row or column.
        side < 0 ? cell->SetPos(along, 0, height) : cell->SetPos(0, along, height);
        cell->Direction = side;
      }
    }
  }
}

// Sorts the cells into one floor table and two wall tables by their own coordinates, whatever
// their names. Cells outside the grid are logged and left out, and of two cells with the same
// coordinates the later one found stays in the table.
void CellProxy::InitRoomCell() {
  CellList = {};
  WallListL = {};
  WallListR = {};
  const int layer = Node::LayerNamed(RoomLayers::CellLayer);
  for (RoomCell* cell : GetNode()->GetAllInChildren<RoomCell>(Search::All)) {
    const bool inside = cell->PosX >= 0 && cell->PosX < kSize && cell->PosY >= 0 && cell->PosY < kSize &&
                        cell->PosZ >= 0 && cell->PosZ <= kWallHeight;
    if (!inside) {
      Log::Debug("a room cell lies off its grid: {}", cell->GetNode()->Name());
      continue;
    }
    if (cell->PosZ != 0 && cell->Direction == 1) {
      // Height 1 goes to slot 0, so each lookup subtracts one as well.
      WallListR[cell->PosY][cell->PosZ - 1] = cell;
      // The right wall stands on the last x, and GetCell finds its cells only there. The left wall
      // does the same with y.
      cell->PosX = kSize - 1;
      cell->GetNode()->SetName(fmt::format("{}-{}-{}_R", cell->PosX, cell->PosY, cell->PosZ));
    } else if (cell->PosZ != 0 && cell->Direction == -1) {
      cell->PosY = kSize - 1;
      cell->GetNode()->SetName(fmt::format("{}-{}-{}_L", cell->PosX, cell->PosY, cell->PosZ));
      WallListL[cell->PosX][cell->PosZ - 1] = cell;
    } else if (cell->PosZ != 0) {
      // A raised cell that faces neither wall belongs to no table and keeps its layer.
      continue;
    } else {
      CellList[cell->PosX][cell->PosY] = cell;
    }
    cell->GetNode()->SetLayer(layer);
  }
  Log::Debug("CellInitComplete");
}

Ref<RoomCell> CellProxy::GetCell(int x, int y) const {
  if (x < 0 || y < 0 || x >= kSize || y >= kSize) return nullptr;
  return CellList[x][y];
}

// Takes the wall from the sign of z. A position of 3, kSize - 1, -2 answers WallListL[3][1].
Ref<RoomCell> CellProxy::GetCell(RoomPos position) const {
  const int side = position.z < 0 ? -1 : position.z > 0 ? 1 : 0;
  return GetCell(RoomPos{position.x, position.y, std::abs(position.z)}, side);
}

// Here direction picks the wall and the sign of z is dropped; on the floor direction has no
// effect. A raised position that does not touch the chosen wall answers null, as does one off the
// grid.
Ref<RoomCell> CellProxy::GetCell(RoomPos position, int direction) const {
  const int height = std::abs(position.z);
  if (position.x < 0 || position.y < 0 || position.x >= kSize || position.y >= kSize || height > kWallHeight)
    return nullptr;
  if (height == 0) return CellList[position.x][position.y];
  if (direction == 1) return position.x == kSize - 1 ? WallListR[position.y][height - 1] : nullptr;
  if (direction == -1) return position.y == kSize - 1 ? WallListL[position.x][height - 1] : nullptr;
  return nullptr;
}

void CellProxy::ResetAllCell() {
  for (auto& column : CellList)
    for (auto& cell : column)
      if (cell) cell->ResetCell();
  for (auto* wall : {&WallListL, &WallListR})
    for (auto& column : *wall)
      for (auto& cell : column)
        if (cell) cell->ResetCell();
}

void CellProxy::SetAllInteractable(bool on) {
  for (auto& column : CellList)
    for (auto& cell : column)
      if (cell) cell->SetInteractable(on);
  for (auto* wall : {&WallListL, &WallListR})
    for (auto& column : *wall)
      for (auto& cell : column)
        if (cell) cell->SetInteractable(on);
}

// Gathers floor cells only. The list does not follow later changes, so it has to be rebuilt after
// furniture has been moved.
void CellProxy::UpdateFreeCells() {
  FreeCellList.clear();
  for (auto& column : CellList)
    for (auto& cell : column)
      if (cell && !cell->IsBlocked) FreeCellList.push_back(cell);
}

void CellForFurniture::Bind(Binder& bind) { BIND_OPTIONAL(bind, SRender); }

void CellForFurniture::InitFromCellInfo(const CellInfo& info) {
  Info = info;
  // A cell with none of these flags only fills out the piece's shape; CheckValid passes it without
  // looking at the grid.
  if (info.Blocked || info.Carpet || info.Entry) Effective = true;
}

// Direction 1 swaps the piece's own axes: at 4,5 an offset of 2,1 gives 5,7, and otherwise 6,6. On
// a wall the offset's height counts from 1, hence the subtraction: a piece at z -2 with Info.Z 1
// stays at -2.
RoomPos CellForFurniture::GetCoordinate() const {
  const RoomPos p = ParentFurniture->Position;
  const int height = std::abs(p.z) + Info.Z - (p.z != 0 ? 1 : 0);
  if (ParentFurniture->Direction == 1) return {p.x + Info.Y, p.y + Info.X, height};
  return {p.x + Info.X, p.y + Info.Y, -height};
}

// Tells whether this cell of the piece may stand where it is, and colours it to match. The test
// does not ask which piece holds a cell, so a piece's own marks have to be released before it is
// checked.
bool CellForFurniture::CheckValid() {
  const auto tint = [this](Color color) {
    if (SRender) SRender->SetColor(color);
  };
  if (!Effective) {
    tint(Color::Clear());
    return true;
  }
  Ref<RoomCell> cell = CellProxy::Instance->GetCell(GetCoordinate());
  // Blocked and entry cells exclude each other, while a carpet is refused only by another carpet,
  // so furniture may stand on one.
  const bool taken =
      cell && (((Info.Blocked || Info.Entry) && (cell->IsBlocked || cell->IsEntry)) || (Info.Carpet && cell->IsCarpet));
  // A floor piece fits only at height 0, any other piece only above it.
  const bool placeFits = ParentFurniture->IsFloorPiece() == (ParentFurniture->Position.z == 0);
  const bool valid = cell && !taken && placeFits;
  tint(valid ? kValid : kInvalid);
  return valid;
}

// Claims the cell without testing it again, so CheckValid has to come first. Positions off the
// grid are passed over.
void CellForFurniture::WriteCell() const {
  RoomPos at = GetCoordinate();
  if (Ref<RoomCell> cell = CellProxy::Instance->GetCell(at, ParentFurniture->Direction)) cell->WriteCell(Info);
}

// The position is worked out anew, so this must run before the piece is moved or flipped;
// afterwards it would release other cells.
void CellForFurniture::ReleaseCell() const {
  if (Ref<RoomCell> cell = CellProxy::Instance->GetCell(GetCoordinate(), ParentFurniture->Direction))
    cell->ReleaseCell(Info);
}

void FurnitureRes::Init(const std::string& name) {
  ResId = name;
  ResType = 0;
}

void FurnitureRes::Init(const FurnitureResInfo& info) {
  GetNode()->SetName(info.ResId);
  ResId = info.ResId;
  ResOrder = info.ResOrder;
  ResType = info.ResType;
  ResLayer = info.ResLayer;
  // The order becomes a tiny depth, so order 5 lies at 0.0005 and layers stay apart without
  // visibly moving.
  GetNode()->SetLocalPosition(
      Vec3(static_cast<float>(info.PosX), static_cast<float>(info.PosY), static_cast<float>(info.ResOrder) * 0.0001f));
  resinfo = info;
}

// The skeleton gets a child node of its own, so its scale leaves this node alone. If its data
// cannot be loaded, the renderer stays without any.
void FurnitureRes::InitSkeleton(const std::string& name, const std::string& bundle) {
  ResType = 1;
  Node* node = Node::Create(name, GetNode());
  node->SetLocalScale(Vec3(kSkeletonScale, kSkeletonScale, 1));
  Skeleton = node->Add<SkeletonRenderer>();
  if (auto data = ResMgr::GetResFormType<SkeletonData>(name, bundle)) Skeleton->SetData(std::move(data));
  Skeleton->SetSortingLayer("Default");
}

// Reads the position back from the node, so that a picture moved in the scene is kept in resinfo.
void FurnitureRes::Save() {
  resinfo.ResId = ResId;
  resinfo.ResOrder = ResOrder;
  resinfo.PosX = GetNode()->LocalPosition().x;
  resinfo.PosY = GetNode()->LocalPosition().y;
  resinfo.ResLayer = ResLayer;
}

// A resource may have a sprite, a skeleton or neither, so each is tested. The sprite's colour goes
// back to white, which drops any tint.
void FurnitureRes::SetAlpha(float alpha) {
  if (SRender) SRender->SetColor({1, 1, 1, alpha});
  if (Skeleton) Skeleton->SetAlpha(alpha);
}

}  // namespace velkars
