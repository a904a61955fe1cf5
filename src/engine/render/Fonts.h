#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

class Texture;

struct GlyphMetrics {
  std::uint32_t glyph = 0;   // 0 when the font lacks the character.
  float advance = -1;        // As a fraction of the size.
  bool isIgnorable = false;  // Drawn as nothing: a joiner, a selector, a bidi control…
  // Takes part in a character with its neighbours, or runs right to left: the text goes through the shaper.
  bool needsShaping = false;
};

struct GlyphRequest {
  std::uint32_t glyph = 0;
  bool bold = false;
  float pixelSize = 0;
  float outlinePixels = 0;
  int quarterPixelShift = 0;
  int face = 0;  // Fonts::kGameFace, in the weight above, or a stand-in face.
};

struct GlyphPicture {
  Texture* page = nullptr;  // None for a glyph without ink.
  Rect bounds;              // In pixels from the pen, y up.
  Rect uv;
  bool isColour = false;  // Drawn as it is, not in the text's colour.
};

// A glyph of a shaped run. Lengths are fractions of the size.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::uint32_t character = 0;  // The index in the run of the first character of those it draws.
  Vec2 offset{0, 0};            // From the pen of that character, y up.
  float advance = 0;
};

// The game's typeface in its two weights, the faces that stand in for scripts and emoji that it lacks, and the atlas
// of the glyphs drawn so far. A stand-in face is read only when a text first needs it.
class Fonts {
 public:
  static constexpr float kAscent = 0.88f;
  static constexpr float kMaxPixelSize = 192;
  static constexpr int kGameFace = 0;

  static GlyphMetrics Metrics(char32_t character, bool bold);
  static const GlyphPicture& Picture(const GlyphRequest& request);

  // The face that draws a character as a player sees it (a grapheme cluster): the game's while it has every part of
  // it, else one for its script or the colour emoji. The game's when no face has it. A character that any script may
  // use stays in the `preferred` face of its neighbours when that has it.
  static int FaceFor(std::u32string_view cluster, bool bold, int preferred = kGameFace);
  static bool IsColour(int face);
  // Glyphs for characters that one face draws, in their order on screen: a right-to-left run comes out reversed.
  static std::vector<ShapedGlyph> Shape(std::u32string_view characters, int face, bool bold, bool rightToLeft);

  // Empties the atlas when it has grown too large; pictures of an older generation are then void.
  static void TrimAtlas();
  static int AtlasGeneration();
  static int AtlasPageCount();
};

}  // namespace velkars
