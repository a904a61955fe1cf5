/*
 * Turns a furniture record into a piece with art, a tap outline and one marker for each cell it
 * covers, and places, flips and drags it. LoadFromInfo fills the cell table before GenerateCells
 * makes the markers from it; WriteCells, ReleaseCells and CheckCells then work through those
 * markers. Position holds the signed form of z, negative on the left wall, and Direction is -1 as
 * loaded or 1 when flipped. A drag selects the piece, moves it from cell to cell and settles its
 * depth at the end, without writing cells.
 */
#include "dorm/room/RoomFurniture.h"

#include <algorithm>

#include "app/Game.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/world/Colliders.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomFurniture);

namespace {

constexpr char kSpriteElement[] = "Prefabs/DormScene/ResItem";
constexpr char kSkeletonElement[] = "Prefabs/DormScene/ResSkeleton";
constexpr char kFloorMarker[] = "Prefabs/DormScene/CellForFurniture";
constexpr char kWallMarker[] = "Prefabs/DormScene/CellForFurnitureW";
constexpr float kWallDepth = 1287;
constexpr float kCarpetDepth = 1286;
constexpr float kOffGridDepth = 1285;
constexpr float kLift = 0.45f;

CellProxy& FurnitureCells() { return *CellProxy::Instance; }

}  // namespace

void RoomFurniture::Bind(Binder& bind) { BIND(bind, CellRoot, MoveRoot, ForeLayer, BackLayer, ActionLayer, PC2D); }

void RoomFurniture::LoadFromInfo(const FurnitureInfo& info) {
  ForeResDic.clear();
  BackResDic.clear();
  finfo = &info;
  FurID = info.FurID;
  Type = info.Type;
  SizeX = info.SizeX;
  SizeY = info.SizeY;
  SizeZ = info.SizeZ;
  MaxEntry = info.MaxEntry;
  EntryCells.clear();
  EntryInUse.clear();
  Direction = -1;
  // A wall piece has SizeY 0 but still needs one row, and level 0 is the floor below wall levels 1
  // to SizeZ. A 2 x 0 x 1 piece gets a 2 x 1 x 2 table.
  CellInfos.assign(SizeX, std::vector<std::vector<CellInfo>>(std::max(SizeY, 1), std::vector<CellInfo>(SizeZ + 1)));
  isCarpet = false;
  int farthest = 0;
  for (const CellInfo& cell : info.CellInfo) {
    const int y = IsFloorPiece() ? cell.Y : 0;
    // A cell beyond the piece's size would stand nowhere in its markers.
    if (cell.X < 0 || cell.X >= SizeX || y < 0 || y >= std::max(SizeY, 1) || cell.Z < 0 || cell.Z > SizeZ) {
      Log::Debug("{} has a cell beyond its size: {},{},{}", FurID, cell.X, cell.Y, cell.Z);
      continue;
    }
    CellInfos[cell.X][y][cell.Z] = cell;
    isCarpet |= cell.Carpet;
    // Only a cell that reaches beyond the largest coordinate so far replaces MaxPos: after (2,1),
    // the cell (1,2) does not, since neither value exceeds 2.
    if (cell.Blocked && (cell.X > farthest || cell.Y > farthest)) {
      farthest = std::max(cell.X, cell.Y);
      MaxPos = {cell.X, cell.Y};
    }
    if (cell.Entry) {
      EntryCells.push_back(cell);
      EntryInUse.push_back(false);
    }
  }
  // Replaces the record's number with the entries really kept, so it agrees with EntryCells and
  // EntryInUse, which share their indices.
  MaxEntry = static_cast<int>(EntryCells.size());
  for (const FurnitureResInfo& row : info.ForeRes) LoadResFromResinfo(row, *ForeLayer);
  for (const FurnitureResInfo& row : info.BackRes) LoadResFromResinfo(row, *BackLayer);
  PC2D->points.clear();
  for (size_t j = 0; j < info.ColliderPointsX.size() && j < info.ColliderPointsY.size(); ++j) {
    PC2D->points.emplace_back(static_cast<float>(info.ColliderPointsX[j]), static_cast<float>(info.ColliderPointsY[j]));
  }
  SetVMax(info);
  GenerateCells();
}

// The caller picks the parent node, but ResLayer picks the dictionary that Flip and
// SetInteractable go through. The key is ResOrder, so each dictionary holds one element per order.
void RoomFurniture::LoadResFromResinfo(const FurnitureResInfo& info, Node& layer) {
  FurnitureRes* element = nullptr;
  if (info.ResType != 0) {
    element = Instantiate<FurnitureRes>(kSkeletonElement, &layer);
    element->Init(info);
    element->InitSkeleton(info.ResId, FurID);
    element->Skeleton->Play(1, "idle_L", Repeat::Loop);
  } else {
    element = Instantiate<FurnitureRes>(kSpriteElement, &layer);
    element->SRender = element->GetNode()->Require<SpriteRenderer>();
    element->NormalSprite = ResMgr::GetIconOther(info.ResId, FurID);
    element->SRender->SetSprite(element->NormalSprite);
    element->Init(info);
    if (info.HasMirrorRes) element->MirrorSprite = ResMgr::GetIconOther(info.MirrorResId, FurID);
  }
  (info.ResLayer == 1 ? ForeResDic : BackResDic)[info.ResOrder] = element;
}

// Takes the largest x and y separately, so blocked cells (2,1) and (1,2) give (2,2), a corner that
// need not be a cell of the piece.
void RoomFurniture::SetVMax(const FurnitureInfo& info) {
  VMax = {0, 0};
  for (const CellInfo& cell : info.CellInfo) {
    if (!cell.Blocked) continue;
    VMax.x = std::max(VMax.x, cell.X);
    VMax.y = std::max(VMax.y, cell.Y);
  }
}

void RoomFurniture::GenerateCells() {
  const CellProxy& grid = FurnitureCells();
  const float rise = grid.LevelRise();
  CellList.clear();
  CellRoot->SetActive(false);
  const auto mark = [this](const char* path, Vec2 at, const CellInfo& info) {
    auto* marker = Instantiate<CellForFurniture>(path, CellRoot.Get());
    marker->GetNode()->SetLocalPosition(Vec3(at, 0));
    marker->InitFromCellInfo(info);
    marker->ParentFurniture = this;
    CellList.push_back(marker);
  };
  for (int i = 0; i < SizeX; ++i) {
    if (SizeY == 0) {
      for (int j = 1; j <= SizeZ; ++j) {
        // The position climbs by half a cell for each step along the wall and by LevelRise for
        // each level. With the default sizes, i = 1 and j = 2 lie at x 0.745 and y 0.885 + 0.445 +
        // 0.0025 = 1.3325.
        mark(kWallMarker,
             {static_cast<float>(i) * 0.5f * grid.CellW,
              rise * static_cast<float>(j - 1) + static_cast<float>(i) * 0.5f * grid.CellH + 0.0025f},
             CellInfos[i][0][j]);
      }
      continue;
    }
    for (int j = 0; j < SizeY; ++j) {
      // One step in i goes right and up, one in j left and up: (1,0) lies at (0.745, 0.445) and
      // (0,1) at (-0.745, 0.445).
      const Vec2 at{grid.CellW * 0.5f * static_cast<float>(i - j), grid.CellH * 0.5f * static_cast<float>(i + j)};
      mark(kFloorMarker, at, CellInfos[i][j][0]);
      // Only the last row, the one farthest back in y, carries wall markers above it.
      if (j != SizeY - 1) continue;
      for (int k = 1; k <= SizeZ; ++k) {
        mark(kWallMarker,
             {at.x - grid.CellW * 0.25f, at.y + rise * static_cast<float>(k) - grid.CellH * 0.25f + 0.0025f},
             CellInfos[i][j][k]);
      }
    }
  }
}

void RoomFurniture::SetPosition(RoomPos position) {
  // Splits the signed z, so -2 becomes height 2 on side -1.
  SetPosition(position.x, position.y, std::abs(position.z), position.z < 0 ? -1 : position.z > 0 ? 1 : 0);
}

void RoomFurniture::SetPosition(int x, int y, int height, int side) {
  Ref<RoomCell> cell = FurnitureCells().GetCell(RoomPos{x, y, height}, side);
  // Off the grid the piece keeps both its old Position and its old place on screen.
  if (!cell) return;
  float depth = kOffGridDepth;
  if (!cell->IsFloor()) {
    depth = kWallDepth;
  } else if (isCarpet) {
    depth = kCarpetDepth;
  } else if (cell->PosX + MaxPos.x <= 15 && cell->PosY + MaxPos.y <= 15) {
    // Grows towards the back of the room, with a share for the piece's own reach. At cell (4,6)
    // with MaxPos (2,1) it is 10 * 0.5 + (0.5 + 1) * 0.5 = 5.75. UpdateFurnitureLayers later
    // replaces it with the sorted depth.
    depth =
        static_cast<float>(cell->PosX + cell->PosY) * 0.5f +
        (static_cast<float>(std::abs(MaxPos.x - MaxPos.y)) * 0.5f + static_cast<float>(std::min(MaxPos.x, MaxPos.y))) *
            0.5f;
  }
  Position = {x, y, side * height};
  const Vec3 at = cell->GetNode()->LocalPosition();
  GetNode()->SetLocalPosition(Vec3(at.x, at.y, depth));
}

void RoomFurniture::SetPositionAbove(RoomPos position) {
  if (Ref<RoomCell> cell = FurnitureCells().GetCell(position)) {
    const Vec3 at = cell->GetNode()->LocalPosition();
    GetNode()->SetLocalPosition(Vec3(at.x, at.y, -5));
  }
  Position = position;
}

void RoomFurniture::SetDirection(int direction) {
  if (direction != Direction) Flip();
}

void RoomFurniture::Flip() {
  const int before = Direction;
  // Mirroring x swaps the markers' i and j, as x depends on i - j: the one for (2,0) moves from
  // 1.49 to -1.49, where (0,2) would be. The outline is mirrored in the same way.
  CellRoot->SetLocalScale(before == -1 ? Vec3(-1, 1, 1) : Vec3(1, 1, 1));
  PC2D->GetNode()->SetLocalScale(Vec3(static_cast<float>(before), 1, 1));
  const int after = -before;
  for (auto* dictionary : {&ForeResDic, &BackResDic}) {
    for (auto& [order, element] : *dictionary) {
      Vec3 at = element->GetNode()->LocalPosition();
      at.x = -at.x;
      element->GetNode()->SetLocalPosition(at);
      if (element->Skeleton) {
        element->Skeleton->Play(1, after == 1 ? "idle_R" : "idle_L", Repeat::Loop);
      } else if (element->SRender && element->MirrorSprite) {
        // A sprite drawn for the mirrored side is preferred; without one the normal sprite is
        // flipped.
        element->SRender->SetSprite(after == 1 ? element->MirrorSprite : element->NormalSprite);
      } else if (element->SRender) {
        element->SRender->flipX = after == 1;
      }
    }
  }
  Direction = after;
}

void RoomFurniture::WriteCells() {
  for (const Ref<CellForFurniture>& marker : CellList) marker->WriteCell();
  // Brings the piece back from the depth it had while selected.
  SetPosition(Position);
  Placed = true;
}

void RoomFurniture::ReleaseCells() {
  for (const Ref<CellForFurniture>& marker : CellList) marker->ReleaseCell();
}

bool RoomFurniture::CheckCells() {
  bool valid = true;
  // CheckValid stands first so that every marker is tested and can show its own state, even after
  // one has failed.
  for (const Ref<CellForFurniture>& marker : CellList) valid = marker->CheckValid() && valid;
  return valid;
}

void RoomFurniture::SetInteractable(bool on) {
  for (auto* dictionary : {&BackResDic, &ForeResDic}) {
    for (auto& [order, element] : *dictionary) element->SetAlpha(on ? 1 : 0.5f);
  }
  PC2D->SetEnabled(on);
}

void RoomFurniture::SetLayerZ(int layer) {
  // Layer 3 gives depth 15, so neighbouring layers lie five apart.
  LayerZ = 5 * layer;
  Vec3 at = GetNode()->LocalPosition();
  at.z = static_cast<float>(LayerZ);
  GetNode()->SetLocalPosition(at);
}

// A flipped piece has its axes swapped, so a VMax of (2,1) reaches (1,2).
GridPoint RoomFurniture::FrontExtent() const { return Direction == 1 ? GridPoint{VMax.y, VMax.x} : VMax; }

bool RoomFurniture::CheckFront(int x, int y) const {
  const GridPoint extent = FrontExtent();
  // There is no lower bound, so cells far in front of the piece pass too. At (4,6) with extent
  // (1,2), (5,8) and (0,0) pass and (6,0) does not.
  return x <= Position.x + extent.x && y <= Position.y + extent.y;
}

// Moves only the inner root, so the piece's own position and depth stay as they are. Pieces with
// SizeY 0 are not lifted.
void RoomFurniture::LiftUp(bool up) { MoveRoot->SetLocalPosition(Vec3(0, up && SizeY != 0 ? kLift : 0, 0)); }

void RoomFurniture::SetInEdit(bool editing) {
  if (editing) return;
  SetPosition(Position);
  if (IsFloorPiece()) LiftUp(false);
}

// Gives -1 when all entries are taken. The chosen entry is not marked here; that is left to the
// caller.
int RoomFurniture::GetIdleEntryPoint() const {
  std::vector<int> idle;
  for (size_t i = 0; i < EntryInUse.size(); ++i) {
    if (!EntryInUse[i]) idle.push_back(static_cast<int>(i));
  }
  if (idle.empty()) return -1;
  return idle[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(idle.size())))];
}

Ref<RoomCell> RoomFurniture::GetIdleEntryCell(int entry) const {
  // The index must come from a successful GetIdleEntryPoint, as at() throws on -1. For entry (2,1)
  // of a piece at (4,6) the cell is (6,7), or (5,8) once flipped; the result is null if that is
  // off the grid.
  const CellInfo& cell = EntryCells.at(static_cast<size_t>(entry));
  if (Direction == 1) return FurnitureCells().GetCell(Position.x + cell.Y, Position.y + cell.X);
  return FurnitureCells().GetCell(Position.x + cell.X, Position.y + cell.Y);
}

void RoomFurniture::FreeEntries() { EntryInUse.assign(EntryInUse.size(), false); }

bool RoomFurniture::Produces() const {
  const ItemRoom* item = Model().ItemData()->GetItemRoom(FurID);
  return item && item->ProduceInterval > 0;
}

void RoomFurniture::OnClick() {
  RoomEditor& editor = *RoomEditor::Instance;
  if (editor.SelectedFurniture != this) editor.OnSelect(this);
}

void RoomFurniture::OnStartDrag() {
  // Selecting comes first, so the piece's own cells are released before the drag tests new ones.
  OnClick();
  if (IsFloorPiece()) LiftUp(true);
}

void RoomFurniture::OnDrag() {
  const Vec3 world = Camera::Main()->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0));
  Collider* hit = Physics::OverlapPoint(world, {.layers = LayerMask(RoomLayers::CellLayer)});
  const RoomCell* cell = hit ? hit->GetNode()->Get<RoomCell>() : nullptr;
  if (!cell) return;
  // A cell stores height and side apart; their product is the signed z, -2 for height 2 on the
  // left wall.
  const RoomPos target{cell->PosX, cell->PosY, cell->PosZ * cell->Direction};
  if (target == Position) return;
  // SetPositionAbove sets a local depth of its own, so the world depth from before the move is put
  // back afterwards.
  const float keptZ = GetNode()->Position().z;
  SetPositionAbove(target);
  const Vec3 at = cell->GetNode()->Position();
  GetNode()->SetPosition(Vec3(at.x, at.y, keptZ));
  if (RoomEditor::Instance->BtnPlace) RoomEditor::Instance->BtnPlace->SetInteractable(CheckCells());
}

// Gives the piece the depth of its last cell and lowers it. It stays selected, and its cells are
// not written yet.
void RoomFurniture::OnEndDrag() { SetInEdit(false); }

void RoomFurniture::OnClickMusic() { RoomController::Instance->OpenMusicPlayer(); }

void RoomFurniture::OnClickRes() {
  if (!Produces() || !RoomController::Instance->IsProductReady(*this)) return;
  const auto& room = Model().RoomData()->PlayerRoomData;
  // The piece is named by its full placement, since several pieces can share one FurID.
  NotificationHandler::Send("RoomGetResource",
                            {std::to_string(room.Floor), std::vector<RoomFurniturePosition>{PlacementOf(*this)}});
}

void SetFromFurniture(RoomFurniturePosition& placement, const RoomFurniture& piece) {
  // The z goes in with its sign, so the wall's side is kept and LoadFurniture can restore it.
  placement = {piece.FurID, piece.Position.x, piece.Position.y, piece.Position.z, piece.Direction};
}

RoomFurniturePosition PlacementOf(const RoomFurniture& piece) {
  RoomFurniturePosition placement;
  SetFromFurniture(placement, piece);
  return placement;
}

void SaveFurniturePositions(RoomSetInfo& layout, const std::vector<Ref<RoomFurniture>>& pieces) {
  // The layout gets new placement objects, so moving a piece later does not change what was saved.
  layout.FurnitureList.clear();
  for (const Ref<RoomFurniture>& piece : pieces)
    layout.FurnitureList.push_back(std::make_shared<RoomFurniturePosition>(PlacementOf(*piece)));
}

}  // namespace velkars
