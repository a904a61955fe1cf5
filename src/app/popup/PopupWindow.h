#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

// Base of popups: fades its node in and out above its siblings, over the blur, holding the back key meanwhile.
class PopupWindow : public Component {
 public:
  // At the end of the session. Callers' actions do not run.
  static void CloseAll();
  static bool IsAnyClosing();
  // One is still fading in or out.
  static bool IsAnyFading();

  bool IsOpen() const { return state_ != State::Closed; }
  bool IsClosing() const { return state_ == State::Closing; }
  // At once, without a fade.
  void HideNow();

  void Bind(Binder& bind) override;

 protected:
  void Present(Callback<> onBackKey);
  // `afterwards` runs when the popup is gone. Does nothing, and answers false, unless the popup is open.
  bool Dismiss(std::function<void()> afterwards = nullptr);
  // Runs whenever the popup has gone, by whatever way: the place to clear what it showed.
  virtual void OnHidden() {}
  void OnDisable() override;

  BackKeyHold backKey_{this};
  float FadeSeconds = 0.3f;
  // For a popup inside a scene this needs a <PopupLayer> above it, or the blur would cover it.
  bool UsesBlur = true;

 private:
  enum class State { Closed, Open, Closing };

  void Fade(float opacity, std::function<void()> afterwards);
  void MarkClosed();
  void TakeTaps(bool take);

  State state_ = State::Closed;
  bool fading_ = false;
  bool refusingTaps_ = false;
  std::function<void()> afterwards_;
};

}  // namespace velkars
