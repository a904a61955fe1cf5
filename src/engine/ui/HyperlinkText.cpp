/*
 * Rewrites anchor tags as coloured spans, remembers which bytes each link covers and turns a click
 * back into the link's address. Parse fills links_ with byte ranges, Links matches them against
 * the laid-out glyphs to make boxes, and OnPointerClick tests those boxes in the node's own space.
 * Each parse starts links_ afresh, so the ranges belong to the last string parsed.
 */
#include "engine/ui/HyperlinkText.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"

namespace velkars {

namespace {

const auto kHyperlinkText =
    RegisterComponent<HyperlinkText>("HyperlinkText").Event("link", &HyperlinkText::onHrefClick);

// Only `text` is folded, so `lowerCase` must already be lower case. The result counts from the
// start of `text`, not from `from`.
size_t FindNoCase(std::string_view text, std::string_view lowerCase, size_t from) {
  const auto found =
      std::ranges::search(text.substr(from), lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
  return found.empty() ? std::string_view::npos : found.begin() - text.begin();
}

// The first href= whose value is quoted, or else runs on for at least one character. A value without quotes ends at
// white space, at '>' or at a no-break space (C2 A0), into which callers turn spaces.
std::optional<std::string> AddressOf(std::string_view tag) {
  constexpr std::string_view kAttribute = "href=", kNoBreakSpace = "\xC2\xA0";
  for (size_t at = 0; (at = FindNoCase(tag, kAttribute, at)) != std::string_view::npos; ++at) {
    const std::string_view value = tag.substr(at + kAttribute.size());
    if (value.starts_with('"') || value.starts_with('\'')) {
      const size_t end = value.find(value.front(), 1);
      if (end != std::string_view::npos) return std::string(value.substr(1, end - 1));
    }
    size_t end = 0;
    while (end < value.size() && value[end] != ' ' && (value[end] < '\t' || value[end] > '\r') && value[end] != '>' &&
           !value.substr(end).starts_with(kNoBreakSpace))
      ++end;
    if (end > 0) return std::string(value.substr(0, end));
  }
  return {};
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
    // When no closing tag follows this opening, none follows a later one either, so the rest is
    // copied as it stands.
    if (close == kNone) break;
    const auto address = AddressOf(content.substr(open, tagEnd - open));
    if (!address) continue;
    output.append(content.substr(copied, open - copied)).append("<color=#54B1FFFF>");
    // The range counts the inserted colour markup: with "x" before a link "go", it starts at 1 +
    // 17 = 18 and ends at 20.
    const size_t start = output.size();
    output.append(content.substr(tagEnd + 1, close - tagEnd - 1));
    links_.push_back({start, output.size(), *address, {}});
    output.append("</color>");
    copied = close + 4;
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
      // Starting from -1, the first glyph of the link opens a box, as does each change of line.
      // Glyphs spanning 10 to 18 and 18 to 25 on one line give x 10 and width 15.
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
      // The name is copied and the loop left at once, because a handler may set new content, which
      // clears links_.
      return onHrefClick(std::string(link.name));
    }
  }
}

}  // namespace velkars
