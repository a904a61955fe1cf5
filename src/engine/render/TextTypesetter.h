#pragma once

#include <optional>
#include <string_view>
#include <vector>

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

  float Advance(std::size_t index) const;
  bool MayBreakAfter(std::size_t index);
  std::size_t EndOfLine(std::size_t begin, float width);
  void BreakAt(float width);
  void AddLine(std::size_t begin, std::size_t end);
  Vec2 Extent() const;
  void Cut(const Rect& box);
  void Shorten(Line& line, float width, bool always);
  void Place(TextLayout& layout, const Line& line, Vec2 topLeft) const;
  void AddGlyph(TextLayout& layout, const StyledCharacter& character, Vec2 pen) const;

  const TextStyle& style_;
  std::uint32_t textBytes_;
  std::vector<StyledCharacter> characters_;
  std::vector<float> advances_;
  std::vector<LineBreak> breaks_;
  std::vector<Line> lines_;
  float scale_ = 1;
};

}  // namespace velkars
