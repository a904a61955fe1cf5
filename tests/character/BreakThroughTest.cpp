#include <gtest/gtest.h>

#include "app/Shortcuts.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/breakthrough/BreakCards.h"
#include "character/breakthrough/BreakPops.h"
#include "character/breakthrough/BreakThroughView.h"
#include "character/breakthrough/PopBuyBreakItem.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/shop/Shop.h"
#include "model/skill/Skill.h"
#include "tests/character/CharacterSceneTest.h"
#include "tests/support/ExpectedErrors.h"
#include "ui/dolls/CharacterSkillItem.h"

namespace velkars {
namespace {

// セレン before her first breakthrough, which asks for twenty of her shards and level 10.
class BreakThrough : public CharacterSceneTest {
 protected:
  BreakThrough() {
    doll = model.DollData()->GetDollData("DOL1001");
    doll->State = 1;
    doll->Lv = 10;
    doll->NowArmsID = doll->BaseArmsID;
    doll->UpgradeLevel = 0;
    doll->CharUpGrade.SetLv(0);
    need = doll->CharUpGrade.GetLvUpReqOnNowLv();
  }

  Item& Shards(int held, int locked = 0) {
    Item& item = *model.ItemData()->GetItem(need.ReqItemID);
    item.SetItemNum(held);
    item.SetLockNum(locked);
    return item;
  }

  static std::shared_ptr<Shop> GoldShop(std::vector<std::array<int, 2>> steps, int bought) {
    auto shop = std::make_shared<Shop>();
    shop->ID = "7101";
    shop->Interval = std::move(steps);
    for (size_t step = 0; step < shop->Interval.size(); ++step) {
      shop->PriceReq.push_back({0, 0, 100, 0, 0, 0, 0});
      shop->ItemReward.push_back(CountMap{{"IM91001", 1}});
    }
    shop->ItemCost.resize(shop->Interval.size());
    shop->SetBuyCountNow(bought);
    return shop;
  }

  Doll* doll = nullptr;
  CharUpgradeLvUpReq need;
};

TEST_F(BreakThrough, TheBottomBarCountsFreeItemsAndOffersTheBuyOnlyWhenShort) {
  auto& panel =
      *scene->PanelAt<BreakThroughView>(BreakThroughView::kName, "CharacterBreakThroughPanel/BreakThroughView");
  const std::string plain = fmt::format("{0}/{0}", need.ReqItemNum);
  // Locked shards are not spent: ten more held, all of them locked, are still short.
  for (const auto& [held, locked, shown] :
       {std::tuple{need.ReqItemNum, 0, plain},
        {need.ReqItemNum + 9, 10,
         fmt::format("<color=#FD1A1AFF>{0}</color>/{1}", need.ReqItemNum - 1, need.ReqItemNum)}}) {
    Shards(held, locked);
    panel.OpenView(doll->CharID);
    EXPECT_EQ(panel.ScpBreakBottomCtr->TxtItemReq->GetText(), shown);
    EXPECT_EQ(panel.ScpBreakBottomCtr->BtnBuy->IsVisible(), held - locked < need.ReqItemNum);
  }
  EXPECT_EQ(panel.ScpBreakBottomCtr->TxtCurBreakLv->GetText(), "1/3");
  EXPECT_EQ(panel.ScpBreakBottomCtr->TxtLvReq->GetText().find("<color"), std::string::npos);
  doll->Lv = 9;
  panel.OpenView(doll->CharID);
  EXPECT_NE(panel.ScpBreakBottomCtr->TxtLvReq->GetText().find("<color=#FD1A1AFF>LV.10</color>"), std::string::npos);
}

TEST_F(BreakThrough, TheQuickBuysSliderStopsAtWhatIsNeededPaidForAndLeft) {
  auto& pop = *PopBuyBreakItem::Of(*scene);
  // Three short, parts for two purchases, no bound on the step: two.
  Shards(need.ReqItemNum - 3);
  model.PlayerData()->GoldCount = 250;
  pop.GetTwoShopData(1, GoldShop({{1, 0}}, 0));
  pop.GetTwoShopData(2, GoldShop({{1, 0}}, 0));
  pop.SetData(doll->CharID);
  EXPECT_EQ(pop.curBreakNeed, 3);
  EXPECT_EQ(pop.totalCount, 2);
  EXPECT_EQ(pop.Slider_Buy->maxValue, 2);
  EXPECT_FALSE(pop.BtnExhange->IsInteractable());
  pop.Slider_Buy->SetValue(2);
  EXPECT_FALSE(pop.BtnAdd->IsInteractable());
  EXPECT_TRUE(pop.BtnExhange->IsInteractable());
  EXPECT_EQ(pop.TxtCost->GetText(), "250/200");
  EXPECT_EQ(pop.TxtItemCost->GetText().find("<color=#FD1A1AFF>"), 0u);

  // A bounded step with seven of its ten bought leaves three, and a wealthy player is held to the need.
  model.PlayerData()->GoldCount = 100'000;
  pop.GetTwoShopData(1, GoldShop({{1, 10}, {11, 0}}, 7));
  pop.SetData(doll->CharID);
  EXPECT_EQ(pop.TxtBuyNum->GetText(), "3/10");
  EXPECT_EQ(pop.TxtCost->GetText(), "100000/0");
  EXPECT_EQ(pop.Slider_Buy->maxValue, 3);
  pop.Slider_Buy->SetValue(3);
  pop.OnBtnExchangeClick();
  EXPECT_TRUE(CharacterSceneState::CanClosePopShop);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "SubmitShopByUpgrade");
  EXPECT_EQ(sent[0].Int(2), 3);
  CharacterSceneState::CanClosePopShop = false;

  // A second shop with no price leaves nothing to buy there, whatever the first tab allowed.
  auto unpriced = GoldShop({{1, 0}}, 0);
  unpriced->PriceReq[0] = {};
  pop.GetTwoShopData(2, unpriced);
  pop.OnBtnClick_2();
  EXPECT_EQ(pop.Slider_Buy->maxValue, 0);
  EXPECT_FALSE(pop.BtnAdd->IsInteractable());
  EXPECT_FALSE(pop.BtnExhange->IsInteractable());
}

// The breakthrough level is the stars shown over the base rarity, which also sets the most stars.
TEST_F(BreakThrough, TheStarsAndThePreviewCountFromTheBaseRarity) {
  auto& panel =
      *scene->PanelAt<BreakThroughView>(BreakThroughView::kName, "CharacterBreakThroughPanel/BreakThroughView");
  Shards(need.ReqItemNum);
  doll->BaseRare = 2;
  for (const auto& [star, upgrade, next] :
       {std::tuple{doll->BaseRare, 0, 1}, {doll->BaseRare, 1, 2}, {doll->BaseRare + 1, 0, 2}}) {
    doll->Star = star;
    doll->UpgradeLevel = upgrade;
    panel.OpenView(doll->CharID);
    EXPECT_EQ(panel.ScpCharInfo->TmpLv, next) << star << " stars, " << upgrade;
    EXPECT_EQ(panel.ScpBreakStarCtr->maxRare, doll->BaseRare + 3);
    EXPECT_EQ(panel.ScpBreakStarCtr->curRare, star + upgrade);
  }
}

// The result pop is kept: a level whose skill record is missing shows its slot empty, not the last level's card.
TEST_F(BreakThrough, TheResultPopShowsASkillSlotWithoutACardWhenItsRecordIsMissing) {
  auto& pop = *PopBreakResult::Of(*scene);
  int level = 1;
  while (level <= 3 && doll->CharUpGrade.SkillUpOnLv(level).empty()) ++level;
  ASSERT_LE(level, 3) << "no level of the sample table raises a skill";
  const std::vector<int>& raised = doll->CharUpGrade.SkillUpOnLv(level);
  const size_t slot = raised[0] != 0 ? 0 : 1;
  ASSERT_LT(slot, doll->CombatSkillList.size());
  doll->CharUpGrade.SetLv(level);
  pop.SetData(doll->CharID);
  ASSERT_TRUE(pop.ListObjSkillCard[slot]->objCard1);
  EXPECT_TRUE(slot == 0 ? pop.hasSkill1 : pop.hasSkill2);

  doll->CombatSkillList[slot] = "SK_NONE";
  ExpectLoggedError("的技能SK_NONE未配置");
  pop.SetData(doll->CharID);
  EXPECT_TRUE(pop.ListObjSkillCard[slot]->IsVisible());
  EXPECT_FALSE(pop.ListObjSkillCard[slot]->objCard1);
  EXPECT_TRUE(slot == 0 ? pop.hasSkill1 : pop.hasSkill2);
}

// A level that raises no skill goes straight to the stats: one tap closes; one that raises only the second skill
// shows that slot alone, and a tap in the middle of a step cuts it short. A stat without a gain has no row.
TEST_F(BreakThrough, TheResultPopTakesATapForEachStepThatItsLevelHas) {
  std::string row = R"({"charid": "DOL1001", "name": "", "description": "", "icon": "", "maxLevel": 3,
      "charLevelReqs": "1,1,1", "skillUps": "0,0|0,1|1,0", "goldCosts": "", "itemCosts": "", "itemSubs": "",
      "itemNumbers": "", "hps": "12,24,36", "powerAGs": "0,0,0", "criticals": "1,2,3", "powerATs": "")";
  for (const char* gain : {"reacs", "powerAAs", "dodges", "armorPenetrations", "armorRatings", "hits", "critDamages",
                           "lucks", "targetWeights", "reformDegrees"}) {
    row += fmt::format(R"(, "{}": "0,0,0")", gain);
  }
  doll->CharUpGrade.SetBaseDataFromJson(Json::Parse(row + "}"));
  doll->CombatSkillList = {doll->CombatSkillList.at(0), doll->CombatSkillList.at(0)};
  doll->UpgradeLevel = 1;
  auto& pop = *PopBreakResult::Of(*scene);
  const auto tapsToClose = [&](int level) {
    doll->CharUpGrade.SetLv(level);
    pop.Open(doll->CharID);
    StepFor(1);
    int taps = 0;
    while (pop.IsOpen() && taps < 4) {
      ++taps;
      Tap("BtnNext");
      StepFor(1);
    }
    return taps;
  };

  EXPECT_EQ(tapsToClose(1), 1);
  EXPECT_FALSE(pop.hasSkill1 || pop.hasSkill2);
  EXPECT_FALSE(pop.ListObjSkillCard[0]->IsVisible() || pop.ListObjSkillCard[1]->IsVisible());
  const int hp = doll->getDollInfo().Hp;
  EXPECT_TRUE(pop.ListObjAttCard[0]->IsVisible());
  EXPECT_EQ(pop.ListObjAttCard[0]->TxtNowValue->GetText(), std::to_string(hp - 12));
  EXPECT_EQ(pop.ListObjAttCard[0]->TxtAddValue->GetText(), "→" + std::to_string(hp));
  EXPECT_FALSE(pop.ListObjAttCard[1]->IsVisible());

  EXPECT_EQ(tapsToClose(2), 2);
  EXPECT_FALSE(pop.hasSkill1);
  EXPECT_TRUE(pop.hasSkill2);
  EXPECT_FALSE(pop.ListObjSkillCard[0]->IsVisible());
  EXPECT_TRUE(pop.ListObjSkillCard[1]->IsVisible());
  // The percent row: the old value bare, the new one with its sign.
  const int critical = doll->getDollInfo().Critical;
  EXPECT_EQ(pop.ListObjAttCard[8]->TxtNowValue->GetText(), std::to_string(critical - 1));
  EXPECT_EQ(pop.ListObjAttCard[8]->TxtAddValue->GetText(), "→" + std::to_string(critical) + "%");
}

// The preview shows a skill at the level that unlocks it and with an arrow at one that raises it; a level that does
// neither leaves its slot empty, and the top level shows each skill as it ends.
TEST_F(BreakThrough, ThePreviewsSkillSlotsFollowTheSkillLevelsOfTheNextBreakthrough) {
  auto& library = BaseDataLibrary::Instance();
  const Skill& model = *library.GetSkillData(doll->CombatSkillList.at(0), 1);
  for (const char* id : {"UPA", "UPB"}) {
    for (const int level : {1, 2}) {
      auto skill = std::make_shared<Skill>(model);
      skill->ID = id;
      skill->Level = level;
      library.SkillDic.Add(fmt::format("{}_{}", id, level), std::move(skill));
    }
  }
  std::string row = R"({"charid": "DOL1001", "name": "", "description": "", "icon": "", "maxLevel": 3,
      "charLevelReqs": "1,1,1", "skillUps": "1,0|1,2|2,2", "goldCosts": "", "itemCosts": "", "itemSubs": "",
      "itemNumbers": "", "powerATs": "")";
  for (const char* gain : {"reacs", "hps", "powerAGs", "powerAAs", "dodges", "armorPenetrations", "armorRatings",
                           "hits", "criticals", "critDamages", "lucks", "targetWeights", "reformDegrees"}) {
    row += fmt::format(R"(, "{}": "1,2,3")", gain);
  }
  doll->CharUpGrade.SetBaseDataFromJson(Json::Parse(row + "}"));
  doll->CombatSkillList = {"UPA", "UPB"};
  auto& preview =
      *scene->PanelAt<BreakThroughView>(BreakThroughView::kName, "CharacterBreakThroughPanel/BreakThroughView")
           ->ScpCharInfo;
  // The levels of the cards in a slot, the arrow marked by a 0 between them; none for a hidden slot.
  const auto shown = [&](size_t slot) {
    const Break_SkillCard& card = *preview.ListObjSkillCard.at(slot);
    std::vector<int> levels;
    if (!card.IsVisible()) return levels;
    for (const Ref<Node>& made : {card.objCard1, card.objCard2}) {
      if (!made) continue;
      if (!levels.empty() && card.ImgArrow->IsVisible()) levels.push_back(0);
      levels.push_back(made->Require<CharacterSkillItem>()->skillClass->Level);
    }
    return levels;
  };
  using Levels = std::vector<int>;
  for (const auto& [level, first, second] : {std::tuple{0, Levels{1}, Levels{}},
                                             {1, Levels{1}, Levels{1, 0, 2}},
                                             {2, Levels{1, 0, 2}, Levels{}},
                                             {3, Levels{2}, Levels{2}}}) {
    doll->CharUpGrade.SetLv(level);
    preview.Setdata(*doll);
    EXPECT_EQ(shown(0), first) << "at level " << level;
    EXPECT_EQ(shown(1), second) << "at level " << level;
  }
}

// A good without a name is told by the first amount it brings, else by its first item.
TEST_F(BreakThrough, TheQuickBuysTipNamesTheGoodOrWhatItBrought) {
  const Item& shard = *model.ItemData()->GetItem("IM1001");
  Settlement settlement;
  settlement.UserItems = {{.ItemID = "IM1001", .AddNum = 3}};
  EXPECT_EQ(QuickPurchaseTip(settlement, "good\\n", 1), CodeText("156", "good"));
  EXPECT_EQ(QuickPurchaseTip(settlement, "good", 2), CodeText("155", "good", 2));
  EXPECT_EQ(QuickPurchaseTip(settlement, "", 1), CodeText("155", shard.Name, 3));
  settlement.TokenMoney = 40;
  EXPECT_EQ(QuickPurchaseTip(settlement, "", 1), CodeText("154", 40));
  settlement.Iron = 5;
  EXPECT_EQ(QuickPurchaseTip(settlement, "", 1), CodeText("150", 5));
}

}  // namespace
}  // namespace velkars
