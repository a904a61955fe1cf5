/*
 * Reads a marked-up text in one pass into characters that carry their own style. ReadRichText
 * offers what stands between "<" and ">" to OpenTags, which either takes it as a change of its
 * state or refuses it, and then the "<" is read as an ordinary character. That state is stamped on
 * the characters that follow, together with their byte offsets, by which layout code finds its way
 * back to the text.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Theme.h"

namespace velkars {
namespace {

// Counts the ">" as well, so a tag holds at most 47 bytes. The limit also keeps a text full of
// unmatched "<" from being searched to its end at each of them.
constexpr std::size_t kLongestTag = 48;
constexpr float kLargestSize = 500;

// The theme is asked before the common names, so its own "red" would win. The table is compared as
// written, case included.
std::optional<Color> ColorNamed(std::string_view value) {
  if (value.starts_with('#')) return Color::TryHex(value);
  if (const auto color = Theme::FindColor(value)) return color;
  // The names that texts from a server may use.
  static constexpr std::pair<std::string_view, std::string_view> kCommon[] = {
      {"white", "FFFFFF"}, {"black", "000000"},  {"red", "FF0000"},    {"green", "008000"},    {"lime", "00FF00"},
      {"blue", "0000FF"},  {"yellow", "FFFF00"}, {"orange", "FFA500"}, {"cyan", "00FFFF"},     {"magenta", "FF00FF"},
      {"grey", "808080"},  {"silver", "C0C0C0"}, {"purple", "800080"}, {"lightblue", "ADD8E6"}};
  for (const auto& [name, hex] : kCommon)
    if (name == value) return Color::Hex(hex);
  return std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : style_(style) {}

  // False for what is no tag of ours. A stray closing tag is dropped.
  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string name = ToLower(tag.substr(0, equals));
    if (equals != tag.npos) return Open(name, RemoveChars(tag.substr(equals + 1), "\"'"));
    if (name == "b" || name == "/b") {
      // Counted, not switched, so "<b><b></b>" is still bold. Stopping at 0 keeps a stray "</b>"
      // from cancelling a later "<b>".
      bold_ = std::max(0, bold_ + (name == "b" ? 1 : -1));
    } else if (name == "i" || name == "/i") {
      italic_ = std::max(0, italic_ + (name == "i" ? 1 : -1));
    } else if (name == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  StyledCharacter Styled(char32_t character, std::size_t begin, std::size_t end) const {
    return {character,
            static_cast<std::uint32_t>(begin),
            static_cast<std::uint8_t>(end - begin),
            style_.bold || bold_ > 0,
            style_.italic || italic_ > 0,
            !colors_.empty(),
            colors_.empty() ? Color32() : colors_.back(),
            sizes_.empty() ? style_.size : sizes_.back()};
  }

 private:
  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const auto color = ColorNamed(value);
      if (color) colors_.emplace_back(*color);
      return color.has_value();
    }
    if (name != "size") return false;
    auto size = TryParseFloat(value);
    if (!size) size = Theme::FindSize(value);
    // Written so that NaN is refused along with zero and negative sizes; the tag then shows as
    // text.
    if (!size || !(*size > 0)) return false;
    sizes_.push_back(std::min(*size, kLargestSize));
    return true;
  }

  // Held by reference, so the style must outlive this object.
  const TextStyle& style_;
  int bold_ = 0;
  int italic_ = 0;
  std::vector<Color32> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextStyle& style) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  OpenTags tags(style);
  for (std::size_t offset = 0; offset < text.size();) {
    if (style.richText && text[offset] == '<') {
      const std::size_t length = text.substr(offset + 1, kLongestTag).find('>');
      // In EscapeMarkup's "<<b></b>" the first "<" offers "<b", which is refused, so that "<" is
      // drawn and the empty pair after it vanishes.
      if (length != text.npos && tags.Apply(text.substr(offset + 1, length))) {
        // Skips both brackets as well: "<b>" has a length of 1 and moves the offset by 3.
        offset += length + 2;
        continue;
      }
    }
    const std::size_t begin = offset;
    const char32_t character = Utf8::Next(text, offset);
    characters.push_back(tags.Styled(character, begin, offset));
  }
  return characters;
}

// An empty pair of tags after each "<" keeps it from beginning one.
std::string EscapeMarkup(std::string_view text) { return Replace(text, "<", "<<b></b>"); }

}  // namespace velkars
