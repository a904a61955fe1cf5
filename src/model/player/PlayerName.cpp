/*
 * Measures and checks player names, character by character after decoding UTF-8. Check gives the
 * first fault it finds, and CanType is a separate filter for single characters that Check does not
 * call.
 */
#include "model/player/PlayerName.h"

#include <algorithm>

#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"

namespace velkars::PlayerName {

namespace {

constexpr int kShortest = 2;
constexpr int kLongest = 20;
constexpr char32_t kLastOfBasicPlane = 0xFFFF;
// Hyphen, full stop and underscore are not listed, so a name may contain them.
constexpr std::u32string_view kForbidden =
    U" !\"#$%&'()*+,/:;<=>?@[\\]^`{|}~\t\n\r·…—！￥（）『』【】‘’“”；：。，、？《》";

}  // namespace

int GetCount(std::string_view name) {
  int count = 0;
  for (const char32_t character : Utf8::Decode(name)) {
    const bool isKanji = character >= 0x4E00 && character <= 0x9FA5,
               isKana = character >= 0x3040 && character <= 0x30FF;
    // Three Latin letters count 3 and two kana count 4, so ten kanji fill the limit of 20.
    count += isKanji || isKana || character > kLastOfBasicPlane ? 2 : 1;
  }
  return count;
}

bool IsHasSpecialChar(std::string_view name) {
  return std::ranges::any_of(Utf8::Decode(name), [](char32_t character) {
    return kForbidden.find(character) != kForbidden.npos || Unicode::IsBlank(character) ||
           Unicode::IsControl(character) || Unicode::IsBidiControl(character);
  });
}

Fault Check(std::string_view name) {
  if (IsHasSpecialChar(name)) return Fault::ForbiddenCharacter;
  const int count = GetCount(name);
  // Tested before visibility, so an empty name is reported as too short, not as invisible.
  if (count < kShortest) return Fault::TooShort;
  if (!Unicode::HasVisible(Utf8::Decode(name))) return Fault::Invisible;
  return count > kLongest ? Fault::TooLong : Fault::None;
}

bool CanType(char32_t character) {
  return character <= kLastOfBasicPlane && (character < 0x2702 || character > 0x27B0);
}

}  // namespace velkars::PlayerName
