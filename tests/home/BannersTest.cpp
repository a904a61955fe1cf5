/*
 * Checks which home banners are shown, how a banner's link is signed and at what travel the banner
 * strip turns its page. The first two work on an empty model filled by hand, the last on a strip
 * built from markup.
 */
#include <gtest/gtest.h>

#include "app/Shortcuts.h"
#include "engine/core/Crypto.h"
#include "engine/device/AppSettings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/GameMainModel.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/SignedGroup.h"
#include "tests/support/engine/UiTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/banners/AdData.h"
#include "ui/scroll/ScrollRectAd.h"

namespace velkars {
namespace {

std::string Shown(const std::vector<AdData>& all) {
  std::string ids;
  for (const AdData& banner : ChooseBanners(all)) ids += banner.Id + " ";
  return ids;
}

TEST(Banners, ShowsThoseThatRunAndHidesSpentCheckIns) {
  MakeEmptyModel();
  std::vector<AdData> all = {{"0"}, {"1", "", "ACT*SC1"}, {"2", "", "ACT*SC9"}, {"3"}};
  // No list of running banners is set yet, and banner 0 is shown alone. Once others can be shown
  // it drops out, though the list names it.
  EXPECT_EQ(Shown(all), "0 ");

  auto group = std::make_shared<SignedGroup>();
  group->Signeds.resize(7);
  BaseDataLibrary::Instance().SignedGroupDataDic.emplace("SC1", group);
  auto& active = GameDataCache::Instance().HomeBanners = {3, 2, 1, 0};
  // The order is that of the banners, not of the running list. Banner 2 is hidden as its group SC9
  // doesn't exist; banner 1 goes once all 7 days are signed.
  EXPECT_EQ(Shown(all), "1 3 ");
  Model().PlayerData()->SignedData["SC1"] = 7;
  EXPECT_EQ(Shown(all), "3 ");

  for (int id = 4; id < 30; ++id) all.push_back({std::to_string(active->emplace_back(id))});
  // Ids 3 to 22 make twenty banners, and the rest are cut off.
  EXPECT_EQ(ChooseBanners(all).back().Id, "22");
}

TEST(Banners, SignsLinks) {
  MakeEmptyModel();
  AppSettings::Set("linkSalt", "ninechars");
  Model().PlayerData()->Uid = 42;
  const std::string time = std::to_string(ServerTime());
  // The signed text puts the group first, then time, user id and salt, unlike the order in the
  // query.
  EXPECT_EQ(BuildUrl("https://a.example/x"), "https://a.example/x?userId=42&groupId=PELM&timestamp=" + time +
                                                 "&sign=" + Crypto::Md5("PELM" + time + "42ninechars"));
}

using BannerPaging = UiTest;

// The strip turns at half a banner; the detail popup stays on its first page a little longer.
TEST_F(BannerPaging, ADragShowsThePageItHasReached) {
  Show(R"(<Scroll id="Strip" size="344 120" axis="horizontal" script="ScrollRectAd" PageWidth="344"><Row/></Scroll>
           <Image id="ImageLight" active="false"/>)");
  ScrollRectAd& strip = *The<ScrollRectAd>("Strip");
  strip.MaxIndex = 4;
  const auto pages = [&](float width, int turnAt, int turnFrom, std::vector<int> travels) {
    strip.PageWidth = width;
    strip.TurnAt = turnAt;
    strip.TurnFrom = turnFrom;
    std::vector<int> shown;
    for (const int travel : travels) shown.push_back(strip.NearestPage(travel));
    return shown;
  };
  // A TurnAt of 0 means half a width: past 172, then from 172 + 344 = 516. Travel beyond either
  // end stays on the first or last page.
  EXPECT_EQ(pages(344, 0, 0, {-50, 172, 173, 515, 516, 5000}), (std::vector{0, 0, 1, 1, 2, 3}));
  // The first turn comes past 535, the next from 520 + 1042 = 1562.
  EXPECT_EQ(pages(1042, 535, 520, {535, 536, 1561, 1562}), (std::vector{0, 1, 1, 2}));
}

}  // namespace
}  // namespace velkars
