/*
 * Checks the train expedition at two levels. The rule functions run first on hand-built carriages
 * and tracks, with no scene behind them. The scene tests then drive the cabin setup panel and its
 * two selection windows in an opened train scene, over the sample tracks, carriages and dolls of
 * the model. They follow one order: choose the route in the static SelectedRouteID, load the
 * panel, then set SelectCabin before opening a window, because each step works on what the one
 * before it chose.
 */
#include <gtest/gtest.h>

#include "app/Shortcuts.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "base/train/TrainRules.h"
#include "base/train/TrainViews.h"
#include "model/base/TrainExpedition.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/DollsDataProxy.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/CharacterCard.h"

namespace velkars {
namespace {

// The defaults make a carriage open to any arms, as -1 in the kind list sets no condition, and
// without a bonus for its doll. The kind list goes by nationality, class and variant, while the
// effect and bonus lists go by effect slot, so equal indexes in them are unrelated.
std::shared_ptr<ExpeditionCarriage> Carriage(std::string id, int type, std::vector<int> effect,
                                             std::vector<int> kind = {-1, -1, -1}, std::vector<int> bonus = {0, 0, 0}) {
  auto carriage = std::make_shared<ExpeditionCarriage>();
  carriage->CarriageID = std::move(id);
  carriage->CarriageType = type;
  carriage->CarriageEffect = std::move(effect);
  carriage->CharKind = std::move(kind);
  carriage->AddEffect = std::move(bonus);
  return carriage;
}

Arms ArmsOf(int nationality, int unitClass, int variant) {
  Arms arms;
  arms.NationalityRaw = nationality;
  arms.CharClass = unitClass;
  arms.Variant = variant;
  return arms;
}

TEST(TrainRules, TimesAndEffectTexts) {
  // 7260 seconds are 2 hours and 1 minute, read as the digits 02 and 01.
  EXPECT_EQ(TrainTimeDigits(7260), (std::array<std::string, 4>{"0", "2", "0", "1"}));
  EXPECT_EQ(TrainTimeDigits(0), (std::array<std::string, 4>{"0", "0", "0", "0"}));
  // 39599 seconds are 10:59:59; the seconds are cut off, not rounded up to 11:00.
  EXPECT_EQ(TrainTimeDigits(36000 + 3599), (std::array<std::string, 4>{"1", "0", "5", "9"}));
  EXPECT_EQ(TrainEffectText(10), "+10%");
  EXPECT_EQ(TrainEffectText(-5), "-5%");
  EXPECT_EQ(TrainEffectText(0), "0%");
}

// What a cabin counts depends on whether a doll rides and whether she is of the carriage's kind.
TEST(TrainRules, ACabinCountsItsDrawbacksAlwaysAndItsGainsWithADoll) {
  // Only nationality 2 is asked for here, so the two arms below differ in that number alone. The
  // bonus of 20 sits in the third effect slot, which is why the matching doll's row expects
  // shownKind 2.
  const auto carriage = Carriage("C", 1, {10, 0, -5}, {2, -1, -1}, {0, 0, 20});
  const Arms matching = ArmsOf(2, 4, 1), other = ArmsOf(3, 4, 1);
  struct Case {
    const Arms* seated;
    std::array<int, 3> cabin, doll;
    int shownKind, shownValue;
  };
  // The empty cabin loses the gain of 10 but keeps the -5. A doll of another kind brings the 10
  // back and earns no bonus, and shownKind -1 then stands for no doll effect to show.
  const Case cases[] = {{nullptr, {0, 0, -5}, {0, 0, 0}, -1, 0},
                        {&matching, {10, 0, -5}, {0, 0, 20}, 2, 20},
                        {&other, {10, 0, -5}, {0, 0, 0}, -1, 0}};
  for (const Case& c : cases) {
    const CabinCount count = CountCabin(*carriage, c.seated);
    EXPECT_EQ(count.cabinEffect, c.cabin);
    EXPECT_EQ(count.charEffect, c.doll);
    EXPECT_EQ(count.shownKind, c.shownKind);
    EXPECT_EQ(count.shownValue, c.shownValue);
  }
  // A drawback of the doll is shown and not counted.
  const auto harsh = Carriage("H", 1, {0, 0, 0}, {-1, -1, -1}, {-5, 10, 0});
  // Slot 0 holds -5 and slot 1 holds 10: the -5 is the one shown, and not even the 10 behind it
  // reaches charEffect.
  const CabinCount count = CountCabin(*harsh, &matching);
  EXPECT_EQ(count.shownKind, 0);
  EXPECT_EQ(count.shownValue, -5);
  EXPECT_EQ(count.charEffect, (std::array<int, 3>{}));
}

TEST(TrainRules, TheSumsTheCostAndTheFirstReasonNotToGo) {
  ExpeditionTrack track;
  track.SupplyCost = {100};
  track.CharCost = {0, 0, 20, 40, 60, 80};
  const auto carriage = Carriage("C", 1, {10, 0, -5});
  // All six cabins have a carriage and the first four a doll, so the train passes until a case
  // below changes one thing.
  std::vector<CabinLoad> cabins(6);
  for (size_t i = 0; i < cabins.size(); ++i) {
    cabins[i].hasCarriage = true;
    cabins[i].hasDoll = i < 4;
    cabins[i].count = CountCabin(*carriage, nullptr);
  }
  // Four dolls cost 40, the entry at index 3 of CharCost, on top of the base 100. The 140 in stock
  // therefore just suffices, and an empty hint key means the train may go.
  TrainSummary sum = SumTrain(cabins, track, 4, 140, 0, 1);
  EXPECT_EQ(sum.baseCost, 100);
  EXPECT_EQ(sum.extraCost, 40);
  EXPECT_EQ(sum.bonus, 20);
  EXPECT_EQ(sum.hintKey, "");
  // Each call spoils a single condition: one supply too few, five dolls wanted with four aboard,
  // then a fifth argument that has reached the sixth.
  EXPECT_EQ(SumTrain(cabins, track, 4, 139, 0, 1).hintKey, "TRAIN08");
  EXPECT_EQ(SumTrain(cabins, track, 5, 140, 0, 1).hintKey, "TRAIN07");
  EXPECT_EQ(SumTrain(cabins, track, 4, 140, 1, 1).hintKey, "TRAIN03");
  // The last cabin carries no doll, so uncoupling it leaves the doll count at four and the missing
  // carriage as the only reason.
  cabins[5].hasCarriage = false;
  EXPECT_EQ(SumTrain(cabins, track, 4, 140, 0, 1).hintKey, "TRAIN06");
}

// A pattern shorter than the train is padded with 0, which no carriage has: that cabin stays empty.
TEST(TrainRules, TheRecommendedCarriageIsTheLastOfItsTypeAndNoneForAPaddedZero) {
  ExpeditionTrack track;
  track.ExpeditionCarriage = {Carriage("A", 3, {}), Carriage("B", 1, {}), Carriage("C", 3, {})};
  EXPECT_EQ(RecommendedCarriage(track, 3)->CarriageID, "C");
  EXPECT_EQ(RecommendedCarriage(track, 1)->CarriageID, "B");
  EXPECT_EQ(RecommendedCarriage(track, 2), nullptr);
  EXPECT_EQ(RecommendedCarriage(track, 0), nullptr);
}

class TrainSceneTest : public ScreenTest {
 protected:
  // The pointer is borrowed from the opened screen; the fixture does not own the scene root.
  TrainSceneTest() { scene_ = &Open<TrainSceneRoot>("Scenes/TrainScene"); }

  TrainSceneRoot* scene_ = nullptr;
};

// The hill line recommends three carriages for six cabins; the other three stay empty instead of reading past the
// pattern, and the go button says why it cannot leave.
TEST_F(TrainSceneTest, AShortPatternLeavesItsCabinsEmptyAndSaysSo) {
  // The route is static and outlives a test, so each scene test sets its own before LoadPanel.
  TrainSceneRoot::SelectedRouteID = "TK4";
  CabinSetupPanel& panel = *scene_->Setup();
  panel.LoadPanel();
  panel.LoadRecommendSetup();
  const auto& cabins = panel.Cabins();
  ASSERT_EQ(cabins.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cabins[i]->CabinData != nullptr, i < 3) << i;
  EXPECT_EQ(panel.Hint(), CodeText("TRAIN06"));
  // Loading the panel and coupling three carriages send one notification between them, not one per
  // cabin.
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "AutoTrainSetup");
}

// The last train of a track comes back when the panel opens; a doll list too short to name anyone restores nothing.
TEST_F(TrainSceneTest, TheLastTrainIsCoupledAgain) {
  ExpeditionTrack& track = *model.TrainExpeditionData()->GetExpeditionTrack("TK5");
  const auto& [doll, record] = *model.DollData()->DollDic.begin();
  record->State = 1;
  record->NowArmsID = record->BaseArmsID;
  // Both lists go by cabin position. The five commas around the doll's id make six entries with
  // hers third, hence index 2 below.
  track.Carriages = "TC51,TC52,TC53,TC54,TC55,TC56";
  track.Chars = ",," + doll + ",,,";
  TrainSceneRoot::SelectedRouteID = "TK5";
  CabinSetupPanel& panel = *scene_->Setup();
  panel.LoadPanel();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(panel.Cabins()[i]->CabinData->CarriageID, fmt::format("TC5{}", i + 1));
    EXPECT_EQ(panel.Cabins()[i]->DollData != nullptr, i == 2) << i;
  }
  // Four commas make only five entries for six cabins. The carriage list is still whole, yet this
  // load must also clear the cabins that the first one filled.
  track.Chars = ",,,,";
  panel.LoadPanel();
  for (const auto& cabin : panel.Cabins()) EXPECT_EQ(cabin->CabinData, nullptr);
}

// The automatic seating leaves out a doll on the expedition map (the value 2); any other value of that entry is idle.
TEST_F(TrainSceneTest, ADollOnTheExpeditionMapIsNotSeatedAutomatically) {
  const auto& [doll, record] = *model.DollData()->DollDic.begin();
  record->State = 1;
  record->NowArmsID = record->BaseArmsID;
  TrainSceneRoot::SelectedRouteID = "TK5";
  CabinSetupPanel& panel = *scene_->Setup();
  panel.LoadPanel();
  Cabin& cabin = *panel.Cabins()[0];
  cabin.SetCabinData("TC51");
  // Trying -1 and 1 beside 0 makes sure the entry is compared with 2 and not merely tested for
  // being non-zero.
  for (const auto& [busy, seatable] : {std::pair{-1, true}, {0, true}, {1, true}, {2, false}}) {
    record->AllState[2] = busy;
    EXPECT_EQ(cabin.Check(doll, true), seatable) << busy;
  }
}

// The carriage window lists the heavier types first with its drawbacks in red, and offers to uncouple only a coupled
// cabin. The doll window lists the carriage's kind first; a doll aboard another cabin takes no tap there, but does in
// her own cabin's window.
TEST_F(TrainSceneTest, TheCabinWindowsOrderAndGuardTheirCards) {
  TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
  for (const auto& [doll, record] : model.DollData()->DollDic) {
    record->State = 1;
    record->NowArmsID = record->BaseArmsID;
  }
  TrainSceneRoot::SelectedRouteID = "TK5";
  CabinSetupPanel& panel = *scene_->Setup();
  panel.LoadPanel();
  panel.SelectCabin = 0;
  scene_->_CabinSelectWindow->OpenView();
  Step();
  const Node& carriages = *scene_->_CabinSelectWindow->GetNode()->FindDeep("CardRoot");
  const TrainExpeditionDataProxy& trains = *model.TrainExpeditionData();
  // 99 starts above the sample's types so that the first card passes; from there each type may
  // only stay equal or fall.
  int lastType = 99, drawbacks = 0;
  for (const Node* card : carriages.Children()) {
    ASSERT_NE(card->Name(), "Uncouple");
    const ExpeditionCarriage* carriage = Lookup(trains.ExpeditionCarriageDic, std::string(card->Name()));
    ASSERT_NE(carriage, nullptr) << card->Name();
    EXPECT_LE(carriage->CarriageType, lastType) << card->Name();
    lastType = carriage->CarriageType;
    for (const char* slot : {"BtnCard/Specs/S1/Txt", "BtnCard/Specs/S2/Txt"}) {
      const Text& text = *card->Find(slot)->Require<Text>();
      // Hidden slots and gains are skipped. The counter proves that at least one red text was
      // really compared, since the loop would otherwise pass with none.
      if (!text.GetNode()->IsActiveInHierarchy() || !text.GetText().starts_with("-")) continue;
      EXPECT_EQ(text.GetColor(), Color(1, 0, 0, 1)) << card->Name();
      ++drawbacks;
    }
  }
  EXPECT_GT(drawbacks, 0);
  // The last card being of type 1 shows that the list runs down to the lightest type.
  EXPECT_EQ(lastType, 1);

  // A card's node is named after its carriage id, so the name can be passed on directly. Once
  // cabin 0 is coupled, the reopened window puts the Uncouple card in front.
  panel.OnSetCabin(std::string(carriages.Children().back()->Name()));
  panel.SelectCabin = 0;
  scene_->_CabinSelectWindow->OpenView();
  Step();
  EXPECT_EQ(carriages.Children().front()->Name(), "Uncouple");

  const CabinCharWindow& window = *scene_->_CabinCharWindow;
  const Node& dolls = *window.GetNode()->FindDeep("CardRoot");
  // The card is looked up anew at each call, because the window is opened several times and a kept
  // reference might outlive its card.
  const auto entry = [&dolls](const std::string& id) { return dolls.Find(id)->Require<CabinCharacterCard>(); };
  panel.SelectCabin = 0;
  scene_->_CabinCharWindow->OpenView();
  Step();
  // Turns true at the first doll not of the carriage's kind; one of the kind after that point
  // breaks the order.
  bool pastKind = false;
  std::string seated;
  for (const Node* node : dolls.Children()) {
    const Arms& arms = WornArms(OwnedDoll(std::string(node->Name())));
    const bool ofKind = IsOfCarriageKind(*panel.Cabins()[0]->CabinData, arms);
    EXPECT_FALSE(pastKind && ofKind) << node->Name();
    pastKind |= !ofKind;
    const CabinCharacterCard& card = *entry(std::string(node->Name()));
    // The first doll whose card takes a tap is remembered by id, which stays valid when the window
    // is filled again.
    if (seated.empty() && card.CCard->BtnCard->IsInteractable()) seated = node->Name();
  }
  ASSERT_FALSE(seated.empty());
  panel.Cabins()[0]->SetCharData(seated);

  panel.SelectCabin = 1;
  panel.OnSetCabin(std::string(carriages.Children().back()->Name()));
  // The same doll is viewed from two windows: from cabin 1 she is marked aboard and her button is
  // off, from her own cabin 0 neither holds.
  for (const auto& [cabin, aboard] : {std::pair{1, true}, {0, false}}) {
    panel.SelectCabin = cabin;
    scene_->_CabinCharWindow->OpenView();
    Step();
    EXPECT_EQ(entry(seated)->OnBoardRoot->IsActive(), aboard) << cabin;
    EXPECT_EQ(entry(seated)->CCard->BtnCard->IsInteractable(), !aboard) << cabin;
  }
}

}  // namespace
}  // namespace velkars
