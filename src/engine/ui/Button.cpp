/*
 * Registers the button and toggle components with the template system and gives them their looks,
 * caption layout and tap handling. A tap reaches OnSubmit, which raises the shared AnyClicked
 * signal and then the control's own action. Setters that alter the state end in the virtual
 * RefreshLook, which swaps sprites and colours on the parts, while StateTint is worked out afresh
 * whenever it is asked for. A toggle that comes on finds its group and switches the other members
 * off, so a group stores no list or selection and derives both from the tree.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/render/RenderAttributes.h"
#include "engine/scene/Application.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Canvas.h"

namespace velkars {
namespace {

constexpr float kCaptionGap = 8;
constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.6f};

// A bare name is looked up among the icons and a path is kept: "star" becomes "Icons/star",
// "Shop/star" stays. With "none" the icon part is not even created.
void ParseIcon(Selectable& self, std::string_view name) {
  if (name != "none")
    self.Icon()->SetSprite(name.find('/') == name.npos ? "Icons/" + std::string(name) : std::string(name));
}

void ParseSprite(Selectable& self, std::string_view path) {
  if (path != "none") self.Background()->SetSprite(path);
}

SpritePtr OptionalSprite(std::string_view path) { return path == "none" ? nullptr : ParseAttribute<SpritePtr>(path); }

const auto kSelectable =
    RegisterComponent<Selectable>("Selectable")
        .Property("interactable", &Selectable::InteractableSelf, &Selectable::SetInteractable)
        .Attribute<std::string>("text", &Selectable::SetText)
        .Attribute<float>("font", [](Selectable& self, float size) { self.captionFont = size; })
        .Attribute<Color>("text-color", [](Selectable& self, Color color) { self.captionColor = color; })
        .Attribute<Color>("icon-color", [](Selectable& self, Color color) { self.iconColor = color; })
        .Attribute<bool>("bold", [](Selectable& self, bool bold) { self.captionBold = bold; })
        .Attribute("icon", ParseIcon)
        .Attribute("sprite", ParseSprite)
        .Attribute<Color>("color", [](Selectable& self, Color color) { self.Background()->SetColor(color); })
        .Attribute("disabled-sprite",
                   [](Selectable& self, std::string_view path) { self.disabledSprite = OptionalSprite(path); })
        .Property("sound", &Selectable::sound)
        .Property("tints", &Selectable::tints)
        .Property("natural-size", &Selectable::naturalSize)
        .Property("icon-size", &Selectable::iconSize)
        .Property("icon-above", &Selectable::iconAbove)
        .Property("caption-padding", &Selectable::captionPadding)
        .Property("caption-align", &Selectable::captionAlign)
        .Reference("label-node", &Selectable::label)
        .Reference("icon-node", &Selectable::icon)
        .Copy([](Selectable& from, Selectable& to) {
          // These fields are registered above through setters alone, or, like disabledTint, not at
          // all, so they are copied by hand. A new field of that kind needs its line here.
          to.disabledSprite = from.disabledSprite;
          to.disabledTint = from.disabledTint;
          to.captionFont = from.captionFont;
          to.captionColor = from.captionColor;
          to.captionBold = from.captionBold;
          to.iconColor = from.iconColor;
        })
        .Finish(&Selectable::StyleCaption);
const auto kButton = RegisterComponent<Button>("Button").Event("click", &Button::Clicked).Event("hold", &Button::Held);
const auto kToggle =
    RegisterComponent<Toggle>("Toggle")
        .Property("on", &Toggle::IsOn, &Toggle::SetOnWithoutNotify)
        .Attribute("on-sprite", [](Toggle& self, std::string_view path) { self.onSprite = OptionalSprite(path); })
        .Attribute("on-icon", [](Toggle& self, std::string_view path) { self.onIcon = OptionalSprite(path); })
        .Attribute<Color>("on-color", [](Toggle& self, Color color) { self.onColor = color; })
        .Reference("group", &Toggle::group)
        .Reference("when-on", &Toggle::shownWhenOn)
        .Reference("when-off", &Toggle::shownWhenOff)
        .Event("change", &Toggle::Changed)
        .Copy([](Toggle& from, Toggle& to) {
          to.onSprite = from.onSprite;
          to.onIcon = from.onIcon;
          to.onColor = from.onColor;
        });
const auto kToggleGroup = RegisterComponent<ToggleGroup>("ToggleGroup")
                              .Property("allow-off", &ToggleGroup::allowSwitchOff)
                              .Event("change", &ToggleGroup::Changed)
                              .Finish([](ToggleGroup& self) {
                                // A group that must have a choice turns its first toggle on when
                                // none is. This goes without notification, so setting up a screen
                                // does not look like a choice by the player.
                                if (self.allowSwitchOff) return;
                                // Finding the members searches the whole tree, so it is done once.
                                const std::vector<Toggle*> toggles = self.Toggles();
                                if (!toggles.empty() && std::ranges::none_of(toggles, &Toggle::IsOn))
                                  toggles.front()->SetOnWithoutNotify(true);
                              });
// A Tab directly inside a Tabs node needs no group reference, since Toggle::Group falls back to
// the parent's ToggleGroup.
const bool kTabs = TemplateRegistry::AddTag("Tab", [](Node& node) { node.GetOrAdd<Toggle>(); }) &&
                   TemplateRegistry::AddTag("Tabs", [](Node& node) {
                     node.GetOrAdd<LayoutElement>();
                     node.GetOrAdd<Row>();
                     node.GetOrAdd<ToggleGroup>();
                   });
const bool kHooked = Application::AddShutdownHook([] { Selectable::AnyClicked().Clear(); });

}  // namespace

// The signal is built on first use, so other static objects can reach it whatever the order in
// which they are initialised.
Signal<Selectable&>& Selectable::AnyClicked() {
  static Signal<Selectable&> signal;
  return signal;
}

// Starts at the control's own node, so a CanvasGroup beside the control counts as well as those
// above it. One group that is not interactable is enough to refuse.
bool Selectable::IsInteractable() const {
  for (const Node* node = GetNode(); node; node = node->Parent()) {
    if (const auto* group = node->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable_;
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshLook();
}

// Leaves interactable_ alone, so taps still arrive. The look changes through RefreshLook alone,
// which greys nothing unless disabledSprite and tints are set.
void Selectable::SetLooksUnavailable(bool looksUnavailable) {
  looksUnavailable_ = looksUnavailable;
  RefreshLook();
}

// Registering the same graphic again adds no second entry. A graphic destroyed later stays in the
// list as an empty reference, which RefreshLook skips.
void Selectable::GreyWithLook(Graphic& graphic) {
  if (std::ranges::none_of(greyedWith_, [&](const Ref<Graphic>& each) { return each.Get() == &graphic; }))
    greyedWith_.emplace_back(&graphic);
  RefreshLook();
}

// With a disabled sprite the greying is done by RefreshLook, so the tint stays white and the two
// do not add up. Being disabled by a group above does not change the tint, as just the control's
// own flag is tested.
Color Selectable::StateTint() const {
  if (!tints) return Color::White();
  if (!interactable_) return disabledSprite ? Color::White() : disabledTint.value_or(kDisabledTint);
  return IsPressed() ? kPressedTint : Color::White();
}

Image* Selectable::Background() { return GetNode()->GetOrAdd<Image>(); }

// The new part goes first among the siblings, beneath the control's other content. It has to be
// stored in label before StyleCaption runs, because that styles the parts it finds there.
Text* Selectable::Label() {
  if (label) return label.Get();
  label = Node::Create("Label", GetNode())->Add<Text>();
  label->GetNode()->SetAsFirstSibling();
  StyleCaption();
  return label.Get();
}

Image* Selectable::Icon() {
  if (icon) return icon.Get();
  icon = Node::Create("Glyph", GetNode())->Add<Image>();
  icon->GetNode()->SetAsFirstSibling();
  icon->SetPreserveAspect(true);
  // Keeps the glyph out of the hit targets, so a press on it lands on the control behind.
  icon->raycastTarget = false;
  StyleCaption();
  return icon.Get();
}

// Assigns the whole style, so any style field not listed here goes back to its default. The icon
// takes the caption's colour unless it has one of its own. RefreshLook comes last to put the
// state's overrides over the new base colours.
void Selectable::StyleCaption() {
  if (label) {
    label->EditStyle() = {.size = captionFont,
                          .bold = captionBold,
                          .wrap = false,
                          .align = TextAlign::Center,
                          .verticalAlign = TextVerticalAlign::Middle,
                          .minSize = 14};
    label->SetColor(captionColor);
  }
  if (icon) icon->SetColor(iconColor.value_or(captionColor));
  RefreshLook();
}

// Writes every override each time, with null when not greyed, so leaving the disabled state undoes
// it. The background is looked up with Get so that a control without an image does not gain one.
void Selectable::RefreshLook() {
  const bool greyed = (!interactable_ || looksUnavailable_) && disabledSprite && tints;
  const auto color = greyed ? std::optional(Theme::GetColor("disabled")) : std::nullopt;
  if (auto* background = Get<Image>()) background->SetOverrideSprite(greyed ? disabledSprite : nullptr);
  if (label) label->SetOverrideColor(color);
  if (icon) icon->SetOverrideColor(color);
  for (const Ref<Graphic>& graphic : greyedWith_) {
    if (graphic) graphic->SetOverrideColor(color);
  }
}

void Selectable::OnEnable() {
  RefreshLook();
  Layout::MarkDirty(*GetNode());
}

bool Selectable::Places(const Node& child) const {
  return (label && label->GetNode() == &child) || (icon && icon->GetNode() == &child);
}

// With the default sizes, a label 60 wide beside an icon needs 60 + 28 + 8 + 2 * 16 = 128. With
// the icon above, it adds nothing to the width, giving 92. An icon alone gets neither gap nor
// padding.
float Selectable::PreferredWidth() {
  const float text = label ? label->PreferredWidth() : 0;
  const float picture = icon && !iconAbove ? iconSize + (label ? kCaptionGap : 0) : 0;
  return std::max(naturalSize.x, text + picture + (label ? 2 * captionPadding : 0));
}

void Selectable::Arrange() {
  const Vec2 size = GetNode()->Size();
  const float room = size.x - 2 * captionPadding;
  const float iconSpan = icon ? iconSize + (label ? kCaptionGap : 0) : 0;
  if (iconAbove && icon && label) {
    const float line = label->PreferredHeightAt(0);
    const float top = (size.y - iconSpan - line) / 2;
    Layout::Place(*icon->GetNode(), {(size.x - iconSize) / 2, top}, Vec2(iconSize));
    Layout::Place(*label->GetNode(), {captionPadding, top + iconSpan}, {room, line});
    return;
  }
  // The text gives way first when space is short; what is left over is split by captionAlign, 0
  // being left and 1 right. At 200 wide with a 60 wide label and default sizes, left is 16 + (168
  // - 36 - 60) * 0.5 = 52, and the label starts at 88.
  const float textWidth = label ? std::min(label->PreferredWidth(), room - iconSpan) : 0;
  const float left = captionPadding + (room - iconSpan - textWidth) * captionAlign;
  if (icon) Layout::Place(*icon->GetNode(), {left, (size.y - iconSize) / 2}, Vec2(iconSize));
  if (label) Layout::Place(*label->GetNode(), {left + iconSpan, 0}, {textWidth, size.y});
}

// Without a listener the event is left untouched, so a long press still counts as a click. With
// one, eligibility is withdrawn so that releasing does not raise Clicked as well.
void Button::OnPointerHold(PointerEvent& event) {
  if (Held.IsEmpty() || !IsInteractable()) return;
  event.eligibleForClick = false;
  Held();
}

void Button::OnSubmit() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  AnyClicked()(*this);
  Clicked();
}

// Searches from the root because a toggle anywhere in the tree may name this group. The order of
// that search defines the indices used by Select, SelectedIndex and Changed.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles = GetNode()->Root()->GetAllInChildren<Toggle>(Search::All);
  std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Group() != this; });
  return toggles;
}

int ToggleGroup::SelectedIndex() const {
  const auto toggles = Toggles();
  const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
  return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

// An index outside the members throws std::out_of_range, from at().
void ToggleGroup::Select(int index) { Toggles().at(index)->SetOn(true); }
void ToggleGroup::SelectWithoutNotify(int index) { Toggles().at(index)->SetOnWithoutNotify(true); }

// Works even where allowSwitchOff is false, since that rule is applied to taps in
// Toggle::OnSubmit. The group's own Changed stays silent.
void ToggleGroup::SetAllOff() {
  for (Toggle* toggle : Toggles()) toggle->SetOn(false);
}

ToggleGroup* Toggle::Group() const {
  if (group) return group.Get();
  return GetNode()->Parent() ? GetNode()->Parent()->Get<ToggleGroup>() : nullptr;
}

// AnyClicked is raised even when the tap changes nothing, as on the chosen tab of a group that
// must keep one on.
void Toggle::OnSubmit() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  AnyClicked()(*this);
  if (!on_ || !Group() || Group()->allowSwitchOff) SetOn(!on_);
}

// The state is stored before anyone is told, and an unchanged value returns at once. Going from
// tab 0 to tab 2 raises Changed(false) on tab 0, Changed(true) on tab 2, then the group's
// Changed(2). Listeners may destroy toggles on the way, hence the IsAlive test, the owner held as
// a Ref and the index taken beforehand.
void Toggle::Set(bool on, bool notify) {
  if (std::exchange(on_, on) == on) return;
  RefreshLook();
  const Ref<ToggleGroup> owner = on ? Group() : nullptr;
  const std::vector<Toggle*> members = owner ? owner->Toggles() : std::vector<Toggle*>{};
  const auto index = std::ranges::find(members, this) - members.begin();
  for (Toggle* other : members) {
    if (other != this && other->IsAlive()) other->Set(false, notify);
  }
  if (notify) Changed(on);
  if (notify && owner) owner->Changed(static_cast<int>(index));
}

// The base has to run first: it resets the overrides, and the on look is then laid over them, even
// over a disabled one. An icon with its own on picture keeps its colour instead of taking onColor.
void Toggle::RefreshLook() {
  Selectable::RefreshLook();
  if (shownWhenOn) shownWhenOn->SetActive(on_);
  if (shownWhenOff) shownWhenOff->SetActive(!on_);
  if (icon) icon->SetOverrideSprite(on_ ? onIcon : nullptr);
  if (!on_) return;
  if (auto* background = Get<Image>(); background && onSprite) background->SetOverrideSprite(onSprite);
  if (label && onColor) label->SetOverrideColor(onColor);
  if (icon && onColor && !onIcon) icon->SetOverrideColor(onColor);
}

}  // namespace velkars
