#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

enum class Key {
  Other,
  Escape,
  Enter,
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F12,
};

// Something the player or the system did. Positions are screen pixels from the bottom left.
struct WindowEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Composition,
    FocusGained,
    FocusLost,
    Resize,
    Quit,
  };
  static constexpr int kMouse = -1;

  Type type = Type::PointerMove;
  int pointer = kMouse;  // The left mouse button, or a finger numbered from 0.
  Vec2 position{0, 0};
  Vec2 wheel{0, 0};      // In notches; y is positive away from the player.
  Key key = Key::Other;  // A phone's back key is Escape.
  bool shift = false;
  bool control = false;
  bool repeat = false;
  std::string text{};  // What was typed, or all that the input method is composing.
  int cursor = 0;      // In the composition, in characters.
};

// The size of the picture that the game draws, in pixels. It needs no window.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  // Follows the window; runs without one set it themselves.
  static void SetSize(int width, int height);
  // Draws at no more than this height, in the window's shape, and stretches the picture. 0 lifts the limit.
  static void LimitHeight(int height);
  // Keeps the display from dimming or locking while the game runs.
  static void SetNeverSleep(bool neverSleep);
};

// The game's one window. Without Open, the other operations do nothing and pictures are drawn off screen.
class Window {
 public:
  // Throws when there is no display or no OpenGL ES 3.
  static void Open(const std::string& title, int width, int height);
  static void Close();
  static bool IsOpen();

  // What has happened since the last call. Screen has the new size by the time a Resize is returned.
  static std::vector<WindowEvent> PollEvents();
  // Shows the frame last drawn, and waits for the display when it can.
  static void Present();
  // Whether the window no longer shows the frame last presented, as after being uncovered, so that an unchanged
  // frame is presented again.
  static bool HasLostPicture();

  // Switches Text and Composition events on; the input method's list appears beside `caret`, in screen pixels.
  static void StartTextInput(const Rect& caret);
  static void StopTextInput();
};

}  // namespace velkars
