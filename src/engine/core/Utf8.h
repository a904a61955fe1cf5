#pragma once

#include <string>
#include <string_view>

namespace velkars::Utf8 {

// Reads the character at `offset` and steps past it. A malformed byte reads as U+FFFD.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);  // In characters.
// The unit in which the servers count the length of names and messages.
size_t Utf16Length(std::string_view text);
// `start` and `count` are in characters and are clamped to the text.
std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);
std::string_view WithoutByteOrderMark(std::string_view text);
// Counting 2 for a character of more than one byte and 1 for the others: the text whole while it is at most `most`
// wide, else cut before the character that passes it, with `tail` added.
std::string CutToWidth(std::string_view text, size_t most, std::string_view tail);

}  // namespace velkars::Utf8
