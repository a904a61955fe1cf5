#include "engine/ui/Text.h"
#include "model/items/Item.h"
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

}  // namespace
}  // namespace velkars
