#pragma once

#include "app/panel/UIPanel.h"

namespace velkars {

// Plays a stage's story in place of its battle, then settles the stage.
class SetTeamNullView : public UIPanel {
 public:
  void OpenView(const std::string& plotKey);
  void OnPanelClose() override;
};

}  // namespace velkars
