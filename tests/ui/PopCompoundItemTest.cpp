#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "inventory/PopCompoundItemOtherCtrl.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/shop/Shop.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/controls/CountStepper.h"
#include "ui/items/ItemUsePopups.h"

namespace velkars {
namespace {

class CompoundPopup : public ScreenTest {
 protected:
  CompoundPopup()
      : popup(Open<PopCompoundItemController>("Prefabs/Common/PopCompoundItem")),
        pieces(*model.ItemData()->GetConsumable("IC0003")) {}

  Node& ResultCard() { return *root->FindDeep("ResultCard"); }
  bool ResultNameShown() { return root->FindDeep("TextName2")->IsActive(); }

  PopCompoundItemController& popup;
  ItemConsumable& pieces;
};

// A result that names no item shows its picture by id, without a name, and a tap on it opens nothing; the next
// opening, for a result that is an item, names it again.
TEST_F(CompoundPopup, AResultThatNamesNoItemShowsOnlyItsPicture) {
  const std::string known = pieces.UpIcon;
  pieces.UpIcon = "IM9999";
  // The sample has no picture under that name: the popup asks for it, and the card shows the empty icon.
  ExpectLoggedWarning("\"Icon_Item_IM9999\"");
  popup.OpenView(pieces);
  EXPECT_FALSE(ResultNameShown());
  ResultCard().FindDeep("BtnCard")->Require<Button>()->Clicked();
  EXPECT_TRUE(TakeSent().empty());

  pieces.UpIcon = known;
  popup.OpenView(pieces);
  ASSERT_TRUE(ResultNameShown());
  EXPECT_EQ(root->FindDeep("TextName2")->Require<Text>()->GetText(), model.ItemData()->GetItem(known)->Name);
}

// Pieces of equipment, three to a compound: the count starts at one where one can be made, plus stops at the most,
// and with too few the marker stands in for the button.
TEST_F(CompoundPopup, TheCountStaysWithinWhatThePiecesMake) {
  struct Case {
    int owned, first, left, afterPlus, leftAfterPlus;
    bool canCompound;
  };
  const Case cases[] = {{7, 1, 4, 2, 1, true}, {3, 1, 0, 1, 0, true}, {2, 0, 2, 0, 2, false}};
  Equipment& circuits = *model.ItemData()->GetEquipment("IE1101");
  const auto shown = [&](const char* name) { return root->FindDeep(name)->Require<Text>()->GetText(); };
  for (const Case& row : cases) {
    circuits.NowNum = row.owned;
    popup.OpenView(circuits);
    EXPECT_EQ(shown("TextUseCount"), std::to_string(row.first)) << row.owned;
    EXPECT_EQ(shown("TextDownDebrisCount"), std::to_string(row.left)) << row.owned;
    EXPECT_EQ(root->FindDeep("BtnCompound")->IsActive(), row.canCompound) << row.owned;
    EXPECT_EQ(root->FindDeep("TrfBtnCompoundNo")->IsActive(), !row.canCompound) << row.owned;
    root->FindDeep("Stepper")->Require<CountStepper>()->OnBtnAddClick();
    EXPECT_EQ(shown("TextUseCount"), std::to_string(row.afterPlus)) << row.owned;
    EXPECT_EQ(shown("TextDownDebrisCount"), std::to_string(row.leftAfterPlus)) << row.owned;
    popup.CloseView();
  }
}

// The pieces buy a good at ten a time: 25 make two and leave five, 10 make exactly one, and 7 make none, so every
// stepper is greyed and the marker stands in for the button; minus from one stays at one.
TEST_F(CompoundPopup, TheOtherItemsCountFollowsWhatTheGoodCosts) {
  auto& other = Open<PopCompoundItemOtherCtrl>("Prefabs/KnapsackScene/PopCompoundItemOther");
  Node& view = *other.GetNode();
  auto good = std::make_shared<Shop>();
  good->ItemCost = {CountMap{{"IM9001", 10}}};
  good->ItemReward = {CountMap{{"IC0005", 1}}};
  ItemMaterial& material = *model.ItemData()->GetMaterial("IM9001");
  auto& stepper = *view.FindDeep("Stepper")->Require<CountStepper>();
  const auto shown = [&](const char* name) { return view.FindDeep(name)->Require<Text>()->GetText(); };
  const auto lit = [&](const char* name) { return view.FindDeep(name)->Require<CanvasGroup>()->Alpha() == 1; };
  struct Case {
    int owned;
    const char *count, *left;
    bool less, more, canCompound;
  };
  for (const Case& row : {Case{25, "1", "15", false, true, true}, Case{10, "1", "0", false, false, true},
                          Case{7, "0", "7", false, false, false}}) {
    material.NowNum = row.owned;
    other.OpenView(material, good);
    EXPECT_EQ(shown("TextUseCount"), row.count) << row.owned;
    EXPECT_EQ(shown("TextDownDebrisCount"), row.left) << row.owned;
    EXPECT_EQ(lit("BtnSub"), row.less) << row.owned;
    EXPECT_EQ(lit("BtnMin"), row.less) << row.owned;
    EXPECT_EQ(lit("BtnAdd"), row.more) << row.owned;
    EXPECT_EQ(lit("BtnMax"), row.more) << row.owned;
    EXPECT_EQ(view.FindDeep("BtnCompound")->IsActive(), row.canCompound) << row.owned;
    EXPECT_EQ(view.FindDeep("TrfBtnCompoundNo")->IsActive(), !row.canCompound) << row.owned;
    stepper.OnBtnSubClick();
    EXPECT_EQ(shown("TextUseCount"), row.count) << row.owned;
    other.CloseView();
  }
  material.NowNum = 25;
  other.OpenView(material, good);
  stepper.OnBtnAddClick();
  stepper.OnBtnAddClick();
  EXPECT_EQ(shown("TextUseCount"), "2");
  EXPECT_EQ(shown("TextDownDebrisCount"), "5");
  EXPECT_FALSE(lit("BtnAdd"));
  EXPECT_EQ(shown("TextName1"), material.Name + "x10");
  other.OnBtnCompoundClick();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "SubmitShopByKn");
  EXPECT_EQ(sent[0].Int(2), 2);
  EXPECT_FALSE(view.IsActive());
}

}  // namespace
}  // namespace velkars
