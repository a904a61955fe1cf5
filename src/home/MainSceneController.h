#pragma once

#include <string>

#include "app/scene/SceneRoot.h"

namespace velkars {

// The root of the home scene.
class MainSceneController : public SceneRoot {
 public:
  static inline Ref<MainSceneController> Instance;

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
};

}  // namespace velkars
