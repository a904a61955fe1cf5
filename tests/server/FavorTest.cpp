/*
 * Follows a doll's favor from gifts through level rewards to marriage, and checks the stories that
 * open on the way. Requests do the work; WithAccount looks up the doll, her liked gift and the
 * prices beforehand and compares item and token counts afterwards. Rewards and marriage are tried
 * again once they have succeeded, to see the refusal.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using Favor = ServerTest;

TEST_F(Favor, GiftsRaiseFavorToTheTopWhereRewardsAndMarriageWait) {
  SignIn(AccountKind::Veteran);
  std::string dollId, liked;
  int rings = 0, gifts = 0;
  WithAccount([&](Account& account) {
    rings = account.ItemCount("IM7001");
    dollId = account.Profile().Text("charid");
    // The ids in giftStr may be parted by full-width commas, so these are made plain before the
    // split, and the first id is used.
    liked = Split(velkars::Replace(Row("FavoriteSet", "dollid", dollId).Text("giftStr"), "，", ","), ',').at(0);
    account.AddItem(liked, 60);
    // Counted after the sixty are added. Sixty-one are given below, so the account must own at
    // least one beforehand.
    gifts = account.ItemCount(liked);
  });
  const std::string doll = "dollsid=" + dollId;
  EXPECT_EQ(CodeOf("favorite/marryWithChar", doll + "&isItem=1"), "102");

  const Json gift = Ask("favorite/addDollsFavoriteByGift", fmt::format("{}&itemid={}&num=60", doll, liked));
  ASSERT_EQ(gift.Text("code"), "1");
  EXPECT_EQ(gift.Text("itemCost"), liked + "_60");
  EXPECT_EQ(gift["userFavorite"].Int("favoriteLevel"), 5);
  // The liked gift is now known, and the favor skill of the top level is in effect.
  EXPECT_EQ(gift["userFavorite"].Text("likeGiftIsUsed"), liked);
  EXPECT_EQ(gift["userFavorite"].Int("skillUnlock"), 1);
  // At the top a gift is still taken, as the client warns, and adds nothing.
  const Json more = Ask("favorite/addDollsFavoriteByGift", fmt::format("{}&itemid={}&num=1", doll, liked));
  ASSERT_EQ(more.Text("code"), "1");
  EXPECT_EQ(more.Int("addNumber"), 0);
  EXPECT_EQ(more["userFavorite"].Int("favoriteLevel"), 5);
  WithAccount([&](Account& account) { EXPECT_EQ(account.ItemCount(liked), gifts - 61); });
  EXPECT_EQ(CodeOf("favorite/addDollsFavoriteByGift", doll + "&itemid=IM1001&num=1"), kBadRequest);

  const Json reward = Ask("favorite/getFavoriteReward", doll);
  ASSERT_EQ(reward.Text("code"), "1");
  // One claim takes the rewards of five levels, with a flag for each, and leaves nothing for a
  // second claim.
  EXPECT_EQ(reward["userFavorite"].Text("getReward"), "1,1,1,1,1");
  EXPECT_EQ(CodeOf("favorite/getFavoriteReward", doll), "102");

  ASSERT_EQ(CodeOf("favorite/marryWithChar", doll + "&isItem=1"), "1");
  EXPECT_EQ(CodeOf("favorite/marryWithChar", doll + "&isItem=0"), "103");
  WithAccount([&](Account& account) {
    EXPECT_EQ(account.Doll(dollId).Int("isMarried"), 1);
    // One ring less than at the start, so the refused tries before and after the marriage took
    // none.
    EXPECT_EQ(account.ItemCount("IM7001"), rings - 1);
  });
}

TEST_F(Favor, StoriesAreReadByTheirPlaceOnceTheirLevelIsReached) {
  SignIn(AccountKind::Veteran);
  // セレン is at level 4; her stories open at levels 2 and 4.
  const Json read = Ask("favorite/updateUserPlot", "dollsid=DOL1001&itemid=1");
  ASSERT_EQ(read.Text("code"), "1");
  // Stories are counted from 0, so 0 and 1 are her two stories and 2 is out of range.
  EXPECT_EQ(read["userFavorite"].Text("plotUnlock"), "0,1");
  EXPECT_EQ(CodeOf("favorite/updateUserPlot", "dollsid=DOL1001&itemid=2"), kBadRequest);
  EXPECT_EQ(CodeOf("favorite/updateUserPlot", "dollsid=DOL1007&itemid=0"), "102");
}

TEST_F(Favor, AMarriageWithoutTheRingCostsTokensThenPaidTokens) {
  SignIn(AccountKind::Veteran);
  int price = 0, free = 0, paid = 0;
  WithAccount([&](Account& account) {
    price = Row("CharMarrySet", "dollsid", "DOL2003").Int("tokenCost");
    account.TakeItem("IM7001", account.ItemCount("IM7001"));
    free = price - 100;  // The last hundred come from the bought ones.
    // Leaves price - 100 of kToken. With a price of 600, say, the marriage takes 500 from there
    // and 100 from kTokenMoney. The paid balance is read after this payment, as it is the one the
    // marriage starts from.
    account.Pay(kToken, account.Amount(kToken) - free);
    paid = account.Amount(kTokenMoney);
  });
  EXPECT_NE(CodeOf("favorite/marryWithChar", "dollsid=DOL2003&isItem=1"), "1");
  ASSERT_EQ(CodeOf("favorite/marryWithChar", "dollsid=DOL2003&isItem=0"), "1");
  WithAccount([&](Account& account) {
    EXPECT_EQ(account.Amount(kToken), 0);
    EXPECT_EQ(account.Amount(kTokenMoney), paid - 100);
    EXPECT_EQ(account.Doll("DOL2003").Int("isMarried"), 1);
  });
}

}  // namespace
}  // namespace velkars::standin
