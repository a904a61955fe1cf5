/*
 * Holds a laid-out text and draws it at the size it has on screen. Build clears the old layout and
 * lets TextTypesetter append glyphs, lines and carets; Draw turns the glyphs into runs, gathered
 * by atlas page and way of colouring. The runs are kept between draws until the scale, the outline
 * width or the atlas generation calls for new ones. EditGlyphs marks them stale by setting
 * runScale_ to 0, so quads changed through a reference kept from before the last Draw may go
 * unnoticed.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextTypesetter.h"

namespace velkars {
namespace {

constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr float kMaxOutlinePixels = 32;

float RoundTo(float value, float step) { return std::round(value / step) * step; }

// Relative to `b`: beside a scale of 2, anything up to 0.004 away is near. With `b` at 0 only 0
// is, so a stale runScale_ matches no scale that is drawn.
bool IsNear(float a, float b) { return std::abs(a - b) <= b * 0.002f; }

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::optional<float> width) {
  return TextTypesetter(text, style).BreakLines(width, 1);
}

std::string TextLayout::StripTags(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& styled : ReadRichText(text, {})) plain += text.substr(styled.offset, styled.bytes);
  return plain;
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& box) {
  // Goes through EditGlyphs so that the runs are marked stale too.
  EditGlyphs().clear();
  lines_.clear();
  carets_.clear();
  missing_.clear();
  TextTypesetter(text, style).Fill(*this, box);
}

std::vector<GlyphQuad>& TextLayout::EditGlyphs() {
  runScale_ = 0;
  return glyphs_;
}

Rect TextLayout::CaretAt(std::size_t offset) const {
  if (carets_.empty()) return {};
  // Finds the last caret at or before the offset: with carets at 0, 1 and 4, offset 2 gives the
  // one at 1. Where a line wraps, its end and the next line's start share an offset, and the later
  // line wins. The search needs carets in order of offset, as Place adds them.
  auto caret = std::ranges::upper_bound(carets_, offset, {}, &Caret::offset);
  if (caret != carets_.begin()) --caret;
  const Rect& line = lines_[caret->line].rect;
  return {caret->x, line.y, 0, line.height};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
  if (carets_.empty()) return 0;
  const auto distance = [&](const Caret& caret) {
    const Rect& line = lines_[caret.line].rect;
    // Pairs compare their first part first, so the nearest line is settled before x counts.
    return std::pair(std::abs(line.y + line.height / 2 - point.y), std::abs(caret.x - point.x));
  };
  return std::ranges::min(carets_, {}, distance).offset;
}

void TextLayout::BuildRuns(std::vector<Run>& runs, float outlineWidth) const {
  runs.clear();
  for (const GlyphQuad& quad : glyphs_) {
    if (quad.picture) {
      if (outlineWidth == 0) AddPicture(runs, quad);
      continue;
    }
    if (!(quad.size > 0)) continue;
    const float wanted = quad.size * runScale_;
    // Fewer distinct sizes mean fewer pictures: 21.3 pixels become 21.25, and 40.3 become 40.
    const float pixelSize = std::clamp(RoundTo(wanted, wanted < 32 ? 0.25f : 1), 2.0f, Fonts::kMaxPixelSize);
    // Texels match pixels one to one, unless the size had to be limited.
    const float texel = std::abs(pixelSize - wanted) <= 0.5f ? 1 / runScale_ : quad.size / pixelSize;

    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const float advance = quad.advance * quad.size;
    // The layout distance of one texel along the quad's own edges, so a picture follows corners
    // that an effect has turned or slanted. Without an advance there is no width to divide by, and
    // it runs level.
    const Vec2 across = (advance > 0 ? (bottomRight - bottomLeft) / advance : Vec2(1, 0)) * texel;
    const Vec2 up = (topLeft - bottomLeft) / quad.size * texel;
    const Vec2 exact = glm::mix(topLeft, bottomLeft, Fonts::kAscent) * runScale_;
    // Narrow letters would be spaced unevenly on whole pixels, so they are rasterised at the nearest quarter.
    const bool isColour = Fonts::IsColour(quad.face);
    const float x = RoundTo(exact.x, quad.character < kFirstWideCharacter && !isColour ? 0.25f : 1);
    // The whole pixels go into the pen and the quarters that are left into the picture's key: an x
    // of 10.25 gives 10 and 1.
    const Vec2 pen = Vec2(std::floor(x), std::floor(exact.y + 0.49f)) / runScale_;

    // Colour glyphs are drawn as they are, like inline pictures, and have no outline.
    if (isColour && outlineWidth > 0) continue;
    const float outline = isColour ? 0 : std::min(RoundTo(outlineWidth / texel, 0.25f), kMaxOutlinePixels);
    const GlyphPicture& picture = Fonts::Picture(
        {quad.glyph, quad.bold, pixelSize, outline, static_cast<int>((x - std::floor(x)) * 4), quad.face});
    if (!picture.page) continue;

    // In the outline pass a coloured character joins the common run, so that it takes the
    // outline's colour.
    const bool hasOwnColor = picture.isColour || (quad.hasOwnColor && outlineWidth == 0);
    auto run = std::ranges::find_if(runs, [&](const Run& other) {
      return other.page == picture.page && other.hasOwnColor == hasOwnColor && other.isPicture == picture.isColour;
    });
    if (run == runs.end()) run = runs.insert(run, {picture.page, hasOwnColor, {}, picture.isColour});
    // White leaves the colour to the run's tint, while the quad's alpha is kept.
    const Color32 color = hasOwnColor && !picture.isColour ? quad.color : Color32(255, 255, 255, quad.color.a);
    const auto corner = [&](float u, float v) {
      const Rect& bounds = picture.bounds;
      const Vec2 position = pen + across * (bounds.x + bounds.width * u) + up * (bounds.y + bounds.height * v);
      return Vertex{
          Vec3(position, 0), {picture.uv.x + picture.uv.width * u, picture.uv.y + picture.uv.height * v}, color};
    };
    run->geometry.AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
  }
}

void TextLayout::AddPicture(std::vector<Run>& runs, const GlyphQuad& quad) {
  auto run =
      std::ranges::find_if(runs, [&](const Run& other) { return other.page == quad.picture && other.isPicture; });
  if (run == runs.end()) run = runs.insert(run, {quad.picture, true, {}, true});
  const Color32 color(255, 255, 255, quad.color.a);
  const Rect& uv = quad.pictureUv;
  const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
  run->geometry.AddQuad({Vec3(topLeft, 0), {uv.x, uv.y + uv.height}, color},
                        {Vec3(topRight, 0), {uv.x + uv.width, uv.y + uv.height}, color},
                        {Vec3(bottomRight, 0), {uv.x + uv.width, uv.y}, color},
                        {Vec3(bottomLeft, 0), {uv.x, uv.y}, color});
}

void TextLayout::Draw(DrawList& list, const Mat4& toWorld, const TextPaint& paint) {
  if (glyphs_.empty() || paint.color.a <= 0) return;
  const float scale = list.PixelScale(toWorld);
  if (!(scale > 1e-4f && scale < 1e6f)) return;

  // While a text zooms, its glyphs are stretched; rasterising every size on the way would flood the atlas.
  const std::uint64_t frame = Renderer::FrameNumber();
  // A screenshot of the frame shown draws the text as that frame did, and the zoom goes on after it as it would have.
  const bool shot = frame != Renderer::ShownFrameNumber();
  const bool again = shot && shownIn_ == Renderer::ShownFrameNumber() && scale == lastScale_;
  const bool zooming = again ? lastZooming_ : frame - lastFrame_ <= 1 && !IsNear(scale, lastScale_);
  // Runs built at a scale of 2 serve a zoom between 1 and 2.8. Once the scale rests, they must be
  // within 0.2 per cent of it.
  const bool scaleServes = zooming ? scale > runScale_ * 0.5f && scale < runScale_ * 1.4f : IsNear(scale, runScale_);
  lastFrame_ = frame;
  if (!again) {
    lastScale_ = scale;
    lastZooming_ = zooming;
  }
  if (!shot) shownIn_ = frame;
  if (!scaleServes || runOutlineWidth_ != paint.outlineWidth || runAtlasGeneration_ != Fonts::AtlasGeneration()) {
    runScale_ = scale;
    runOutlineWidth_ = paint.outlineWidth;
    // Taken before building, so that if rasterising moves the generation on, the next Draw builds
    // again.
    runAtlasGeneration_ = Fonts::AtlasGeneration();
    BuildRuns(fill_, 0);
    outline_.clear();
    if (paint.outlineWidth > 0) BuildRuns(outline_, paint.outlineWidth);
  }

  const Mat4 placed = zooming ? toWorld : list.SnapToPixels(toWorld);
  const auto faded = [&](Color color) { return Color{color.r, color.g, color.b, color.a * paint.color.a}; };
  const auto add = [&](const Run& run, const Mat4& transform, Color color) {
    list.Add(run.geometry, transform, {.texture = run.page, .tint = color, .material = paint.material});
  };
  if (paint.shadowOffset != Vec2(0, 0)) {
    // Rounded to whole pixels: an offset of 1.3 at a scale of 2 is 2.6 pixels, drawn as 3, or 1.5
    // units.
    const Vec2 offset = glm::round(paint.shadowOffset * scale) / scale;
    Mat4 shifted = placed;
    shifted[3] += placed[0] * offset.x + placed[1] * offset.y;
    // With an outline, its runs cast the shadow, so that the shadow is as broad as the outlined
    // letters.
    for (const Run& run : outline_.empty() ? fill_ : outline_) {
      if (!run.isPicture) add(run, shifted, faded(paint.shadowColor));
    }
  }
  for (const Run& run : outline_) add(run, placed, faded(paint.outlineColor));
  // Added last, so that the letters lie over their outline and shadow. White tint leaves a run's
  // own colours unchanged but for the alpha.
  for (const Run& run : fill_) add(run, placed, run.hasOwnColor ? faded({1, 1, 1, 1}) : paint.color);
}

}  // namespace velkars
