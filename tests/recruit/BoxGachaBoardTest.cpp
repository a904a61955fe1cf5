/*
 * Opens the prefab of a single box gacha slot, hands it a reward with its remaining and total
 * counts through SetData, and reads the outcome back from nodes found by name. One test covers how
 * the icon is sized, the other how a series of refreshes on the same slot moves and dims it. The
 * shake depends on the count shown before, so the order of the calls in that test matters.
 */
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
  // ItemReward is keyed by item ID, so the test borrows an ID the model already holds.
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
    // Nodes are looked up by name alone, so the old slot has to go before the next case opens one
    // with the same names.
    slot.GetNode()->DestroyNow();
  }
}

// A slot shakes only when a refresh lowers a count it showed above none; an emptied slot dims and shows its mark.
TEST_F(BoxGachaSlot, ShakesWhenADrawTakesFromIt) {
  const auto favorites = model.ItemData()->GetAllFavoriteList();
  ASSERT_FALSE(favorites.empty());
  auto reward = std::make_shared<GachaboxReward>(GachaboxReward{.DrawCount = 3});
  reward->ItemReward[favorites.front()->ID] = 1;
  auto& slot = Open<RwdItem>("Prefabs/GachaScene/NormalPanel/RwdItem");
  const Node& up = *The<Image>("ImgUp")->GetNode();
  // Looks at the rotation 0.1 seconds after the refresh, while a shake is under way, then waits
  // 0.5 more so that it has ended before the next call.
  const auto shakesAfter = [&](int remain) {
    slot.SetData(reward, remain, 3);
    StepFor(0.1f);
    const bool turned = up.LocalRotation() != glm::quat(1, 0, 0, 0);
    StepFor(0.5f);
    return turned;
  };
  EXPECT_FALSE(shakesAfter(3)) << "first display";
  EXPECT_TRUE(shakesAfter(1));
  EXPECT_FALSE(shakesAfter(1)) << "unchanged";
  EXPECT_TRUE(shakesAfter(0));
  EXPECT_EQ(The<Text>("TxtRemainNum")->GetText(), "0/3");
  EXPECT_TRUE(The<Image>("ImgEmpty")->GetNode()->IsActive());
  EXPECT_FLOAT_EQ(The<Image>("ImgUp")->GetColor().a, 0.4f);
  EXPECT_FALSE(shakesAfter(0)) << "already emptied";
  EXPECT_FALSE(shakesAfter(3)) << "from none";
  EXPECT_FALSE(The<Image>("ImgEmpty")->GetNode()->IsActive());
  EXPECT_FLOAT_EQ(The<Image>("ImgUp")->GetColor().a, 1);
}

}  // namespace
}  // namespace velkars
