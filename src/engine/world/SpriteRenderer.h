#pragma once

#include <limits>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// A picture in the world, around its sprite's pivot.
class SpriteRenderer : public WorldRenderer {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // In world units: the sprite's own size until one is set. A sprite with a border is then sliced.
  Vec2 Size() const;
  void SetSize(Vec2 size) { size_ = size; }
  void CopySizeTo(SpriteRenderer& other) const { other.size_ = size_; }
  Rect LocalBounds() const;

  bool flipX = false;
  bool flipY = false;
  bool tiled = false;

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;

  SpritePtr sprite_;
  std::optional<Vec2> size_;
};

// An unseen shape that cuts the renderers which ask to be masked and whose sorting order is in its range.
class SpriteMask : public Component {
 public:
  static void AddShapes(DrawList& list, const Camera& camera, int sortingOrder);

  SpritePtr sprite;
  int fromOrder = std::numeric_limits<int>::min();
  int toOrder = std::numeric_limits<int>::max();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velkars
