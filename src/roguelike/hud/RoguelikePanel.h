#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"
#include "roguelike/hud/RoguelikeTopBar.h"

namespace velkars {

// A panel over the map of a run that the top bar and the back key close, and that shows again the view it was opened
// from when it closes. A panel states its bar's mode, its back action and what stands behind it; the steps of showing
// and closing are here, in one order for every panel.
class Roguelike_Panel : public Component {
 public:
  // Shows the panel as the one on top: on opening, and again when a panel opened from it closes.
  virtual void SetCurPanel() = 0;

 protected:
  // What stands behind the open panel: the map as it is, or the blur, which starts on opening and ends on closing.
  enum class Behind { Map, Blur };
  explicit Roguelike_Panel(Behind behind) : behind_(behind) {}

  // Opens over the view that `before` shows again when the panel closes.
  void OpenFrom(Callback<> before);
  // Shows the panel: the bar takes `mode`, and its back button and the back key run `back`.
  void ShowOnTop(RogueLikeTopBar mode, const Callback<>& back) { ShowOnTop(mode, back, back); }
  // The key runs `key` instead: a choice that the key must not leave hands it one that does nothing.
  void ShowOnTop(RogueLikeTopBar mode, Callback<> bar, Callback<> key);
  // Gives the key back, shows again the view that the panel was opened from, and hides the panel.
  void CloseToBefore();

  BackKeyHold key_{this};
  Callback<> BeforeBack;

 private:
  Behind behind_;
};

}  // namespace velkars
