/*
 * Answers questions about single characters from ICU's property tables, and finds direction levels
 * and cluster bounds for whole texts. ICU works on UTF-16 while callers hold UTF-32 or UTF-8, so
 * the text functions convert first, let ICU count in units, and lead its answers back through a
 * table of indices. The UTF-8 form of ClusterBounds goes through the UTF-32 form, which makes two
 * mappings in a row: unit to character, then character to byte. The break iterator is shared by
 * the calls on one thread and is lent to one text at a time.
 */
#include "engine/core/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <string>

#include "engine/core/Utf8.h"
#include "engine/core/detail/BreakIterators.h"

namespace velkars::Unicode {
namespace {

icu::BreakIterator& Clusters() {
  return detail::ThreadBreakIterator<&icu::BreakIterator::createCharacterInstance>(icu::Locale::getRoot(), "character");
}

// A text in UTF-16, with the character that begins at each unit, and its length at the end.
struct Units {
  std::u16string units;
  // One entry longer than `units`, so that a bound at the very end can be looked up too. For
  // U+0041 U+1F600 it holds 0, 1, 1, 2.
  std::vector<std::size_t> starting;
};

Units ToUnits(std::u32string_view text) {
  Units made;
  made.units.reserve(text.size());
  made.starting.reserve(text.size() * 2 + 1);
  for (std::size_t index = 0; index < text.size(); ++index) {
    char32_t c = text[index];
    // Lone surrogates would pair up with their neighbours in UTF-16, and shift every later character.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    made.starting.push_back(index);
    if (c < 0x10000) {
      made.units.push_back(static_cast<char16_t>(c));
    } else {
      // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 that a pair does not store.
      // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 | 0x200 = 0xDE00.
      made.units.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
      made.units.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
      made.starting.push_back(index);
    }
  }
  made.starting.push_back(text.size());
  return made;
}

// The bounds in UTF-16 units of a text already in that form.
std::vector<std::size_t> BoundsOfUnits(std::u16string_view units) {
  std::vector<std::size_t> bounds{0};
  if (units.empty()) return bounds;
  const detail::BreakIteratorOver iterator(Clusters(), units, "read into characters");
  // Setting the text leaves the iterator at its start, so next() gives the first bound after 0,
  // which is why 0 is already in the list.
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) bounds.push_back(at);
  return bounds;
}

}  // namespace

bool IsBlank(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

bool IsControl(char32_t character) { return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR; }

bool IsBidiControl(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_BIDI_CONTROL);
}

bool IsInvisible(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  // The property catches characters that the categories below would let through, such as the
  // Hangul fillers, which are letters by category.
  if (IsBlank(character) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
  // The braille blank is a symbol by its category, and shows as a space.
  if (character == 0x2800) return true;
  switch (u_charType(code)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

bool IsRightToLeft(char32_t character) {
  const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsNeutral(char32_t character) {
  switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_LEFT_TO_RIGHT:
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
      return false;
    default:
      return true;
  }
}

bool IsDefaultIgnorable(char32_t character) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool JoinsNeighbours(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  switch (u_getIntPropertyValue(code, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_REGIONAL_INDICATOR:
    case U_GCB_SPACING_MARK:
    case U_GCB_PREPEND:
      return true;
    default:
      // The break classes above do not mark emoji, though a joiner can tie one to the next, so a
      // separate property tells them.
      return u_hasBinaryProperty(code, UCHAR_EMOJI_PRESENTATION);
  }
}

std::vector<unsigned char> BidiLevels(std::u32string_view text) {
  Units units = ToUnits(text);
  // A zero-width space weighs nothing in the reckoning, and takes one unit as the control did.
  for (char16_t& unit : units.units)
    if (IsBidiControl(unit)) unit = 0x200B;
  // Level 0 is left to right, and stands for the whole text when ICU fails.
  std::vector<unsigned char> levels(text.size(), 0);
  UErrorCode status = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(units.units.size()), 0, &status);
  // ICU calls do nothing when handed a status that has already failed, so a failed open passes
  // through here harmlessly and is noticed below.
  ubidi_setPara(bidi, units.units.data(), static_cast<int32_t>(units.units.size()), UBIDI_DEFAULT_LTR, nullptr,
                &status);
  const UBiDiLevel* byUnit = U_SUCCESS(status) ? ubidi_getLevels(bidi, &status) : nullptr;
  // Both units of a pair have the same level, so writing it twice to one character changes
  // nothing.
  if (byUnit && U_SUCCESS(status))
    for (std::size_t unit = 0; unit < units.units.size(); ++unit) levels[units.starting[unit]] = byUnit[unit];
  ubidi_close(bidi);
  return levels;
}

bool HasVisible(std::u32string_view text) {
  for (const char32_t character : text)
    if (!IsInvisible(character)) return true;
  return false;
}

std::vector<std::size_t> ClusterBounds(std::u32string_view text) {
  const Units units = ToUnits(text);
  std::vector<std::size_t> bounds = BoundsOfUnits(units.units);
  for (std::size_t& bound : bounds) bound = units.starting[bound];
  // An empty text keeps the single bound 0, which is both its start and its length.
  if (bounds.back() != text.size()) bounds.push_back(text.size());
  return bounds;
}

std::vector<std::size_t> ClusterBounds(std::string_view text) {
  std::u32string characters;
  std::vector<std::size_t> offsets;
  for (std::size_t offset = 0; offset < text.size();) {
    offsets.push_back(offset);
    characters += Utf8::Next(text, offset);
  }
  offsets.push_back(text.size());
  std::vector<std::size_t> bounds = ClusterBounds(characters);
  // For "aé" the offsets are 0, 1, 3, so the character bounds 0, 1, 2 become the byte bounds 0, 1,
  // 3.
  for (std::size_t& bound : bounds) bound = offsets[bound];
  return bounds;
}

}  // namespace velkars::Unicode
