/*
 * Opens the panels of the my-room scene by name and makes them when they are first needed.
 * LoadPanel lets SceneRoot do its part, then calls OpenView on the panel that the name picks. The
 * room comes from SceneRoot's Panel, while the bookshelf and the playback are found or made under
 * TrfPopCanvasRoot.
 */
#include "archive/myroom/MyRoomSceneController.h"

#include "app/Game.h"
#include "archive/myroom/BookShelfView.h"
#include "archive/myroom/MyRoomView.h"
#include "archive/myroom/PlayBackView.h"
#include "engine/scene/NamedChild.h"
#include "model/GameDataCache.h"

namespace velkars {

REGISTER_COMPONENT(MyRoomSceneController);

void MyRoomSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfPopCanvasRoot);
}

template <class View>
View* MyRoomSceneController::PopPanel(const char* name) {
  // The lambda names a panel as it is made; one found under the root keeps the names it got then.
  Node* node = FindOrMake(*TrfPopCanvasRoot, name, fmt::format("Prefabs/{}/{}", SceneName, name), [&](Node& made) {
    View& panel = *made.Require<View>();
    panel.PanelName = name;
    panel.SceneName = SceneName;
  });
  return node->Require<View>();
}

void MyRoomSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Only an empty stack opens the room from here.
  if (PanelManager::Instance().isStackEmpty(SceneName)) return LoadPanel(MyRoomView::kName);
  // Back on its own panels, the room drops a jump's music page, which a later entry would otherwise open.
  GameDataCache::Instance().JumpToMusic = false;
}

void MyRoomSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == MyRoomView::kName) return GetMyRoomView()->OpenView();
  if (name == BookShelfView::kName) return GetBookShelfView()->OpenView();
  if (name == PlayBackView::kName)
    GetPlayBackView()->OpenView(!values.empty() && values.at(0).FindText() && *values.at(0).FindText() == "1");
}

void MyRoomSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  // Looked up rather than fetched with the getters, which would make a missing panel just to
  // destroy it.
  if (auto* room = FindPanel<MyRoomView>(MyRoomView::kName)) room->GetNode()->DestroyNow();
  if (Node* shelf = TrfPopCanvasRoot->Find(BookShelfView::kName).Get()) shelf->DestroyNow();
}

MyRoomView* MyRoomSceneController::GetMyRoomView() { return Panel<MyRoomView>(MyRoomView::kName); }

BookShelfView* MyRoomSceneController::GetBookShelfView() { return PopPanel<BookShelfView>(BookShelfView::kName); }

PlayBackView* MyRoomSceneController::GetPlayBackView() { return PopPanel<PlayBackView>(PlayBackView::kName); }

}  // namespace velkars
