#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What a character is, beyond its code: the properties of the Unicode database that editing and checking text need.
namespace velkars::Unicode {

// White space of any script: the space, the no-break and ideographic spaces, the line and paragraph separators…
bool IsBlank(char32_t character);
// The C0 and C1 controls and delete, which no font draws and which text handlers may act on.
bool IsControl(char32_t character);
// The marks and isolates that change the direction of what follows them.
bool IsBidiControl(char32_t character);
// Draws nothing on its own: blanks, controls, format characters such as joiners and selectors, combining marks,
// private or unassigned code points.
bool IsInvisible(char32_t character);
bool IsRightToLeft(char32_t character);
// Of no direction of its own: spaces, digits, punctuation and the like, which take that of their neighbours.
bool IsNeutral(char32_t character);
// Joiners, selectors, bidi controls and the other characters that are drawn as nothing unless a font knows them.
bool IsDefaultIgnorable(char32_t character);
// Takes part in a character as a player sees it with its neighbours: a combining mark, a joiner, a selector, a
// skin tone, a regional indicator, or an emoji that comes in colour by default.
bool JoinsNeighbours(char32_t character);
// Whether some character of the text can be seen.
bool HasVisible(std::u32string_view text);

// The bidirectional embedding level of each character. A paragraph runs the way of its first letter, left to right
// when it has none. The explicit controls are left out of the reckoning, so that a text from outside cannot turn
// round what follows it.
std::vector<unsigned char> BidiLevels(std::u32string_view text);

// Where the characters as a player sees them (extended grapheme clusters) begin: indices into the text, the first 0,
// then each later start, and last the text's length.
std::vector<std::size_t> ClusterBounds(std::u32string_view text);
// The same in bytes of UTF-8, where a malformed byte reads as U+FFFD.
std::vector<std::size_t> ClusterBounds(std::string_view text);

}  // namespace velkars::Unicode
