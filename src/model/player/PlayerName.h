#pragma once

#include <string_view>

// The rules for a player's name.
namespace velkars::PlayerName {

enum class Fault { None, ForbiddenCharacter, Invisible, TooShort, TooLong };

// Kana and kanji count twice.
int GetCount(std::string_view name);
// Also blanks of every script, control characters, and the controls that would turn round what follows the name.
bool IsHasSpecialChar(std::string_view name);
Fault Check(std::string_view name);
// False for emoji and dingbats, which the input refuses.
bool CanType(char32_t character);

}  // namespace velkars::PlayerName
