#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace velkars {

// Breaks one text into lines and places its characters for a TextLayout.
class TextTypesetter {
 public:
  TextTypesetter(std::string_view text, const TextStyle& style);

  // Breaks at the style's size times `scale`, and answers the extent of the lines.
  Vec2 BreakLines(std::optional<float> width, float scale);
  void Fill(TextLayout& layout, const Rect& box);

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
    float size;
    float top;  // Downwards from the first line's top.
    bool hasEllipsis = false;
  };

  // What a glyph run drew for one character: glyphs of shaped_, none for a character inside another's cluster.
  struct Shaping {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    int face = Fonts::kGameFace;
    bool isShaped = false;
  };

  void ShapeWhereNeeded();
  void ShapeRun(const std::u32string& characters, std::size_t begin, std::size_t end, int face, bool rightToLeft);
  std::vector<std::size_t> VisualOrder(const Line& line) const;
  float Advance(std::size_t index) const;
  bool HangsAtLineEnd(std::size_t index) const;
  bool MayBreakAfter(std::size_t index);
  std::size_t EndOfLine(std::size_t begin, float width);
  void BreakAt(float width);
  // As Japanese is set, the last line of a paragraph that would hold a single kana or ideograph (with the punctuation
  // after it) takes the character before it along. It is the last of the lines so far.
  void AvoidWidow(float width);
  void AddLine(std::size_t begin, std::size_t end);
  Vec2 Extent() const;
  void Cut(const Rect& box);
  void Shorten(Line& line, float width, bool always);
  void Place(TextLayout& layout, const Line& line, Vec2 topLeft) const;
  void AddGlyph(TextLayout& layout, const StyledCharacter& character, Vec2 pen) const;
  void AddShaped(TextLayout& layout, std::size_t index, Vec2 pen) const;
  void AddQuad(TextLayout& layout, const StyledCharacter& styled, Vec2 pen, const GlyphMetrics& glyph, int face) const;

  const TextStyle& style_;
  std::uint32_t textBytes_;
  std::vector<StyledCharacter> characters_;
  std::vector<GlyphMetrics> metrics_;
  std::vector<float> advances_;
  // Both empty while the game's face draws every character alone, left to right.
  std::vector<Shaping> shaping_;
  std::vector<ShapedGlyph> shaped_;
  std::vector<unsigned char> levels_;
  std::vector<LineBreak> breaks_;
  std::vector<Line> lines_;
  float scale_ = 1;
};

}  // namespace velkars
