/*
 * Keeps a text with its style, and works out its size and glyphs only when asked. Changes to words
 * or style pass through Invalidate, which drops the measured sizes and marks the glyphs stale; a
 * new rect makes only the glyphs stale. GetLayout then builds them anew and lets the effects
 * beside it change them before Draw paints the result.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include "engine/render/DrawList.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

template <class Value>
auto StyleSetter(Value TextStyle::* field) {
  return [field](Text& self, Value value) { self.EditStyle().*field = value; };
}

void ParseAlign(Text& self, std::string_view text) {
  const auto has = [text](std::string_view word) { return text.find(word) != text.npos; };
  ParseAlignment(text);
  TextStyle& style = self.EditStyle();
  // The words may come in any order. A direction not named is centred, so "left" alone also means
  // the middle vertically.
  style.align = has("left") ? TextAlign::Left : has("right") ? TextAlign::Right : TextAlign::Center;
  style.verticalAlign = has("top")      ? TextVerticalAlign::Top
                        : has("bottom") ? TextVerticalAlign::Bottom
                                        : TextVerticalAlign::Middle;
}

void ParseOverflow(Text& self, std::string_view text) {
  using enum TextOverflow;
  self.EditStyle().overflow =
      ParseChoice<TextOverflow>(text, {{"overflow", Overflow}, {"truncate", Truncate}, {"ellipsis", Ellipsis}});
}

const auto kText = RegisterComponent<Text>("Text")
                       .Property("text", &Text::GetText, &Text::SetText)
                       .Property("font", &Text::FontSize, &Text::SetFontSize)
                       .Attribute<float>("min-font", StyleSetter(&TextStyle::minSize))
                       .Attribute<bool>("bold", StyleSetter(&TextStyle::bold))
                       .Attribute<bool>("italic", StyleSetter(&TextStyle::italic))
                       .Attribute<bool>("rich", StyleSetter(&TextStyle::richText))
                       .Attribute<bool>("wrap", StyleSetter(&TextStyle::wrap))
                       .Attribute<bool>("balance", StyleSetter(&TextStyle::balance))
                       .Attribute<float>("line-spacing", StyleSetter(&TextStyle::lineSpacing))
                       .Attribute<float>("letter-spacing", StyleSetter(&TextStyle::letterSpacing))
                       .Attribute("align", ParseAlign)
                       .Attribute("overflow", ParseOverflow)
                       .Property("outline", &Text::outlineWidth)
                       .Property("outline-color", &Text::outlineColor)
                       .Property("shadow", &Text::shadowOffset)
                       .Property("shadow-color", &Text::shadowColor)
                       .Copy([](Text& from, Text& to) { to.EditStyle() = from.Style(); });

}  // namespace

Text::Text() { style_.verticalAlign = TextVerticalAlign::Middle; }

void Text::SetText(std::string text) {
  // Setting the same words each frame thus costs no new layout and leaves Revision still.
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

TextStyle& Text::EditStyle() {
  // Done before the caller writes, so the reference is for use at once: a write after the next
  // measuring would leave old sizes in place.
  Invalidate();
  return style_;
}

void Text::Invalidate() {
  ++revision;
  glyphsStale_ = true;
  preferredWidth_.reset();
  measured_.reset();
  if (GetNode()) Layout::MarkDirty(*GetNode());
}

void Text::OnRectChanged() {
  // The measured sizes stay, as neither is taken from the rect and the height is kept with its
  // width.
  glyphsStale_ = true;
  Layout::MarkDirty(*GetNode());
}

float Text::PreferredWidth() {
  if (!preferredWidth_) preferredWidth_ = std::ceil(TextLayout::Measure(DisplayText(), style_).x);
  return *preferredWidth_;
}

float Text::PreferredHeightAt(float width) {
  if (!measured_ || measured_->x != width) {
    // A width of zero or less means no limit, so nothing wraps to fit.
    const auto limit = width > 0 ? std::optional(width) : std::nullopt;
    measured_ = Vec2(width, std::ceil(TextLayout::Measure(DisplayText(), style_, limit).y));
  }
  return measured_->y;
}

TextLayout& Text::GetLayout() {
  // The flag falls before the build, so a GetLayout from inside an effect gets this layout instead
  // of starting another, and an InvalidateGlyphs made there holds for the next call.
  if (!std::exchange(glyphsStale_, false)) return layout_;
  layout_.Build(DisplayText(), style_, GetNode()->LocalRect());
  for (Component* component : GetNode()->Components()) {
    auto* effect = dynamic_cast<TextEffect*>(component);
    if (effect && component->IsEnabled()) effect->ModifyGlyphs(layout_.EditGlyphs());
  }
  OnLayoutBuilt(layout_);
  return layout_;
}

void Text::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  if (text_.empty()) return;
  // Outline, shadow and material go in at each draw, so changing them needs no new layout.
  GetLayout().Draw(list, toWorld, {tint, outlineWidth, outlineColor, shadowOffset, shadowColor, material.get()});
}

}  // namespace velkars
