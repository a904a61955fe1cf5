#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/story/StoryLibrary.h"

namespace velkars {

// The values are the codes in the story files.
enum class ShowType { Unknown, Background, BlurPulse, Effect, Music, Voice, Doll, Talk, Choice, Shake, Mask };

ShowType KindOf(const TalkData& line);
// A talk line that only closes the box or turns the page.
bool IsMarker(const TalkData& line);
bool CheckEmoji(std::string_view text);
std::vector<std::string_view> SplitCharacters(std::string_view text);
std::string WithNickname(const std::string& text, const std::string& nickname);
std::string SpeakerName(const TalkData& line, const std::string& nickname);
std::string HistoryText(const TalkData& line, const std::string& nickname);

}  // namespace velkars
