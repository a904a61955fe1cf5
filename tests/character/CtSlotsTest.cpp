/*
 * Tests the rules for fitting a main ct and its small ones: summed points, slot locks, the text of
 * the slots and the count of copies. The fixture rewrites two pieces of the sample's equipment,
 * one main and one small, and the tests pass them on by id or by reference.
 */
#include "character/ct/CharacterCtPanels.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class CtSlots : public ScreenTest {
 protected:
  CtSlots() : main(*model.ItemData()->GetEquipment("IE0101")), side(*model.ItemData()->GetEquipment("IE2101")) {
    main.SkillLv = 3;
    // One row for each skill level and one column for each type, counted from 1: the first level
    // needs 4 points of type 2.
    main.UnlockSkillLv = {{0, 4, 0, 0, 0}, {0, 5, 0, 0, 0}, {0, 0, 0, 0, 0}};
    main.LockType = {2, 2, -1, 0, 4};
    side.EquType = 2;
    side.SkillLv = 2;
  }

  Equipment& main;
  Equipment& side;
};

TEST_F(CtSlots, SmallCtsAddTheirPointsByTypeAndALevelNeedsEveryTypeItNames) {
  // Each IE2101 adds its SkillLv of 2 to type 2, making 4. The main ct, NONE and an unknown id add
  // nothing.
  const EquipSlots slots{"IE0101", "IE2101", "IE2101", "NONE", "UNKNOWN", "NONE"};
  const CtPoints points = SumCtPoints(slots);
  EXPECT_EQ(points, (CtPoints{0, 4, 0, 0, 0}));
  EXPECT_TRUE(IsCtLevelActive(main, 0, points));   // Needs 4 of type 2.
  EXPECT_FALSE(IsCtLevelActive(main, 1, points));  // Needs 5.
  EXPECT_TRUE(IsCtLevelActive(main, 2, points));   // Needs nothing.
  EXPECT_FALSE(IsCtLevelActive(main, 1, SumCtPoints(kNoEquipment)));
}

TEST_F(CtSlots, TheMainCtRulesEachSmallSlotAndNoneClosesThemAll) {
  // Small slots run from 1 to 5 and read LockType at slot - 1; 0 and 6 lie outside and count as
  // closed.
  const std::pair<int, int> rules[] = {{1, 2}, {3, -1}, {4, 0}, {5, 4}, {6, -1}, {0, -1}};
  for (const auto& [slot, rule] : rules) EXPECT_EQ(CtSlotRule(&main, slot), rule) << slot;
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(CtSlotRule(nullptr, slot), -1);
}

TEST_F(CtSlots, TheSlotTextClosesEverySlotWithACommaAndLeavesEmptyOnesBlank) {
  EXPECT_EQ(CtSlotText({"A", "NONE", "B", "NONE", "NONE", "NONE"}), "A,,B,,,,");
  EXPECT_EQ(CtSlotText({"A", "NONE", "NONE", "NONE", "NONE", "NONE"}), "A,,,,,,");
  EXPECT_EQ(CtSlotText(kNoEquipment), ",,,,,,");
}

TEST_F(CtSlots, ACopyCountsTheFreeStockAndWhatTheDollWearsAndMayGoBelowNothing) {
  main.SetItemNum(2);
  TempEquipment held(main);
  held.AddTotleCount();  // She wears a third.
  held.InitNowCount();
  held.SubCount();
  held.SubCount();
  EXPECT_EQ(held.TotleCount, 3);
  EXPECT_EQ(held.NowCount, 1);
  side.SetItemNum(0);
  TempEquipment worn(side);
  worn.AddTotleCount();
  worn.InitNowCount();
  EXPECT_EQ(worn.TotleCount, 1);
  // One copy taken off twice gives -1: the count isn't held at zero.
  worn.SubCount();
  worn.SubCount();
  EXPECT_EQ(worn.NowCount, -1);
}

}  // namespace
}  // namespace velkars
