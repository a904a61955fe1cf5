/*
 * Spreads a text's glyphs while its layout is built and notes the last one's place for LastPos.
 */
#include "ui/text/TextSpacing.h"

#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(TextSpacing);

void TextSpacing::Bind(Binder& bind) { BIND(bind, _textSpacing); }

Vec2 TextSpacing::LastPos() {
  // ModifyGlyphs sets the position, so the layout has to be current first.
  GetNode()->Require<Text>()->GetLayout();
  return lastPos_;
}

void TextSpacing::ModifyGlyphs(std::vector<GlyphQuad>& glyphs) {
  if (glyphs.empty()) return;
  int line = 0, column = 0;
  for (GlyphQuad& glyph : glyphs) {
    if (std::exchange(line, glyph.line) != glyph.line) column = 0;
    // With a spacing of 2, the third character of a line moves by 4.
    for (Vec2& corner : glyph.corners) corner.x += _textSpacing * column;
    ++column;
  }
  const Vec2 last = glyphs.back().corners[0];
  lastPos_ = glyphs.size() > 1 && last != Vec2(0) ? last : kOffScreen;
}

}  // namespace velkars
