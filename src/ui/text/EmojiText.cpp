#include "ui/text/EmojiText.h"

#include <map>
#include "engine/core/Strings.h"
#include "engine/media/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

namespace velkars {

namespace {

// Two of these stand for one code. Unicode's rules never break a line between them.
constexpr std::string_view kPlaceholder = "%%";
constexpr float kIconScale = 0.7f;

using EmojiTable = std::map<std::string, Rect, std::less<>>;

const EmojiTable& Table() {
  static const EmojiTable kTable = [] {
    EmojiTable table;
    const auto lines = Split(Resources::ReadText("emoji"), '\n');
    for (size_t index = 1; index < lines.size(); ++index) {
      const auto columns = Split(lines[index], '\t');
      if (columns.size() < 6) continue;
      const float size = ParseFloat(columns[5]), inset = size / 64;
      table[columns[1]] = {ParseFloat(columns[3]) + inset, ParseFloat(columns[4]) + inset, size - 2 * inset,
                           size - 2 * inset};
    }
    return table;
  }();
  return kTable;
}

// Also gives each code by the offset of its placeholder.
std::string ReplaceCodes(std::string_view text, std::map<size_t, std::string_view>& codes) {
  std::string shown;
  for (size_t at = 0; at < text.size(); ++at) {
    size_t end = at + 1;
    while (text[at] == '[' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    if (end > at + 1 && end < text.size() && text[end] == ']') {
      codes[shown.size()] = text.substr(at, end - at + 1);
      shown += kPlaceholder;
      at = end;
    } else {
      shown += text[at];
    }
  }
  return shown;
}

}  // namespace

REGISTER_COMPONENT(EmojiText);

std::string EmojiText::DisplayText() const {
  std::map<size_t, std::string_view> codes;
  return ReplaceCodes(GetText(), codes);
}

void EmojiText::OnLayoutBuilt(TextLayout& layout) {
  emoji_.clear();
  std::map<size_t, std::string_view> codes;
  if (Style().richText) ReplaceCodes(GetText(), codes);
  if (codes.empty()) return;
  std::vector<GlyphQuad>& glyphs = layout.EditGlyphs();
  for (const auto& [offset, code] : codes) {
    const auto picture = Table().find(code);
    const auto first = std::ranges::find(glyphs, offset, &GlyphQuad::offset);
    if (picture == Table().end() || first == glyphs.end()) continue;
    const float width = first->corners[1].x - first->corners[0].x, side = 2 * width * kIconScale;
    const float middle = (first->corners[1].y + first->corners[2].y) / 2;
    emoji_.push_back({{first->corners[0].x + side * 0.3f, middle - side / 2, side, side}, picture->second});
    std::erase_if(glyphs, [at = offset](const GlyphQuad& glyph) { return glyph.offset - at < kPlaceholder.size(); });
  }
}

const std::vector<EmojiText::Placed>& EmojiText::Emoji() {
  GetLayout();
  return emoji_;
}

void EmojiText::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  Text::Draw(list, toWorld, tint);
  if (Emoji().empty()) return;
  if (!atlas_) atlas_ = Resources::Load<Sprite>("EmojiAtlas");
  const Rect page = atlas_->Uv();
  quads_.Clear();
  for (const Placed& emoji : emoji_) {
    quads_.AddRect(emoji.rect, Rect::FromCorners(page.Min() + emoji.uv.Min() * page.Size(),
                                                 page.Min() + emoji.uv.Max() * page.Size()));
  }
  list.Add(quads_, toWorld, {atlas_->texture.get(), Color::White().WithAlpha(tint.a)});
}

}  // namespace velkars
