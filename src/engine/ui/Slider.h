#pragma once

#include "engine/ui/Button.h"

namespace velkars {

// A value between two limits, set by dragging. It runs upwards when it is taller than wide.
class Slider : public Selectable, public DragHandler {
 public:
  Signal<float> Changed;
  // A finger came down on it, before the value follows; and left it.
  Signal<> Pressed, Released;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // For templates, which may give the limits after the value.
  void SetUnchecked(float value);
  void SetRange(float min, float max);
  float NormalizedValue() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void Arrange() override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<Node> handle;

 protected:
  int Axis() const { return GetNode()->Height() > GetNode()->Width() ? 1 : 0; }
  virtual float HandleShare() const { return 0; }

 private:
  float HandleLength() const;

  float value_ = 0;
};

// A slider whose handle shows how much of something is in view.
class Scrollbar : public Slider {
 public:
  void SetHandleShare(float share);

 protected:
  float HandleShare() const override { return share_; }

 private:
  float share_ = 0.2f;
};

}  // namespace velkars
