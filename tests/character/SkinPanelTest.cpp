#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using SkinPanel = ScreenTest;

// The preview is taller than the room above the card strip: what is drawn of her ends at the strip's top, so that no
// part of her shows through the glass under the cards.
TEST_F(SkinPanel, ThePreviewEndsAtTheTopOfTheCardStrip) {
  Node* panel = Open("Prefabs/CharacterScene/CharacterSkinPanel/SkinPanel");
  panel->SetActive(true);
  Layout::Flush();
  const float stripTop = Canvas::ScreenRect(*root->FindDeep("ScrollSkinCardRoot")->Parent()).Max().y;
  for (const char* doll : {"ImgDoll0", "ImgDoll1"}) {
    float drawnBottom = 0;  // y runs up from the screen's bottom
    for (const Node* above = root->FindDeep(doll)->Parent(); above; above = above->Parent()) {
      if (above->Get<RectMask>()) drawnBottom = std::max(drawnBottom, Canvas::ScreenRect(*above).Min().y);
    }
    EXPECT_GE(drawnBottom, stripTop - 0.5f) << doll;
  }
}

}  // namespace
}  // namespace velkars
