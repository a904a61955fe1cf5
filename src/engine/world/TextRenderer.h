#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// Unwrapped text in the world, aligned about its node's origin.
class TextRenderer : public WorldRenderer {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // Where the laid-out text lies in its node's own space.
  Rect LocalBounds();

  TextStyle style{.size = 32, .wrap = false, .align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle};
  float pixelsPerUnit = 100;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
  const TextLayout& LaidOut();

  std::string text_;
  TextLayout layout_;
  std::optional<TextStyle> laidOutStyle_;
};

}  // namespace velkars
