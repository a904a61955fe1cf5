/*
 * Switches the dorm between its main panels and gives the rest of the dorm typed access to them.
 * LoadPanel lets the base class load a panel by name, records it in PanelState and then starts the
 * view, which the accessors fetch by the same name. DormSceneMed reads PanelState to decide which
 * view an answer may refresh. Windows and managers are bound components instead and do not affect
 * that state.
 */
#include "dorm/DormSceneRoot.h"

#include "app/Game.h"
#include "dorm/DormMediator.h"
#include "dorm/dolls/RoomDollWindow.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/music/RoomMusic.h"
#include "dorm/room/RoomController.h"
#include "dorm/store/RoomBuyWindows.h"
#include "dorm/store/RoomStorePanel.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomFriendViews.h"
#include "dorm/views/RoomMainView.h"
#include "dorm/warehouse/RoomWarehousePanel.h"
#include "engine/ui/Ui.h"
#include "model/story/StoryLibrary.h"

namespace velkars {

REGISTER_COMPONENT(DormSceneRoot);

std::string RoomText(const std::string& id) { return ResMgr::GetStringTable("RoomScene", id); }

// DormMediator installs this for refusals; the server's code is filled into the text "ErrorCode".
void ShowRoomError(const std::string& code) {
  ShowMessage(RoomText("ErrorTitle"), FormatText(RoomText("ErrorCode"), code));
}

void DormSceneRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, MainController, UpgradeWindow, FakeTopBar, BuyFurnitureWin, BuyFurnitureSilentWin, BuyRoomSetWin,
       BuySkinWin, SetPreviewWindow, FListWin, RenameWindow, AVGWindow, MusicManager, MusicPlayer, SetDollView,
       SelectCharView, CollectManager);
}

// Opens no panel itself: DormSceneMed loads the main one on InDormScene, after initialising the
// controller.
void DormSceneRoot::InitializeScene() {
  SceneRoot::InitializeScene();
  ForgetPanelsOfEarlierLoad();
  StoryLibrary::Instance().InitRoomDic();
  SelectCharView->Init();
}

void DormSceneRoot::LoadPanel(const std::string& name, const Body& values) {
  // The base goes first, as the view is then fetched by name. PanelState changes before the view's
  // own LoadPanel, so code run from there already sees the new panel. A name not listed below
  // leaves PanelState as it was.
  SceneRoot::LoadPanel(name, values);
  if (name == RoomMainView::kName) {
    PanelState = kMain;
    MainView()->LoadPanel();
  } else if (name == RoomEditMainView::kName) {
    PanelState = kEditMain;
    EditMainView()->LoadPanel();
  } else if (name == RoomEditView::kName) {
    PanelState = kEdit;
    EditView()->LoadPanel();
  } else if (name == RoomStorePanel::kName) {
    PanelState = kStore;
    StoreView()->LoadPanel();
  } else if (name == RoomWarehousePanel::kName) {
    PanelState = kWarehouse;
    WarehouseView()->LoadPanel();
  } else if (name == RoomFriendView::kName) {
    PanelState = kFriend;
    FriendView()->LoadPanel();
  } else if (name == RoomVisitView::kName) {
    PanelState = kVisit;
    VisitView()->LoadPanel();
  }
}

RoomMainView* DormSceneRoot::MainView() {
  auto* view = Panel<RoomMainView>(RoomMainView::kName);
  // Init runs on each call, not once per panel, so it must bear being repeated with the same
  // manager.
  view->Init(*CollectManager);
  return view;
}
RoomFriendView* DormSceneRoot::FriendView() { return Panel<RoomFriendView>(RoomFriendView::kName); }
RoomVisitView* DormSceneRoot::VisitView() { return Panel<RoomVisitView>(RoomVisitView::kName); }
RoomEditMainView* DormSceneRoot::EditMainView() { return Panel<RoomEditMainView>(RoomEditMainView::kName); }
RoomEditView* DormSceneRoot::EditView() { return Panel<RoomEditView>(RoomEditView::kName); }
RoomStorePanel* DormSceneRoot::StoreView() { return Panel<RoomStorePanel>(RoomStorePanel::kName); }
RoomWarehousePanel* DormSceneRoot::WarehouseView() { return Panel<RoomWarehousePanel>(RoomWarehousePanel::kName); }

void DormSceneRoot::OpenMusicPlayer() { MusicPlayer->OpenView(); }

}  // namespace velkars
