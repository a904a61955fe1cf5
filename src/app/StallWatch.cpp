/*
 * Reports a stall when, after a logged error, the player has had no way on for twenty looks in a
 * row, about one second apart. Check normally searches the scenes for something that can be
 * tapped; if Observe was called since the last look, it asks instead whether the step has changed.
 * The state is shared by all screens, and Reset clears the error flag and the count.
 */
#include "app/StallWatch.h"

#include <atomic>

#include "app/Game.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"

namespace velkars {
namespace {

// Longer than any animation that holds the input.
constexpr int kStallSeconds = 20;

// A sound run never pays for the search, and is never mistaken for a stall.
std::atomic<bool> hasSeenError = false;
float sinceLook = 0;
int stalledSeconds = 0;
int lastStep = 0;
// Since the last look.
bool wasObserved = false, hasMoved = false;

// Tests the centre of the part that is on the screen: a control from x = -100 to 100 is probed at
// 50. The front hit must lie inside the node, so a control under a popup or mask does not count.
bool TakesTaps(Component& component) {
  if (!dynamic_cast<PointerHandler*>(&component) || !component.IsActiveAndEnabled()) return false;
  Node* node = component.GetNode();
  if (const auto* control = node->Get<Selectable>(); control && !control->IsInteractable()) return false;
  const Rect rect = Canvas::ScreenRect(*node).Intersection(Rect::FromCorners({0, 0}, Screen::Size()));
  if (rect.IsEmpty()) return false;
  const auto hits = Canvas::RaycastAll(rect.Center());
  return !hits.empty() && hits.front()->IsInside(node);
}

bool CanTapAnything() {
  for (Node* root : Scenes::AllRoots()) {
    for (Component* component : root->ComponentsInChildren(Search::Active)) {
      if (TakesTaps(*component)) return true;
    }
  }
  return false;
}

void Reset() {
  hasSeenError = false;
  stalledSeconds = 0;
}

[[maybe_unused]] const bool kStallWatchResets = Application::AddShutdownHook(Reset);

}  // namespace

bool StallWatch::Check() {
  // Registered at the first call, so errors logged earlier are not seen.
  [[maybe_unused]] static const int kListener = Log::AddListener([](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) hasSeenError = true;
  });
  if (!hasSeenError || (sinceLook += Time::UnscaledDelta()) < 1) return false;
  sinceLook = 0;
  const bool isStuck = wasObserved ? !hasMoved : !CanTapAnything();
  wasObserved = hasMoved = false;
  // A single look that finds a way on starts the count again from 0.
  stalledSeconds = isStuck ? stalledSeconds + 1 : 0;
  if (stalledSeconds < kStallSeconds) return false;
  Reset();
  return true;
}

void StallWatch::Observe(int step) {
  wasObserved = true;
  // The exchange must run on every call to keep lastStep current, even when hasMoved is already
  // true.
  hasMoved |= std::exchange(lastStep, step) != step;
}

}  // namespace velkars
