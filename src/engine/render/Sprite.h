#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace velkars {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// The edges of a nine-slice picture that do not stretch.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A named part of a texture. `rect` is in texels; every other measure is in design pixels, of which each holds
// `density` texels, so that art can be packed finer than it is laid out.
struct Sprite {
  // The whole texture, with the pivot at its centre.
  static SpritePtr FromTexture(TexturePtr texture, std::string name = {});

  // The native size.
  Vec2 Size() const { return Vec2(rect.width, rect.height) / density; }
  Vec2 PivotInPixels() const { return pivot * Size(); }
  // The extent in world units, around the pivot.
  Rect Bounds() const;
  Rect Uv() const;
  // The point runs from (0, 0) at the sprite's bottom left to (1, 1).
  float AlphaAt(Vec2 point) const;

  std::string name;
  TexturePtr texture;
  Rect rect;               // From the texture's bottom left.
  Vec2 pivot{0.5f, 0.5f};  // A fraction of the size.
  SpriteBorder border;
  float pixelsPerUnit = 100;
  float density = 1;
};

}  // namespace velkars
