/*
 * Checks how many crafts a recipe allows when its price is in tokens, with the two kinds of token
 * held in different amounts.
 */
#include "city/market/Recipe.h"
#include "model/items/Item.h"
#include "model/items/ItemCraft.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using RecipeTest = ScreenTest;

// The free-token slot is afforded from free tokens alone; the last slot from either kind.
TEST_F(RecipeTest, ATokenSlotCountsOnlyTheTokensItMayTake) {
  PlayerDataProxy& player = *model.PlayerData();
  player.Token = 5;
  player.TokenMoney = 100;
  auto& items = model.ItemData()->PlayerItem;
  ASSERT_GE(items.size(), 2u);
  Item& taken = *items.EntryAt(0).second;
  // Plenty at one piece a craft, so the tokens and not the item set the limit.
  taken.NowNum = 999;

  struct Case {
    size_t slot;
    int held, mostCrafts;
  };
  // At 10 a craft, slot 5 sees the 5 free tokens and affords none; slot 6 sees 5 + 100 = 105 and
  // affords 10.
  for (const Case& test : {Case{5, 5, 0}, Case{6, 105, 10}}) {
    ItemCraft craft{.Craftid = "CRT", .ItemidReward = items.EntryAt(1).first, .ItemidReq = items.EntryAt(0).first};
    craft.ItemNumReq = 1;
    craft.ResourceReq.at(test.slot) = 10;
    const Recipe recipe(craft);
    EXPECT_EQ(recipe.funds.held, test.held) << test.slot;
    EXPECT_EQ(recipe.MostCrafts(), test.mostCrafts) << test.slot;
  }
}

}  // namespace
}  // namespace velkars
