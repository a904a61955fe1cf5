/*
 * Turns a raw chat frame into a ChatInfo and holds the small rules the chat uses for typing,
 * scrolling and ages. Parse() splits the frame, checks its type and, for prize lines, replaces the
 * id in Value with a worded sentence. The rules keep no state apart from one locale created on
 * first use.
 */
#include "social/chat/ChatInfo.h"

#include <clocale>
#include <cwctype>

#include "app/Shortcuts.h"
#include "engine/render/RichText.h"
#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerName.h"

namespace velkars {

namespace {

std::string PrizeName(const ChatInfo& line) {
  if (line.PhoneId == "1") {
    const Doll* doll = Model().DollData()->GetDollData(line.Value);
    return doll ? doll->CharName : CodeText("179");
  }
  const Item* item = Model().ItemData()->GetItem(line.Value);
  return item ? item->Name : CodeText("180");
}

}  // namespace

std::optional<ChatInfo> ChatInfo::Parse(std::string_view frame) {
  const std::vector<std::string> fields = Split(frame, '#');
  const std::optional<int> type = fields.size() >= 4 ? TryParseInt(fields[0]) : std::nullopt;
  if (!type) return std::nullopt;

  ChatInfo line;
  // An unknown type still gives a line, with a fixed text: "7#a#b#c" becomes a system line.
  if (*type < kChat || *type > kBanner) {
    line.Type = kSystem;
    line.Value = CodeText("176");
    return line;
  }
  line.Type = *type;
  line.PhoneId = fields[1];
  line.Name = fields[2];
  // The text may itself contain the separator, so "1#5#Ann#a#b" gives the Value "a#b".
  line.Value = Join(std::vector(fields.begin() + 3, fields.end()), "#");
  if (line.Type == kSystem && (line.PhoneId == "1" || line.PhoneId == "2")) {
    // PrizeName() reads Value as an id before the assignment overwrites it. The name is escaped
    // because system lines are drawn with mark-up.
    line.Value = FormatText("<color=#FF3838FF>{0}</color> {1} <color=#DE9905>{2}</color>", EscapeMarkup(line.Name),
                            CodeText("178"), PrizeName(line));
  }
  return line;
}

bool ChatRules::CanType(char32_t character) {
  // The C library counts every assigned character but the controls as printable.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  const bool isSurrogateOrPrivate = character >= 0xD800 && character <= 0xF8FF;
  return PlayerName::CanType(character) && !isSurrogateOrPrivate && (!unicode || iswprint_l(character, unicode));
}

// Only the capitalised tags are refused; a chat line is drawn without mark-up anyway.
bool ChatRules::HasMarkup(std::string_view text) { return Contains(text, "<Size") || Contains(text, "<Color"); }

bool ChatRules::IsFollowing(float position, float shownShare) {
  return position < (shownShare < 0.2f ? 0.05f : 0.02f) || (position == 1 && shownShare > 0.9f);
}

// 60 seconds gives 0, 61 to 119 give 1, and 120 gives 2.
int ChatRules::MinutesOld(double seconds) { return seconds <= 60 ? 0 : static_cast<int>(seconds - 60) / 60 + 1; }

}  // namespace velkars
