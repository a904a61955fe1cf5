#include "campaign/map/MapPanel.h"

#include "engine/ui/Ui.h"

namespace velkars {

void FadeIn(NodeArg node, OwnedCallback<> afterwards) {
  auto* group = node->GetOrAdd<CanvasGroup>();
  Tween::KillAll(group);
  if (!node->IsActive()) group->SetAlpha(0);
  node->SetActive(true);
  group->interactable = true;
  Tween::Fade(group, 1, kMapFadeSeconds).OnComplete(std::move(afterwards));
}

void FadeOut(NodeArg node) {
  auto* group = node->GetOrAdd<CanvasGroup>();
  Tween::KillAll(group);
  // What fades out has been left: a tap on it would act on a choice already undone.
  group->interactable = false;
  Tween::Fade(group, 0, kMapFadeSeconds).OnComplete(group, [group] { group->SetVisible(false); });
}

}  // namespace velkars
