/*
 * Turns bracketed codes inside a text into pictures cut from an atlas. DisplayText gives the
 * layout a text with two placeholder characters for each code, and OnLayoutBuilt runs the same
 * replacement again to learn the offsets and puts a picture quad in place of each pair it can
 * resolve. Both have to replace alike, since the offsets are matched with those of the glyphs.
 * Emoji returns the pictures placed in the current layout.
 */
#include "ui/text/EmojiText.h"

#include "engine/core/Strings.h"
#include "engine/media/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

namespace velkars {

namespace {

// Two of these stand for one code. Unicode's rules never break a line between them.
constexpr std::string_view kPlaceholder = "%%";
// A picture's side as a share of the joint width of its two placeholders: with placeholders 10
// wide, the side is 14.
constexpr float kIconScale = 0.7f;
constexpr char32_t kPictureCharacter = U'\uFFFC';

// Also gives each code by the offset of its placeholder.
std::string ReplaceCodes(std::string_view text, std::map<size_t, std::string_view>& codes) {
  std::string shown;
  // Only a bracketed run of at least one letter or digit is a code: "a[ok]b" becomes "a%%b" with
  // "[ok]" at offset 1, while "[]" and an unclosed "[ok" are copied as they are.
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

EmojiText::Table EmojiText::ReadTable(std::string_view text) {
  Table table;
  const auto lines = Split(text, '\n');
  for (size_t index = 1; index < lines.size(); ++index) {
    const auto columns = Split(Trim(lines[index]), '\t');
    if (columns.size() < 6) continue;
    // A side of 0.64 is inset by 0.01 at each edge, which leaves 0.62. A code listed twice keeps
    // its last row.
    const float size = ParseFloat(columns[5]), inset = size / 64;
    table[columns[1]] = {ParseFloat(columns[3]) + inset, ParseFloat(columns[4]) + inset, size - 2 * inset,
                         size - 2 * inset};
  }
  return table;
}

const EmojiText::Table& EmojiText::Codes() const {
  static const Table kTable = ReadTable(Resources::ReadText("emoji"));
  return kTable;
}

std::shared_ptr<Sprite> EmojiText::Atlas() const {
  static const std::shared_ptr<Sprite> kAtlas = Resources::Load<Sprite>("EmojiAtlas");
  return kAtlas;
}

std::string EmojiText::DisplayText() const {
  std::map<size_t, std::string_view> codes;
  return ReplaceCodes(GetText(), codes);
}

// The picture stands where its two placeholders would, from 0.3 of its side right of the first, as high as the line's
// middle; the second placeholder is dropped.
void EmojiText::OnLayoutBuilt(TextLayout& layout) {
  emoji_.clear();
  std::map<size_t, std::string_view> codes;
  if (Style().richText) ReplaceCodes(GetText(), codes);
  if (codes.empty()) return;
  const std::shared_ptr<Sprite> atlas = Atlas();
  const Rect page = atlas ? atlas->Uv() : Rect{};
  std::vector<GlyphQuad>& glyphs = layout.EditGlyphs();
  for (const auto& [offset, code] : codes) {
    const auto picture = Codes().find(code);
    const auto first = std::ranges::find(glyphs, offset, &GlyphQuad::offset);
    if (picture == Codes().end() || first == glyphs.end() || !atlas) continue;
    const float width = first->corners[1].x - first->corners[0].x, side = 2 * width * kIconScale;
    const float middle = (first->corners[1].y + first->corners[2].y) / 2;
    const Rect rect{first->corners[0].x + side * 0.3f, middle - side / 2, side, side};
    const Rect uv = picture->second;
    emoji_.push_back({rect, uv});
    first->corners = {Vec2(rect.x, rect.y + side), Vec2(rect.x + side, rect.y + side), Vec2(rect.x + side, rect.y),
                      Vec2(rect.x, rect.y)};
    first->picture = atlas->texture.get();
    // The table's squares are relative to the sprite, which may cover just a part of its texture:
    // on a page from 0.5 to 1, a coordinate of 0.2 becomes 0.6.
    first->pictureUv = Rect::FromCorners(page.Min() + uv.Min() * page.Size(), page.Min() + uv.Max() * page.Size());
    first->character = kPictureCharacter;
    const size_t second = offset + 1;
    // Erasing moves glyphs within the vector, so each pass looks up its first glyph anew.
    std::erase_if(glyphs, [second](const GlyphQuad& glyph) { return glyph.offset == second; });
  }
}

const std::vector<EmojiText::Placed>& EmojiText::Emoji() {
  // OnLayoutBuilt fills the list, so the layout has to be current before the list is read.
  GetLayout();
  return emoji_;
}

}  // namespace velkars
