/*
 * Declares the root through which the home scene's mediator and banners reach its panels,
 * background, doll, popups and notice bar.
 */
#pragma once

#include <string>

#include "app/scene/SceneRoot.h"

namespace velkars {

class BackgroundConfigWindow;
class HomeViewController;
class MainScenePopWins;
class MainSceneResourceLoader;
class NoticeBarGroup;
class SupportDollLoader;

// The root of the home scene.
class MainSceneController : public SceneRoot {
 public:
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  // Each call also gives the panel the doll loader, so fetch the panel through here rather than
  // through Panel.
  HomeViewController& HomeController();
  BackgroundConfigWindow& BGConfigWindow();

  void Bind(Binder& bind) override;

  Ref<MainSceneResourceLoader> ResourceLoader;
  Ref<SupportDollLoader> DollLoader;
  Ref<MainScenePopWins> PopwinController;
  Ref<NoticeBarGroup> NoticeGroup;
};

}  // namespace velkars
