#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class MovieView;

// Plays the two layers of the player's chosen background.
class MainSceneResourceLoader : public Component {
 public:
  // Calls back once the back layer plays, or has failed to. The background that is playing goes on.
  void LoadResource(OwnedCallback<> onReady = {});

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Ref<MovieView> BGPlayer, FrontPlayer;
  std::string curBG;
  Callback<> CB;
  bool isStarting_ = false;
};

}  // namespace velkars
