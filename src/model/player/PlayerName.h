#pragma once

#include <string_view>

// The rules for a player's name.
namespace velkars::PlayerName {

enum class Fault { None, ForbiddenCharacter, TooShort, TooLong };

// Kana and kanji count twice.
int GetCount(std::string_view name);
bool IsHasSpecialChar(std::string_view name);
Fault Check(std::string_view name);
// False for emoji and dingbats, which the input refuses.
bool CanType(char32_t character);

}  // namespace velkars::PlayerName
