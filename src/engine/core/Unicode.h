#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What a character is, beyond its code: the properties of the Unicode database that editing and checking text need.
namespace velkars::Unicode {

// White space of any script: the space, the no-break and ideographic spaces, the line and paragraph separators…
bool IsBlank(char32_t character);
// The marks and isolates that change the direction of what follows them.
bool IsBidiControl(char32_t character);
// Draws nothing on its own: blanks, controls, format characters such as joiners and selectors, combining marks,
// private or unassigned code points.
bool IsInvisible(char32_t character);
bool IsRightToLeft(char32_t character);
// Whether some character of the text can be seen.
bool HasVisible(std::u32string_view text);

// Where the characters as a player sees them (extended grapheme clusters) begin: indices into the text, the first 0,
// then each later start, and last the text's length.
std::vector<std::size_t> ClusterBounds(std::u32string_view text);
// The same in bytes of UTF-8, where a malformed byte reads as U+FFFD.
std::vector<std::size_t> ClusterBounds(std::string_view text);

}  // namespace velkars::Unicode
