#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/core/OrderedMap.h"

namespace velkars {

// The way back: for each scene, the names of the panels that led to the open one.
class PanelManager {
 public:
  static PanelManager& Instance();

  void PushPanel(const std::string& scene, const std::string& panel);
  void PanelBack();
  void OnCloseComplete(const std::string& scene);
  void LoadSceneBackPanel(const std::string& scene);
  void ClearStack(const std::string& scene);
  void ClearAllStacks();
  bool isStackEmpty(const std::string& scene) const;

  Ref<UIPanel> ActivePanel;
  OrderedMap<std::string, std::vector<std::string>> PanelStack;  // The open panel is last.
};

}  // namespace velkars
