#pragma once

#include <vector>

#include "engine/ui/Text.h"

namespace velkars {

// Beside a text: spreads its characters, and tells where the last one ends.
class TextSpacing : public Component, public TextEffect {
 public:
  static constexpr Vec2 kOffScreen{5000, 5000};

  // The top left of the last character, in the text's space; off screen for at most one character.
  Vec2 LastPos();
  void ModifyGlyphs(std::vector<GlyphQuad>& glyphs) override;

  void Bind(Binder& bind) override;

  float _textSpacing = 1;

 private:
  Vec2 lastPos_{0, 0};
};

}  // namespace velkars
