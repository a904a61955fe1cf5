/*
 * Makes the links of a text clickable. Parse swaps each link tag for a colour tag and records
 * where the link's words lie in the result, Links turns those ranges into boxes by way of the
 * laid-out glyphs, and OnPointerClick looks for the box under the pointer. The ranges count bytes
 * of the text Parse returns, tags included, so that text has to be the one laid out.
 */
#include "ui/text/HyperlinkText.h"

#include <regex>
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"

namespace velkars {

namespace {

const auto kHyperlinkText =
    RegisterComponent<HyperlinkText>("HyperlinkText").Event("link", &HyperlinkText::onHrefClick);

// The pattern sees one tag at a time, and only a short one, because matching uses stack for every character.
constexpr size_t kLongestTag = 2048;

// `lowerCase` must be in lower case already, as only the text's side is lowered. The result counts
// from the start of `text`, not from `from`.
size_t FindNoCase(std::string_view text, std::string_view lowerCase, size_t from) {
  const auto found =
      std::ranges::search(text.substr(from), lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
  return found.empty() ? std::string_view::npos : found.begin() - text.begin();
}

std::optional<std::string> AddressOf(std::string_view tag) {
  // Callers turn spaces into no-break spaces (C2 A0), which also end a value without quotes.
  static const std::regex kHref("href=(?:\"([^\"]*)\"|'([^']*)'|((?:(?!\xC2\xA0)[^\\s>])+))", std::regex::icase);
  std::cmatch match;
  if (tag.size() > kLongestTag || !std::regex_search(tag.data(), tag.data() + tag.size(), match, kHref)) return {};
  // At most one of the three groups has matched and the others are empty, so joining them gives
  // the value. An empty address still counts as one.
  return match.str(1) + match.str(2) + match.str(3);
}

}  // namespace

std::string HyperlinkText::Parse(std::string_view content) {
  constexpr size_t kNone = std::string_view::npos;
  links_.clear();
  std::string output;
  size_t copied = 0;
  for (size_t open = 0; (open = FindNoCase(content, "<a", open)) != kNone; ++open) {
    const size_t tagEnd = content.find('>', open);
    const size_t close = tagEnd == kNone ? kNone : FindNoCase(content, "</a>", tagEnd);
    // Without an end for this tag there is none for a later one either, so the rest is copied
    // unchanged below.
    if (close == kNone) break;
    const auto address = AddressOf(content.substr(open, tagEnd - open));
    if (!address) continue;
    output.append(content.substr(copied, open - copied)).append("<color=#54B1FFFF>");
    const size_t start = output.size();
    output.append(content.substr(tagEnd + 1, close - tagEnd - 1));
    // For `Go <a href="x">in</a>` the words start at 20, after "Go " and the 17 characters of the
    // colour tag, and end before 22.
    links_.push_back({start, output.size(), *address, {}});
    output.append("</color>");
    copied = close + 4;
    // The loop adds one, so the search goes on right behind the closing tag.
    open = copied - 1;
  }
  return output.append(content.substr(copied));
}

const std::vector<HrefInfo>& HyperlinkText::Links() {
  const TextLayout& layout = GetLayout();
  for (HrefInfo& link : links_) {
    link.boxes.clear();
    int line = -1;
    for (const GlyphQuad& glyph : layout.Glyphs()) {
      if (glyph.offset < link.startIndex || glyph.offset >= link.endIndex) continue;
      // The first glyph of each line opens a new box, so a link that wraps gets one box per line;
      // later glyphs stretch it to their right edge.
      if (std::exchange(line, glyph.line) != glyph.line) {
        const Rect row = layout.Lines()[line].rect;
        link.boxes.push_back({glyph.corners[0].x, row.y, 0, row.height});
      }
      link.boxes.back().width = glyph.corners[1].x - link.boxes.back().x;
    }
  }
  return links_;
}

void HyperlinkText::OnPointerClick(PointerEvent& event) {
  const auto point = Canvas::ScreenToLocal(*GetNode(), event.position);
  if (!point) return;
  for (const HrefInfo& link : Links()) {
    if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(*point); })) {
      // The name is copied because a handler that leads to Parse would empty `links_` during the
      // call.
      return onHrefClick(std::string(link.name));
    }
  }
}

}  // namespace velkars
