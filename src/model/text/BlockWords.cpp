/*
 * Finds blocked words by taking the character at each position and comparing only the words that
 * begin with it. InitBlockData rebuilds that index from scratch; Check stops at the first hit,
 * while CheckAndReplace masks a hit and goes on behind it.
 */
#include "model/text/BlockWords.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Utf8.h"

namespace velkars {

namespace {

char32_t FirstCharacter(std::string_view text) {
  size_t offset = 0;
  return Utf8::Next(text, offset);
}

}  // namespace

BlockWords& BlockWords::Instance() {
  static BlockWords words;
  return words;
}

void BlockWords::InitBlockData(const Json& words) {
  BlockDic.clear();
  for (const Json& word : words.Items()) {
    if (!word.IsBlank()) BlockDic[FirstCharacter(word.Text())].push_back(word.Text());
  }
  // The order decides which word matches: with "ab" and "abc" listed, "abc" is masked as "**c".
  for (auto& [first, alike] : BlockDic) std::ranges::stable_sort(alike, {}, &std::string::size);
}

const std::string* BlockWords::WordAtStart(std::string_view text) const {
  const auto alike = BlockDic.find(FirstCharacter(text));
  if (alike == BlockDic.end()) return nullptr;
  const auto word = std::ranges::find_if(alike->second, [&](const std::string& one) { return text.starts_with(one); });
  return word == alike->second.end() ? nullptr : &*word;
}

bool BlockWords::Check(std::string_view text) const {
  // Advances by whole characters, so no comparison starts inside a UTF-8 sequence.
  for (size_t offset = 0; offset < text.size(); Utf8::Next(text, offset)) {
    if (WordAtStart(text.substr(offset))) return false;
  }
  return true;
}

std::string BlockWords::CheckAndReplace(std::string_view text) const {
  std::string masked;
  for (size_t offset = 0; offset < text.size();) {
    if (const std::string* word = WordAtStart(text.substr(offset))) {
      // One asterisk for each UTF-16 unit, so a character outside the basic plane gives two.
      masked.append(Utf8::Utf16Length(*word), '*');
      offset += word->size();
    } else {
      Utf8::Append(masked, Utf8::Next(text, offset));
    }
  }
  return masked;
}

}  // namespace velkars
