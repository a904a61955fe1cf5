/*
 * Ties the home scene together: loading starts the background, and once that reports ready the
 * home panel fills itself. The accessors look panels up by name on each call, and HomeController
 * also supplies the doll loader that the panel works with.
 */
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

void MainSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, ResourceLoader, DollLoader, PopwinController, NoticeGroup);
}

void MainSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  Model().ActiveStageData()->ClearData();
}

void MainSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // Whatever name was passed, it is the home panel's LoadPanel that runs here, and only once the
  // background plays or has failed to.
  ResourceLoader->LoadResource({this, [this] { HomeController().LoadPanel(); }});
}

HomeViewController& MainSceneController::HomeController() {
  HomeViewController& home = *Panel<HomeViewController>("HomePanel");
  home.Secretary = DollLoader;
  return home;
}

BackgroundConfigWindow& MainSceneController::BGConfigWindow() {
  return *Panel<BackgroundConfigWindow>("BackgroundWindow");
}

}  // namespace velkars
