/*
 * Converts between UTF-8 and code points one character at a time, and builds the measuring and
 * cutting of texts on that. Malformed bytes and values that are no character become U+FFFD in both
 * directions. Next moves the offset by at least one byte, so loops that stop at the text's size
 * come to an end.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace velkars::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
  // The smallest value that needs each length in bytes. A lower one is an overlong form: 0xC0 0x80
  // gives 0, below 0x80, and is refused.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The offset must lie inside the text, since at() throws at its end.
  const auto lead = static_cast<unsigned char>(text.at(offset++));
  if (lead < 0x80) return lead;
  const size_t length = std::countl_one(lead);
  // A length of 1 is a continuation byte without a lead. Here and in the refusals below only the
  // lead has been passed, so reading resumes at the byte after it.
  if (length < 2 || length > 4 || offset + length - 1 > text.size()) return kReplacement;
  char32_t value = lead & (0x7F >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    value = value << 6 | (byte & 0x3F);
  }
  if (value < kSmallest[length] || !IsCharacter(value)) return kReplacement;
  offset += length - 1;
  return value;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  // The number of continuation bytes: U+20AC has 2, and its lead is 0xE0 | 0x2 = 0xE2.
  const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  static constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[tail] | character >> (6 * tail));
  for (int index = tail - 1; index >= 0; --index) text += static_cast<char>(0x80 | (character >> (6 * index) & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

size_t Length(std::string_view text) { return Decode(text).size(); }

size_t Utf16Length(std::string_view text) {
  const std::u32string characters = Decode(text);
  return characters.size() + std::ranges::count_if(characters, [](char32_t character) { return character > 0xFFFF; });
}

std::string Substring(std::string_view text, size_t start, size_t count) {
  const std::u32string characters = Decode(text);
  // substr throws when the start is past the end, but shortens a count that is too long by itself.
  return Encode(characters.substr(std::min(start, characters.size()), count));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string CutToWidth(std::string_view text, size_t most, std::string_view tail) {
  size_t width = 0;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    Next(text, offset);
    width += offset - start > 1 ? 2 : 1;
    // The tail is not counted in the width: "aéb" with `most` 3 measures 1, 3, 4 and becomes "aé"
    // and the tail.
    if (width > most) return std::string(text.substr(0, start)) + std::string(tail);
  }
  return std::string(text);
}

}  // namespace velkars::Utf8
