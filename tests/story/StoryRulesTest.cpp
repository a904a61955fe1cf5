/*
 * Checks the story and tutorial rules that follow from plain values alone: options indexed from
 * lines, history text, packed words, page turns and the place of a message. Nothing is opened or
 * played, and the larger tables name their rows so that a failure tells which one broke.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "story/help/HelpSlides.h"
#include "story/player/StoryOptions.h"
#include "story/player/StoryText.h"
#include "story/tutorial/StepList.h"
#include "story/tutorial/StoryTriggers.h"

namespace velkars {
namespace {

TEST(StoryOptions, LinesThatDoNotExistLeadOnAfterTheChoice) {
  std::vector<TalkData> lines(4);
  lines[0].ShowType = lines[1].ShowType = "8";
  lines[0].Relation = "3_99";
  lines[0].FinishTo = "-4";
  lines[1].Relation = "3_4";
  lines[1].FinishTo = lines[1].Belong = "1";
  // Options are numbered from 1 by line. Option 1's branch 3_99 runs past the four lines, so its
  // start becomes -1, and its target -4 gives way to 3, the first line after both options. Option
  // 2 belongs to 1, so it starts hidden and option 1 records it.
  const StoryOptions options = IndexOptions(lines);
  EXPECT_EQ(options.at(1).StartIndex, -1);
  EXPECT_EQ(options.at(1).FinishTo, 3);
  EXPECT_EQ(options.at(1).LockOption, 2);
  EXPECT_FALSE(options.at(2).isShow);
  EXPECT_EQ(options.at(2).EndIndex, 4);
}

TEST(StoryText, PutsTheNicknameInAndKnowsEmoji) {
  TalkData line;
  line.TalkName = "#NAME";
  line.TalkValue = "Hi #NAME";
  EXPECT_EQ(HistoryText(line, "Mika"), "<color=red>Mika:</color>Hi Mika");
  // The nickname's own tag outlives the stripping, so it was escaped, while the colour around the
  // name is gone.
  EXPECT_EQ(TextLayout::StripTags(HistoryText(line, "<size=90>M")), "<size=90>M:Hi <size=90>M");
  line.WhichSide = "0";
  EXPECT_EQ(HistoryText(line, "Mika"), "Hi Mika");
  // U+2702 and U+27B0 both count while their outer neighbours do not: the range includes its ends.
  for (const char* name : {"a\u2702", "\u27B0", "\U0001F600b"}) EXPECT_TRUE(CheckEmoji(name)) << name;
  for (const char* name : {"", "あおい", "\u2701\u27B1"}) EXPECT_FALSE(CheckEmoji(name)) << name;
}

TEST(StoryTriggers, ReadsSignedAndUnsignedWords) {
  // An unreadable word yields 0 in its place, whereas an empty string yields no words.
  EXPECT_EQ(ParseWords("-1|4294967295|32|x"), (std::vector<uint32_t>{~0u, ~0u, 32, 0}));
  EXPECT_TRUE(ParseWords("").empty());
}

TEST(HelpSlides, ASwipeTurnsAfterANinthOfAPageAndHoldsWhatItReached) {
  struct Case {
    const char* name;
    float start, at;
    int current, turnedTo;
  };
  const Case cases[] = {
      {"a ninth towards the next page", 1, 1.12f, 1, 2},
      {"short of a ninth", 1, 1.08f, 1, 1},
      {"a ninth back", 1, 0.85f, 1, 0},
      {"short of a ninth back", 1, 0.95f, 1, 1},
      {"a long swipe passes pages", 0, 2.4f, 0, 3},
      {"coming back short keeps the page reached", 0, 1.05f, 2, 2},
      {"past the last page", 3, 4.6f, 3, 4},
      {"before the first page", 0, -0.4f, 0, 0},
  };
  for (const Case& each : cases) {
    // A ninth is about 0.111: from page 1, 1.12 turns and 1.08 does not. At 2.4 two pages are
    // passed and the remaining 0.4 turns a third. The last of five pages is 4, which caps 4.6.
    EXPECT_EQ(HelpSlides::PageWhileSwiped(each.start, each.at, each.current, 5), each.turnedTo) << each.name;
  }
}

TEST(StepMessage, StaysOffItsTargetThenOffText) {
  const Rect screen{-640, -360, 1280, 720};
  const Vec2 size(720, 128);
  const Rect bottom{-640, -360, 1280, 160}, top{-640, 200, 1280, 160}, leftSide{-640, -360, 500, 720};
  struct Case {
    const char* name;
    std::vector<Rect> clear, readable;
    bool low, centred;
  };
  const Case cases[] = {
      {"nothing in the way", {}, {}, true, true},
      {"a target at the bottom", {bottom}, {}, false, true},
      {"a target below, text above", {bottom}, {top}, false, true},
      {"text all over the left", {}, {leftSide}, true, false},
      // Text gives way to the target.
      {"text where the target is not", {{-640, -200, 1280, 560}}, {bottom}, true, true},
  };
  for (const Case& each : cases) {
    const Vec2 place = PlaceMessage(screen, size, each.clear, each.readable);
    const Rect box{place.x - size.x / 2, place.y - size.y / 2, size.x, size.y};
    EXPECT_TRUE(screen.Intersection(box) == box) << each.name;
    for (const Rect& clear : each.clear) EXPECT_FALSE(box.Overlaps(clear)) << each.name;
    // A target can force the message onto text, as in the last row, where only the bottom strip is
    // free.
    if (each.clear.empty()) {
      for (const Rect& text : each.readable) EXPECT_FALSE(box.Overlaps(text)) << each.name;
    }
    // At the screen's bottom edge the centre lies at -360 + 64 = -296; above the bottom target it
    // is at least -200 + 64 = -136. So -150 parts low from raised.
    EXPECT_EQ(place.y < -150, each.low) << each.name;
    EXPECT_EQ(place.x == 0, each.centred) << each.name;
  }
}

}  // namespace
}  // namespace velkars
