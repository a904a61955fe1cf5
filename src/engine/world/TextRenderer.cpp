/*
 * Lays out text on demand and draws it scaled from pixels to world units. LaidOut keeps the last
 * layout with the style it was built from, and both LocalBounds and DrawShape go through it. The
 * style is a public field, so changes to it are found by comparison, while SetText marks the
 * layout stale itself.
 */
#include "engine/world/TextRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

void SetAlign(TextRenderer& text, std::string_view name) {
  using enum TextAlign;
  text.style.align = ParseChoice<TextAlign>(name, {{"left", Left}, {"center", Center}, {"right", Right}});
}

void SetVerticalAlign(TextRenderer& text, std::string_view name) {
  using enum TextVerticalAlign;
  text.style.verticalAlign =
      ParseChoice<TextVerticalAlign>(name, {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}});
}

const auto kTextRenderer =
    RegisterComponent<TextRenderer>("TextRenderer")
        .Property("text", &TextRenderer::GetText, &TextRenderer::SetText)
        .Property("pixels-per-unit", &TextRenderer::pixelsPerUnit)
        .Property("outline", &TextRenderer::outlineWidth)
        .Property("outline-color", &TextRenderer::outlineColor)
        .Attribute<float>("font", [](TextRenderer& text, float size) { text.style.size = size; })
        .Attribute<bool>("bold", [](TextRenderer& text, bool bold) { text.style.bold = bold; })
        .Attribute<bool>("rich", [](TextRenderer& text, bool rich) { text.style.richText = rich; })
        .Attribute("align", SetAlign)
        .Attribute("vertical-align", SetVerticalAlign)
        .Copy([](TextRenderer& from, TextRenderer& to) { to.style = from.style; });

}  // namespace

void TextRenderer::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // An empty optional differs from any style, so the next LaidOut rebuilds even if the style is
  // unchanged.
  laidOutStyle_.reset();
}

const TextLayout& TextRenderer::LaidOut() {
  if (laidOutStyle_ != style) {
    // The empty last argument is the box that LocalBounds and the drawing both count on.
    layout_.Build(text_, style, {});
    laidOutStyle_ = style;
  }
  return layout_;
}

Rect TextRenderer::LocalBounds() {
  // Laid out in an empty box at the origin, so the alignments say which side of it the text lies on.
  const Vec2 size = LaidOut().Size() / pixelsPerUnit;
  // The enum values act as halves of the size: an align of 1 gives 0.5 and a left edge at minus
  // half the width, and a verticalAlign of 0 puts the lower edge a full height below the origin.
  // Reordering either enum would move the bounds.
  const float right = static_cast<float>(style.align) * 0.5f, up = static_cast<float>(style.verticalAlign) * 0.5f;
  return {-size.x * right, size.y * (up - 1), size.x, size.y};
}

void TextRenderer::DrawShape(DrawList& list, const Camera&, Paint paint) {
  // Needed before drawing, since text or style may have changed since the last layout.
  LaidOut();
  layout_.Draw(
      list, glm::scale(GetNode()->WorldMatrix(), Vec3(1 / pixelsPerUnit)),
      {.color = paint.tint, .outlineWidth = outlineWidth, .outlineColor = outlineColor, .material = paint.material});
}

}  // namespace velkars
