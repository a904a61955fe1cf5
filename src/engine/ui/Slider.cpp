/*
 * Links a value and a handle in both directions: OnDrag turns the pointer's place into a value,
 * and Arrange turns the value back into places for the fill and the handle. Both take the handle's
 * length off the travel, and must do so alike or the handle would slip from under the finger.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Canvas.h"

namespace velkars {
namespace {

constexpr float kTrackThickness = 8;
constexpr float kKnobSize = 28;

Image* AddPart(Node& parent, const char* name, const char* sprite) {
  Image* image = Node::Create(name, parent)->Add<Image>();
  image->SetSprite(sprite);
  return image;
}

void BuildSlider(Node& node) {
  Slider* slider = node.GetOrAdd<Slider>();
  Bar* bar = Node::Create("Track", node)->Add<Bar>();
  bar->SetColor(Theme::GetColor("accent"));
  bar->trackColor = Theme::GetColor("line");
  slider->fill = bar;
  slider->handle = AddPart(node, "Handle", "Kit/Knob")->GetNode();
}

void BuildScrollbar(Node& node) {
  Image* handle = AddPart(node, "Handle", "Kit/White");
  handle->SetColor(Theme::GetColor("muted"));
  node.GetOrAdd<Scrollbar>()->handle = handle->GetNode();
}

// The value is stored unchecked while attributes are read, and clamped in Finish. Clamped at once,
// a 50 given before a `max` of 100 would become 1.
const auto kSlider = RegisterComponent<Slider>("Slider")
                         .Property("min", &Slider::minValue)
                         .Property("max", &Slider::maxValue)
                         .Property("whole", &Slider::wholeNumbers)
                         .Property("value", &Slider::Value, &Slider::SetUnchecked)
                         .Reference("fill-node", &Slider::fill)
                         .Reference("handle-node", &Slider::handle)
                         .Event("change", &Slider::Changed)
                         .Finish([](Slider& self) { self.SetValueWithoutNotify(self.Value()); });
const auto kScrollbar = RegisterComponent<Scrollbar>("Scrollbar");
const bool kTags =
    TemplateRegistry::AddTag("Slider", BuildSlider) && TemplateRegistry::AddTag("Scrollbar", BuildScrollbar);

}  // namespace

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping, so pushing on past a limit reports nothing.
  if (value_ != before) Changed(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Clamping cannot mend a NaN, so it is dropped and the old value stays.
  if (!std::isnan(value)) SetUnchecked(Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue));
}

void Slider::SetUnchecked(float value) {
  value_ = value;
  Layout::MarkDirty(*GetNode());
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value_);
}

float Slider::NormalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

float Slider::HandleLength() const { return std::max(kKnobSize, GetNode()->Size()[Axis()] * HandleShare()); }

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  Pressed();
  OnDrag(event);
}

void Slider::OnPointerUp(PointerEvent& event) {
  Selectable::OnPointerUp(event);
  Released();
}

void Slider::OnDrag(PointerEvent& event) {
  const auto local = Canvas::ScreenToLocal(*GetNode(), event.position);
  const Rect rect = GetNode()->LocalRect();
  const float travel = rect.Size()[Axis()] - HandleLength();
  if (!local || travel <= 0 || !IsInteractable()) return;
  // In a slider 228 long with a handle of 28 the travel is 200, so a pointer at 114 gives (114 -
  // 14) / 200 = 0.5. SetValue clamps what lies beyond.
  SetValue(Lerp(minValue, maxValue, ((*local - rect.Min())[Axis()] - HandleLength() / 2) / travel));
}

void Slider::Arrange() {
  const int axis = Axis();
  const Vec2 size = GetNode()->Size();
  const float travel = size[axis] - HandleLength();
  const auto along = [axis](float length, float across) {
    return axis == 0 ? Vec2(length, across) : Vec2(across, length);
  };
  if (fill) {
    fill->GetNode()->SetSize(along(travel, kTrackThickness));
    fill->SetFillMethod(axis == 0 ? FillMethod::Horizontal : FillMethod::Vertical);
    fill->SetFillAmount(NormalizedValue());
  }
  if (handle) {
    handle->SetSize(along(HandleLength(), HandleShare() > 0 ? size[1 - axis] : kKnobSize));
    // Counted from the middle: a travel of 200 puts the handle at -100 for the lowest value and
    // +100 for the highest.
    handle->SetAnchoredPosition(along((NormalizedValue() - 0.5f) * travel, 0));
  }
}

void Scrollbar::SetHandleShare(float share) {
  // The floor keeps the share above zero, by which Arrange tells a handle as wide as the bar from
  // a knob of fixed size.
  share_ = Clamp(share, 0.01f, 1);
  Layout::MarkDirty(*GetNode());
}

}  // namespace velkars
