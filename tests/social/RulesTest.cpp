/*
 * Pins down the chat and rename rules by calling their functions directly on literal values, with
 * no game or fixture started. Each case stands alone and shares no state, so the order they run in
 * does not matter.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "social/chat/ChatInfo.h"
#include "social/profile/ChangeNameWin.h"

namespace velkars {
namespace {

TEST(Chat, ReadsFramesAndRefusesMalformedOnes) {
  const auto line = ChatInfo::Parse("1#12#Player1#hello#world");
  ASSERT_TRUE(line);
  // Only the first three separators split the frame, so a # inside the message stays in it.
  EXPECT_EQ(std::tie(line->PhoneId, line->Name, line->Value), std::tuple("12", "Player1", "hello#world"));
  for (const char* frame : {"1#a#b", "x#a#b#c", ""}) EXPECT_FALSE(ChatInfo::Parse(frame)) << frame;
}

TEST(Chat, FiltersTypingAndTellsAges) {
  // Controls too, as a paste may bring: those below the space the field itself drops.
  for (const char32_t refused : {0x1F600, 0x2702, 0xE000, 0x0378, 0x7F, 0x85}) {
    EXPECT_FALSE(ChatRules::CanType(refused));
  }
  for (const char32_t taken : {U'a', U' ', U'\u3000', U'霧'}) EXPECT_TRUE(ChatRules::CanType(taken));
  // The steps are uneven: exactly 60 seconds still tells 0 minutes, while exactly 120 already
  // tells 2.
  for (const auto& [seconds, minutes] : {std::pair{60, 0}, {61, 1}, {119, 1}, {120, 2}}) {
    EXPECT_EQ(ChatRules::MinutesOld(seconds), minutes);
  }
}

TEST(Chat, DrawsAPlayersTagsLiterally) {
  const std::string typed = "<<b>a</b><SIZE=90></color>";
  // The typed text is all ASCII, so its byte count is its character count; a tag read as markup
  // would leave fewer entries.
  EXPECT_EQ(ReadRichText(EscapeMarkup(typed), {}).size(), typed.size());
  // Only the capitalised size and colour tags are refused before sending.
  for (const auto& [text, refused] : {std::pair{"x<Color=red>", true},
                                      {"<Size=90>", true},
                                      {"<color=red>", false},
                                      {"<SIZE=90>", false},
                                      {"<b>", false}}) {
    EXPECT_EQ(ChatRules::HasMarkup(text), refused) << text;
  }
}

TEST(ChangeName, JudgesNames) {
  // Ten characters pass and an eleventh brings hint 2, but a single one is refused with an empty
  // hint, so a hint alone does not tell whether a name is valid. Hint 4 is for names made wholly
  // of blanks, zero-width joiners included; a space between letters gets 5.
  const std::tuple<const char*, bool, const char*> cases[] = {{"一二三四五六七八九十", true, ""},
                                                              {"一二三四五六七八九十百", false, "2"},
                                                              {"霧", false, ""},
                                                              {"  ", false, "4"},
                                                              {"a b", false, "5"},
                                                              {"ab\u2702", false, "5"},
                                                              {"\u200D\u200D\u200D", false, "4"},
                                                              {"\u3000\u3000", false, "4"},
                                                              {"霧\u3000霧", false, "5"},
                                                              {"霧\u202E霧", false, "5"}};
  for (const auto& [name, isValid, hint] : cases) {
    EXPECT_EQ(ChangeNameWin::Judge(name).isValid, isValid) << name;
    EXPECT_EQ(ChangeNameWin::Judge(name).hint, hint) << name;
  }
}

}  // namespace
}  // namespace velkars
