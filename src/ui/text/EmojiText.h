#pragma once

#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/ui/Text.h"

namespace velkars {

// A text that draws a picture for every code of the table "emoji", such as "[smile]".
class EmojiText : public Text {
 public:
  struct Placed {
    Rect rect;  // In the text's space.
    Rect uv;    // In the atlas.
  };

  const std::vector<Placed>& Emoji();
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

 private:
  std::string DisplayText() const override;
  void OnLayoutBuilt(TextLayout& layout) override;

  std::vector<Placed> emoji_;
  std::shared_ptr<Sprite> atlas_;
  Geometry quads_;
};

}  // namespace velkars
