#pragma once

#include <vector>
#include "engine/render/Window.h"
#include "engine/scene/Callback.h"

namespace velkars {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger, or the mouse while its button is down.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
};

// Sends pointer events to the UI and keeps this frame's state for polling. Positions are screen pixels.
class Input {
 public:
  // Handled at the start of the next frame.
  static void Feed(WindowEvent event);

  // These follow the mouse or the first finger.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vec2 PointerPosition();
  static bool IsPointerOverUi();
  static const std::vector<Touch>& Touches();
  static float Wheel();
  // The factor by which two fingers, or the wheel, zoomed in this frame; 1 for none.
  static float Pinch();
  static bool KeyDown(Key key);
  static bool KeyHeld(Key key);
  static bool BackPressed() { return KeyDown(Key::Escape); }

  // The tap that ends in this frame closed what it touched: the second tap of a double tap, at that spot a moment
  // later, reaches nothing rather than what lay beneath.
  static void RefuseSecondTap();
  // What opens now answers the tap that ended a moment ago, and may lie under the finger: the second tap of that
  // double tap reaches nothing rather than it.
  static void RefuseSecondTapOfLastTap();
  static bool RefusesPressAt(Vec2 position);

  static void SetMultiTouch(bool enabled);
  // While off, the UI gets no new presses; polling goes on.
  static void SetUiEnabled(bool enabled);
  static bool IsUiEnabled();
};

}  // namespace velkars
