/*
 * Checks how favor and marriage rows are parsed and which row survives when a doll is named twice,
 * then how the user's own favor states are merged. Base rows and user states go into a
 * FavoriteProxy and are found again by doll id, with null for a doll that has none.
 */
#include <gtest/gtest.h>

#include "model/favor/FavoriteProxy.h"
#include "tests/model/doll/DollRows.h"

namespace velkars {
namespace {

TEST(FavoriteTest, EachKeyHasItsOwnSeparators) {
  Favorite favor;
  // In cvConditionStr '_' parts the entries and '|' stays inside the value; in favoriteLevelStr
  // '|' parts the entries. In itemConditonStr '&' parts the items, so A_1 keeps its underscore.
  // Gifts split at the full-width comma alone, which leaves "G2,G3" whole.
  favor.SetBaseDataFromJson(
      rows::Favor("dollid: 'D', favoriteLevelStr: '1,100|2,250|3,500', cvConditionStr: '1,TapHead2|TapBody2_2,Mail', "
                  "itemConditonStr: '2,A_1&B_2', resourceConditionStr: '3_0,0,500&4_7', giftStr: 'G1，G2,G3'"));
  EXPECT_EQ(favor.TopLevel(), 3);
  EXPECT_EQ(favor.FavoriteLevel.at(2), 250);
  EXPECT_EQ(favor.CvCondition.at(1), "TapHead2|TapBody2");
  EXPECT_EQ(favor.ItemCondition.at(2), (std::vector<std::string>{"A_1", "B_2"}));
  // Amounts missing at the end read 0, up to seven.
  EXPECT_EQ(favor.ResourceCondition.at(3), (std::array{0, 0, 500, 0, 0, 0, 0}));
  EXPECT_EQ(favor.GiftId, (std::vector<std::string>{"G1", "G2,G3"}));
}

TEST(FavoriteTest, LastFavorRowButFirstMarriageRowWins) {
  FavoriteProxy proxy;
  proxy.SetBaseDataFromJson(
      Json::Array({rows::Favor("dollid: 'D'"), rows::Favor("dollid: 'D', favoriteLevelStr: '1,5'")}));
  proxy.SetMarriageData(Json::Array({rows::Marriage("dollsid: 'D', hp: 1"), rows::Marriage("dollsid: 'D', hp: 2")}));
  EXPECT_EQ(proxy.FindFavorite("D")->TopLevel(), 1);
  EXPECT_EQ(proxy.FindMarryInfo("D")->Hp, 1);
  // A null table empties the marriage data instead of leaving the old rows in place.
  proxy.SetMarriageData(Json());
  EXPECT_EQ(proxy.FindMarryInfo("D"), nullptr);
}

// The login replaces every state; a later list without the clear flag keeps the dolls it does not name. An empty
// list of liked gifts holds none, while empty story and reward flags hold one empty flag each.
TEST(FavoriteTest, UserStatesAreReplacedByDollAndKeptWithoutTheClearFlag) {
  const auto state = [](const char* id, int level, const char* liked) {
    return Json::Object({{"dollId", id},
                         {"favoriteNum", 0},
                         {"favoriteLevel", level},
                         {"plotUnlock", ""},
                         {"skillUnlock", 0},
                         {"getReward", ""},
                         {"likeGiftIsUsed", liked}});
  };
  FavoriteProxy proxy;
  proxy.setUserFavorite(Json::Array({state("A", 1, ""), state("B", 2, "G1,G2")}), true);
  proxy.setUserFavorite(Json::Array({state("B", 3, "")}), false);
  ASSERT_NE(proxy.FindUserFavorite("A"), nullptr);
  EXPECT_EQ(proxy.FindUserFavorite("B")->FavoriteLevel, 3);
  const UserFavorite& a = *proxy.FindUserFavorite("A");
  EXPECT_TRUE(a.LikeGiftIsUsed.empty());
  EXPECT_EQ(a.PlotUnlock, (std::vector<std::string>{""}));
  EXPECT_EQ(a.GetReward, (std::vector<std::string>{""}));
  // With the clear flag, doll A goes because the list does not name it, so the reference a must
  // not be read after this call.
  proxy.setUserFavorite(Json::Array({state("B", 1, "")}), true);
  EXPECT_EQ(proxy.FindUserFavorite("A"), nullptr);
}

}  // namespace
}  // namespace velkars
