#pragma once

#include <string_view>
#include <vector>

namespace velkars {

enum class LineBreak : char { None, Allowed, Mandatory };

// Small kana and the long-vowel mark never begin a line in Japanese, even where the Unicode rules let them.
bool NeverBeginsLine(char32_t c);

// For each character, whether a line may end after it: the Unicode rules with the one above. The last character
// always ends one.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

}  // namespace velkars
