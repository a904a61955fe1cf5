/*
 * Builds and draws pictures: sprites that can be tiled, sliced, cropped or partly filled, progress
 * bars, and bare textures. Image turns its settings into cached geometry, first choosing the
 * picture's rectangle and texture coordinates, then the quads, and last cutting them for a partial
 * fill. Bar draws a track before that geometry, while RawImage bypasses the cache and submits one
 * rectangle per draw. The registrations connect these types to template tags and attributes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Layout.h"

namespace velkars {

template <>
struct AttributeParser<FillMethod> {
  static FillMethod Parse(std::string_view text) {
    using enum FillMethod;
    return ParseChoice<FillMethod>(
        text, {{"none", None}, {"horizontal", Horizontal}, {"vertical", Vertical}, {"radial", Radial}});
  }
};

namespace {

// Sweeps from the top in eighths of a turn, so that each triangle keeps to one edge.
void AddRadial(Geometry& geometry, const Rect& rect, const Rect& uv, float amount, bool reversed) {
  const auto vertex = [&](Vec2 at) {
    return Vertex{Vec3(rect.Min() + at * rect.Size(), 0), uv.Min() + at * uv.Size(), {}};
  };
  const auto rim = [&](float turns) {
    // Dividing by the larger component pushes the direction out to the unit square's edge: an
    // eighth of a turn gives equal components and lands on the corner. Reversing mirrors x only,
    // so the sweep still starts at the top.
    const Vec2 direction(std::sin(turns * 2 * kPi) * (reversed ? -1 : 1), std::cos(turns * 2 * kPi));
    return vertex(Vec2(0.5f) + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Corners fall on multiples of an eighth, so no triangle cuts across one. An amount of 0.3 gives
  // two whole steps and a last one from 0.25 to 0.3.
  for (float from = 0; from < amount; from += 0.125f) {
    geometry.AddTriangle(vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 0.125f, amount)));
  }
}

// Cuts upright quads at a line, so that nine-slice pictures fill too.
void CutAt(Geometry& geometry, int axis, float limit, bool keepAbove) {
  for (std::size_t first = 0; first + 4 <= geometry.vertices.size(); first += 4) {
    const std::span quad(&geometry.vertices[first], 4);
    // For a range, minmax returns copies, so the ends stay fixed while the loop below moves the
    // vertices they came from.
    const auto [low, high] =
        std::ranges::minmax(quad, {}, [axis](const Vertex& vertex) { return vertex.position[axis]; });
    const float length = high.position[axis] - low.position[axis];
    for (Vertex& vertex : quad) {
      float& at = vertex.position[axis];
      at = keepAbove ? std::max(at, limit) : std::min(at, limit);
      // Texture coordinates move with the edge, so the picture is cut, not squeezed: a quad from 0
      // to 100 cut at 30 ends at 0.3 of its texture span. A quad wholly past the limit collapses
      // to no width.
      if (length > 0) vertex.uv[axis] = Lerp(low.uv[axis], high.uv[axis], Clamp01((at - low.position[axis]) / length));
    }
  }
}

// Gives every triangle pair vertices of its own, which CutAt needs.
void SeparateQuads(Geometry& geometry) {
  const Geometry shared = std::exchange(geometry, {});
  // Every six indices must describe one upright rectangle, since only the bounds of their
  // positions and texture coordinates are kept.
  for (std::size_t first = 0; first + 6 <= shared.indices.size(); first += 6) {
    Vertex low = shared.vertices[shared.indices[first]], high = low;
    for (std::size_t i = first; i < first + 6; ++i) {
      const Vertex& vertex = shared.vertices[shared.indices[i]];
      low = {glm::min(low.position, vertex.position), glm::min(low.uv, vertex.uv), {}};
      high = {glm::max(high.position, vertex.position), glm::max(high.uv, vertex.uv), {}};
    }
    geometry.AddRect(Rect::FromCorners(Vec2(low.position), Vec2(high.position)), Rect::FromCorners(low.uv, high.uv));
  }
}

// The middle of the picture that has the rect's aspect.
Rect CroppedUv(Rect uv, Vec2 picture, Vec2 rect) {
  if (picture.x <= 0 || picture.y <= 0 || rect.x <= 0 || rect.y <= 0) return uv;
  // The larger ratio makes the picture cover the rect. A 200 by 100 picture in a 100 by 100 rect
  // has scale 1 and keeps the middle half of its width.
  const float scale = std::max(rect.x / picture.x, rect.y / picture.y);
  const Vec2 kept = rect / (picture * scale);
  const Vec2 size = uv.Size() * kept;
  return Rect::FromCorners(uv.Center() - size / 2.0f, uv.Center() + size / 2.0f);
}

void TakeNativeSizeIfUnsized(Image& image) {
  const Node& node = *image.GetNode();
  // Sprites with a border and nodes with LayoutContent keep their size; so do nodes with a size
  // delta or with anchors that differ.
  if (!image.GetSprite() || !image.GetSprite()->border.IsEmpty() || node.Get<LayoutContent>()) return;
  if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) image.SetNativeSize();
}

const auto kImage =
    RegisterComponent<Image>("Image")
        .Property("sprite", &Image::GetSprite, [](Image& self, SpritePtr sprite) { self.SetSprite(std::move(sprite)); })
        .Attribute("icon",
                   [](Image& self, std::string_view name) {
                     self.SetSprite(name.find('/') == name.npos ? "Icons/" + std::string(name) : std::string(name));
                   })
        .Property("fill", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("value", &Image::FillAmount, &Image::SetFillAmount)
        .Property("reverse", &Image::IsFillReversed, &Image::SetFillReversed)
        .Property("keep-aspect", &Image::PreservesAspect, &Image::SetPreserveAspect)
        .Property("cover", &Image::Covers, &Image::SetCover)
        .Property("tiled", &Image::IsTiled, &Image::SetTiled)
        .Property("alpha-hit", &Image::alphaHitThreshold)
        .Finish(TakeNativeSizeIfUnsized);
const auto kBar = RegisterComponent<Bar>("Bar").Property("track", &Bar::trackColor);
const auto kRawImage = RegisterComponent<RawImage>("RawImage")
                           .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
                           .Property("uv", &RawImage::uvRect);

// These differ from Image only by their default style.
const bool kKitTags = [] {
  for (const char* tag : {"Icon", "Panel", "RedDot", "Lock", "Divider", "Blocker"}) {
    TemplateRegistry::AddTag(tag, [](Node& node) { node.GetOrAdd<Image>(); });
  }
  return true;
}();
// GetOrAdd lets this attribute and bg-color share one Image, whichever comes first.
const bool kBackground = TemplateRegistry::AddNodeAttribute(
    "bg", [](Node& node, std::string_view path) { node.GetOrAdd<Image>()->SetSprite(path); });
const bool kBackgroundColor = TemplateRegistry::AddNodeAttribute("bg-color", [](Node& node, std::string_view color) {
  node.GetOrAdd<Image>()->SetColor(ParseAttribute<Color>(color));
});

}  // namespace

void Image::SetSprite(std::string_view path) { SetSprite(ParseAttribute<SpritePtr>(path)); }

void Image::SetNativeSize() {
  if (sprite_) GetNode()->SetSize(sprite_->Size());
}

void Image::SetNativeSizeWithin(Vec2 most) {
  if (!sprite_) return;
  const Vec2 size = sprite_->Size();
  if (size.x <= 0 || size.y <= 0) return;
  // The 1 prevents enlarging. A 200 by 100 sprite within 100 by 100 gets scale 0.5 and becomes 100
  // by 50.
  const float scale = std::min({1.f, most.x / size.x, most.y / size.y});
  GetNode()->SetSize(size * scale);
}

Texture* Image::MainTexture() const { return Shown() ? Shown()->texture.get() : nullptr; }

Rect Image::PictureRect() const {
  const Rect rect = GetNode()->LocalRect();
  if (!preserveAspect_ || !Shown() || Shown()->rect.IsEmpty()) return rect;
  // The smaller ratio fits the whole sprite: a square one of 100 in a 200 by 100 node stays 100
  // wide, centred between margins of 50.
  const Vec2 ratios = rect.Size() / Shown()->Size();
  const Vec2 half = Shown()->Size() * std::min(ratios.x, ratios.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

bool Image::HitTest(Vec2 local) const {
  if (alphaHitThreshold <= 0 || !Shown()) return Graphic::HitTest(local);
  const Rect rect = PictureRect();
  return rect.Contains(local) && Shown()->AlphaAt((local - rect.Min()) / rect.Size()) >= alphaHitThreshold;
}

void Image::BuildGeometry(Geometry& geometry) {
  const Rect rect = PictureRect();
  if (rect.IsEmpty()) return;
  const Sprite* sprite = Shown();
  Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
  if (cover_ && sprite && !sprite->rect.IsEmpty()) uv = CroppedUv(uv, sprite->Size(), rect.Size());
  const bool partial = fillMethod_ != FillMethod::None && fillAmount_ < 1;
  // A partial radial fill replaces the other shapes, so borders and tiling have no effect on it.
  // At a full amount the usual shapes below are used.
  if (partial && fillMethod_ == FillMethod::Radial) return AddRadial(geometry, rect, uv, fillAmount_, fillReversed_);
  // Tiling wins over slicing, and the cropped coordinates reach only the plain rectangle.
  if (sprite && tiled_) {
    geometry.AddTiled(rect, *sprite, sprite->Size());
  } else if (sprite && !sprite->border.IsEmpty()) {
    geometry.AddSliced(rect, *sprite);
  } else {
    geometry.AddRect(rect, uv);
  }
  if (!partial) return;
  const int axis = fillMethod_ == FillMethod::Vertical ? 1 : 0;
  SeparateQuads(geometry);
  // On a rect from 0 to 200, an amount of 0.25 cuts at 50 and keeps what lies below; reversed, it
  // cuts at 150 and keeps what lies above.
  CutAt(geometry, axis, rect.Min()[axis] + rect.Size()[axis] * (fillReversed_ ? 1 - fillAmount_ : fillAmount_),
        fillReversed_);
}

// With FillMethod::None the fill amount would have no effect.
Bar::Bar() { SetFillMethod(FillMethod::Horizontal); }

void Bar::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  // The track goes first to lie under the fill. It takes only the tint's alpha, so it fades with
  // its ancestors but keeps its own hue.
  list.AddRect(GetNode()->LocalRect(), {0, 0, 1, 1}, toWorld, {nullptr, trackColor.WithAlpha(trackColor.a * tint.a)});
  Image::Draw(list, toWorld, tint);
}

void RawImage::SetNativeSize() {
  // Sizes to the part shown: a texture 256 wide with a uvRect 0.5 wide gives 128.
  if (texture_) GetNode()->SetSize(texture_->Size() * uvRect.Size());
}

void RawImage::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  // Reading uvRect and the texture at each draw means that changing them needs no invalidation. A
  // material alone is enough to draw.
  if (texture_ || material)
    list.AddRect(GetNode()->LocalRect(), uvRect, toWorld, {texture_.get(), tint, blend, material.get()});
}

}  // namespace velkars
