#pragma once

#include <string>
#include <vector>
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace velkars {

// Base of the controls: pressed and disabled looks, and an optional caption of an icon and a label.
class Selectable : public Component, public PointerHandler, public LayoutContent {
 public:
  // Raised when the player works any button or toggle; the game plays `sound` from here.
  static Signal<Selectable&>& AnyClicked();

  // Also false under a group that is not interactable.
  bool IsInteractable() const;
  bool InteractableSelf() const { return interactable_; }
  void SetInteractable(bool interactable);
  // The disabled look on a control that still takes taps, to say why it cannot be used.
  void SetLooksUnavailable(bool looksUnavailable);
  // A text or glyph of the control's own content, beside or in place of its caption, that greys with the caption.
  void GreyWithLook(Graphic& graphic);
  bool IsPressed() const { return down_ && inside_; }
  // Multiplies everything beneath the control.
  Color StateTint() const;

  // These three make their part when it is first asked for.
  Image* Background();
  Text* Label();
  Image* Icon();
  void SetText(std::string text) { Label()->SetText(std::move(text)); }
  // Applies the caption's font and colours.
  void StyleCaption();

  void OnPointerDown(PointerEvent&) override { down_ = inside_ = true; }
  void OnPointerUp(PointerEvent&) override { down_ = false; }
  void OnPointerEnter(PointerEvent&) override { inside_ = true; }
  void OnPointerExit(PointerEvent&) override { inside_ = false; }
  float PreferredWidth() override;
  float PreferredHeightAt(float) override { return naturalSize.y; }
  bool Places(const Node& child) const override;
  void Arrange() override;

  std::string sound;  // Empty for the usual one, "none" for silence.
  bool tints = true;
  SpritePtr disabledSprite;
  std::optional<Color> disabledTint;  // In place of the usual grey, for a control without a disabled sprite.
  Vec2 naturalSize{0, 0};             // The least size when none is given.
  float iconSize = 28;
  float captionPadding = 16;
  float captionAlign = 0.5f;
  bool iconAbove = false;
  float captionFont = 22;
  bool captionBold = true;
  Color captionColor;
  std::optional<Color> iconColor;
  Ref<Text> label;
  Ref<Image> icon;

 protected:
  virtual void RefreshLook();
  void OnEnable() override;
  void OnDisable() override { down_ = false; }
  void OnRectChanged() override { Layout::MarkDirty(*GetNode()); }

 private:
  bool interactable_ = true;
  bool looksUnavailable_ = false;
  std::vector<Ref<Graphic>> greyedWith_;
  bool down_ = false;
  bool inside_ = false;
};

// Raises Clicked when tapped. With a listener on Held, a long press raises that instead.
class Button : public Selectable {
 public:
  Signal<> Clicked;
  Signal<> Held;

  void OnPointerClick(PointerEvent&) override { OnSubmit(); }
  void OnPointerHold(PointerEvent& event) override;
  void OnSubmit() override;
};

class Toggle;

// Keeps one of its toggles on: those of its children, and those that name it as their `group`.
class ToggleGroup : public Component {
 public:
  // The index of the toggle that came on.
  Signal<int> Changed;

  std::vector<Toggle*> Toggles() const;
  int SelectedIndex() const;  // -1 for none.
  void Select(int index);
  void SelectWithoutNotify(int index);
  void SetAllOff();

  bool allowSwitchOff = false;
};

// A check box, radio button, switch or tab.
class Toggle : public Selectable {
 public:
  Signal<bool> Changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const;

  void OnPointerClick(PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;

  Ref<ToggleGroup> group;
  Ref<Node> shownWhenOn;
  Ref<Node> shownWhenOff;
  SpritePtr onSprite;
  SpritePtr onIcon;
  std::optional<Color> onColor;

 protected:
  void RefreshLook() override;

 private:
  void Set(bool on, bool notify);

  bool on_ = false;
};

}  // namespace velkars
