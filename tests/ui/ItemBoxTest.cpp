#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"
#include "ui/items/ItemGet.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/RewardWin.h"

namespace velkars {
namespace {

using ItemSimpleBoxName = ScreenTest;

TEST_F(ItemSimpleBoxName, AnEighthCharacterIsCutToTwoDots) {
  auto& box = Open<ItemSimpleBox>("Prefabs/General/ItemSimpleBox");
  Item item;
  item.Icon = "IM1001";
  item.Rare = "1";
  const std::pair<const char*, const char*> cases[] = {
      {"七文字の品物だ", "七文字の品物だ"}, {"八文字の品物です", "八文字の品物で.."}, {"", ""}};
  for (const auto& [name, shown] : cases) {
    item.Name = name;
    box.SetItemData(item);
    EXPECT_EQ(The<Text>("TextName")->GetText(), shown) << name;
  }
}

using ItemSmallBoxFaces = ScreenTest;

// What each setter draws, and what it leaves as it was.
TEST_F(ItemSmallBoxFaces, EachSetterDrawsItsOwnPartsAndLeavesTheRest) {
  auto& box = Open<ItemSmallBox>("Prefabs/General/ItemSmallBox");
  const auto countShown = [&box] { return box.TextCount->GetNode()->Parent()->IsActive(); };
  box.SetCount(0);
  EXPECT_FALSE(countShown());
  box.SetCount(-3);
  EXPECT_TRUE(countShown());
  EXPECT_EQ(box.TextCount->GetText(), "-3");
  box.SetCount(0);
  box.SetCountString("");
  EXPECT_TRUE(countShown());
  EXPECT_EQ(box.TextCount->GetText(), "");

  box.SetRes(5, 10, 0.8f);
  EXPECT_EQ(box.ImageIcon->GetSprite(), ResMgr::GetIcon("Icon_Res_6"));
  EXPECT_FLOAT_EQ(box.ImageIcon->GetNode()->LocalScale().x, 0.8f);
  EXPECT_EQ(box.TextCount->GetText(), "10");
  // Iron and build coins have no key of their own here.
  for (const char* key : {"highStamina", "bulidCoin"}) {
    box.SetRes(key, 7);
    EXPECT_EQ(box.ImageIcon->GetSprite(), ResMgr::GetIcon("Icon_Res_6")) << key;
    EXPECT_EQ(box.TextCount->GetText(), "10") << key;
  }

  // Favor points hide the frame, and no later setter shows it again.
  box.SetFav(3);
  EXPECT_EQ(box.ImageBoxDown->GetSprite(), ResMgr::GetIcon("Item_Quality_Down_Fav"));
  box.SetOil(1);
  EXPECT_FALSE(box.ImageQuality->IsVisible());

  // The two medals among the doll pieces keep their own icon, in their rarity's frame.
  ItemMaterial& medal = *model.ItemData()->GetMaterial("IM99999");
  const int blueType = std::exchange(medal.BlueType, 4);
  box.ImageQuality->SetVisible(true);
  box.SetItemData(&medal);
  EXPECT_EQ(box.ImageIcon->GetSprite(), ResMgr::GetIcon("Icon_Item_" + medal.Icon));
  EXPECT_EQ(box.ImageQuality->GetSprite(), ResMgr::GetIcon("Item_Quality_Boxs_" + medal.Rare));
  auto& list = Open<ItemSimpleBox>("Prefabs/General/ItemSimpleBox");
  list.SetItemData(medal);
  EXPECT_EQ(list.ImageQuality->GetSprite(), ResMgr::GetIcon("Item_Quality_Boxs_Debris"));
  medal.BlueType = blueType;
}

class RewardRows : public ScreenTest {
 protected:
  RewardRows() : settlement(std::make_shared<Settlement>()) {
    model.ItemData()->GetItem("IM1001")->Name = "七文字の品物だ";
    settlement->UserItems = {{.ItemID = "IM1001", .AddNum = 2}};
    settlement->TokenMoney = 30;
  }

  std::vector<std::string> Names() {
    std::vector<std::string> shown;
    for (ItemGet* row : root->GetAllInChildren<ItemGet>()) {
      if (row->GetNode()->IsActive()) shown.push_back(row->GetNode()->FindDeep("TextName")->Require<Text>()->GetText());
    }
    return shown;
  }

  std::shared_ptr<Settlement> settlement;
};

// A long item name stands between spaces, and either kind of token goes by the tokens' name.
TEST_F(RewardRows, ThePopupPadsLongNames) {
  Open<PopGetItemController>("Prefabs/Common/PopGetItem").OpenView(settlement, nullptr, false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"   七文字の品物だ   ", ResMgr::GetCodeTxt("160", "")}));
}

// The window shows no paid tokens, and names as they are.
TEST_F(RewardRows, TheWindowShowsNamesAsTheyAre) {
  Open<RewardWin>("Prefabs/Common/RewardWin").OpenView(settlement);
  EXPECT_EQ(Names(), (std::vector<std::string>{"七文字の品物だ"}));
}

// A doll's card and the reveal go by her rarity, not by the stars that breakthroughs have added to it.
TEST_F(RewardRows, DollsGoByTheirRarityNotTheirStars) {
  Doll& doll = model.DollData()->getDolls("DOL1001");
  std::tie(doll.BaseRare, doll.Star, doll.UpgradeLevel) = std::tuple(1, 1, 2);
  auto& box = Open<ItemSmallBox>("Prefabs/General/ItemSmallBox");
  box.SetDoll("DOL1001");
  EXPECT_EQ(box.ImageQuality->GetSprite(), ResMgr::GetIcon("Item_Quality_Boxs_3"));
  EXPECT_EQ(box.ImageBoxDown->GetSprite(), ResMgr::GetIcon("Item_Quality_Down_3"));

  // A duplicate of rarity 2 with three stars is no top doll: its exchange shows at once, without a reveal.
  doll.BaseRare = 2;
  settlement->BuildResult = BuildResult{.IsNewDoll = false, .DollID = "DOL1001", .itemid = "IM1001", .itemNum = 3};
  Open<PopGetItemController>("Prefabs/Common/PopGetItem").OpenView(settlement, nullptr, false);
  EXPECT_EQ(Names().size(), 3u);
}

// An entry of the items that names a doll shows her, by her arms' name.
TEST_F(RewardRows, TheWindowShowsADollAmongTheItems) {
  settlement->UserItems.push_back({.ItemID = "DOL1001", .AddNum = 1});
  Open<RewardWin>("Prefabs/Common/RewardWin").OpenView(settlement);
  const Doll& doll = model.DollData()->getDolls("DOL1001");
  const std::string name = model.DollData()->RequireArms(doll.BaseArmsID).ArmsName;
  EXPECT_EQ(Names(), (std::vector<std::string>{"七文字の品物だ", name}));
}

// The built doll comes first, then the items, then each resource that was gained, in the resources' order.
TEST_F(RewardRows, TheWindowListsTheDollTheItemsThenTheResourcesGained) {
  settlement->BuildResult = BuildResult{.IsNewDoll = true, .DollID = "DOL1001"};
  settlement->UserItems.push_back({.ItemID = "IM1001", .AddNum = 0});
  std::tie(settlement->Oil, settlement->Iron, settlement->Diamond, settlement->Token) = std::tuple(0, -3, 10, 5);
  Open<RewardWin>("Prefabs/Common/RewardWin").OpenView(settlement);
  const Doll& doll = model.DollData()->getDolls("DOL1001");
  const std::string name = model.DollData()->RequireArms(doll.BaseArmsID).ArmsName;
  EXPECT_EQ(Names(), (std::vector<std::string>{name, "七文字の品物だ", "七文字の品物だ", ResMgr::GetCodeTxt("163", ""),
                                               ResMgr::GetCodeTxt("160", "")}));
}

}  // namespace
}  // namespace velkars
