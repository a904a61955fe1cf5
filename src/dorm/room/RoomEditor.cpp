/*
 * Builds the pieces of a layout and handles which one is selected for editing. OnLoadRoom empties
 * the grid and the old pieces, creates the new ones, writes their cells and only then updates the
 * free cells and the drawing layers, which both depend on them. OnSelect takes a piece's cells off
 * the grid while it is being moved, and PrevPos and PrevDir keep the place it returns to when
 * another piece is selected first.
 */
#include "dorm/room/RoomEditor.h"

#include "app/Game.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/dorm/DormDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomEditor);

namespace {

constexpr char kSkinBundle[] = "room_res";

std::shared_ptr<Sprite> Skin(const std::string& id, const char* fallback) {
  return ResMgr::GetIconOther(id == kNoId ? fallback : id, kSkinBundle);
}

}  // namespace

void RoomEditor::Bind(Binder& bind) {
  BIND(bind, ImgBG, RenderFloor, RenderWall, FurnitureRoot);
  BIND_OPTIONAL(bind, BtnPlace, RenderFloorGrid, RenderWallGrid);
}

void RoomEditor::OnLoadRoom(const RoomSetInfo& layout) {
  RoomInfo = layout;
  SelectedFurniture = nullptr;
  InteractList.clear();
  CellProxy::Instance->ResetAllCell();
  FurnitureRoot->DestroyChildren();
  FurnitureList.clear();
  for (const auto& placement : layout.FurnitureList) {
    // LoadFurniture dereferences this lookup without a test, so an unknown id has to be skipped
    // here.
    if (!Model().RoomData()->FurnitureInfoDic.Find(placement->FurID)) {
      Log::Debug("a placed piece has no furniture record: {}", placement->FurID);
      continue;
    }
    RoomFurniture* piece =
        LoadFurniture(placement->FurID, {placement->PosX, placement->PosY}, placement->PosZ, placement->Dir);
    if (piece->MaxEntry >= 1) InteractList.push_back(piece);
  }
  // WriteCells also sets each piece's depth through SetPosition, so it must run before
  // UpdateFurnitureLayers, whose depths for floor furniture would otherwise be overwritten.
  for (const Ref<RoomFurniture>& piece : FurnitureList) piece->WriteCells();
  ShowSkins(layout.BGRes, layout.WallRes, layout.FloorRes);
  OnSelect(nullptr);
  CellProxy::Instance->UpdateFreeCells();
  if (RoomController::Instance) RoomController::Instance->UpdateFurnitureLayers();
}

void RoomEditor::ShowSkins(const std::string& background, const std::string& wallpaper, const std::string& floor) {
  BGRes = background;
  WallRes = wallpaper;
  FloorRes = floor;
  ImgBG->SetSprite(Skin(BGRes, "BG_Default"));
  RenderWall->SetSprite(Skin(WallRes, "Wall_Default"));
  RenderFloor->SetSprite(Skin(FloorRes, "Floor_Default"));
  ImgBG->GetNode()->SetActive(true);
}

RoomFurniture* RoomEditor::LoadFurniture(const std::string& id, GridPoint at, int z, int direction) {
  auto* piece = Instantiate<RoomFurniture>(RoomFurniture::kTemplate, FurnitureRoot.Get());
  piece->GetNode()->SetName(id);
  piece->LoadFromInfo(**Model().RoomData()->FurnitureInfoDic.Find(id));
  piece->SetPosition(RoomPos{at.x, at.y, z});
  // LoadFromInfo leaves a piece at direction -1, so any other direction takes exactly one flip.
  if (direction != -1) piece->Flip();
  FurnitureList.push_back(piece);
  return piece;
}

// Rebuilding from an empty grid restores flags that one piece's release cleared on a cell another
// piece also covers.
void RoomEditor::WriteAllCells() {
  CellProxy::Instance->ResetAllCell();
  for (const Ref<RoomFurniture>& piece : FurnitureList) piece->WriteCells();
}

void RoomEditor::ResetRoom() {
  InteractList.clear();
  for (const Ref<RoomFurniture>& piece : FurnitureList) {
    if (piece->MaxEntry <= 0) continue;
    InteractList.push_back(piece);
    piece->FreeEntries();
  }
}

void RoomEditor::OnSelect(RoomFurniture* piece) {
  if (!piece) {
    if (SelectedFurniture) SelectedFurniture->CellRoot->SetActive(false);
    for (const Ref<RoomFurniture>& each : FurnitureList) each->SetInteractable(true);
    SelectedFurniture = nullptr;
    ShowSelection(nullptr);
    return ShowGrid(false);
  }
  if (SelectedFurniture == piece) return;
  if (RoomFurniture* before = SelectedFurniture.Get()) {
    // An unconfirmed move is dropped: the piece goes back to its stored place and direction before
    // its cells are written, and before PrevPos is overwritten for the new piece.
    before->SetPosition(PrevPos);
    if (PrevDir != before->Direction) before->Flip();
    before->WriteCells();
    before->CellRoot->SetActive(false);
  }
  for (const Ref<RoomFurniture>& each : FurnitureList) each->SetInteractable(each == piece);
  piece->SetInteractable(true);
  SelectedFurniture = piece;
  PrevPos = piece->Position;
  PrevDir = piece->Direction;
  // Its own cells must be free, or CheckPlace would find the piece blocked by itself. A piece
  // never placed has none to release.
  if (piece->Placed) piece->ReleaseCells();
  Vec3 at = piece->GetNode()->LocalPosition();
  // In front of the floor pieces, whose depths are not negative.
  piece->GetNode()->SetLocalPosition(Vec3(at.x, at.y, -5));
  piece->CellRoot->SetActive(true);
  CheckPlace();
  ShowSelection(piece);
  ShowGrid(true);
}

void RoomEditor::CheckPlace() {
  if (!SelectedFurniture) return;
  const bool valid = SelectedFurniture->CheckCells();
  if (BtnPlace) BtnPlace->SetInteractable(valid);
}

void RoomEditor::ShowGrid(bool shown) {
  if (RenderFloorGrid) RenderFloorGrid->GetNode()->SetActive(shown);
  if (RenderWallGrid) RenderWallGrid->GetNode()->SetActive(shown);
}

}  // namespace velkars
