/*
 * Checks the forging, listing, wearing and removal of class suits through the pops and cards that
 * a player uses. The fixture prices one suit of the model and stocks its two costs; OpenPop then
 * hands that suit to the develop pop by way of a card. Tests change the stocks or the suit's mark,
 * call SetData so that the widget reads them again, and compare buttons, labels and counts. What a
 * press would ask of the rest of the game is read from the notifications that TakeSent hands over.
 */
#include "app/Shortcuts.h"
#include "character/suits/CharacterSuitPanels.h"
#include "character/suits/CharacterSuitPops.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/character/CharacterSceneTest.h"

namespace velkars {
namespace {

// A class suit paid with 3 plates and 100 gold a piece.
class SuitForge : public CharacterSceneTest {
 protected:
  SuitForge() : suit(*model.ItemData()->GetItemSuit("IS0003")), plates(*model.ItemData()->GetItem("IM1002")) {
    suit.ItemCostDic = {{"IM1002", 3}};
    suit.ResourceCostDic = {{"gold", 100}};
    // Ten plates pay for 3 suits at 3 each, while 1000 gold would pay for 10, so the plates are
    // the scarcer stock.
    plates.SetItemNum(10);
    model.PlayerData()->GoldCount = 1000;
  }

  // Gives the card its suitData before the pop's SetData, since the pop gets its suit through the
  // card. The card stays in a member so that a test can call SetData again after changing a stock.
  CharacterSuitDevelopPop& OpenPop() {
    auto& pop = Open<CharacterSuitDevelopPop>("Prefabs/CharacterScene/CharacterSuitPanel/CharacterSuitDevelopPop");
    card = &Open<ItemSuitCard>("Prefabs/CharacterScene/CharacterSuitPanel/ItemSuitCard");
    card->suitData = &suit;
    pop.Init();
    pop.SetData(*card);
    return pop;
  }

  // Add, minus, max, min and forge, as clickable or not.
  static std::string Buttons(const CharacterSuitDevelopPop& pop) {
    // One character a button in the order of the list, so "10101" means add, max and forge are
    // live while minus and min are dead.
    std::string shown;
    for (const auto& button : {pop.BtnAdd, pop.BtnMinus, pop.BtnMax, pop.BtnMin, pop.BtnDevelop})
      shown += button->IsInteractable() ? '1' : '0';
    return shown;
  }

  // Suit and plates refer into the model itself, so what a test sets here is what the pops and
  // cards read.
  ItemSuit& suit;
  Item& plates;
  Ref<ItemSuitCard> card;
};

TEST_F(SuitForge, TheCountRunsFromOneToWhatTheScarcerStockPaysAndTheButtonsFollowIt) {
  CharacterSuitDevelopPop& pop = OpenPop();
  // The smaller of 10 / 3 and 1000 / 100, rounded down.
  EXPECT_EQ(pop.Limit(), 3);
  EXPECT_EQ(Buttons(pop), "10101");
  pop.OnBtnMaxClick();
  EXPECT_EQ(pop.devNum, 3);
  EXPECT_EQ(Buttons(pop), "01011");
  // Three suits take 9 of the 10 plates, which leaves 1.
  EXPECT_NE(pop.TxtItemCost->GetText().find("10→1"), std::string::npos);
  pop.OnBtnAddClick();
  EXPECT_EQ(pop.devNum, 3);
  // Five presses from 3 would pass below zero if the count had no floor at 1.
  for (int press = 0; press < 5; ++press) pop.OnBtnSubClick();
  EXPECT_EQ(pop.devNum, 1);
  pop.OnBtnDevelopClick();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ClassSuitForge");
  EXPECT_EQ(sent[0].Text(0), "IS0003");
  EXPECT_EQ(sent[0].Int(1), 1);
}

TEST_F(SuitForge, StocksThatFellBelowOneSuitLeaveNothingToCountOrSend) {
  CharacterSuitDevelopPop& pop = OpenPop();
  // Two plates are one short of a single suit, though the gold would still pay for ten. The second
  // SetData makes the open pop count the stocks again.
  plates.SetItemNum(2);
  pop.SetData(*card);
  EXPECT_EQ(pop.Limit(), 0);
  EXPECT_EQ(Buttons(pop), "00000");
  EXPECT_NE(pop.TxtItemCost->GetText().find("FD1A1AFF"), std::string::npos);
  pop.OnBtnMaxClick();
  pop.OnBtnAddClick();
  // The count rests at 1 even with a limit of 0, so the count alone does not tell whether a suit
  // can be forged; the forge press has to heed the limit too.
  EXPECT_EQ(pop.devNum, 1);
  pop.OnBtnDevelopClick();
  EXPECT_TRUE(TakeSent().empty());
}

// A card's forge button is live while both stocks pay for one more, exactly enough included; an arms' own suit is held
// once at most, in stock or worn. A dead button says why.
TEST_F(SuitForge, ACardForgesWhileBothStocksPayForOneAndAnOwnSuitOnlyWhileNoneIsHeld) {
  card = &Open<ItemSuitCard>("Prefabs/CharacterScene/CharacterSuitPanel/ItemSuitCard");
  // The same text, filled with the plates' name, is expected whether the plates or the gold run
  // short.
  const std::string isShort = CodeText("tarmeln_0117", plates.Name), isHeld = CodeText("tarmeln_0116", suit.Name);
  struct Case {
    int typeMark, stock;
    bool isWorn;
    int plates, gold;
    std::string says;  // Empty while the button is live.
  };
  // With mark 1, two in stock and one worn still leave the button live. With mark 2, one in stock
  // or one worn is enough to stop it, however rich the stocks; with none held, the price decides
  // again, as in the last case with 2 plates.
  for (const Case& each :
       {Case{1, 0, false, 3, 100, ""}, Case{1, 2, true, 3, 100, ""}, Case{1, 0, false, 2, 1000, isShort},
        Case{1, 0, false, 10, 99, isShort}, Case{2, 0, false, 3, 100, ""}, Case{2, 1, false, 10, 1000, isHeld},
        Case{2, 0, true, 10, 1000, isHeld}, Case{2, 0, false, 2, 100, isShort}}) {
    suit.TypeMark = each.typeMark;
    suit.SetItemNum(each.stock);
    plates.SetItemNum(each.plates);
    model.PlayerData()->GoldCount = each.gold;
    // One card serves all the cases, so a reason left from the case before must not pass for this
    // one's.
    card->showInfo.clear();
    card->SetData(suit, each.isWorn, 3);
    const std::string label =
        fmt::format("{} {} {} {} {}", each.typeMark, each.stock, each.isWorn, each.plates, each.gold);
    EXPECT_EQ(card->BtnAdd->IsVisible(), each.says.empty()) << label;
    EXPECT_EQ(card->BtnAdd_Inactive->IsVisible(), !each.says.empty()) << label;
    EXPECT_EQ(card->showInfo, each.says) << label;
    EXPECT_EQ(card->ImgEquiped->IsActive(), each.isWorn) << label;
    // Follows the stock of the suit alone: a worn suit with none in stock still shows it.
    EXPECT_EQ(card->ImgBotEnough->IsActive(), each.stock == 0) << label;
  }
}

TEST_F(SuitForge, AnExclusiveSuitIsForgedOneAtATime) {
  // Set before OpenPop, whose SetData works out the buttons from the suit.
  suit.TypeMark = 2;
  CharacterSuitDevelopPop& pop = OpenPop();
  // The stocks would pay for three, so it is the mark that holds the count at one.
  EXPECT_EQ(Buttons(pop), "00001");
  pop.OnBtnAddClick();
  EXPECT_EQ(pop.devNum, 1);
}

TEST_F(SuitForge, TheFeeIsPayableDownToNothingAndNotBelow) {
  auto& pop = Open<CharacterSuitUninstallPop>("Prefabs/CharacterScene/CharacterSuitPanel/CharacterSuitUninstallPop");
  pop.Init();
  // Read from the configuration, so the test holds for whatever fee is set there.
  const int fee = BaseDataLibrary::Instance().GameConfig->ClassSuitConsume;
  const Arms& arms = *model.DollData()->ArmsDic.begin()->second;
  model.PlayerData()->OilCount = fee;
  pop.SetData(true, arms, suit);
  // Oil equal to the fee leaves 0 and still counts as payable.
  EXPECT_EQ(pop.TxtCost->GetText(), fmt::format("<color=#FFC000FF>{}→0</color>", fee));
  EXPECT_TRUE(pop.BtnConfirm->IsVisible());
  EXPECT_FALSE(pop.BtnConfirm_Inactive->IsVisible());
  // One unit less shows a rest of -1 in the other colour and swaps the live button for its
  // inactive twin.
  model.PlayerData()->OilCount = fee - 1;
  pop.SetData(true, arms, suit);
  EXPECT_EQ(pop.TxtCost->GetText(), fmt::format("<color=#FD1A1AFF>{}→-1</color>", fee - 1));
  EXPECT_FALSE(pop.BtnConfirm->IsVisible());
  EXPECT_TRUE(pop.BtnConfirm_Inactive->IsVisible());
}

TEST_F(SuitForge, TheWornSuitComesFirstThenTheArmsOwnThenItsClassEachByIdAndTheButtonsFollowStockAndWear) {
  Arms& arms = model.DollData()->RequireArms("ARM200302");
  std::vector<std::string> ids;
  for (const ItemSuit* listed : SuitsFor(arms)) ids.push_back(listed->ID);
  // With nothing worn the arms' own suit leads; once IS1003 is worn, further down, it moves ahead
  // of it.
  EXPECT_EQ(ids, (std::vector<std::string>{"IS2003", "IS1003"}));
  arms.ClassSuit = "IS1003";
  ids.clear();
  for (const ItemSuit* listed : SuitsFor(arms)) ids.push_back(listed->ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"IS1003", "IS2003"}));

  ItemSuit& own = *model.ItemData()->GetItemSuit("IS2003");
  // Each case is the stock of the own suit, the id worn and the button expected. Taking off needs
  // no stock, as the worn piece is the one removed, but wearing and swapping need at least one.
  // With none in stock and another suit worn, the button is the inactive wear, not a swap.
  const std::tuple<int, std::string, SuitButton> cases[] = {
      {1, "", SuitButton::Wear},          {1, "IS2003", SuitButton::TakeOff}, {1, "IS1003", SuitButton::Swap},
      {0, "IS2003", SuitButton::TakeOff}, {0, "", SuitButton::WearInactive},  {0, "IS1003", SuitButton::WearInactive}};
  for (const auto& [stock, worn, button] : cases) {
    own.SetItemNum(stock);
    arms.ClassSuit = worn;
    EXPECT_EQ(SuitButtonFor(own, arms), button) << stock << " " << worn;
  }
  // 99,999,999 is the last count written out with separators; one more turns into the capped text,
  // which has none.
  EXPECT_EQ(CappedCount(99999999), "99,999,999");
  EXPECT_EQ(CappedCount(100000000), "99999999+");
}

}  // namespace
}  // namespace velkars
