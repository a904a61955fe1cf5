/*
 * Builds a tween sequence under the panel's name; an added part takes its starting look at once
 * and moves to rest from the given second on.
 */
#include "ui/team/Entrance.h"

#include "app/Game.h"

namespace velkars {

namespace {
constexpr float kSeconds = 0.3f;
}

Entrance::Entrance(UIPanel& panel) {
  // The sequence goes by the panel's name, so opening the panel again replaces the running one
  // instead of adding a second.
  Tween::KillId(panel.PanelName);
  panel.SetVisible(true);
  sequence_ = Tween::Sequence(&panel).Id(panel.PanelName).OnComplete(&panel, [&panel] {
    if (panel.IsVisibleInHierarchy()) panel.ReportLoaded();
  });
}

Entrance& Entrance::Fade(NodeArg part, float at) {
  auto* group = part->GetOrAdd<CanvasGroup>();
  group->SetAlpha(0);
  sequence_.Insert(at, Tween::Fade(group, 1, kSeconds));
  return *this;
}

Entrance& Entrance::Slide(NodeArg part, float at, Vec2 from) {
  part->SetAnchoredPosition(from);
  sequence_.Insert(at, Tween::AnchorPos(part, {0, 0}, kSeconds));
  return Fade(part, at);
}

Entrance& Entrance::Drop(NodeArg part, float at) {
  part->SetLocalScale(1.3f);
  sequence_.Insert(at, Tween::Scale(part, 1.0f, kSeconds));
  return Fade(part, at);
}

}  // namespace velkars
