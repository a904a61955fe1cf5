#pragma once

#include <string>

#include "app/scene/SceneRoot.h"

namespace velkars {

class BuyFurnitureSilentWindow;
class BuyFurnitureWindow;
class BuyRoomSetWindow;
class BuySkinWindow;
class FurnitureListWindow;
class RenameRoomsetWindow;
class RoomAVGListWindow;
class RoomBGMPlayer;
class RoomCollectManager;
class RoomController;
class RoomDollInfoPanel;
class RoomDollWindow;
class RoomEditMainView;
class RoomEditView;
class RoomFriendView;
class RoomMusicManager;
class RoomSetPreviewWindow;
class RoomStorePanel;
class RoomWarehousePanel;
class RoomMainView;
class RoomTopBar;
class RoomUpgradeWindow;
class RoomVisitView;

// The dorm scene's root: owns the room controller, opens the dorm's panels by name and records which main panel
// shows.
class DormSceneRoot : public SceneRoot {
 public:
  enum Panels { kMain, kEditMain, kEdit, kStore, kWarehouse, kFriend, kVisit };

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;

  RoomMainView* MainView();
  RoomFriendView* FriendView();
  RoomVisitView* VisitView();
  RoomEditMainView* EditMainView();
  RoomEditView* EditView();
  RoomStorePanel* StoreView();
  RoomWarehousePanel* WarehouseView();
  // The room's music player, once the scene has one.
  void OpenMusicPlayer();

  void Bind(Binder& bind) override;

  Ref<RoomController> MainController;
  Ref<RoomUpgradeWindow> UpgradeWindow;
  Ref<RoomTopBar> FakeTopBar;
  Ref<BuyFurnitureWindow> BuyFurnitureWin;
  Ref<BuyFurnitureSilentWindow> BuyFurnitureSilentWin;
  Ref<BuyRoomSetWindow> BuyRoomSetWin;
  Ref<BuySkinWindow> BuySkinWin;
  Ref<RoomSetPreviewWindow> SetPreviewWindow;
  Ref<FurnitureListWindow> FListWin;
  Ref<RenameRoomsetWindow> RenameWindow;
  Ref<RoomAVGListWindow> AVGWindow;
  Ref<RoomMusicManager> MusicManager;
  Ref<RoomBGMPlayer> MusicPlayer;
  // The own room's collection markers, which the main view fills and clears.
  Ref<RoomCollectManager> CollectManager;
  Ref<RoomDollWindow> SetDollView;
  Ref<RoomDollInfoPanel> SelectCharView;
  int PanelState = kMain;
};

// The dorm's texts, from the table "RoomScene".
std::string RoomText(const std::string& id);

}  // namespace velkars
