#include <gtest/gtest.h>

#include "story/player/StoryOptions.h"
#include "story/player/StoryText.h"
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
  line.WhichSide = "0";
  EXPECT_EQ(HistoryText(line, "Mika"), "Hi Mika");
  for (const char* name : {"a\u2702", "\u27B0", "\U0001F600b"}) EXPECT_TRUE(CheckEmoji(name)) << name;
  for (const char* name : {"", "あおい", "\u2701\u27B1"}) EXPECT_FALSE(CheckEmoji(name)) << name;
}

TEST(StoryTriggers, ReadsSignedAndUnsignedWords) {
  EXPECT_EQ(ParseWords("-1|4294967295|32|x"), (std::vector<uint32_t>{~0u, ~0u, 32, 0}));
  EXPECT_TRUE(ParseWords("").empty());
}

}  // namespace
}  // namespace velkars
