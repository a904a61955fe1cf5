/*
 * Checks the counting rules behind the inventory screens on a model whose item counts and doll
 * states are written in directly. The first tests mostly call static rules: what composing offers,
 * which pieces are surplus, what a level box aims at and what recycling yields. The last two open
 * the memory panel and drive it through Init, card clicks and lock replies, reading its entries
 * back between the steps. Counts stay in the model once set, so a loop over cases has to put back
 * or overwrite what it used.
 */
#include "engine/device/Prefs.h"
#include "inventory/KsBoxPopups.h"
#include "inventory/KsComposeEquipCtrl.h"
#include "inventory/PieceSurplus.h"
#include "inventory/memory/MemoryPanelController.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class InventoryRules : public ScreenTest {
 protected:
  // The id has to be in the item table, as the result is dereferenced at once. Leaving out the
  // lock count also clears an earlier one.
  void Hold(const std::string& id, int count, int locked = 0) {
    Item& item = *model.ItemData()->GetItem(id);
    item.NowNum = count;
    item.LockNum = locked;
  }
  Doll& Selen() { return *model.DollData()->GetDollData("DOL1001"); }
};

using Offered = std::vector<std::pair<std::string, int>>;

Offered OfferedIds(const std::vector<TempKsComposeBox>& entries) {
  Offered ids;
  for (const TempKsComposeBox& entry : entries) ids.emplace_back(entry.im->ID, entry.Count);
  return ids;
}

// A pile is rounded down to a multiple of three, so 8 gives 6 and 2 gives no entry. The total
// stops at 300: after 150 and 120 only 30 of the 90 are taken, and the 9 behind them get nothing.
TEST_F(InventoryRules, ComposeOffersWholeThreesUpToThreeHundredPieces) {
  struct Case {
    std::vector<std::pair<std::string, int>> held;
    Offered offered;
  };
  // Implants of the first level, walked by descending id.
  const Case cases[] = {
      {{{"IE5101", 8}, {"IE4101", 2}}, {{"IE5101", 6}}},
      {{{"IE5101", 150}, {"IE4101", 120}, {"IE3101", 90}, {"IE2101", 9}},
       {{"IE5101", 150}, {"IE4101", 120}, {"IE3101", 30}}},
      {{{"IE5101", 150}, {"IE4101", 150}, {"IE3101", 9}}, {{"IE5101", 150}, {"IE4101", 150}}},
      // A frame, a second level and the top level are of other lists.
      {{{"IE0101", 9}, {"IE5201", 9}, {"IE5501", 9}}, {}},
  };
  for (const Case& each : cases) {
    for (const auto& [id, count] : each.held) Hold(id, count);
    EXPECT_EQ(OfferedIds(KsComposeEquipCtrl::Offer(2, "1")), each.offered);
    // Without this the pieces of one case would count towards the 300 of the next.
    for (const auto& [id, count] : each.held) Hold(id, 0);
  }
  // Nine pieces are three whole threes, yet the top level offers nothing.
  Hold("IE0501", 9);
  EXPECT_TRUE(KsComposeEquipCtrl::Offer(1, "5").empty());
}

TEST_F(InventoryRules, TheBatchNamesTheChosenEntriesOnly) {
  Hold("IE5101", 6);
  Hold("IE4101", 3);
  Hold("IE3101", 9);
  std::vector<TempKsComposeBox> entries = KsComposeEquipCtrl::Offer(2, "1");
  EXPECT_EQ(KsComposeEquipCtrl::BatchText(entries), "IE5101,6;IE4101,3;IE3101,9");
  // Entries come selected; clearing the flag of the second drops IE4101 together with its
  // separator.
  entries[1].selected = false;
  EXPECT_EQ(KsComposeEquipCtrl::BatchText(entries), "IE5101,6;IE3101,9");
}

// Selen takes 60 pieces to be obtained and 20, 40 and 80 for her star-ups.
TEST_F(InventoryRules, PiecesBeyondWhatTheirDollStillNeedsAreSurplus) {
  struct Case {
    int state, upgrades, held, surplus;
  };
  // Before she is obtained the need is 60 + 20 + 40 + 80 = 200, so 230 held leaves 30. Once she is
  // obtained the 60 fall away: 140 needed leaves 60 of 200, after one star-up 120 needed leaves
  // 80, and after all three the 5 held are all surplus.
  for (const Case& each : {Case{0, 0, 200, 0}, {0, 0, 230, 30}, {1, 0, 200, 60}, {1, 1, 200, 80}, {1, 3, 5, 5}}) {
    Selen().State = each.state;
    Selen().UpgradeLevel = each.upgrades;
    Hold("IM91001", each.held);
    const std::vector<PieceSurplus> surplus = SurplusPieces();
    const auto found =
        std::ranges::find(surplus, std::string("IM91001"), [](const PieceSurplus& entry) { return entry.piece->ID; });
    EXPECT_EQ(found == surplus.end() ? 0 : found->count, each.surplus)
        << "state " << each.state << ", upgrades " << each.upgrades << ", held " << each.held;
    EXPECT_EQ(HasSurplusPieces(), each.surplus > 0);
  }
}

// The badges do not light the sell-all button, but once it is lit their surplus is sold with the rest.
TEST_F(InventoryRules, TheBadgesAreSurplusOnlyForTheSaleItself) {
  // Emptied so that the badge below is the only entry left to find; another piece held in surplus
  // would break the size check.
  for (ItemMaterial* material : model.ItemData()->GetUnLockMaterialList()) {
    if (material->BlueType == 4 || material->BlueType == 5) material->NowNum = 0;
  }
  ItemMaterial& badge = *model.ItemData()->GetMaterial("IM99999");
  badge.BlueType = 4;
  badge.Icon = Selen().CharID;
  // More than the 200 that Selen can need at most, so a surplus remains whatever her state.
  Hold("IM99999", 500);
  const std::vector<PieceSurplus> surplus = SurplusPieces();
  ASSERT_EQ(surplus.size(), 1u);
  EXPECT_EQ(surplus[0].piece, &badge);
  EXPECT_FALSE(HasSurplusPieces());
}

TEST_F(InventoryRules, ALevelBoxAimsAtThirtyAHundredOrEighty) {
  // 30 and 100 are aimed at as they are, while 60 and 80 both give 80.
  for (const auto& [requirement, target] : {std::pair{30, 30}, {100, 100}, {60, 80}, {80, 80}}) {
    EXPECT_EQ(KsPopUseQuickLvBoxCtrl::TargetLevel(requirement), target) << requirement;
  }
  const ItemConsumable& expansion = *model.ItemData()->GetConsumable("IC0009");
  Doll& doll = *model.DollData()->GetDollData("DOL1007");
  doll.State = 0;
  EXPECT_FALSE(KsPopUseQuickLvBoxCtrl::IsCandidate(expansion, "DOL1007"));
  doll.State = 1;
  EXPECT_TRUE(KsPopUseQuickLvBoxCtrl::IsCandidate(expansion, "DOL1007"));
  doll.CmdLevel = 2;
  EXPECT_FALSE(KsPopUseQuickLvBoxCtrl::IsCandidate(expansion, "DOL1007"));
}

TEST_F(InventoryRules, AnItemWithoutSalePricesYieldsNothing) {
  // The rule needs a row without prices, so a table change that adds them fails here and not in
  // the sums.
  ASSERT_FALSE(model.ItemData()->GetItem("IM0003")->SellPrice);
  OrderedMap<std::string, int> units;
  units["IT0002"] = 3;
  units["IM0003"] = 4;
  const MemoryPanelController::Yield sums = MemoryPanelController::SumYield(units);
  // IT0002 alone makes the 75: 3 units at 25 each.
  EXPECT_EQ(sums, (MemoryPanelController::Yield{0, 0, 75, 0, 0, 0}));
}

TEST_F(InventoryRules, TheRecyclingListHasACardForEveryUnitAndLocksTheFirst) {
  model.PlayerData()->Uid = 52;
  Hold("IT0001", 2);
  Hold("IT0003", 5, 2);
  auto& panel = Open<MemoryPanelController>("Prefabs/MemoryScene/MemoryPanel");
  const auto ids = [&] {
    std::vector<std::string> shown;
    for (const TempItem& entry : panel.Entries()) shown.push_back(entry.Item->ID + (entry.isLock ? "*" : ""));
    return shown;
  };
  panel.Init(1);
  EXPECT_EQ(ids(), (std::vector<std::string>{"IT0001", "IT0001", "IT0003*", "IT0003*", "IT0003", "IT0003", "IT0003"}));
  for (TempItem& entry : panel.EditEntries()) panel.OnBtnCardClick(entry);
  // Locked cards cannot be selected: 7 cards less the 2 locked ones.
  EXPECT_EQ(std::ranges::count(panel.Entries(), true, &TempItem::isSelected), 5);

  // By count, the other way round; a setting stored for another player is not read.
  Prefs::SetString(MemoryPanelController::kSortKey, "1|1|52");
  // The last part of the setting has to equal the Uid given above. Init also drops the selection
  // made before it.
  panel.Init(1);
  EXPECT_EQ(ids().front(), "IT0003*");
  EXPECT_EQ(std::ranges::count(panel.Entries(), true, &TempItem::isSelected), 0);
  Prefs::SetString(MemoryPanelController::kSortKey, "1|1|53");
  panel.Init(1);
  EXPECT_EQ(ids().front(), "IT0001");
}

TEST_F(InventoryRules, ARecyclingLockTurnsTheCardAskedForOrReadsTheItemsAgain) {
  Hold("IT0001", 0);
  Hold("IT0003", 3, 1);
  auto& panel = Open<MemoryPanelController>("Prefabs/MemoryScene/MemoryPanel");
  panel.Init(1);
  const auto locks = [&] {
    std::vector<bool> shown;
    for (const TempItem& entry : panel.Entries()) shown.push_back(entry.isLock);
    return shown;
  };
  panel.OnBtnStartLockClick();
  panel.OnBtnCardClick(panel.EditEntries()[2]);
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "LockItem");
  EXPECT_EQ(sent[0].Text(0), "IT0003");
  EXPECT_EQ(sent[0].Int(1), 1);
  // The reply names no card, so the panel has to remember which one was clicked; here the third
  // turns.
  panel.OnLocked(true);
  EXPECT_EQ(locks(), (std::vector<bool>{true, false, true}));

  panel.OnBtnCardClick(panel.EditEntries()[1]);
  panel.OnLocked(false);
  EXPECT_EQ(locks(), (std::vector<bool>{true, false, true}));

  // Once the list has been made again, the card asked for has gone: the list shows what the items hold.
  panel.OnBtnCardClick(panel.EditEntries()[0]);
  Hold("IT0003", 3, 2);
  panel.Init(1);
  EXPECT_EQ(locks(), (std::vector<bool>{true, true, false}));
  // Had this late reply still turned the first card, the list would read false, true, false.
  panel.OnLocked(true);
  EXPECT_EQ(locks(), (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace velkars
