#include "character/skins/CharacterSkinPanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/character/CharacterSceneTest.h"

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

using SkinCards = CharacterSceneTest;

// Once another outfit is picked, the worn card keeps its worn marks but no outline: only the picked card is framed.
TEST_F(SkinCards, OnlyThePickedOutfitIsFramed) {
  auto& panel =
      *scene->PanelAt<CharacterSkinController>(CharacterSkinController::kName, "CharacterSkinPanel/SkinPanel");
  Doll& doll = *model.DollData()->GetDollData("DOL1001");
  doll.State = doll.Lv = 1;
  doll.NowArmsID = doll.BaseArmsID;
  for (ItemSkin* skin : model.ItemData()->GetAllItemSkinList("DOL1001")) skin->NowNum = 1;
  panel.OpenView("DOL1001");
  StepFor(1);
  ASSERT_GE(panel.ListSkinCard.size(), 2u);
  CharacterSkinCard& worn = *panel.ListSkinCard[0];
  CharacterSkinCard& other = *panel.ListSkinCard[1];
  ASSERT_EQ(worn.CardState, CharacterSkinCard::kWorn);
  ASSERT_EQ(other.CardState, CharacterSkinCard::kChangeable);
  EXPECT_TRUE(worn.ImgSelectedFlame->IsActive());
  other.OnBtnSelectClick(other.SkinData->ID);
  StepFor(1);
  EXPECT_FALSE(worn.ImgSelectedFlame->IsActive());
  EXPECT_TRUE(other.ImgSelectedFlame->IsActive());
  EXPECT_TRUE(worn.ImgEquipedArrow->IsActive());
  // Its ground is that of any outfit owned.
  EXPECT_EQ(worn.ImgBg->GetSprite(), other.ImgBg->GetSprite());
}

}  // namespace
}  // namespace velkars
