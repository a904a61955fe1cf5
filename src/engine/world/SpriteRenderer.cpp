/*
 * Draws sprites as plain, sliced or tiled shapes, and supplies the shapes that mask other
 * renderers. SpriteMask components enter a shared list while enabled, and WorldRenderer::Draw has
 * AddShapes pick from it by sorting order and layer before it calls DrawShape.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

std::vector<Ref<SpriteMask>> enabledMasks;

// Copy passes on the optional size itself, so a renderer without a set size gives a copy that
// still follows its sprite.
const auto kSpriteRenderer = RegisterComponent<SpriteRenderer>("SpriteRenderer")
                                 .Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
                                 .Property("draw-size", &SpriteRenderer::Size, &SpriteRenderer::SetSize)
                                 .Property("flip-x", &SpriteRenderer::flipX)
                                 .Property("flip-y", &SpriteRenderer::flipY)
                                 .Property("tiled", &SpriteRenderer::tiled)
                                 .Copy([](SpriteRenderer& from, SpriteRenderer& to) { from.CopySizeTo(to); });

const auto kSpriteMask = RegisterComponent<SpriteMask>("SpriteMask")
                             .Property("sprite", &SpriteMask::sprite)
                             .Property("from-order", &SpriteMask::fromOrder)
                             .Property("to-order", &SpriteMask::toOrder);

}  // namespace

Vec2 SpriteRenderer::Size() const { return size_.value_or(sprite_ ? sprite_->Bounds().Size() : Vec2()); }

// Places the pivot at the origin: a pivot of (0.5, 0) and a size of (2, 4) give corners (-1, 0)
// and (1, 4).
Rect SpriteRenderer::LocalBounds() const {
  const Vec2 pivot = sprite_ ? sprite_->pivot : Vec2(0.5f);
  return Rect::FromCorners(-pivot * Size(), (1.0f - pivot) * Size());
}

void SpriteRenderer::DrawShape(DrawList& list, const Camera&, Paint paint) {
  if (!sprite_) return;
  Mat4 toWorld = GetNode()->WorldMatrix();
  // Negating a matrix column mirrors that local axis about the pivot. It is done before the
  // culling test, so the test sees the shape where it will be drawn.
  if (flipX) toWorld[0] = -toWorld[0];
  if (flipY) toWorld[1] = -toWorld[1];
  const Rect bounds = LocalBounds();
  if (list.IsCulled(bounds, toWorld)) return;

  // One buffer serves all sprite renderers, so it must be cleared before it is filled.
  static Geometry shape;
  shape.Clear();
  if (tiled) {
    shape.AddTiled(bounds, *sprite_, sprite_->Bounds().Size());
  } else {
    shape.AddSliced(bounds, *sprite_, 1 / sprite_->pixelsPerUnit);
  }
  paint.texture = sprite_->texture.get();
  list.Add(shape, toWorld, paint);
}

void SpriteMask::OnEnable() { enabledMasks.emplace_back(this); }

void SpriteMask::OnDisable() {
  // Also sweeps out references whose mask is already gone.
  std::erase_if(enabledMasks, [this](const Ref<SpriteMask>& mask) { return !mask || mask == this; });
}

void SpriteMask::AddShapes(DrawList& list, const Camera& camera, int sortingOrder) {
  for (const Ref<SpriteMask>& mask : enabledMasks) {
    // Both ends of the range count: a mask from 2 to 5 still cuts order 5.
    if (!mask || !mask->sprite || sortingOrder < mask->fromOrder || sortingOrder > mask->toOrder) continue;
    if (!HasLayer(camera.cullingMask, mask->GetNode()->Layer())) continue;
    list.AddRect(mask->sprite->Bounds(), mask->sprite->Uv(), mask->GetNode()->WorldMatrix(),
                 {.texture = mask->sprite->texture.get()});
  }
}

}  // namespace velkars
