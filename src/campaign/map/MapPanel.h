#pragma once

#include "app/panel/UIPanel.h"

namespace velkars {

inline constexpr float kMapFadeSeconds = 0.3f;

// A panel that the map scene opens by name, from "Prefabs/MapViewScene/<name>".
class MapPanel : public UIPanel {
 public:
  // Must end in ReportLoaded(), since input is blocked until then.
  virtual void LoadPanel() = 0;
  void HidePanel() { SetVisible(false); }
};

// Both replace a fade that is still running on the node.
void FadeIn(NodeArg node, OwnedCallback<> afterwards = {});
void FadeOut(NodeArg node);

}  // namespace velkars
