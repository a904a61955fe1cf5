#pragma once

#include <string_view>
#include <vector>

namespace velkars {

enum class LineBreak : char { None, Allowed, Mandatory };

// Small kana and the long-vowel mark never begin a line in Japanese, even where the Unicode rules let them.
bool NeverBeginsLine(char32_t c);
// A number stays whole, and on the line of the counter or unit written after it in kana or kanji, as in 6人 or ２０年.
bool KeepsWithNumber(char32_t before, char32_t after);

// For each character, whether a line may end after it: the Unicode rules with the two above. The last character
// always ends one.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

}  // namespace velkars
