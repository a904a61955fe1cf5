#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace velkars {

// What floats over the screen, as a toast, keeps clear of the nodes tagged as titles (and what must stay as readable,
// such as the bar's counters, or a picture whose words are drawn into it, as a notice's banner: only texts are found
// by themselves) and of the frames of those tagged as windows, which each popup is unless its template tags it
// otherwise.
inline constexpr char kTitleTag[] = "Title";
inline constexpr char kWindowTag[] = "Window";

// The kit's window. It dims the screen behind it and keeps taps from reaching it. With `fit`, it grows or shrinks
// to what its stretched children need, within `min-size` and `max-size`; the rest stay on their anchors.
class PopupFrame : public Image, public PointerHandler, public LayoutContent {
 public:
  // The close button, or a tap outside the window.
  Signal<> Dismissed;

  Text* Title();
  void SetTitle(std::string text) { Title()->SetText(std::move(text)); }
  void AddCloseButton();

  bool HitTest(Vec2 local) const override { return dim > 0 || Image::HitTest(local); }
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;
  void OnPointerClick(PointerEvent& event) override;
  float PreferredWidth() override { return Needed(0, 0); }
  float PreferredHeightAt(float width) override { return Needed(1, width); }
  bool Measures(const Node& child) const override;

  float dim = 0.72f;
  Ref<Text> title;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnChildrenChanged() override { Layout::MarkDirty(*GetNode()); }

 private:
  bool Fits(int axis) const;
  float Needed(int axis, float width);

  double shownAt_ = 0;
};

}  // namespace velkars
