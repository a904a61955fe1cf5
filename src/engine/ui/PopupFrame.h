#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace velkars {

// The kit's window. It dims the screen behind it and keeps taps from reaching it.
class PopupFrame : public Image, public PointerHandler {
 public:
  // The close button, or a tap outside the window.
  Signal<> Dismissed;

  Text* Title();
  void SetTitle(std::string text) { Title()->SetText(std::move(text)); }
  void AddCloseButton();

  bool HitTest(Vec2 local) const override { return dim > 0 || Image::HitTest(local); }
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;
  void OnPointerClick(PointerEvent& event) override;

  float dim = 0.72f;
  Ref<Text> title;

 protected:
  void OnWake() override;
};

}  // namespace velkars
