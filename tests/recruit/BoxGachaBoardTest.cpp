#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/activity/Gachabox.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "recruit/boxgacha/GaChaRootPanel.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using BoxGachaSlot = ScreenTest;

// A slot's icon takes its picture's own size, scaled down a little more for an item than for a resource.
TEST_F(BoxGachaSlot, TheIconTakesItsNativeSizeAtTheRewardsScale) {
  const auto favorites = model.ItemData()->GetAllFavoriteList();
  ASSERT_FALSE(favorites.empty());
  auto resource =
      std::make_shared<GachaboxReward>(GachaboxReward{.DrawCount = 3, .PriceReward = {0, 0, 500, 0}, .ItemReward = {}});
  auto item = std::make_shared<GachaboxReward>(GachaboxReward{.DrawCount = 3});
  item->ItemReward[favorites.front()->ID] = 1;
  const struct {
    std::shared_ptr<GachaboxReward> reward;
    float scale;
    bool counted;
  } cases[] = {{resource, 0.9f, true}, {item, 0.8f, false}};
  for (const auto& [reward, scale, counted] : cases) {
    auto& slot = Open<RwdItem>("Prefabs/GachaScene/NormalPanel/RwdItem");
    slot.SetData(reward, 2, 3);
    const Image& icon = *The<Image>("ImgIcon");
    ASSERT_TRUE(icon.GetSprite());
    EXPECT_EQ(icon.GetNode()->Size(), icon.GetSprite()->Size()) << scale;
    EXPECT_FLOAT_EQ(icon.GetNode()->LocalScale().x, scale);
    EXPECT_EQ(The<Text>("TxtNum")->IsVisible(), counted) << scale;
    EXPECT_EQ(The<Text>("TxtRemainNum")->GetText(), "2/3");
    slot.GetNode()->DestroyNow();
  }
}

}  // namespace
}  // namespace velkars
