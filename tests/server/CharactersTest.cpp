/*
 * Checks requests that change a doll's arms, fitted items and class suits, both by reply code and
 * by what is left in the account. The refusal tables send their forms in order to one signed-in
 * account, so an accepted step stays in force for those after it. The stock tests read the counts
 * before and after a request and compare the difference, which keeps them independent of the
 * veteran's starting amounts.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using CharactersServer = ServerTest;

TEST_F(CharactersServer, RefusesWhatTheArmsOrTheStockDoNotAllow) {
  SignIn(AccountKind::Veteran);
  // Accepted forms stand among the refused ones to show that the same request works with proper
  // values: school 4 passes where 3 does not, and the fitting passes once each item sits in a slot
  // that takes it.
  const std::tuple<const char*, const char*, const char*> steps[] = {
      {"actor/changeArmsJob", "a=ARM100101&j=99", "501"},  // Not one of her jobs.
      {"actor/changeArmsJob", "a=ARM999901&j=1", kNotAllowed},
      {"actor/updateNationality", "a=ARM100101&n=2", "501"},  // Her school is fixed.
      {"actor/updateNationality", "a=ARM200201&n=3", kBadRequest},
      {"actor/updateNationality", "a=ARM200201&n=4", "1"},
      {"actor/updateImpr", "a=ARM100101&i=IMP1001014", "101"},  // Not unlocked yet.
      {"actor/updateImpr", "a=ARM100101&i=IMP1001011", "1"},
      {"actor/changeArms", "a=ARM100102", "101"},  // A remodel that is not unlocked.
      {"item/updateEquipment", "c=DOL1001&i=IM1001,,,,,,", kBadRequest},
      {"item/updateEquipment", "c=DOL1001&i=IE1101,,,,,,", kBadRequest},        // Not a main CT.
      {"item/updateEquipment", "c=DOL1001&i=IE0101,,,IE1101,,,", kBadRequest},  // A closed slot.
      {"item/updateEquipment", "c=DOL1001&i=IE0201,IE2101,,,,,", kBadRequest},  // Slot 1 takes type 1 only.
      {"item/updateEquipment", "c=DOL1001&i=IE0201,IE1101,IE2101,,,,", "1"},
      {"actor/synthesizeChar", "c=DOL1001", "101"}};
  for (const auto& [path, form, code] : steps) EXPECT_EQ(CodeOf(path, form), code) << path << " " << form;
}

TEST_F(CharactersServer, FittedCtsLeaveTheStockAndComeBackWhenTakenOff) {
  SignIn(AccountKind::Veteran);
  int before = 0;
  WithAccount([&](Account& account) { before = account.ItemCount("IE1101"); });
  // The same item goes into two slots, so two pieces must leave the stock. The form carries seven
  // fields, while the reply lists six.
  const Json fitted = Ask("item/updateEquipment", "c=DOL1001&i=IE0501,IE1101,IE1101,,,,");
  ASSERT_EQ(fitted.Text("code"), "1");
  EXPECT_EQ(fitted["userchar"].Text("equipids"), "IE0501,IE1101,IE1101,,,");
  WithAccount([&](Account& account) { EXPECT_EQ(account.ItemCount("IE1101"), before - 2); });
  // Seven empty fields take everything off, and both pieces return to the stock.
  ASSERT_EQ(CodeOf("item/updateEquipment", "c=DOL1001&i=,,,,,,"), "1");
  WithAccount([&](Account& account) { EXPECT_EQ(account.ItemCount("IE1101"), before); });
}

TEST_F(CharactersServer, SuitsAreForgedByTheirCostsAndSwappingOrTakingOffCostsTheFee) {
  SignIn(AccountKind::Veteran);
  int material = 0, suits = 0, oil = 0;
  // Refreshes all three amounts at once; it has to be called again after each request whose effect
  // is checked.
  const auto read = [&] {
    WithAccount([&](Account& account) {
      material = account.ItemCount("IM1002");
      suits = account.ItemCount("IS0004");
      oil = account.Amount(kOil);
    });
  };
  read();
  const int materialBefore = material, suitsBefore = suits;
  const Json forged = Ask("classSuit/forge", "csi=IS0004&c=2");
  ASSERT_EQ(forged.Text("code"), "1");
  read();
  // Two suits use 8 of the material, 4 for each.
  EXPECT_EQ(material, materialBefore - 8);
  EXPECT_EQ(suits, suitsBefore + 2);
  EXPECT_TRUE(forged["data"].Has("userResources"));

  // セレン's base arms is a medium tank.
  ASSERT_EQ(CodeOf("classSuit/doAndUndo", "ai=ARM100101&o=do&csi=IS0004"), "1");
  read();
  // Read after the suit is put on, so that the difference below is the fee for taking it off
  // alone.
  const int oilWorn = oil;
  EXPECT_EQ(suits, suitsBefore + 1);
  const Json off = Ask("classSuit/doAndUndo", "ai=ARM100101&o=undo&csi=IS0004");
  ASSERT_EQ(off.Text("code"), "1");
  EXPECT_EQ(off["data"]["userArms"].TextOr("classSuit"), "");
  EXPECT_EQ(off["data"].Text("operation"), "undo");
  read();
  EXPECT_EQ(suits, suitsBefore + 2);
  EXPECT_EQ(oil, oilWorn - 100);

  // The first case depends on the steps above: the suit has just been taken off, so there is
  // nothing left to undo.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"classSuit/doAndUndo", "ai=ARM100101&o=undo&csi=IS0004", kBadRequest},  // Not worn.
      {"classSuit/doAndUndo", "ai=ARM100101&o=do&csi=IS0001", kBadRequest},    // Another class.
      {"classSuit/doAndUndo", "ai=ARM100101&o=do&csi=IS2003", kBadRequest},    // Another arms's own.
      {"classSuit/forge", "csi=IS2003&c=2", "101"},                            // Held once at most.
      {"classSuit/forge", "csi=IM1002&c=1", kBadRequest},
      {"classSuit/forge", "csi=IS0004&c=99999", "901"}};  // More than the stock pays.
  for (const auto& [path, form, code] : refused) EXPECT_EQ(CodeOf(path, form), code) << path << " " << form;
}

}  // namespace
}  // namespace velkars::standin
