/*
 * Breaks a text into lines and places their glyphs in a box. The constructor reads the tags, looks
 * up metrics and shapes the stretches that need it, which leaves unscaled advances for the later
 * steps to share. Fill tries font sizes through BreakLines, which sets scale_ and rebuilds lines_,
 * then cuts what does not fit and has Place append the result to the layout. Extent, Cut and Place
 * read lines_, so they need BreakLines first. Lines hold character indexes and tops measured
 * downwards; Place turns these into byte offsets and y up.
 */
#include "engine/render/TextTypesetter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Unicode.h"
#include "engine/render/Fonts.h"
#include "engine/render/LineBreaks.h"

namespace velkars {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kLinePitch = 1.4f;
constexpr float kItalicSlant = 0.2f;
constexpr float kTabWidth = 1;
// A box that was sized from a measurement may come back a rounding error smaller.
constexpr float kSlack = 0.05f;
constexpr char32_t kEllipsis = U'…';

// Joiners, selectors, bidi controls and other format characters are drawn as nothing.
bool HasNoWidth(char32_t c, const GlyphMetrics& metrics) {
  return (c < 0x20 && c != '\t') || (c >= 0xAD && metrics.isIgnorable);
}

// The game's face draws most texts a character at a time; the others go through a shaper.
bool NeedsShaping(char32_t c, const GlyphMetrics& metrics) { return c >= 0x300 && metrics.needsShaping; }

// These may stick out past the width without causing a break. The no-break space, 0xA0, is not
// named here, so it has no ink and yet keeps its room at a line's end.
bool HangsAtLineEnd(char32_t c, const GlyphMetrics& metrics) {
  return c == ' ' || c == '\t' || c == 0x3000 || HasNoWidth(c, metrics);
}

bool HasInk(char32_t c, const GlyphMetrics& metrics) { return !HangsAtLineEnd(c, metrics) && c != 0xA0; }

float AdvanceOf(const StyledCharacter& styled, const GlyphMetrics& metrics) {
  if (HasNoWidth(styled.character, metrics)) return 0;
  return styled.size * (styled.character == '\t' ? kTabWidth : metrics.advance);
}

// Relies on the order of the alignment enums: the first value gives 0, the second 0.5 and the
// third 1.
float AlignedShare(auto alignment) { return static_cast<float>(alignment) * 0.5f; }

// Kana and ideographs, each of which may end a line: one of them alone under a full line reads as a word cut short.
bool IsKanaOrIdeograph(char32_t c) {
  return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF66 && c <= 0xFF9D) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

TextTypesetter::TextTypesetter(std::string_view text, const TextStyle& style)
    : style_(style), textBytes_(static_cast<std::uint32_t>(text.size())), characters_(ReadRichText(text, style)) {
  // Each character's metrics are looked up once: the breaking and placing below ask for them again and again.
  metrics_.reserve(characters_.size());
  // At the style's full size and without letter spacing; Advance applies the scale and the
  // spacing.
  advances_.reserve(characters_.size());
  bool needsShaping = false;
  for (const StyledCharacter& character : characters_) {
    const GlyphMetrics& metrics = metrics_.emplace_back(Fonts::Metrics(character.character, character.bold));
    advances_.push_back(AdvanceOf(character, metrics));
    needsShaping = needsShaping || NeedsShaping(character.character, metrics);
  }
  if (needsShaping) ShapeWhereNeeded();
}

bool TextTypesetter::HangsAtLineEnd(std::size_t index) const {
  return velkars::HangsAtLineEnd(characters_[index].character, metrics_[index]);
}

// Gathers clusters into runs and hands a run to ShapeRun when a cluster comes that cannot go on
// with it. Clusters that the game's face can draw a character at a time end a run and belong to
// none.
void TextTypesetter::ShapeWhereNeeded() {
  std::u32string codes;
  codes.reserve(characters_.size());
  for (const StyledCharacter& styled : characters_) codes.push_back(styled.character);
  shaping_.assign(characters_.size(), {});
  const std::vector<std::size_t> bounds = Unicode::ClusterBounds(codes);
  // Clusters that one face draws in one direction and one weight are shaped together.
  std::size_t runBegin = 0;
  int runFace = -1;
  bool runLeftward = false;
  for (std::size_t index = 0; index + 1 < bounds.size(); ++index) {
    const std::size_t begin = bounds[index], end = bounds[index + 1];
    const std::u32string_view cluster = std::u32string_view(codes).substr(begin, end - begin);
    const bool bold = characters_[begin].bold;
    // Spaces, digits and punctuation go on in the face and the direction of the run before them.
    const bool isNeutral = Unicode::IsNeutral(cluster.front());
    const int face = Fonts::FaceFor(cluster, bold, isNeutral && runFace > 0 ? runFace : Fonts::kGameFace);
    const bool isShaped =
        face != Fonts::kGameFace || cluster.size() > 1 || NeedsShaping(characters_[begin].character, metrics_[begin]);
    // A space after a right-to-left word keeps that word's direction while the face stays the
    // same, so the run is not split there.
    const bool leftward = isNeutral && face == runFace ? runLeftward : Unicode::IsRightToLeft(cluster.front());
    const bool continues = isShaped && face == runFace && leftward == runLeftward && bold == characters_[runBegin].bold;
    if (runFace >= 0 && !continues) ShapeRun(codes, runBegin, begin, runFace, runLeftward);
    if (!continues) {
      runBegin = begin;
      runFace = isShaped ? face : -1;
      runLeftward = leftward;
    }
  }
  // The loop closes a run at the cluster after it, so the last one is closed here.
  if (runFace >= 0) ShapeRun(codes, runBegin, codes.size(), runFace, runLeftward);
  if (std::ranges::any_of(codes, Unicode::IsRightToLeft)) levels_ = Unicode::BidiLevels(codes);
}

void TextTypesetter::ShapeRun(const std::u32string& characters, std::size_t begin, std::size_t end, int face,
                              bool rightToLeft) {
  const std::u32string_view run = std::u32string_view(characters).substr(begin, end - begin);
  for (std::size_t index = begin; index < end; ++index) {
    shaping_[index] = {0, 0, face, true};
    // Emptied first because the glyphs add to it below. A character whose glyph was merged into
    // another's, as in a ligature, keeps an advance of 0.
    advances_[index] = 0;
  }
  for (const ShapedGlyph& glyph : Fonts::Shape(run, face, characters_[begin].bold, rightToLeft)) {
    const std::size_t owner = begin + std::min<std::size_t>(glyph.character, run.size() - 1);
    Shaping& shaping = shaping_[owner];
    // Kept as a first index and a count, so the glyphs of one character must follow one another.
    if (shaping.count == 0) shaping.first = static_cast<std::uint32_t>(shaped_.size());
    ++shaping.count;
    shaped_.push_back(glyph);
    advances_[owner] += glyph.advance * characters_[owner].size;
  }
}

float TextTypesetter::Advance(std::size_t index) const {
  // Letter spacing is not scaled, and characters without an advance get none: 10 at a scale of 0.5
  // with a spacing of 2 gives 7.
  return advances_[index] > 0 ? advances_[index] * scale_ + style_.letterSpacing : 0;
}

bool TextTypesetter::MayBreakAfter(std::size_t index) {
  // Most texts fit their line, so the rules are only consulted when one does not.
  if (breaks_.empty()) {
    std::u32string codes;
    codes.reserve(characters_.size());
    for (const StyledCharacter& styled : characters_) codes.push_back(styled.character);
    // Breaks depend on the characters alone, so one search serves all sizes and widths.
    breaks_ = FindLineBreaks(codes);
  }
  return breaks_[index] != LineBreak::None;
}

std::size_t TextTypesetter::EndOfLine(std::size_t begin, float width) {
  // Spacing lies between characters, so one gap is taken off in advance.
  float x = -style_.letterSpacing;
  for (std::size_t i = begin; i < characters_.size(); ++i) {
    if (characters_[i].character == '\n') return i;
    x += Advance(i);
    // The first character is taken however narrow the width, so a line is never empty for lack of
    // room and BreakAt moves on.
    if (x <= width + kSlack || i == begin || HangsAtLineEnd(i)) continue;
    // With characters 10 wide and a width of 45, the "d" of "ab cd" is too far. Going back from
    // it, the first place to break is after the space, so the line ends at 3. A word with no such
    // place is cut where the room runs out.
    for (std::size_t end = i; end > begin; --end)
      if (MayBreakAfter(end - 1)) return end;
    return i;
  }
  return characters_.size();
}

void TextTypesetter::AddLine(std::size_t begin, std::size_t end) {
  std::size_t inkEnd = end;
  // Spaces at a wrap are left out of the width, so that they do not shift centred or right-aligned
  // text; those before a line feed or the text's end count.
  const bool wrapped = end < characters_.size() && characters_[end].character != '\n';
  while (wrapped && inkEnd > begin && HangsAtLineEnd(inkEnd - 1)) --inkEnd;
  // An empty line has no characters to take a size from, so it gets the style's.
  Line line{begin, end, 0, begin == inkEnd ? style_.size * scale_ : 0, 0};
  for (std::size_t i = begin; i < inkEnd; ++i) {
    line.width += Advance(i);
    line.size = std::max(line.size, characters_[i].size * scale_);
  }
  if (line.width > 0) line.width -= style_.letterSpacing;
  // Follows from the line before: at size 20 and a line spacing of 1 the next top is 28 lower.
  if (!lines_.empty()) line.top = lines_.back().top + lines_.back().size * kLinePitch * style_.lineSpacing;
  lines_.push_back(line);
}

void TextTypesetter::BreakAt(float width) {
  lines_.clear();
  // Runs at least once, so an empty text has one empty line and lines_.back() can be relied on. A
  // text that ends in a line feed gets an empty last line.
  for (std::size_t begin = 0;;) {
    const std::size_t end = EndOfLine(begin, width);
    AddLine(begin, end);
    // Each paragraph's last line, as it is set.
    const bool endsText = end == characters_.size();
    if (lines_.size() > 1 && (endsText || characters_[end].character == '\n')) AvoidWidow(width);
    if (endsText) break;
    begin = characters_[end].character == '\n' ? end + 1 : end;
  }
}

// Gives a lone last character company from the line above. With letters standing for ideographs,
// "ABCDE" and "F" become "ABCD" and "EF", if a break is allowed before "E" and the new last line
// fits.
void TextTypesetter::AvoidWidow(float width) {
  const Line last = lines_.back(), previous = lines_[lines_.size() - 2];
  // A line that a line feed begins is a paragraph of its own.
  if (previous.end != last.begin) return;
  std::size_t inkEnd = last.end;
  while (inkEnd > last.begin && HangsAtLineEnd(inkEnd - 1)) --inkEnd;
  const std::size_t count = inkEnd - last.begin;
  // One character, or one with the punctuation that may not begin a line after it.
  if (count == 0 || count > 2 || !IsKanaOrIdeograph(characters_[last.begin].character)) return;
  // Two that may be parted are not a character with its punctuation, and are left as they are.
  if (count == 2 && MayBreakAfter(last.begin)) return;
  for (std::size_t end = previous.end - 1; end > previous.begin; --end) {
    if (!MayBreakAfter(end - 1)) continue;
    float x = -style_.letterSpacing;
    for (std::size_t i = end; i < inkEnd; ++i) x += Advance(i);
    if (x > width + kSlack) return;
    // Both lines go before either is added, because AddLine takes its top from the last line in
    // the list.
    lines_.resize(lines_.size() - 2);
    AddLine(previous.begin, end);
    AddLine(end, last.end);
    return;
  }
}

Vec2 TextTypesetter::BreakLines(std::optional<float> width, float scale) {
  scale_ = scale;
  const float limit = width && style_.wrap ? *width : std::numeric_limits<float>::infinity();
  BreakAt(limit);
  if (style_.balance && std::isfinite(limit) && lines_.size() > 1) {
    // Fewer lines never come of a narrower width, so the narrowest that keeps their number is searched for.
    const std::size_t count = lines_.size();
    float low = 0, high = Extent().x;
    // Halves the range until no more than half a unit is left: from 100 that takes 8 passes.
    while (high - low > 0.5f) {
      const float middle = (low + high) / 2;
      BreakAt(middle);
      (lines_.size() > count ? low : high) = middle;
    }
    // The last width tried may have needed more lines, so they are built again at the narrowest
    // that kept the number.
    BreakAt(high);
  }
  return Extent();
}

Vec2 TextTypesetter::Extent() const {
  return {std::ranges::max(lines_, {}, &Line::width).width, lines_.back().top + lines_.back().size * kLineHeight};
}

// `always` is for a line that may fit but must show that lines after it were lost.
void TextTypesetter::Shorten(Line& line, float width, bool always) {
  if (!always && line.width <= width + kSlack) return;
  line.hasEllipsis = style_.overflow == TextOverflow::Ellipsis;
  // The ellipsis takes its room first: in a width of 50 with everything 10 wide, four characters
  // remain beside it.
  line.width = line.hasEllipsis ? Fonts::Metrics(kEllipsis, style_.bold).advance * style_.size * scale_ : 0;
  std::size_t end = line.begin;
  while (end < line.end && line.width + Advance(end) <= width + kSlack) line.width += Advance(end++);
  line.end = end;
}

void TextTypesetter::Cut(const Rect& box) {
  const std::size_t count = lines_.size();
  while (lines_.size() > 1 && lines_.back().top + lines_.back().size * kLineHeight > box.height + kSlack)
    lines_.pop_back();
  const bool marksLostLines = lines_.size() < count && style_.overflow == TextOverflow::Ellipsis;
  for (Line& line : lines_) Shorten(line, box.width, marksLostLines && &line == &lines_.back());
}

void TextTypesetter::Fill(TextLayout& layout, const Rect& box) {
  const auto fits = [&](float size) {
    const Vec2 extent = BreakLines(box.width, style_.size > 0 ? size / style_.size : 1);
    // A single line only needs room for its characters, not for the space around them.
    const float height = lines_.size() == 1 ? lines_[0].size : extent.y;
    return extent.x <= box.width + kSlack && height <= box.height + kSlack;
  };
  float size = style_.size;
  bool fitted = fits(size);
  while (!fitted && style_.minSize > 0 && size > style_.minSize) {
    // Steps of 1, or of a 64th for sizes above 64, with the last one landing on the minimum: from
    // 20 down to 17.5 it tries 19, 18 and 17.5.
    size = std::max(size - std::max(1.0f, size / 64), style_.minSize);
    fitted = fits(size);
  }
  if (!fitted && style_.overflow != TextOverflow::Overflow) Cut(box);

  layout.fontSize_ = size;
  layout.overflows_ = !fitted && !characters_.empty();
  layout.size_ = Extent();
  // The spare height is shared out from the top edge: text 40 high in the middle of a box of 100
  // begins 30 below it. Text taller than the box makes the share negative and sticks out.
  const float top = box.y + box.height - (box.height - layout.size_.y) * AlignedShare(style_.verticalAlign);
  for (const Line& line : lines_)
    Place(layout, line, {box.x + (box.width - line.width) * AlignedShare(style_.align), top - line.top});
}

std::vector<std::size_t> TextTypesetter::VisualOrder(const Line& line) const {
  std::vector<std::size_t> order(line.end - line.begin);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = line.begin + i;
  if (levels_.empty() || order.empty()) return order;
  // From the highest level down to the lowest odd one, every stretch at that level or above is turned round.
  const auto [lowest, highest] = std::minmax_element(levels_.begin() + line.begin, levels_.begin() + line.end);
  // Levels 1 1 2 2 give the order 0 1 3 2 after the first pass and 2 3 1 0 after the second, so a
  // number keeps its own direction within right-to-left text.
  for (unsigned level = *highest; level >= std::max(1u, *lowest | 1u); --level) {
    for (auto at = order.begin(); at != order.end();) {
      if (levels_[*at] < level) {
        ++at;
        continue;
      }
      const auto stretchEnd = std::find_if(at, order.end(), [&](std::size_t index) { return levels_[index] < level; });
      std::reverse(at, stretchEnd);
      at = stretchEnd;
    }
  }
  return order;
}

void TextTypesetter::Place(TextLayout& layout, const Line& line, Vec2 topLeft) const {
  const auto offsetOf = [&](std::size_t i) { return i < characters_.size() ? characters_[i].offset : textBytes_; };
  // The line is added to the layout at the very end, so until then the count is this line's index,
  // here and in AddQuad.
  const int number = static_cast<int>(layout.lines_.size());
  const float height = line.size * kLineHeight;
  // On the baseline: at size 20 the line is 24 high, so 2 lie above the letters before the ascent
  // is counted.
  Vec2 pen(topLeft.x, topLeft.y - (height - line.size) / 2 - line.size * Fonts::kAscent);
  const auto draw = [&](std::size_t i) {
    if (!shaping_.empty() && shaping_[i].isShaped)
      AddShaped(layout, i, pen);
    else if (HasInk(characters_[i].character, metrics_[i]))
      AddQuad(layout, characters_[i], pen, metrics_[i], Fonts::kGameFace);
  };
  if (levels_.empty()) {
    // Most lines run left to right throughout, and need no reordering.
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.carets_.push_back({offsetOf(i), number, pen.x});
      draw(i);
      pen.x += Advance(i);
    }
  } else {
    // Characters go on in the order that the eye reads them; carets follow the text's own order.
    std::vector<float> lefts(line.end - line.begin);
    for (const std::size_t i : VisualOrder(line)) {
      lefts[i - line.begin] = pen.x;
      draw(i);
      pen.x += Advance(i);
    }
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const bool leftward = levels_[i] % 2 == 1;
      // A character read leftward begins at its right edge, so the caret before it goes there.
      layout.carets_.push_back({offsetOf(i), number, lefts[i - line.begin] + (leftward ? Advance(i) : 0)});
    }
  }
  layout.carets_.push_back({offsetOf(line.end), number, pen.x});
  if (line.hasEllipsis) {
    StyledCharacter ellipsis = line.end > line.begin ? characters_[line.end - 1] : StyledCharacter();
    ellipsis.character = kEllipsis;
    ellipsis.offset = offsetOf(line.end);
    // Shorten measured the ellipsis at the style's size, whatever the size of the character before
    // it.
    ellipsis.size = style_.size;
    AddGlyph(layout, ellipsis, pen);
  }
  layout.lines_.push_back(
      {offsetOf(line.begin), offsetOf(line.end), {topLeft.x, topLeft.y - height, line.width, height}});
}

void TextTypesetter::AddShaped(TextLayout& layout, std::size_t index, Vec2 pen) const {
  const StyledCharacter& styled = characters_[index];
  const Shaping& shaping = shaping_[index];
  if (!HasInk(styled.character, metrics_[index])) return;
  for (std::uint32_t g = shaping.first; g < shaping.first + shaping.count; ++g) {
    const ShapedGlyph& glyph = shaped_[g];
    // The pen does not move between these glyphs; their own offsets, in font sizes, set them
    // apart.
    AddQuad(layout, styled, pen + glyph.offset * styled.size * scale_, {glyph.glyph, glyph.advance}, shaping.face);
  }
}

void TextTypesetter::AddGlyph(TextLayout& layout, const StyledCharacter& styled, Vec2 pen) const {
  AddQuad(layout, styled, pen, Fonts::Metrics(styled.character, styled.bold), Fonts::kGameFace);
}

void TextTypesetter::AddQuad(TextLayout& layout, const StyledCharacter& styled, Vec2 pen, const GlyphMetrics& glyph,
                             int face) const {
  // Glyph 0 stands for a character that the face lacks. It is noted once, and its quad is added
  // all the same.
  if (glyph.glyph == 0 && layout.missing_.find(styled.character) == std::u32string::npos)
    layout.missing_ += styled.character;
  const float size = styled.size * scale_;
  const Vec2 up = Vec2(styled.italic ? kItalicSlant : 0, 1) * size;
  const Vec2 across(glyph.advance * size, 0);
  // Goes down from the baseline along the slanted edge, so italics lean about the baseline: at
  // size 20 the top edge lies 4 to the right of the bottom one.
  const Vec2 bottom = pen - up * (1 - Fonts::kAscent);
  layout.glyphs_.push_back({{bottom + up, bottom + up + across, bottom + across, bottom},
                            styled.color,
                            styled.hasOwnColor,
                            styled.bold,
                            styled.character,
                            styled.offset,
                            static_cast<int>(layout.lines_.size()),
                            size,
                            glyph.glyph,
                            face,
                            glyph.advance});
}

}  // namespace velkars
