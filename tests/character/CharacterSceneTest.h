#pragma once

#include "app/scene/OrvSceneManager.h"
#include "character/CharacterSceneController.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {

// The character scene's root with its popup layer, through which its panels and popups are made.
class CharacterSceneTest : public ScreenTest {
 protected:
  CharacterSceneTest() {
    scene = Build(R"(<Node anchor="fill" script="CharacterSceneController" SceneName="CharacterScene">
                       <PopupLayer id="TrfPopCanvasRoot"/></Node>)",
                  root)
                ->Require<CharacterSceneController>();
    // Shown, as it is once the scene has loaded.
    OrvSceneManager::Instance->ShowRoot(scene->GetNode());
  }

  Ref<CharacterSceneController> scene;
};

}  // namespace velkars
