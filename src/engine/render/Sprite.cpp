/*
 * Maps a sprite's `rect` to world units and to texture coordinates, worked out afresh at each
 * call, so a changed field takes effect at once.
 */
#include "engine/render/Sprite.h"

namespace velkars {

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  // The name and size are read before the texture is moved from; it must not be null.
  sprite->name = name.empty() ? texture->Name() : std::move(name);
  sprite->rect = {0, 0, texture->Size().x, texture->Size().y};
  sprite->texture = std::move(texture);
  return sprite;
}

Rect Sprite::Bounds() const {
  const Vec2 size = Size() / pixelsPerUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect Sprite::Uv() const {
  if (!texture) return {0, 0, 1, 1};
  const Vec2 size = texture->Size();
  return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

float Sprite::AlphaAt(Vec2 point) const {
  // Negated so that a NaN coordinate counts as outside.
  if (!(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1)) return 0;
  if (!texture) return 1;
  const Rect uv = Uv();
  return texture->AlphaAt({uv.x + uv.width * point.x, uv.y + uv.height * point.y});
}

}  // namespace velkars
