#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkars {

// One message of the world chat.
struct ChatInfo {
  enum Kind { kChat = 1, kSystem, kBanner };

  // Reads "type#id#name#text", and words the lines about a doll or an item. None when it is malformed.
  static std::optional<ChatInfo> Parse(std::string_view frame);

  bool Own = false;
  bool IsEmoticon = false;
  int Type = kChat;
  std::string PhoneId;  // The sender's icon, or the kind of a system line.
  std::string Name;
  std::string Value;  // Mark-up in a system line or a banner; plain text in a chat line.
  double BornTime = 0;
};

namespace ChatRules {

// False for emoji, dingbats, and private or unassigned characters.
bool CanType(char32_t character);
bool HasMarkup(std::string_view text);
// `position` is 0 at the newest line and 1 at the oldest; `shownShare` is the part of the list that is in view.
bool IsFollowing(float position, float shownShare);
// 0 for a line that counts as just sent.
int MinutesOld(double seconds);

}  // namespace ChatRules
}  // namespace velkars
