/*
 * Decides when the city's map may open, and creates and tears down the map and its popups.
 * InitializeScene opens the map at once if the roguelike data is loaded; otherwise it requests the
 * data, and MainCityMed calls StartMainCityView when the reply arrives.
 */
#include "city/MainCitySceneController.h"

#include "app/Game.h"
#include "city/map/MainCityView.h"
#include "city/market/BlackMarketView.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(MainCitySceneController);

void MainCitySceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfFollowUIRoot, TrfArrLeft, TrfArrRight, CGMask, RectRightBuild4RedIcon, RectLeftBuild4RedIcon,
       RectRightBuild5RedIcon, RectLeftBuild5RedIcon);
}

void MainCitySceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  if (Model().RoguelikeData()->IsDataLoad) return StartMainCityView();
  NotificationHandler::Send("GetRoguelikeInfo");
}

void MainCitySceneController::StartMainCityView() {
  // Panels already on the stack are left as they are, and the map is not loaded over them.
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel("MainCityView");
}

void MainCitySceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == "MainCityView") Map()->OpenView();
  if (name == BlackMarketView::kName) Pop<BlackMarketView>()->OpenView(*Map());
}

// The first call creates the map and gives it this scene through Init.
MainCityView* MainCitySceneController::Map() {
  return mMainCityView.Under(GetNode(), [this](MainCityView& made) { made.Init(*this); });
}

void MainCitySceneController::DestroyMainCityView(float position) {
  PanelRoot->DestroyChildren();
  // Tests the holder instead of calling Map, which would create a map just to destroy it.
  if (mMainCityView) mMainCityView->GetNode()->DestroyNow();
  TrfFollowUIRoot->DestroyChildren();
  // Last, because the map stores its own position as it goes.
  CurrPos = position;
}

void MainCitySceneController::OnExitScene() {
  DestroyMainCityView(kStartPosition);
  SceneRoot::OnExitScene();
}

}  // namespace velkars
