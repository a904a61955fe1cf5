/*
 * Lays out short texts and checks the lines, glyphs and carets that come out. LinesOf turns a
 * layout back into slices of its source text, so that breaks read as plain strings, and Seen does
 * the same for the order of glyphs from left to right. The numbers rest on the default style: a
 * full-width character is 20 wide, one line is 24 high and a second adds 28. Offsets into a text
 * count UTF-8 bytes, not characters.
 */
#include "engine/render/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/core/Unicode.h"
#include "engine/render/Fonts.h"

namespace velkars {
namespace {

using testing::ElementsAre;

// Width alone decides the breaks, as a height of 1000 leaves more room than these texts need. A
// slice keeps its trailing space but not the newline that ended it.
std::vector<std::string> LinesOf(const std::string& text, float width, TextStyle style = {}) {
  TextLayout layout;
  layout.Build(text, style, {0, 0, width, 1000});
  std::vector<std::string> lines;
  for (const auto& line : layout.Lines()) lines.push_back(text.substr(line.begin, line.end - line.begin));
  return lines;
}

TEST(TextLayout, BreaksLinesByTheUnicodeRules) {
  // A width of 60 holds three kana. あいう would fill the first line, but the full stop may not begin
  // the next one, so う goes down with it. Small kana and the long mark ー hold to their character
  // likewise.
  EXPECT_THAT(LinesOf("あいう。えおか", 60), ElementsAre("あい", "う。え", "おか"));
  EXPECT_THAT(LinesOf("あい「う」", 60), ElementsAre("あい", "「う」"));
  EXPECT_THAT(LinesOf("あいしょう", 60), ElementsAre("あい", "しょう"));
  EXPECT_THAT(LinesOf("あいターン", 60), ElementsAre("あい", "ターン"));
  EXPECT_THAT(LinesOf("あい\U0001B132", 40), ElementsAre("あ", "い\U0001B132"));
  EXPECT_THAT(LinesOf("aa bb cc", 60), ElementsAre("aa bb ", "cc"));
  EXPECT_THAT(LinesOf("aa bb\u00A0cc", 60), ElementsAre("aa ", "bb\u00A0cc"));
  EXPECT_THAT(LinesOf("あ\n\nい\n", 60), ElementsAre("あ", "", "い", ""));
  EXPECT_THAT(LinesOf("WW", 1), ElementsAre("W", "W"));
  // A number keeps its counter on its line, but not a word of letters after it.
  EXPECT_THAT(LinesOf("あい6人までいます", 60), ElementsAre("あい", "6人ま", "でい", "ます"));
  EXPECT_THAT(LinesOf("あい１２年です", 60), ElementsAre("あい", "１２年", "です"));
}

TEST(TextLayout, BreaksOnlyBetweenFlags) {
  // Each flag is a pair of regional indicators, four bytes each.
  const auto lines = LinesOf("🇯🇵🇫🇷🇧🇷🇯🇵🇫🇷 🇯🇵🇫🇷", 50);
  // Too few lines would prove little. A flag takes eight bytes, so any remainder but the one byte
  // of a trailing space means a flag cut in two.
  ASSERT_GT(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_EQ(line.size() % 8, line.ends_with(' ') ? 1u : 0u) << line;
}

TEST(TextLayout, LeavesNoKanaAloneOnTheLastLine) {
  // The last line takes the character before its own along, with the punctuation that holds to either.
  EXPECT_THAT(LinesOf("あいうえおかきくけこさ", 200), ElementsAre("あいうえおかきくけ", "こさ"));
  EXPECT_THAT(LinesOf("あいうえおかきくけこさ。", 200), ElementsAre("あいうえおかきくけ", "こさ。"));
  EXPECT_THAT(LinesOf("あいうえおかきくけこ。さ", 200), ElementsAre("あいうえおかきくけ", "こ。さ"));
  EXPECT_THAT(LinesOf("あいう。えお", 60), ElementsAre("あい", "う。", "えお"));
  // So does the last line of each paragraph.
  EXPECT_THAT(LinesOf("あいうえおかきくけこさ。\nしす", 200), ElementsAre("あいうえおかきくけ", "こさ。", "しす"));
  // Two characters, a paragraph of its own, a word of letters and a column of one character a line stay as broken.
  EXPECT_THAT(LinesOf("あいうえおかきくけこさし", 200), ElementsAre("あいうえおかきくけこ", "さし"));
  EXPECT_THAT(LinesOf("あいう\nえ", 200), ElementsAre("あいう", "え"));
  EXPECT_THAT(LinesOf("aaaa b", 50), ElementsAre("aaaa ", "b"));
  EXPECT_THAT(LinesOf("航空", 20), ElementsAre("航", "空"));
}

TEST(TextLayout, BalancedLinesLeaveNoWidow) {
  const TextStyle balanced{.balance = true};
  // Eleven characters need two lines, and widths of 120 and 100 are the most even split. Measure
  // below reports the wider one, hence less than 130 where 200 is allowed.
  EXPECT_THAT(LinesOf("あいうえおかきくけこさ", 200, balanced), ElementsAre("あいうえおか", "きくけこさ"));
  // Each paragraph keeps its own lines, and the rules still choose where a line may end.
  EXPECT_THAT(LinesOf("あいうえおかきくけこさ\nし", 200, balanced), ElementsAre("あいうえおか", "きくけこさ", "し"));
  EXPECT_THAT(LinesOf("あいうえおか。きくけこ", 200, balanced), ElementsAre("あいうえお", "か。きくけこ"));
  EXPECT_THAT(LinesOf("あいう", 200, balanced), ElementsAre("あいう"));
  EXPECT_LT(TextLayout::Measure("あいうえおかきくけこさ", balanced, 200).x, 130);
}

TEST(TextLayout, ReadsNestedTagsAndShowsOthersAsWritten) {
  const std::string text = "<color=#FF0000>あ<size=40><b>い</b></size></color> う<x>";
  TextLayout layout;
  layout.Build(text, {}, {0, 0, 500, 100});
  const auto glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_TRUE(glyphs[1].bold && glyphs[1].size == 40 && glyphs[1].color == Color32(255, 0, 0));
  EXPECT_FALSE(glyphs[2].bold || glyphs[2].hasOwnColor);
  EXPECT_EQ(TextLayout::StripTags(text), "あい う<x>");
  EXPECT_EQ(TextLayout::StripTags("a<size=-1>b<"), "a<size=-1>b<");
  layout.Build("<b>a</b>", {.richText = false}, {0, 0, 500, 100});
  EXPECT_EQ(layout.Glyphs().size(), 8u);
}

TEST(TextLayout, FitsCutsAndReports) {
  const std::string text = "一二三四五六七八九十";
  EXPECT_EQ(TextLayout::Measure(text, {}), Vec2(200, 24));
  EXPECT_EQ(TextLayout::Measure(text, {}, 100), Vec2(100, 52));

  TextLayout layout;
  layout.Build(text, {.minSize = 10}, {0, 0, 150, 24});
  // Ten characters share 150, so 15 is the largest size that keeps them on one line; the least
  // allowed, 10, is not reached.
  EXPECT_EQ(layout.FontSize(), 15);
  EXPECT_FALSE(layout.Overflows());

  layout.Build(text, {.overflow = TextOverflow::Ellipsis}, {0, 0, 100, 24});
  EXPECT_TRUE(layout.Overflows());
  ASSERT_EQ(layout.Glyphs().size(), 5u);
  EXPECT_EQ(layout.Glyphs().back().character, U'…');

  layout.Build("战\U000F0001", {}, {0, 0, 100, 24});
  EXPECT_EQ(layout.MissingGlyphs(), U"\U000F0001");
}

TEST(TextLayout, MapsCaretsBothWays) {
  TextLayout layout;
  layout.Build("あいう\nえ", {}, {0, 0, 100, 100});
  EXPECT_EQ(layout.CaretAt(6).x, 40);
  // Heights count up from the bottom, so 90 lies in the first line, where 38 is nearest to the
  // caret at 40. The end is at 13: nine bytes, a newline and three more.
  EXPECT_EQ(layout.OffsetAt({38, 90}), 6u);
  EXPECT_EQ(layout.OffsetAt({99, 0}), 13u);
}

TEST(TextLayout, DrawsWhatTheGamesFaceLacksFromStandIns) {
  struct Case {
    const char* text;
    std::size_t glyphs;  // At most: a face may hold a letter and its mark as one.
    bool isColour;
  };
  // Several code points may have to become one glyph: the family is four people and three joiners,
  // and a face that could not join them would draw more than the one allowed.
  for (const auto& [text, glyphs, isColour] : std::initializer_list<Case>{{"🇯🇵", 1, true},
                                                                          {"👨‍👩‍👧‍👦", 1, true},
                                                                          {"👍🏽", 1, true},
                                                                          {"1️⃣", 1, true},
                                                                          {"שלום", 4, false},
                                                                          {"ẹ́", 3, false}}) {
    SCOPED_TRACE(text);
    TextLayout layout;
    layout.Build(text, {}, {0, 0, 400, 100});
    EXPECT_EQ(layout.MissingGlyphs(), U"");
    ASSERT_GE(layout.Glyphs().size(), 1u);
    EXPECT_LE(layout.Glyphs().size(), glyphs);
    const GlyphQuad& first = layout.Glyphs().front();
    EXPECT_EQ(Fonts::IsColour(first.face), isColour);
    EXPECT_GT(first.advance, 0.3f);
    EXPECT_LT(first.advance, 1.5f);
  }
}

// The drawn characters from left to right.
std::u32string Seen(std::string_view text) {
  TextLayout layout;
  layout.Build(text, {}, {0, 0, 1000, 100});
  std::vector<GlyphQuad> glyphs(layout.Glyphs().begin(), layout.Glyphs().end());
  std::ranges::stable_sort(glyphs, {}, [](const GlyphQuad& glyph) { return glyph.corners[3].x; });
  std::u32string seen;
  for (const GlyphQuad& glyph : glyphs) seen += glyph.character;
  return seen;
}

TEST(TextLayout, RunsRightToLeftWhereTheScriptDoesAndIgnoresOverrides) {
  EXPECT_EQ(Seen("שלום?"), U"?םולש");
  // The line starts in Latin and so runs left to right, yet the number follows the Hebrew word and
  // stands on its left. In the case above, Hebrew comes first and sends the question mark to the
  // left end.
  EXPECT_EQ(Seen("ab שלום 12 cd"), U"ab12םולשcd");
  EXPECT_EQ(Seen("ab\u202Ecd\u202Cef"), U"abcdef");
  EXPECT_EQ(Seen("\u202Eabc"), U"abc");
  EXPECT_EQ(Seen("x\u034F\u2066y\u200B\u2069"), U"xy");
}

}  // namespace
}  // namespace velkars
