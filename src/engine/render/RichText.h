#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

namespace velkars {

struct TextStyle;

struct StyledCharacter {
  char32_t character = 0;
  std::uint32_t offset = 0;
  std::uint8_t bytes = 1;
  bool bold = false;
  bool italic = false;
  bool hasOwnColor = false;
  Color32 color;
  float size = 0;
};

// The characters of a text with its tags applied. A tag that is never closed lasts to the end.
std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextStyle& style);
// For a text from outside, such as a player's name, that must be drawn as it stands amid mark-up.
std::string EscapeMarkup(std::string_view text);

}  // namespace velkars
