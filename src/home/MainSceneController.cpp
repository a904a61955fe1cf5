#include "home/MainSceneController.h"

#include "app/Game.h"
#include "home/BackgroundConfigWindow.h"
#include "home/HomeViewController.h"
#include "home/MainSceneResourceLoader.h"
#include "home/popups/MainScenePopWins.h"
#include "home/secretary/SupportDollLoader.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "ui/NoticeBar.h"

namespace velkars {

REGISTER_COMPONENT(MainSceneController);

Ref<MainSceneController> MainSceneController::Current() {
  return OrvSceneManager::NowScene() == "MainScene" ? Instance : nullptr;
}

void MainSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, ResourceLoader, DollLoader, PopwinController, NoticeGroup);
}

void MainSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  Model().ActiveStageData()->ClearData();
  Instance = this;
}

void MainSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  ResourceLoader->LoadResource({this, [this] { HomeController().LoadPanel(); }});
}

HomeViewController& MainSceneController::HomeController() { return *Panel<HomeViewController>("HomePanel"); }

BackgroundConfigWindow& MainSceneController::BGConfigWindow() {
  return *Panel<BackgroundConfigWindow>("BackgroundWindow");
}

}  // namespace velkars
