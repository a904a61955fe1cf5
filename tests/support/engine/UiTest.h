/*
 * Puts markup on a canvas and plays pointer events against it, running a frame after each event so
 * that its effects are in place before the next one.
 */
#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {

// One canvas of 1280 by 720, worked with a pointer.
class UiTest : public EngineTest {
 protected:
  using Type = WindowEvent::Type;

  void Show(const std::string& xml) {
    Screen::SetSize(1280, 720);
    root = Build("<Canvas>" + xml + "</Canvas>");
    Step();
  }
  template <class T>
  T* The(const char* name) {
    return root->FindDeep(name)->Require<T>();
  }
  Rect Box(const char* name) { return Canvas::ScreenRect(*root->FindDeep(name)); }
  void Point(Type type, Vec2 at) {
    Input::Feed({.type = type, .position = at});
    Step();
  }
  void Tap(Vec2 at, float seconds = 0) {
    Point(Type::PointerDown, at);
    StepFor(seconds);
    Point(Type::PointerUp, at);
  }
  void Tap(const char* name, float seconds = 0) { Tap(Box(name).Center(), seconds); }
  void Drag(Vec2 from, Vec2 by) {
    Point(Type::PointerDown, from);
    // Ten equal moves, a frame each: a drag by 100 passes 10, 20 and so on up to 100, so the
    // release adds no movement.
    for (int i = 1; i <= 10; ++i) Point(Type::PointerMove, from + by * (i / 10.0f));
    Point(Type::PointerUp, from + by);
  }

  Ref<Node> root;
};

}  // namespace velkars
