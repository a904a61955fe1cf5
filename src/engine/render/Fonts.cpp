#include "engine/render/Fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace velkars {
namespace {

constexpr std::array kFontFiles = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                   "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
constexpr int kJapaneseFace = 0;
constexpr int kPageSide = 2048;
constexpr std::size_t kMaxPages = 3;
constexpr int kPadding = 1;
constexpr char32_t kBlockSize = 256;
constexpr char32_t kCodePoints = 0x110000;

// One weight of the typeface.
struct Face {
  FT_Face face = nullptr;
  std::vector<std::unique_ptr<std::array<GlyphMetrics, kBlockSize>>> blocks{kCodePoints / kBlockSize};
};

// Owns the font library and packs glyph pictures into pages, shelf by shelf.
class FontStore {
 public:
  FontStore() {
    if (FT_Init_FreeType(&library_) || FT_Stroker_New(library_, &stroker_))
      throw std::runtime_error("The font library cannot start");
  }
  ~FontStore() {
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  Face& Weight(bool bold) {
    Face& weight = faces_[bold];
    if (!weight.face && FT_New_Face(library_, kFontFiles[bold], kJapaneseFace, &weight.face))
      throw std::runtime_error(fmt::format("The font {} cannot be read", kFontFiles[bold]));
    return weight;
  }

  GlyphPicture Rasterise(const GlyphRequest& request) {
    FT_Face face = Weight(request.bold).face;
    FT_Glyph glyph = nullptr;
    // Light hinting only moves strokes up and down, which keeps dense characters legible at small sizes.
    if (FT_Set_Char_Size(face, 0, std::lround(request.pixelSize * 64), 72, 72) ||
        FT_Load_Glyph(face, request.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph))
      return {};
    if (request.outlinePixels > 0) {
      FT_Stroker_Set(stroker_, std::lround(request.outlinePixels * 64), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&glyph, stroker_, false, true);
    }
    FT_Vector shift{request.quarterPixelShift * 16, 0};
    GlyphPicture picture;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true))
      picture = Pack(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return picture;
  }

  void Trim() {
    if (pages_.size() <= kMaxPages) return;
    pages_.clear();
    shelves_.clear();
    pictures.clear();
    ++generation;
  }

  std::unordered_map<std::uint64_t, GlyphPicture> pictures;
  int generation = 0;

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf& ShelfFor(int width, int height) {
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves_)
      if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
    int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > kPageSide) {
      pages_.push_back(Texture::CreateCoverage(kPageSide, kPageSide, "Glyphs"));
      shelves_.clear();
      top = 0;
    }
    return shelves_.emplace_back(Shelf{top, shelfHeight, 0});
  }

  GlyphPicture Pack(const FT_BitmapGlyphRec& glyph) {
    const int inkWidth = static_cast<int>(glyph.bitmap.width);
    const int inkHeight = static_cast<int>(glyph.bitmap.rows);
    if (inkWidth == 0 || inkHeight == 0) return {};
    const int width = inkWidth + 2 * kPadding;
    const int height = inkHeight + 2 * kPadding;
    Shelf& shelf = ShelfFor(width, height);
    Texture& page = *pages_.back();
    page.UpdateCoverage(shelf.used + kPadding, shelf.top + kPadding, inkWidth, inkHeight, glyph.bitmap.buffer,
                        glyph.bitmap.pitch);
    const Vec2 size(width, height);
    const Vec2 corner(glyph.left - kPadding, glyph.top + kPadding - height);
    const Vec2 uv = Vec2(shelf.used, kPageSide - shelf.top - height) / page.Size();
    shelf.used += width;
    return {&page, {corner.x, corner.y, size.x, size.y}, {uv.x, uv.y, size.x / kPageSide, size.y / kPageSide}};
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::array<Face, 2> faces_;
  std::vector<TexturePtr> pages_;
  std::vector<Shelf> shelves_;  // Of the last page.
};

FontStore& Store() {
  static FontStore store;
  return store;
}

}  // namespace

GlyphMetrics Fonts::Metrics(char32_t character, bool bold) {
  if (character >= kCodePoints) character = U'\uFFFD';
  Face& weight = Store().Weight(bold);
  auto& block = weight.blocks[character / kBlockSize];
  if (!block) block = std::make_unique<std::array<GlyphMetrics, kBlockSize>>();
  GlyphMetrics& metrics = (*block)[character % kBlockSize];
  if (metrics.advance < 0) {
    FT_Fixed advance = 0;
    metrics.glyph = FT_Get_Char_Index(weight.face, character);
    FT_Get_Advance(weight.face, metrics.glyph, FT_LOAD_NO_SCALE, &advance);
    metrics.advance = static_cast<float>(advance) / weight.face->units_per_EM;
  }
  return metrics;
}

const GlyphPicture& Fonts::Picture(const GlyphRequest& request) {
  const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(std::lround(pixels * 4)); };
  const std::uint64_t key = request.glyph | quarters(request.pixelSize) << 20 | quarters(request.outlinePixels) << 36 |
                            std::uint64_t(request.quarterPixelShift) << 52 | std::uint64_t(request.bold) << 56;
  FontStore& store = Store();
  const auto [entry, isNew] = store.pictures.try_emplace(key);
  if (isNew) entry->second = store.Rasterise(request);
  return entry->second;
}

void Fonts::TrimAtlas() { Store().Trim(); }

int Fonts::AtlasGeneration() { return Store().generation; }

}  // namespace velkars
