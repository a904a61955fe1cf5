#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"

namespace velkars {
namespace {

// An office's pages sort by their order as text, so "10" comes before "2", and other offices' pages stay out.
TEST(CampaignSystemState, AnOfficesPagesSortByTheirOrderAsText) {
  CampaignSystemDataProxy systems;
  systems.InstExchangeOfficeFromJson(Json::Parse(R"({"exchangeOfficePage": [
      {"exchangeofficepageid": "P1", "exchangeofficepagename": "a", "exchangeofficeid": "EX1", "orderid": "2"},
      {"exchangeofficepageid": "P2", "exchangeofficepagename": "b", "exchangeofficeid": "EX1", "orderid": "10"},
      {"exchangeofficepageid": "P3", "exchangeofficepagename": "c", "exchangeofficeid": "EX2", "orderid": "0"},
      {"exchangeofficepageid": "P4", "exchangeofficepagename": "d", "exchangeofficeid": "EX1", "orderid": "1"}],
      "exchangeOfficeItem": [], "exchangeOfficeCost": []})"));
  std::vector<std::string> ids;
  for (const ExchangeOfficePage* page : systems.GetAllPage("EX1")) ids.push_back(page->exchangeofficepageid);
  EXPECT_EQ(ids, (std::vector<std::string>{"P4", "P2", "P1"}));
}

// Bought counts go to a page's goods in their order as text, "10" before "9"; a page that the layout lacks is passed
// over, and a purchase's counts go in the order the goods then stand. Empty numbers read as none.
TEST(CampaignSystemState, BoughtCountsFollowTheGoodsOrderAsText) {
  CampaignSystemDataProxy systems;
  const auto good = [](const char* id, const char* order) {
    return fmt::format(R"({{"exchangeItemId": "{}", "exchangeofficepageid": "P1", "itemReward": "IM1001,2",
        "tokencost": "", "exchangeOfficePageOrder": "{}", "itemNum": "", "campaignsystemitemcost": "",
        "opentimecondition": "", "closeTimeCondition": "", "eventcondition": "", "campaignsystemitemnumcondition": "",
        "battlefieldlevelcondition": "", "itemCondition": ""}})",
                       id, order);
  };
  systems.InstExchangeOfficeFromJson(Json::Parse(
      R"({"exchangeOfficePage": [{"exchangeofficepageid": "P1", "exchangeofficepagename": "a", "exchangeofficeid": "EX1",
          "orderid": "1", "opentime": "", "closetime": ""}], "exchangeOfficeItem": [)" +
      good("G1", "9") + "," + good("G2", "10") + R"(], "exchangeOfficeCost": []})"));
  systems.SetExPageItemGetList(Json::Parse(R"([{"exchangeOfficePageId": "P9", "itemGetList": ["7"]},
      {"exchangeOfficePageId": "P1", "itemGetList": ["3", "4"]}])"));
  const ExchangeOfficeItem& nine = *systems.ExchangeOfficeItemDic.at("G1");
  const ExchangeOfficeItem& ten = *systems.ExchangeOfficeItemDic.at("G2");
  EXPECT_EQ(std::pair(ten.itemBuyNum, nine.itemBuyNum), std::pair(3, 4));
  systems.UpdateExPageItemGetList("5", "P1");
  EXPECT_EQ(std::pair(ten.itemBuyNum, nine.itemBuyNum), std::pair(5, 4));
  EXPECT_EQ((std::array{nine.tokencost, nine.itemCanBuyNum, nine.csItemCost, nine.rewardItemCount}),
            (std::array{0, 0, 0, 2}));
  EXPECT_EQ(std::pair(nine.openTimeCondition, nine.closeTimeCondition), std::pair(int64_t{0}, int64_t{0}));
  EXPECT_EQ(systems.ExchangeOfficePageDic.at("P1")->opentime, 0);
}

// A system entered before keeps its claims and counts when another is entered for the first time; a note list is
// replaced whole, and an empty text leaves it empty.
TEST(CampaignSystemState, ANewSystemLeavesTheKnownOnesAndNotesAreReplacedWhole) {
  CampaignSystemDataProxy systems;
  const auto row = [](const char* id, const char* count, const char* claims) {
    return fmt::format(R"({{"campaignSystemId": "{}", "campaignSystemItemNum": "{}", "rewardGetList": [{}],
                           "exchangeCostList": []}})",
                       id, count, claims);
  };
  systems.InitNewUserData(Json::Parse("[" + row("CS1", "5", R"("1", "0")") + "]"));
  systems.InitNewUserData(Json::Parse("[" + row("CS1", "9", R"("0", "0")") + "," + row("CS2", "0", "") + "]"));
  const UserCampaignSystem& known = *systems.UserCampaignSystemDic.at("CS1");
  EXPECT_EQ(known.CampaignSystemNum, 5);
  EXPECT_EQ(known.BattlefieldRewardGet, (std::vector<std::string>{"1", "0"}));
  EXPECT_TRUE(systems.UserCampaignSystemDic.contains("CS2"));

  systems.SetFileMessage("CS1", "a,b");
  EXPECT_EQ(systems.UserFileDic.at("CS1"), (std::vector<std::string>{"a", "b"}));
  systems.AddFileMessage("CS1", "c");
  EXPECT_EQ(systems.UserFileDic.at("CS1").size(), 3u);
  systems.SetFileMessage("CS1", "");
  EXPECT_TRUE(systems.UserFileDic.at("CS1").empty());
}

}  // namespace
}  // namespace velkars
