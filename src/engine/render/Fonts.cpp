/*
 * Chooses a face for each piece of text, measures and shapes it, and draws its glyphs into texture
 * pages. One store, built at the first call, holds the FreeType and HarfBuzz objects, the two
 * atlases and the cache of finished pictures. A text goes from measuring to the choice of a face,
 * then through shaping if it needs it, and the glyph numbers that come out are the ones to ask
 * pictures for. A picture is drawn at its first request and found in the cache after that.
 * Trimming drops all pages and pictures together. No lock guards the store, so calls must not
 * overlap.
 */
#include "engine/render/Fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <harfbuzz/hb.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "engine/render/Texture.h"

namespace velkars {
namespace {

constexpr std::array kFontFiles = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                   "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
// FreeType and HarfBuzz both open the collection at this index. They must agree, because glyph
// numbers from shaping are drawn by FreeType.
constexpr int kJapaneseFace = 0;
constexpr std::string_view kStandInFolder = "/usr/share/fonts/truetype/noto/";
// Tried in this order after the face of a character's own script.
constexpr std::array kGeneralStandIns = {"NotoSans-Regular.ttf", "NotoSansSymbols-Regular.ttf",
                                         "NotoSansSymbols2-Regular.ttf", "NotoSansMath-Regular.ttf"};
constexpr const char* kEmojiFile = "NotoColorEmoji.ttf";
constexpr int kPageSide = 2048;
constexpr int kColourPageSide = 1024;
// Both atlases count towards this limit. Only Trim looks at it, so a frame may go beyond it.
constexpr std::size_t kMaxPages = 3;
// Added on every side, so the ink of two neighbours is at least two pixels apart.
constexpr int kPadding = 1;
constexpr char32_t kBlockSize = 256;
constexpr char32_t kCodePoints = 0x110000;
constexpr char32_t kVariationText = 0xFE0E, kVariationEmoji = 0xFE0F, kJoiner = 0x200D, kKeycap = 0x20E3;

// One weight of the typeface.
struct Face {
  FT_Face face = nullptr;
  // Holds 4352 empty pointers at first; a block is made when one of its characters is measured.
  // U+3042 is entry 66 of block 48.
  std::vector<std::unique_ptr<std::array<GlyphMetrics, kBlockSize>>> blocks{kCodePoints / kBlockSize};
};

// A face read from a file when first needed, with what shapes it.
struct StandIn {
  std::string file;
  // Stays false after a failed try, so the file is not looked for again.
  bool exists = false;
  bool isColour = false;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

// Glyph pictures packed into pages, shelf by shelf.
class Atlas {
 public:
  Atlas(int side, bool isColour) : side_(side), isColour_(isColour) {}

  // `left` and `top` lead from the pen to the top left of the ink, with y up. A glyph without ink,
  // such as a space, takes no room and gets a picture without a page.
  GlyphPicture Pack(int inkWidth, int inkHeight, int left, int top, const std::uint8_t* rows, int pitch) {
    if (inkWidth == 0 || inkHeight == 0) return {};
    const int width = inkWidth + 2 * kPadding;
    const int height = inkHeight + 2 * kPadding;
    // This must come before the page is taken, because it may add a new one.
    Shelf& shelf = ShelfFor(width, height);
    Texture& page = *pages_.back();
    if (isColour_)
      page.UpdateStreamArea(shelf.used + kPadding, shelf.top + kPadding, inkWidth, inkHeight, rows, pitch);
    else
      page.UpdateCoverage(shelf.used + kPadding, shelf.top + kPadding, inkWidth, inkHeight, rows, pitch);
    const Vec2 size(width, height);
    // The bounds include the padding. Ink of 10 by 12 pixels with left 1 and top 11 gives a box of
    // 12 by 14 from (0, -2), in which the ink spans 1 to 11 both across and, from -1, up.
    const Vec2 corner(left - kPadding, top + kPadding - height);
    // Shelves are measured down from the top of the page but v rises from the bottom, hence the
    // flip.
    const Vec2 uv = Vec2(shelf.used, side_ - shelf.top - height) / page.Size();
    shelf.used += width;
    const float side = static_cast<float>(side_);
    return {&page, {corner.x, corner.y, size.x, size.y}, {uv.x, uv.y, size.x / side, size.y / side}, isColour_};
  }

  std::size_t PageCount() const { return pages_.size(); }
  void Clear() {
    pages_.clear();
    shelves_.clear();
  }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf& ShelfFor(int width, int height) {
    // Heights are rounded up to a multiple of 8, so glyphs 10 and 14 pixels high share shelves of
    // 16.
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves_)
      if (shelf.height == shelfHeight && shelf.used + width <= side_) return shelf;
    // Without shelves the top is set to the page's end, so that the test below opens the first
    // page.
    int top = shelves_.empty() ? side_ : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > side_) {
      pages_.push_back(isColour_ ? Texture::CreateStream(side_, side_, "ColourGlyphs")
                                 : Texture::CreateCoverage(side_, side_, "Glyphs"));
      // The old shelves describe the page before. Its remaining room is given up.
      shelves_.clear();
      top = 0;
    }
    return shelves_.emplace_back(Shelf{top, shelfHeight, 0});
  }

  int side_;
  bool isColour_;
  std::vector<TexturePtr> pages_;
  std::vector<Shelf> shelves_;  // Of the last page.
};

// FreeType gives blue, green, red and alpha, premultiplied; the picture is shrunk by averaging each target pixel's
// share of the source, and comes out as premultiplied red, green, blue and alpha.
std::vector<std::uint8_t> ShrinkColour(const FT_Bitmap& bitmap, float scale, int& width, int& height) {
  const int sourceWidth = static_cast<int>(bitmap.width), sourceHeight = static_cast<int>(bitmap.rows);
  width = std::max(1, static_cast<int>(std::ceil(sourceWidth * scale)));
  height = std::max(1, static_cast<int>(std::ceil(sourceHeight * scale)));
  std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
  for (int y = 0; y < height; ++y) {
    // At scale 0.5, target row 3 averages source rows 6 and 7. At 0.3, rows 0 and 1 take source
    // rows 0 to 3 and 3 to 6, so a row on the border counts in both. The limits leave at least one
    // source row, which keeps the divisor above zero and repeats pixels when the picture grows.
    const int rowBegin = std::min(sourceHeight - 1, static_cast<int>(y / scale));
    const int rowEnd = std::clamp(static_cast<int>(std::ceil((y + 1) / scale)), rowBegin + 1, sourceHeight);
    for (int x = 0; x < width; ++x) {
      const int columnBegin = std::min(sourceWidth - 1, static_cast<int>(x / scale));
      const int columnEnd = std::clamp(static_cast<int>(std::ceil((x + 1) / scale)), columnBegin + 1, sourceWidth);
      std::array<unsigned, 4> sum{};
      for (int row = rowBegin; row < rowEnd; ++row) {
        const std::uint8_t* source = bitmap.buffer + row * bitmap.pitch + columnBegin * 4;
        for (int column = columnBegin; column < columnEnd; ++column, source += 4)
          for (int channel = 0; channel < 4; ++channel) sum[channel] += source[channel];
      }
      const unsigned count = (rowEnd - rowBegin) * (columnEnd - columnBegin);
      std::uint8_t* target = &pixels[(std::size_t{4} * (y * width + x))];
      // Red and blue change places here.
      target[0] = static_cast<std::uint8_t>(sum[2] / count);
      target[1] = static_cast<std::uint8_t>(sum[1] / count);
      target[2] = static_cast<std::uint8_t>(sum[0] / count);
      target[3] = static_cast<std::uint8_t>(sum[3] / count);
    }
  }
  return pixels;
}

// Owns the font library, the faces and the atlases.
class FontStore {
 public:
  FontStore() {
    if (FT_Init_FreeType(&library_) || FT_Stroker_New(library_, &stroker_))
      throw std::runtime_error("The font library cannot start");
  }
  // The game's two faces are not released one by one, since FreeType frees those still open along
  // with the library. The stroker belongs to the library and has to go before it.
  ~FontStore() {
    for (StandIn& standIn : standIns_) {
      if (standIn.shaper) hb_font_destroy(standIn.shaper);
      if (standIn.face) FT_Done_Face(standIn.face);
    }
    for (hb_font_t* shaper : gameShapers_)
      if (shaper) hb_font_destroy(shaper);
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  // Opens the face at its first use; `bold` serves as the index, 0 for regular and 1 for bold.
  Face& Weight(bool bold) {
    Face& weight = faces_[bold];
    if (!weight.face && FT_New_Face(library_, kFontFiles[bold], kJapaneseFace, &weight.face))
      throw std::runtime_error(fmt::format("The font {} cannot be read", kFontFiles[bold]));
    return weight;
  }

  // Stand-in faces are numbered from 1 in the order first asked for.
  int StandInFor(const std::string& file) {
    const auto known = std::ranges::find(standIns_, file, &StandIn::file);
    if (known != standIns_.end()) return known->exists ? static_cast<int>(known - standIns_.begin()) + 1 : -1;
    // A file that fails keeps its entry too, so numbers already given out stay right. Growing the
    // list may move the entries: a reference from Stand holds only until the next new file.
    StandIn& standIn = standIns_.emplace_back(StandIn{.file = file});
    const std::string path = std::string(kStandInFolder) + file;
    standIn.exists = std::filesystem::exists(path) && !FT_New_Face(library_, path.c_str(), 0, &standIn.face);
    if (!standIn.exists) {
      Log::Info("No font {} stands in for the game's", path);
      return -1;
    }
    // Only fonts made purely of bitmaps count as colour here. One that also has outlines is drawn
    // through them, in the text's colour.
    standIn.isColour = FT_HAS_COLOR(standIn.face) && !FT_IS_SCALABLE(standIn.face);
    return static_cast<int>(standIns_.size());
  }

  FT_Face FaceOf(int face, bool bold) { return face == Fonts::kGameFace ? Weight(bold).face : Stand(face).face; }
  bool HasCharacter(int face, bool bold, char32_t character) {
    return FT_Get_Char_Index(FaceOf(face, bold), character) != 0;
  }
  // Throws for kGameFace and for a number beyond the list.
  StandIn& Stand(int face) { return standIns_.at(face - 1); }

  // Sets `unitsPerEm` as well. HarfBuzz measures in font units unless told otherwise, so dividing
  // by it gives fractions of the size.
  hb_font_t* Shaper(int face, bool bold, float& unitsPerEm) {
    if (face != Fonts::kGameFace) {
      StandIn& standIn = Stand(face);
      if (!standIn.shaper) standIn.shaper = MakeShaper(std::string(kStandInFolder) + standIn.file, 0);
      unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(standIn.shaper)));
      return standIn.shaper;
    }
    hb_font_t*& shaper = gameShapers_[bold];
    if (!shaper) shaper = MakeShaper(kFontFiles[bold], kJapaneseFace);
    unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
    return shaper;
  }

  // Gives an empty picture when FreeType fails. The caller caches that as well, so a failing glyph
  // is not tried again until the atlas is emptied.
  GlyphPicture Rasterise(const GlyphRequest& request) {
    FT_Face face = FaceOf(request.face, request.bold);
    if (request.face != Fonts::kGameFace && Stand(request.face).isColour) return RasteriseColour(face, request);
    FT_Glyph glyph = nullptr;
    // Light hinting only moves strokes up and down, which keeps dense characters legible at small sizes.
    if (FT_Set_Char_Size(face, 0, std::lround(request.pixelSize * 64), 72, 72) ||
        FT_Load_Glyph(face, request.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph))
      return {};
    if (request.outlinePixels > 0) {
      FT_Stroker_Set(stroker_, std::lround(request.outlinePixels * 64), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // Replaces the glyph by its outer border, which is the whole shape grown by the outline's
      // width, and frees the original.
      FT_Glyph_StrokeBorder(&glyph, stroker_, false, true);
    }
    // A quarter of a pixel is 16 of these units, so a shift of 3 moves the glyph by 48/64, or 0.75
    // pixels.
    FT_Vector shift{request.quarterPixelShift * 16, 0};
    GlyphPicture picture;
    // On success the bitmap takes the place of the outline, which is freed; on failure the outline
    // stays. Either way one glyph is left for FT_Done_Glyph.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true)) {
      const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
      picture = coverage_.Pack(static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left,
                               drawn.top, drawn.bitmap.buffer, drawn.bitmap.pitch);
    }
    FT_Done_Glyph(glyph);
    return picture;
  }

  std::size_t PageCount() const { return coverage_.PageCount() + colour_.PageCount(); }

  // The pictures point into the pages, so they must go at the same time. The new generation tells
  // holders of copies that theirs are void.
  void Trim() {
    if (PageCount() <= kMaxPages) return;
    coverage_.Clear();
    colour_.Clear();
    pictures.clear();
    ++generation;
  }

  // References to its values survive growth of the map, so one handed out by Fonts::Picture holds
  // until the next emptying.
  std::unordered_map<std::uint64_t, GlyphPicture> pictures;
  int generation = 0;

 private:
  static hb_font_t* MakeShaper(const std::string& path, unsigned index) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) throw std::runtime_error(fmt::format("The font {} cannot be shaped", path));
    hb_face_t* face = hb_face_create(blob, index);
    hb_font_t* font = hb_font_create(face);
    // The font keeps the face alive and the face keeps the file's data, so these calls only give
    // up local references. The caller owns the font.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
  }

  // Colour glyphs come as pictures at the sizes that the font holds, and are shrunk to the one wanted.
  GlyphPicture RasteriseColour(FT_Face face, const GlyphRequest& request) {
    // The first size that the font holds is used, whatever size is wanted.
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) || FT_Load_Glyph(face, request.glyph, FT_LOAD_COLOR))
      return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};
    // y_ppem is in 64ths of a pixel. With 6400 the font holds 100 pixels, so a request for 25
    // gives scale 0.25, and a left offset of 8 becomes 2.
    const float held = static_cast<float>(face->available_sizes[0].y_ppem) / 64;
    const float scale = held > 0 ? request.pixelSize / held : 1;
    int width = 0, height = 0;
    const std::vector<std::uint8_t> pixels = ShrinkColour(bitmap, scale, width, height);
    return colour_.Pack(width, height, static_cast<int>(std::lround(face->glyph->bitmap_left * scale)),
                        static_cast<int>(std::lround(face->glyph->bitmap_top * scale)), pixels.data(), width * 4);
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::array<Face, 2> faces_;
  std::array<hb_font_t*, 2> gameShapers_{};
  // Entries are never removed, because a face's number is its position here plus one.
  std::vector<StandIn> standIns_;
  Atlas coverage_{kPageSide, false};
  Atlas colour_{kColourPageSide, true};
};

FontStore& Store() {
  static FontStore store;
  return store;
}

// The cluster must not be empty. A text selector overrules everything else. A digit alone is text,
// but followed by U+FE0F and U+20E3 it is a keycap emoji.
bool AsksForEmoji(std::u32string_view cluster) {
  const char32_t base = cluster.front();
  if (cluster.find(kVariationText) != cluster.npos) return false;
  if (u_hasBinaryProperty(static_cast<UChar32>(base), UCHAR_EMOJI_PRESENTATION)) return true;
  const bool isPictographic = u_hasBinaryProperty(static_cast<UChar32>(base), UCHAR_EXTENDED_PICTOGRAPHIC);
  return std::ranges::any_of(cluster, [&](char32_t c) {
    // Skin tones, flag letters and tag characters also mark an emoji. A joiner does so only after
    // a pictograph, since ordinary scripts use joiners too.
    return c == kVariationEmoji || c == kKeycap || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0x1F1E6 && c <= 0x1F1FF) ||
           (c >= 0xE0020 && c <= 0xE007F) || (c == kJoiner && isPictographic);
  });
}

// Joiners, selectors and the like need no glyph of their own.
bool NeedsGlyph(char32_t character) {
  return !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && character >= 0x20;
}

// The stand-in faces for a character's script, or for each script that uses it when it is shared.
std::vector<std::string> ScriptFiles(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  std::array<UScriptCode, 8> scripts{};
  // A character with more than eight scripts makes ICU report an overflow, and the list stays
  // empty.
  const int count = uscript_getScriptExtensions(static_cast<UChar32>(character), scripts.data(),
                                                static_cast<int32_t>(scripts.size()), &status);
  std::vector<std::string> files;
  for (int index = 0; U_SUCCESS(status) && index < count; ++index) {
    if (scripts[index] == USCRIPT_COMMON || scripts[index] == USCRIPT_INHERITED || scripts[index] == USCRIPT_UNKNOWN)
      continue;
    std::string name = uscript_getName(scripts[index]);
    // Canadian_Aboriginal becomes NotoSansCanadianAboriginal-Regular.ttf.
    std::erase(name, '_');
    files.push_back("NotoSans" + name + "-Regular.ttf");
  }
  return files;
}

}  // namespace

GlyphMetrics Fonts::Metrics(char32_t character, bool bold) {
  // Keeps the block index in range.
  if (character >= kCodePoints) character = U'\uFFFD';
  Face& weight = Store().Weight(bold);
  auto& block = weight.blocks[character / kBlockSize];
  if (!block) block = std::make_unique<std::array<GlyphMetrics, kBlockSize>>();
  GlyphMetrics& metrics = (*block)[character % kBlockSize];
  // A negative advance marks an entry that has not been measured yet.
  if (metrics.advance < 0) {
    FT_Fixed advance = 0;
    metrics.glyph = FT_Get_Char_Index(weight.face, character);
    // Unscaled font units do not depend on the size last set for drawing. An advance of 500 at
    // 1000 units per em is stored as 0.5.
    FT_Get_Advance(weight.face, metrics.glyph, FT_LOAD_NO_SCALE, &advance);
    metrics.advance = static_cast<float>(advance) / weight.face->units_per_EM;
    metrics.isIgnorable = Unicode::IsDefaultIgnorable(character);
    metrics.needsShaping = Unicode::JoinsNeighbours(character) || Unicode::IsRightToLeft(character) ||
                           (metrics.glyph == 0 && !metrics.isIgnorable && character >= 0x20);
  }
  return metrics;
}

const GlyphPicture& Fonts::Picture(const GlyphRequest& request) {
  const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(std::lround(pixels * 4)); };
  // Each field has its own bits: 20 for the glyph, 16 each for size and outline, 4 for the shift,
  // 1 for bold and 7 for the face. A value too large for its field would spill into the next and
  // mix up pictures. Sizes are told apart by quarters of a pixel: 16 and 16.1 both give 64 and
  // share the picture drawn first.
  const std::uint64_t key = request.glyph | quarters(request.pixelSize) << 20 | quarters(request.outlinePixels) << 36 |
                            std::uint64_t(request.quarterPixelShift) << 52 | std::uint64_t(request.bold) << 56 |
                            std::uint64_t(request.face) << 57;
  FontStore& store = Store();
  const auto [entry, isNew] = store.pictures.try_emplace(key);
  if (isNew) entry->second = store.Rasterise(request);
  return entry->second;
}

int Fonts::FaceFor(std::u32string_view cluster, bool bold, int preferred) {
  if (cluster.empty()) return kGameFace;
  FontStore& store = Store();
  const char32_t base = cluster.front();
  // Joiners and selectors are passed over, so a face is not refused for lacking them.
  const auto covers = [&](int face) {
    return std::ranges::all_of(cluster,
                               [&](char32_t c) { return !NeedsGlyph(c) || store.HasCharacter(face, bold, c); });
  };
  const bool asksForEmoji = AsksForEmoji(cluster);
  if (asksForEmoji) {
    const int emoji = store.StandInFor(kEmojiFile);
    if (emoji >= 0 && covers(emoji)) return emoji;
  }
  // A colour face is not carried on to neighbours; otherwise digits after an emoji could come out
  // in the emoji font.
  if (preferred != kGameFace && !asksForEmoji && !store.Stand(preferred).isColour && covers(preferred))
    return preferred;
  if (covers(kGameFace)) return kGameFace;
  std::vector<std::string> files = ScriptFiles(base);
  files.insert(files.end(), kGeneralStandIns.begin(), kGeneralStandIns.end());
  files.emplace_back(kEmojiFile);
  // If no face has the whole cluster, the first with its base character is taken: a letter then
  // shows even when its accent is missing.
  int firstWithBase = -1;
  for (const std::string& file : files) {
    const int face = store.StandInFor(file);
    if (face < 0) continue;
    if (covers(face)) return face;
    if (firstWithBase < 0 && store.HasCharacter(face, bold, base)) firstWithBase = face;
  }
  return firstWithBase >= 0 ? firstWithBase : kGameFace;
}

bool Fonts::IsColour(int face) { return face != kGameFace && Store().Stand(face).isColour; }

// `face` should be one that FaceFor chose for these characters; what it lacks comes out as glyph
// 0.
std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view characters, int face, bool bold, bool rightToLeft) {
  float unitsPerEm = 1;
  hb_font_t* shaper = Store().Shaper(face, bold, unitsPerEm);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()),
                      static_cast<int>(characters.size()), 0, static_cast<int>(characters.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  // Set after the guess, which fills in script and language but would also choose a direction.
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  float inCluster = 0;
  for (unsigned index = 0; index < count; ++index) {
    // Offsets count from the pen at the start of the cluster, so the advances within it are added
    // up. At 1000 units per em, a base with advance 600 and a mark with x_offset -50 put the mark
    // at 0.55.
    if (index > 0 && infos[index].cluster != infos[index - 1].cluster) inCluster = 0;
    const hb_glyph_position_t& position = positions[index];
    // After shaping, `codepoint` holds a glyph number, and `cluster` an index into `characters`.
    glyphs.push_back({infos[index].codepoint, infos[index].cluster,
                      Vec2(inCluster + position.x_offset, position.y_offset) / unitsPerEm,
                      static_cast<float>(position.x_advance) / unitsPerEm});
    inCluster += position.x_advance;
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

void Fonts::TrimAtlas() { Store().Trim(); }

// While this number stays the same, pictures handed out earlier still hold.
int Fonts::AtlasGeneration() { return Store().generation; }

int Fonts::AtlasPageCount() { return static_cast<int>(Store().PageCount()); }

}  // namespace velkars
