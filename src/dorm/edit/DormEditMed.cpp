/*
 * Turns the replies to room requests into editor and panel changes, and often into the next
 * request. A purchase reply sends RoomSetFurniture or RoomSetFloor for what was bought, and the
 * reply to that saves the editor's room and goes back a panel. Saving, deleting or renaming a
 * stored set asks for the sets again, and that reply fills the warehouse or starts placing one
 * set. The handlers work on the shared editor and the player's own room data, and a flag in slot 1
 * of several notes picks between two outcomes.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormMediator.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/music/RoomMusic.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "dorm/store/RoomStorePanel.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomMainView.h"
#include "dorm/warehouse/RoomWarehousePanel.h"
#include "model/dorm/DormDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

// Null while the dorm scene is not shown, so handlers that get no root passed in test it first.
DormSceneRoot* DormEditRoot() { return GameMediator::Shown<DormSceneRoot>(); }
RoomEditor& Editor() { return *RoomEditor::Instance; }
RoomData& DormEditOwnRoom() { return Model().RoomData()->PlayerRoomData; }
std::string FloorText() { return std::to_string(DormEditOwnRoom().Floor); }

// What the editor, the store, the warehouse and the collection make of the replies to their requests.
class DormEditMed : public DormMediator {
 public:
  DormEditMed() : DormMediator("DormEditMed") {
    OnReply("RoomStoreInfoBack", [](const Notification& note) {
      Ref<DormSceneRoot> root = DormEditRoot();
      if (!note.Succeeded()) {
        ShowRoomError(note.Code());
        // Opening the store blocked input until the counts came; the list stays as it was.
        if (root && root->PanelState == DormSceneRoot::kStore) root->StoreView()->OnStoreInfoFailed();
        return;
      }
      // A failure is reported even without the scene, but fresh counts are of use only to the
      // panel that is open now.
      if (!root) return;
      if (root->PanelState == DormSceneRoot::kWarehouse) root->WarehouseView()->LoadData();
      if (root->PanelState == DormSceneRoot::kStore) root->StoreView()->LoadStorePanel();
    });
    OnSuccess<DormSceneRoot>("RoomPurchaseBack", &DormEditMed::OnPurchased);
    OnSuccess<DormSceneRoot>("RoomSetFurnitureBack", [](DormSceneRoot&, const Notification& note) {
      // The flag tells a piece taken out of the room from one put down: the first is removed, the
      // second only deselected so that it stays. Either must happen before the cells are written
      // and the room saved, and before PanelBack, because RoomEditView::OnPanelClose removes or
      // undoes a piece that is still selected.
      if (note.Bool(1)) {
        Editor().RemoveFurniture();
      } else {
        Editor().OnSelect(nullptr);
      }
      Editor().WriteAllCells();
      Editor().OnSaveRoom();
      PanelManager::Instance().PanelBack();
    });
    OnSuccess<DormSceneRoot>("RoomSetFloorBack", [](DormSceneRoot&, const Notification& note) {
      // With the flag set the room is emptied by loading a blank set, and the early return skips
      // PanelBack, so the player stays on the current panel.
      if (note.Bool(1)) {
        Editor().OnLoadRoom(RoomSetInfo{});
        return Editor().OnSaveRoom();
      }
      Editor().InPreview = false;
      Editor().OnSaveRoom();
      PanelManager::Instance().PanelBack();
    });
    OnSuccess<DormSceneRoot>("RoomGetResourceBack", [](DormSceneRoot&, const Notification& note) {
      const auto* settlement = note.Find<std::shared_ptr<Settlement>>(1);
      // Without a settlement there is nothing to show, and the resource time is not synced either.
      if (!settlement) return;
      PopGetItemController::Shared()->OpenView(*settlement);
      NotificationHandler::Send("RoomSyncResourceTime");
    });
    OnSuccess<DormSceneRoot>("RoomSyncResourceTimeBack",
                             [](DormSceneRoot& root, const Notification&) { root.MainView()->Collect().LoadItems(); });
    // The room's music follows the room on screen; the dorm's mediator answers these and releases the queue.
    On("InitRoomBack", [](const Notification& note) {
      if (note.Succeeded() && DormEditRoot()) DormEditRoot()->MusicManager->SetPlayerMusic();
    });
    On("RoomVisitBack", [](const Notification& note) {
      if (note.Succeeded() && DormEditRoot()) DormEditRoot()->MusicManager->SetVisitMusic();
    });
    OnSuccess<DormSceneRoot>("RoomSaveBgmBack",
                             [](DormSceneRoot& root, const Notification&) { root.MusicPlayer->CloseView(); });
    OnSuccess<DormSceneRoot>("RoomSaveSetBack",
                             [](DormSceneRoot&, const Notification&) { NotificationHandler::Send("RoomGetSaveSet"); });
    OnSuccess<DormSceneRoot>("RoomDeleteSaveSetBack",
                             [](DormSceneRoot&, const Notification&) { NotificationHandler::Send("RoomGetSaveSet"); });
    OnReply("RoomSetRenameBack", [](const Notification& note) {
      // Tested ahead of the general failure branch, so that a refused name gets its own text.
      if (note.Code() == "A020064") return ShowMessage(RoomText("0"), RoomText("IllegalString"));
      if (!note.Succeeded()) return ShowRoomError(note.Code());
      NotificationHandler::Send("RoomGetSaveSet");
    });
    OnSuccess<DormSceneRoot>("RoomGetSaveSetBack", [](DormSceneRoot& root, const Notification& note) {
      if (note.Bool(1)) return root.WarehouseView()->GenerateUserRoomSets();
      // Both states must be set before LoadPanel, since RoomEditView::LoadPanel chooses its
      // buttons from them. The set itself, from slot 2, is placed once the view is up.
      Editor().EditorState = RoomEditorState::RoomSetMode;
      root.EditView()->State = RoomEditViewState::PlaceSet;
      root.WarehouseView()->SetVisible(false);
      root.LoadPanel(RoomEditView::kName);
      Editor().PlaceRoomSet(note.Get<RoomSetInfo>(2));
    });
  }

 private:
  // Slot 1 says whether the goods were bought without placing them, slot 2 holds the goods id.
  // Type 2 is handled as a whole room and type 1 as a single piece or skin; other types only
  // refresh the store list. An id not in GoodsDic ends the handler without any change.
  static void OnPurchased(DormSceneRoot& root, const Notification& note) {
    const bool silent = note.Bool(1);
    const RoomGoods* goods = Lookup(Model().RoomData()->GoodsDic, note.Text(2));
    if (!goods) return;
    RoomEditor& editor = Editor();
    if (goods->GoodsType == 2) {
      // The room as it stands in the editor is sent, and RoomSetFloorBack finishes the job. A
      // silent purchase instead drops the preview and loads the player's own room again.
      if (!silent) return NotificationHandler::Send("RoomSetFloor", {FloorText(), editor.RoomInfo});
      editor.InPreview = false;
      editor.OnLoadRoom(DormEditOwnRoom().RoomInfo);
      return PanelManager::Instance().PanelBack();
    }
    if (goods->GoodsType == 1) {
      if (silent) {
        editor.RemoveFurniture();
        editor.OnSelect(nullptr);
        return PanelManager::Instance().PanelBack();
      }
      const std::string item = goods->Contents.empty() ? "" : goods->Contents.EntryAt(0).first;
      // A piece of furniture is sent with the position it has in the editor, so without a selected
      // piece there is nothing to send. The last argument is null because it replaces nothing.
      if (!IsSkinId(item)) {
        if (!editor.SelectedFurniture) return;
        return NotificationHandler::Send("RoomSetFurniture",
                                         {FloorText(), PlacementOf(*editor.SelectedFurniture), nullptr});
      }
      // A skin takes the place of the one already there. An item starting with "IPW" is matched
      // with WallRes, one with "IPB" with BGRes, and any other skin with FloorRes.
      const RoomSetInfo& own = DormEditOwnRoom().RoomInfo;
      const std::string& shown = item.starts_with("IPB")   ? own.BGRes
                                 : item.starts_with("IPW") ? own.WallRes
                                                           : own.FloorRes;
      // kNoId marks a place without a skin, so there is no old one to name; otherwise the skin
      // being replaced goes along as the last argument.
      if (shown == kNoId)
        return NotificationHandler::Send("RoomSetFurniture", {FloorText(), SkinPlacement(item), nullptr});
      return NotificationHandler::Send("RoomSetFurniture", {FloorText(), SkinPlacement(item), SkinPlacement(shown)});
    }
    root.StoreView()->ShowCurrentList();
  }
};
REGISTER_MEDIATOR(DormEditMed);

}  // namespace
}  // namespace velkars
