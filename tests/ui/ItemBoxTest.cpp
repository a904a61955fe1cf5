#include "engine/ui/Text.h"
#include "model/items/Item.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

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

}  // namespace
}  // namespace velkars
