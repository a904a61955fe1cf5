#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Attribute.h"

namespace velkars {

// The empty text gives none for the first three.
DECLARE_ATTRIBUTE_PARSER(SpritePtr);    // The path of a built-in picture.
DECLARE_ATTRIBUTE_PARSER(TexturePtr);   // The same, or "target NAME WIDTH HEIGHT": a render target shared by name.
DECLARE_ATTRIBUTE_PARSER(MaterialPtr);  // See Material::Parse.
DECLARE_ATTRIBUTE_PARSER(BlendMode);
DECLARE_ATTRIBUTE_PARSER(Rect);  // "x y width height"

}  // namespace velkars
