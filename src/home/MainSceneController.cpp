#include "home/MainSceneController.h"

#include "app/Game.h"
#include "model/campaign/ActiveStageDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(MainSceneController);

void MainSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  Model().ActiveStageData()->ClearData();
  Instance = this;
}

void MainSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  UIPanel* panel = Panel<UIPanel>(name);
  panel->SetVisible(true);
  panel->ReportLoaded();
}

}  // namespace velkars
