/*
 * Decides after which characters a line may end. The text goes to ICU's line-break iterator as
 * UTF-16, and the offsets that it answers are mapped back to UTF-32 characters. Its optional
 * breaks are then refused where a small kana would begin a line or a number would part from its
 * unit.
 */
#include "engine/render/LineBreaks.h"

#include <unicode/brkiter.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/detail/BreakIterators.h"

namespace velkars {
namespace {

icu::BreakIterator& Iterator() {
  return detail::ThreadBreakIterator<&icu::BreakIterator::createLineInstance>(icu::Locale::getJapanese(), "line break");
}

// Lone surrogates would pair up with their neighbours in UTF-16, and shift every later character.
char32_t Encodable(char32_t c) { return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c; }

}  // namespace

bool NeverBeginsLine(char32_t c) {
  if (c < U'ぁ') return false;
  static constexpr std::u32string_view kSmall =
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ\U0001B132\U0001B155";
  return kSmall.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0x1B150 && c <= 0x1B152) || (c >= 0x1B164 && c <= 0x1B167);
}

// The rule looks one way only: 6人 stays together because the digit comes first, while 人6 is left
// to the iterator.
bool KeepsWithNumber(char32_t before, char32_t after) {
  const auto isDigit = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); };
  const bool isKanaOrKanji = (after >= U'ぁ' && after <= U'ヿ') || after == U'々' ||
                             (after >= 0x3400 && after <= 0x4DBF) || (after >= 0x4E00 && after <= 0x9FFF) ||
                             (after >= 0xF900 && after <= 0xFAFF) || (after >= 0x20000 && after <= 0x3FFFF);
  // Full-width digits are ideographs to the Unicode rules, which would part them from one another too.
  return isDigit(before) && (isKanaOrKanji || isDigit(after));
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
  std::vector<LineBreak> breaks(text.size(), LineBreak::None);
  if (text.empty()) return breaks;
  std::u16string units;
  // The character that ends before each UTF-16 offset.
  std::vector<std::uint32_t> ending;
  units.reserve(text.size() * 2);
  ending.reserve(text.size() * 2 + 1);
  // Offset 0 has no character before it, so this entry only keeps the indices aligned. For "a",
  // U+20000 and "b" the table is 0 0 1 1 2, and a break at offset 3 falls after character 1.
  ending.push_back(0);
  for (std::uint32_t i = 0; i < text.size(); ++i) {
    const char32_t c = Encodable(text[i]);
    if (c < 0x10000) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 that UTF-16 leaves out: U+20000
      // becomes 0xD840 0xDC00.
      units.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
      ending.push_back(i);
    }
    ending.push_back(i);
  }

  const detail::BreakIteratorOver iterator(Iterator(), units, "broken into lines");
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
    const size_t after = ending[static_cast<size_t>(at)];
    const int32_t rule = iterator->getRuleStatus();
    // A hard break skips both refusals, so a small kana after a newline still begins its line.
    if (rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT) {
      breaks[after] = LineBreak::Mandatory;
    } else if (after + 1 == text.size() ||
               (!NeverBeginsLine(text[after + 1]) && !KeepsWithNumber(text[after], text[after + 1]))) {
      breaks[after] = LineBreak::Allowed;
    }
  }
  breaks.back() = LineBreak::Mandatory;
  return breaks;
}

}  // namespace velkars
