#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace velkars {

class Texture;

struct GlyphMetrics {
  std::uint32_t glyph = 0;  // 0 when the font lacks the character.
  float advance = -1;       // As a fraction of the size.
};

struct GlyphRequest {
  std::uint32_t glyph = 0;
  bool bold = false;
  float pixelSize = 0;
  float outlinePixels = 0;
  int quarterPixelShift = 0;
};

struct GlyphPicture {
  Texture* page = nullptr;  // None for a glyph without ink.
  Rect bounds;              // In pixels from the pen, y up.
  Rect uv;
};

// The game's typeface in its two weights, and the atlas of the glyphs drawn so far.
class Fonts {
 public:
  static constexpr float kAscent = 0.88f;
  static constexpr float kMaxPixelSize = 192;

  static GlyphMetrics Metrics(char32_t character, bool bold);
  static const GlyphPicture& Picture(const GlyphRequest& request);

  // Empties the atlas when it has grown too large; pictures of an older generation are then void.
  static void TrimAtlas();
  static int AtlasGeneration();
};

}  // namespace velkars
