#include "story/player/StoryText.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/render/RichText.h"

namespace velkars {

ShowType KindOf(const TalkData& line) {
  for (int code = 1; code <= static_cast<int>(ShowType::Mask); ++code) {
    if (line.ShowType == std::to_string(code)) return static_cast<ShowType>(code);
  }
  return ShowType::Unknown;
}

bool IsMarker(const TalkData& line) { return line.TalkValue == "NONE" || line.TalkValue == "NEXTPAGE"; }

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

bool CheckEmoji(std::string_view text) {
  // UTF-8 sorts like the code points, and four bytes mean a surrogate pair.
  return std::ranges::any_of(SplitCharacters(text), [](std::string_view character) {
    return character.size() == 4 || (character >= "\u2702" && character <= "\u27B0");
  });
}

std::string WithNickname(const std::string& text, const std::string& nickname) {
  return Replace(text, "#NAME", nickname);
}

std::string SpeakerName(const TalkData& line, const std::string& nickname) {
  return line.TalkName == "#NAME" ? nickname : line.TalkName;
}

// The history reads its lines as rich text, in which the player's name is drawn as it was typed.
std::string HistoryText(const TalkData& line, const std::string& nickname) {
  const std::string shown = EscapeMarkup(nickname);
  const std::string name = SpeakerName(line, shown), text = WithNickname(line.TalkValue, shown);
  if (line.WhichSide == "0" || name.empty() || name == "\u00A0") return text;
  return "<color=red>" + name + ":</color>" + text;
}

}  // namespace velkars
