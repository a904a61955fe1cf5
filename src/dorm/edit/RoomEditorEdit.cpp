/*
 * Carries one editing session of a dorm room from picking a piece, skin or room set to the request
 * that places it. The Add and Buy methods set EditorState, load what is tried on and open the edit
 * view in a matching RoomEditViewState; the button handlers later branch on both values. Placing
 * and deleting do not alter the stored room here: they send a notification or open a buy window,
 * and cancelling restores what the room data still holds. PrevPos and PrevDir carry a placed
 * piece's old spot, so they must stay untouched until the edit is sent or undone.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "dorm/store/RoomBuyWindows.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {
namespace {

DormDataProxy& RoomEditorEditDorm() { return *Model().RoomData(); }
RoomData& RoomEditorEditOwnRoom() { return RoomEditorEditDorm().PlayerRoomData; }
DormSceneRoot* RoomEditorEditRoot() { return GameMediator::Shown<DormSceneRoot>(); }
RoomEditView* EditView() { return RoomEditorEditRoot() ? RoomEditorEditRoot()->EditView() : nullptr; }
// Answers PlaceItem when no dorm scene is shown, the same value a new view starts with.
RoomEditViewState ViewState() { return EditView() ? EditView()->State : RoomEditViewState::PlaceItem; }
std::string RoomEditorEditFloorText() { return std::to_string(RoomEditorEditOwnRoom().Floor); }

// An id without an item record is shown as it is, so the caller has some text to display.
std::string ItemName(const std::string& id) {
  const Item* item = Model().ItemData()->GetItem(id);
  return item ? item->Name : id;
}

// The room's skin of the same kind as this one.
const std::string& ShownSkinLike(const RoomSetInfo& layout, const std::string& id) {
  // Only the two prefixes are tested, so an id of any other kind falls through to the floor skin.
  // The reference points into layout and lives no longer than it does.
  if (id.starts_with("IPB")) return layout.BGRes;
  if (id.starts_with("IPW")) return layout.WallRes;
  return layout.FloorRes;
}

void OpenEditView(RoomEditViewState state) {
  DormSceneRoot* root = RoomEditorEditRoot();
  if (!root) return;
  // The state is written before the panel loads, so that loading can already read which buttons
  // are wanted.
  root->EditView()->State = state;
  root->LoadPanel(RoomEditView::kName);
}

}  // namespace

// Cancel is first enabled again for whatever is selected, then disabled only for an unplaced piece
// in the EditItem view. Without a piece nothing more happens. A selection made from the main edit
// panel hides that panel's root and opens the edit view, which is why view is fetched again before
// the name is shown.
void RoomEditor::ShowSelection(RoomFurniture* piece) {
  RoomEditView* view =
      RoomEditorEditRoot() ? RoomEditorEditRoot()->FindPanel<RoomEditView>(RoomEditView::kName) : nullptr;
  if (view) view->SetCancelInteractable(true);
  if (!piece) return;
  if (!piece->Placed && view && view->State == RoomEditViewState::EditItem) view->SetCancelInteractable(false);
  if (RoomEditorEditRoot() && RoomEditorEditRoot()->PanelState == DormSceneRoot::kEditMain) {
    RoomEditorEditRoot()->EditMainView()->ShowRoot(false);
    OpenEditView(RoomEditViewState::EditItem);
    view = EditView();
  }
  if (view) view->ShowName(ItemName(piece->FurID));
}

// Puts a placed piece back on PrevPos and PrevDir. The position and direction must both be
// restored before WriteCells, because the cells it claims are computed from them. A piece that was
// never placed has no old spot and is only deselected.
void RoomEditor::UndoEdit() {
  if (RoomFurniture* piece = SelectedFurniture.Get(); piece && piece->Placed) {
    piece->SetPosition(PrevPos);
    if (PrevDir != piece->Direction) piece->Flip();
    piece->WriteCells();
  }
  OnSelect(nullptr);
}

void RoomEditor::RemoveFurniture() {
  if (RoomFurniture* piece = SelectedFurniture.Get()) {
    // The piece leaves both lists before its node is destroyed, so that no count, save or
    // interaction still finds it there.
    std::erase(FurnitureList, piece);
    std::erase(InteractList, piece);
    piece->DestroyNode();
  }
  OnSelect(nullptr);
}

void RoomEditor::OnBtnFlip() {
  if (!SelectedFurniture) return;
  SelectedFurniture->Flip();
  // A flip swaps the axes of the piece's footprint, so the cells under it have to be tested again.
  CheckPlace();
}

// Tries on one skin and keeps the other two as shown. An empty id goes back to the three skins of
// the stored room, and because curresid is then empty too, OnBtnPlace has no skin to send. For
// example, an id starting with IPW changes the wall only.
void RoomEditor::OnSetRes(const std::string& skin) {
  curresid = skin;
  if (skin.empty()) {
    const RoomSetInfo& own = RoomEditorEditOwnRoom().RoomInfo;
    return ShowSkins(own.BGRes, own.WallRes, own.FloorRes);
  }
  if (skin.starts_with("IPB")) ShowSkins(skin, WallRes, FloorRes);
  if (skin.starts_with("IPW")) ShowSkins(BGRes, skin, FloorRes);
  if (skin.starts_with("IPF")) ShowSkins(BGRes, WallRes, skin);
}

RoomFurniture* RoomEditor::LoadNewPiece(const std::string& id) {
  const FurnitureInfo* info = Lookup(RoomEditorEditDorm().FurnitureInfoDic, id);
  if (!info) throw Error(fmt::format("no furniture record for {}", id));
  // Type 0 starts on the floor at 7,7. Other types start at 0,15 with -1 and -1, which matches the
  // signs CellProxy uses for the left wall.
  return info->Type == 0 ? LoadFurniture(id, {7, 7}, 0, -1) : LoadFurniture(id, {0, 15}, -1, -1);
}

void RoomEditor::AddFurnitureFromWarehouse(const std::string& id) {
  // The old selection ends before the mode changes, so it is closed under the mode it belonged to.
  OnSelect(nullptr);
  EditorState = RoomEditorState::WarehouseMode;
  if (IsSkinId(id)) {
    OpenEditView(RoomEditViewState::PlaceDec);
    EditView()->ShowName(ItemName(id));
    // A skin has no piece to select; curresid alone carries it to OnBtnPlace.
    return OnSetRes(id);
  }
  RoomFurniture* piece = LoadNewPiece(id);
  OpenEditView(RoomEditViewState::PlaceItem);
  OnSelect(piece);
}

void RoomEditor::AddFurnitureFromStore(const std::string& goodsId) {
  GoodsInfo = Lookup(RoomEditorEditDorm().GoodsDic, goodsId);
  // Only the first entry of the contents is tried on. A missing good gives an empty id, for which
  // LoadNewPiece throws unless a furniture record has that id.
  const std::string item = GoodsInfo && !GoodsInfo->Contents.empty() ? GoodsInfo->Contents.EntryAt(0).first : "";
  EditorState = RoomEditorState::BuyMode;
  if (IsSkinId(item)) {
    OpenEditView(RoomEditViewState::BuyDec);
    EditView()->ShowName(ItemName(item));
    return OnSetRes(item);
  }
  OpenEditView(RoomEditViewState::BuyItem);
  OnSelect(LoadNewPiece(item));
}

void RoomEditor::BuySetFromStore(const std::string& goodsId) {
  GoodsInfo = Lookup(RoomEditorEditDorm().GoodsDic, goodsId);
  const RoomSetInfo* set = Lookup(RoomEditorEditDorm().RoomSetInfoDic, goodsId);
  // Throws before the room or the mode changes, though GoodsInfo already holds the new lookup.
  if (!GoodsInfo || !set) throw Error(fmt::format("no room set {}", goodsId));
  InPreview = true;
  OnLoadRoom(*set);
  EditorState = RoomEditorState::RoomSetMode;
  OpenEditView(RoomEditViewState::BuySet);
  EditView()->ShowName(GoodsInfo->GoodsName);
}

void RoomEditor::EndPreview() {
  // The exchange clears the flag while reading it, so a second call does not reload the room.
  if (!std::exchange(InPreview, false)) return;
  OnLoadRoom(RoomEditorEditOwnRoom().RoomInfo);
}

bool RoomEditor::CheckPlacementLimit(const std::string& id) const {
  const ItemRoom* item = Model().ItemData()->GetItemRoom(id);
  const auto placed = std::ranges::count_if(FurnitureList, [&](const auto& piece) { return piece->FurID == id; });
  // The limit itself still passes here, while CheckPlacementLimit2 refuses it. With a
  // PlacementCount of 2 and two copies in FurnitureList, this answers true and the other false,
  // since the other asks whether one more would fit.
  return item && placed <= item->PlacementCount;
}

bool RoomEditor::CheckPlacementLimit2(const std::string& id) const {
  const ItemRoom* item = Model().ItemData()->GetItemRoom(id);
  if (!item) return false;
  const auto placed = std::ranges::count_if(FurnitureList, [&](const auto& piece) { return piece->FurID == id; });
  if (placed >= item->PlacementCount) return false;
  // Pieces that produce nothing skip the second limit, which caps the producing pieces of the
  // whole room, whatever their ids.
  if (item->ProduceInterval < 1) return true;
  const auto producing = std::ranges::count_if(FurnitureList, [](const auto& piece) { return piece->Produces(); });
  return producing < RoomEditorEditDorm().ConfigData.ResMaxCount;
}

// Loads as much of a set as the player can furnish and lists the rest in a window. With two chairs
// standing and three in the set, the count runs 1, 0, -1: two are laid out and the third is
// missing. The layout is only loaded here; sending it is left to OnBtnPlace.
void RoomEditor::PlaceRoomSet(const RoomSetInfo& set) {
  // A piece that stands in the room counts by its standing copies; only others count what is stored.
  CountMap available;
  for (const auto& placement : RoomEditorEditOwnRoom().RoomInfo.FurnitureList) ++available[placement->FurID];
  CountMap missing;
  RoomSetInfo result;
  result.RoomSetID = set.RoomSetID;
  for (const auto& placement : set.FurnitureList) {
    const std::string& id = placement->FurID;
    // The stored count is taken once, at the first placement of an id. An id with none standing
    // and none stored gets no entry, so each of its placements counts as missing.
    if (!available.contains(id) && Model().ItemData()->Count(id) > 0) available.Set(id, Model().ItemData()->Count(id));
    if (int* left = available.Find(id)) {
      if (--*left < 0) {
        ++missing[id];
      } else {
        result.FurnitureList.push_back(placement);
      }
    } else {
      ++missing[id];
    }
  }
  const RoomSetInfo& own = RoomEditorEditOwnRoom().RoomInfo;
  for (auto [skin, target] : {std::pair{&set.BGRes, &result.BGRes}, std::pair{&set.WallRes, &result.WallRes},
                              std::pair{&set.FloorRes, &result.FloorRes}}) {
    if (*skin == kNoId) continue;
    // A skin the room already wears needs no stored copy.
    if (ShownSkinLike(own, *skin) == *skin || Model().ItemData()->Count(*skin) > 0) {
      *target = *skin;
    } else {
      missing.Set(*skin, 1);
    }
  }
  OnLoadRoom(result);
  if (DormSceneRoot* root = RoomEditorEditRoot(); root && !missing.empty())
    root->FListWin->OpenWindow(RoomText("MissingTitle"), missing);
}

// Sends or buys whatever the mode and view state describe. In a RoomSetFurniture request the
// placement after the floor is the new one and the next is the one it replaces; null there means
// that nothing is replaced.
void RoomEditor::OnBtnPlace() {
  DormSceneRoot* root = RoomEditorEditRoot();
  if (!root) return;
  const RoomEditViewState state = ViewState();
  if (EditorState == RoomEditorState::RoomSetMode) {
    if (state == RoomEditViewState::BuySet) {
      // The same window serves the silent purchase, so the flag is set on each way in; otherwise
      // the last choice would linger.
      root->BuyRoomSetWin->silent = false;
      return root->BuyRoomSetWin->OpenWindow(RoomInfo.RoomSetID);
    }
    return NotificationHandler::Send("RoomSetFloor", {RoomEditorEditFloorText(), RoomInfo, false});
  }
  if (state == RoomEditViewState::PlaceDec || state == RoomEditViewState::BuyDec) {
    if (curresid.empty()) return;
    const RoomFurniturePosition placement = SkinPlacement(curresid);
    const std::string& old = ShownSkinLike(RoomEditorEditOwnRoom().RoomInfo, curresid);
    if (EditorState == RoomEditorState::BuyMode) return root->BuyFurnitureWin->OpenWindow(GoodsInfo->GoodsID);
    if (old == kNoId)
      return NotificationHandler::Send("RoomSetFurniture", {RoomEditorEditFloorText(), placement, nullptr});
    RoomFurniturePosition before = SkinPlacement(old);
    return NotificationHandler::Send("RoomSetFurniture", {RoomEditorEditFloorText(), placement, before, nullptr});
  }
  RoomFurniture* piece = SelectedFurniture.Get();
  if (!piece) return;
  if (piece->Placed) {
    const RoomFurniturePosition before{piece->FurID, PrevPos.x, PrevPos.y, PrevPos.z, PrevDir};
    return NotificationHandler::Send("RoomSetFurniture", {RoomEditorEditFloorText(), PlacementOf(*piece), before});
  }
  if (EditorState == RoomEditorState::BuyMode) {
    // The limit is tested before buying, so a piece that could not be placed is not offered for
    // sale.
    if (!CheckPlacementLimit(piece->FurID)) return Toast(RoomText("PlacementLimit"));
    return root->BuyFurnitureWin->OpenWindow(GoodsInfo->GoodsID);
  }
  NotificationHandler::Send("RoomSetFurniture", {RoomEditorEditFloorText(), PlacementOf(*piece), nullptr});
}

void RoomEditor::OnBtnDelete() {
  if (EditorState != RoomEditorState::EditMode || !SelectedFurniture) return;
  // The null in place of a new placement makes this request a removal.
  const RoomFurniturePosition old{SelectedFurniture->FurID, PrevPos.x, PrevPos.y, PrevPos.z, 0};
  NotificationHandler::Send("RoomSetFurniture", {RoomEditorEditFloorText(), nullptr, old});
}

// Each mode undoes its own kind of trial: a moved piece returns to its old spot, a new one is
// destroyed, and a previewed set gives way to the stored room.
void RoomEditor::OnBtnCancel() {
  switch (EditorState) {
    case RoomEditorState::EditMode:
      UndoEdit();
      OnSetRes("");
      // The selection may have been made without the edit view, and then there is no panel to go
      // back from.
      if (ViewState() == RoomEditViewState::EditItem) PanelManager::Instance().PanelBack();
      return;
    case RoomEditorState::BuyMode:
    case RoomEditorState::WarehouseMode:
      RemoveFurniture();
      OnSelect(nullptr);
      OnSetRes("");
      return PanelManager::Instance().PanelBack();
    case RoomEditorState::RoomSetMode:
      // Cleared here because the stored room is loaded right after; EndPreview would otherwise
      // load it a second time.
      InPreview = false;
      OnLoadRoom(RoomEditorEditOwnRoom().RoomInfo);
      return PanelManager::Instance().PanelBack();
  }
}

void RoomEditor::OnSilentBuy() {
  DormSceneRoot* root = RoomEditorEditRoot();
  if (!GoodsInfo || !root) return;
  if (EditorState != RoomEditorState::RoomSetMode) return root->BuyFurnitureSilentWin->OpenWindow(GoodsInfo->GoodsID);
  root->BuyRoomSetWin->silent = true;
  root->BuyRoomSetWin->OpenWindow(RoomInfo.RoomSetID);
}

// Makes what is on screen the stored layout: positions are gathered from the live pieces and skins
// from the shown ones.
void RoomEditor::OnSaveRoom() {
  RoomSetInfo layout;
  SaveFurniturePositions(layout, FurnitureList);
  layout.WallRes = WallRes;
  layout.BGRes = BGRes;
  layout.FloorRes = FloorRes;
  RoomInfo = layout;
  RoomEditorEditDorm().SaveRoomInfo(layout);
  RoomSetInfo& own = RoomEditorEditOwnRoom().RoomInfo;
  own.WallRes = WallRes;
  own.BGRes = BGRes;
  own.FloorRes = FloorRes;
  // The free cells are a snapshot, so they are gathered again once the new layout stands.
  CellProxy::Instance->UpdateFreeCells();
}

}  // namespace velkars
