#pragma once

#include <string>

#include "app/scene/SceneRoot.h"

namespace velkars {

class QuestViewController;

// The root of "QuestScene", whose one panel is the quest list.
class QuestSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "QuestScene";
  static constexpr char kListPanel[] = "QuestListPanel";

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  // Opens the list on a first visit, or asks for it again when the scene comes back with its panel.
  void OnEnterScene();

  QuestViewController* QuestController();
};

}  // namespace velkars
