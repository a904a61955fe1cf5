/*
 * Lets effects paint a node through the graphic or renderer that it has; SetAlpha and Fade go
 * through ColorOf, so they need one of the two, whereas SetColor and SetPicture skip what is
 * absent.
 */
#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

// For decorations that drive whichever their node has: a graphic of the UI, or a sprite in the world.
namespace velkars::paintable {

inline Color ColorOf(NodeArg node) {
  const auto* graphic = node->Get<Graphic>();
  return graphic ? graphic->GetColor() : node->Require<WorldRenderer>()->GetColor();
}

inline void SetColor(NodeArg node, Color color) {
  if (auto* graphic = node->Get<Graphic>()) graphic->SetColor(color);
  if (auto* renderer = node->Get<WorldRenderer>()) renderer->SetColor(color);
}

inline void SetAlpha(NodeArg node, float alpha) { SetColor(node, ColorOf(node).WithAlpha(alpha)); }

inline void SetPicture(NodeArg node, const SpritePtr& picture) {
  if (auto* image = node->Get<Image>()) image->SetSprite(picture);
  if (auto* renderer = node->Get<SpriteRenderer>()) renderer->SetSprite(picture);
}

inline Tween Fade(NodeArg target, float to, float seconds) {
  Node* node = &*target;
  const auto get = [node] { return ColorOf(node).a; };
  // Each step reads the colour anew and replaces only the alpha, so a tint changed during the fade
  // lasts.
  return Tween::To(node, get, [node](float alpha) { SetAlpha(node, alpha); }, to, seconds).Ease(Ease::Linear);
}

}  // namespace velkars::paintable
