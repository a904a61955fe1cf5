/*
 * Checks player names against their length and character rules, and chat-like text against a list
 * of blocked words. Both work on characters rather than bytes, so kana, kanji and ASCII are mixed
 * in the samples.
 */
#include "model/player/PlayerName.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/text/BlockWords.h"

namespace velkars {
namespace {

TEST(PlayerName, CountsKanaAndKanjiTwiceAndRefusesPunctuation) {
  using enum PlayerName::Fault;
  // The length must be 2 to 20: あ alone counts 2, ten kanji count 20, and one more "a" makes 21.
  // Full-width Latin letters count once, so 20 pass and 21 do not. A forbidden character is
  // reported before the length, as "&" shows. The octal \001 ends after three digits, whereas a
  // hex escape would swallow the "cd" behind it.
  const std::pair<const char*, PlayerName::Fault> cases[] = {{"あ", None},
                                                             {"a", TooShort},
                                                             {"", TooShort},
                                                             {"一二三四五六七八九十", None},
                                                             {"一二三四五六七八九十a", TooLong},
                                                             {"a-b_c.d", None},
                                                             {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ", None},
                                                             {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵ", TooLong},
                                                             {"a b", ForbiddenCharacter},
                                                             {"&", ForbiddenCharacter},
                                                             {"あ、い", ForbiddenCharacter},
                                                             {"\u200D\u200D\u200D", Invisible},
                                                             {"\u034F\uFE0F", Invisible},
                                                             {"\u3000\u3000\u3000", ForbiddenCharacter},
                                                             {"a\u00A0b", ForbiddenCharacter},
                                                             {"あ\u202Eい", ForbiddenCharacter},
                                                             {"あ\u2067い", ForbiddenCharacter},
                                                             {"ab\001cd", ForbiddenCharacter},
                                                             {"ab\x1B[2Jcd", ForbiddenCharacter},
                                                             {"ab\x7F", ForbiddenCharacter},
                                                             {"ab\u009Bcd", ForbiddenCharacter},
                                                             {"e\u0301", None}};
  for (const auto& [name, fault] : cases) EXPECT_EQ(PlayerName::Check(name), fault) << name;
  EXPECT_FALSE(PlayerName::CanType(U'\U0001F600'));
  // This sign lies below U+10000, so refusing only the higher planes would let it through.
  EXPECT_FALSE(PlayerName::CanType(U'\u2702'));
  EXPECT_TRUE(PlayerName::CanType(U'あ'));
}

TEST(BlockWords, TheShortestWordIsMasked) {
  BlockWords words;
  words.InitBlockData(Json::Array({"abc", "ab", "", "ばか"}));
  // "ab" is masked before "abc" can match, so the c stays. ばか gives two stars, one for each
  // character and not for each byte.
  EXPECT_EQ(words.CheckAndReplace("xabcd おおばかa"), "x**cd おお**a");
  EXPECT_FALSE(words.Check("xabcd"));
  // The empty entry in the list must not match, or this text and the next would fail.
  EXPECT_TRUE(words.Check(""));
  EXPECT_TRUE(words.Check("ばね a"));
}

}  // namespace
}  // namespace velkars
