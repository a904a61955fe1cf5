#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace velkars {

class DrawList;
class Material;
class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
// What happens to text that its box cannot hold. The first line is always shown.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextStyle {
  float size = 20;
  bool bold = false;
  bool italic = false;
  // Reads <color=#RRGGBB[AA]|name>, <size=N>, <b> and <i>. Off, or for any other tag, the text is shown as written.
  bool richText = true;
  bool wrap = true;
  // Wrapped lines are evened out: broken at the narrowest width that needs no more lines, so none is left short.
  bool balance = false;
  TextOverflow overflow = TextOverflow::Overflow;
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  // A line is 1.2 times its size high, and lines follow at 1.4 times the size times this.
  float lineSpacing = 1;
  float letterSpacing = 0;
  // Best fit: when above 0, the size shrinks as far as this until the text fits.
  float minSize = 0;

  bool operator==(const TextStyle&) const = default;
};

// One drawn character. White space and tags have none.
struct GlyphQuad {
  std::array<Vec2, 4> corners;  // Top left, top right, bottom right, bottom left.
  Color32 color;                // Used when `hasOwnColor`; the text's alpha still applies.
  bool hasOwnColor = false;
  bool bold = false;
  char32_t character = 0;
  std::uint32_t offset = 0;  // Of the character in the text, in bytes.
  int line = 0;
  float size = 0;
  std::uint32_t glyph = 0;
  int face = 0;       // Of Fonts.
  float advance = 0;  // Of the glyph, as a fraction of the size: the corners' width before any effect.
  // An inline picture in the character's place: drawn over the corners from this page at `pictureUv`, the quad's own
  // set of texture coordinates, white with the text's alpha, and left out of the outline and shadow.
  Texture* picture = nullptr;
  Rect pictureUv;
};

struct TextPaint {
  Color color{1, 1, 1, 1};  // For characters outside colour tags; its alpha applies to everything.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0, 0};  // Zero for no shadow.
  Color shadowColor{0, 0, 0, 0.5f};
  const Material* material = nullptr;
};

// A text broken into lines and placed in a box, y up. Laying out only reads font metrics; glyphs are rasterised when
// drawn, at the size they have on screen.
class TextLayout {
 public:
  struct Line {
    std::uint32_t begin = 0;  // Byte offsets in the text.
    std::uint32_t end = 0;
    Rect rect;
  };

  // The size that the text wants at the style's full size, wrapped at `width` when one is given and the style wraps.
  static Vec2 Measure(std::string_view text, const TextStyle& style, std::optional<float> width = std::nullopt);
  // The text without the tags that rich text reads.
  static std::string StripTags(std::string_view text);

  void Build(std::string_view text, const TextStyle& style, const Rect& box);

  std::span<const GlyphQuad> Glyphs() const { return glyphs_; }
  // For effects: quads may be moved, recoloured or removed, until the next Build.
  std::vector<GlyphQuad>& EditGlyphs();
  std::span<const Line> Lines() const { return lines_; }
  Vec2 Size() const { return size_; }
  float FontSize() const { return fontSize_; }  // After best fit.
  // Whether the whole text needs more room than the box has, be it cut or not.
  bool Overflows() const { return overflows_; }
  const std::u32string& MissingGlyphs() const { return missing_; }

  // The caret before the character at a byte offset, as a rectangle of no width and its line's height.
  Rect CaretAt(std::size_t offset) const;
  // The byte offset of the caret position nearest to a point.
  std::size_t OffsetAt(Vec2 point) const;

  void Draw(DrawList& list, const Mat4& toWorld, const TextPaint& paint);

 private:
  struct Caret {
    std::uint32_t offset;
    int line;
    float x;
  };
  // Quads that share an atlas page and a way of being coloured.
  struct Run {
    Texture* page;
    bool hasOwnColor;
    Geometry geometry;
    bool isPicture = false;
  };
  friend class TextTypesetter;

  void BuildRuns(std::vector<Run>& runs, float outlineWidth) const;
  static void AddPicture(std::vector<Run>& runs, const GlyphQuad& quad);

  std::vector<GlyphQuad> glyphs_;
  std::vector<Line> lines_;
  std::vector<Caret> carets_;
  std::u32string missing_;
  Vec2 size_{0, 0};
  float fontSize_ = 0;
  bool overflows_ = false;

  std::vector<Run> fill_;
  std::vector<Run> outline_;
  float runScale_ = 0;  // Zero when the runs are stale.
  float runOutlineWidth_ = 0;
  int runAtlasGeneration_ = 0;
  float lastScale_ = 0;
  std::uint64_t lastFrame_ = 0;
  bool lastZooming_ = false;
  std::uint64_t shownIn_ = 0;  // The last frame made for the window that drew it.
};

}  // namespace velkars
