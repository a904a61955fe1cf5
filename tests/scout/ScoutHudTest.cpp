/*
 * Opens the scout scene on a prepared run and checks its HUD, pilot's lines, fog, knapsack,
 * restore window and settlement. The ScoutScene fixture puts the run into the proxy before it
 * opens the scene and keeps the same object, so tests can change oil, film or boxes and have the
 * screens read the new values. Panels are made on request through the scene controller and need
 * stepped time to fade in or out. The tests before the fixture check plain functions without a
 * scene.
 */
#include <gtest/gtest.h>

#include "app/Shortcuts.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "engine/device/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "resources/ResMgr.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/ui/PopScoutIncrease.h"
#include "scout/ui/PopScoutKnapsack.h"
#include "scout/ui/PopScoutSettle.h"
#include "scout/ui/ScoutDialogueController.h"
#include "scout/ui/ScoutRewardCards.h"
#include "scout/ui/ScoutUIController.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

// Point 50 is the middle and a point is 2 units wide, with the offset added last: column 0 with
// offset 9 gives (0 - 50) * 2 + 9 = -91, and column 99 with offset -2 gives 98 - 2 = 96.
TEST(ScoutHud, AMapPointLiesOnTheMinimapAtTwoUnitsAPointFromItsMiddle) {
  const std::tuple<int, int, Vec2, Vec2> cases[] = {{50, 50, {9, 9}, {9, 9}},
                                                    {50, 50, {29, 29}, {29, 29}},
                                                    {0, 0, {9, 9}, {-91, -91}},
                                                    {99, 0, {-2, -2}, {96, -102}}};
  for (const auto& [column, row, offset, at] : cases) {
    EXPECT_EQ(ScoutUIController::MinimapPosition(column, row, offset), at) << column << ":" << row;
  }
}

// In state 0 the kind alone picks the trigger, so a monster or a box changes nothing. In state 1
// the contents are tried in order: monster, then oil, then film, then the box, where UR and Wood
// differ. A pool with neither oil nor film says nothing, even beside a UR box. The result -1 means
// no line.
TEST(ScoutDialogue, ABuildingSpeaksByItsStateThenByWhatItHolds) {
  const auto building = [](int kind, std::string monster, std::string pool, int oil, int film, std::string skin) {
    ScoutBuildingData data;
    data.BuildType = kind;
    data.MonId = std::move(monster);
    data.ResourcePool = std::move(pool);
    data.OilNum = oil;
    data.FilmNum = film;
    data.BoxSkin = std::move(skin);
    return data;
  };
  const std::tuple<int, ScoutBuildingData, int> cases[] = {
      {0, building(1, "mon1", "", 0, 0, "UR"), 7},  // Unknown: its kind alone.
      {0, building(2, "", "", 0, 0, ""), 6},        {0, building(3, "", "oil:30", 30, 0, ""), 5},
      {0, building(4, "", "", 0, 0, ""), 8},        {0, building(5, "", "", 0, 0, ""), -1},
      {1, building(4, "mon1", "", 0, 0, ""), 8},  // The extraction point, whatever it holds.
      {1, building(1, "mon1", "", 0, 0, "UR"), 9},  {1, building(3, "", "oil:30,film:2", 30, 2, ""), 10},
      {1, building(3, "", "film:2", 0, 2, ""), 11}, {1, building(3, "", "stone:1", 0, 0, "UR"), -1},
      {1, building(1, "", "", 0, 0, "UR"), 12},     {1, building(2, "", "", 0, 0, "Wood"), 13},
      {1, building(1, "", "", 0, 0, ""), -1},       {2, building(1, "", "", 0, 0, "UR"), -1},
  };
  for (const auto& [state, data, trigger] : cases) {
    EXPECT_EQ(ScoutDialogueController::BuildingTrigger(state, data), trigger) << state << " " << data.BuildType;
  }
}

// The grade follows from the letters before the digits, matched as a whole: SR01 is 2 although it
// contains R. An unknown prefix or an empty id gives -1, so a caller must not use the result as an
// index unchecked.
TEST(ScoutSettlement, BoxesTakeTheirGradeFromTheirIdAndTheGridFollowsTheContentCards) {
  const std::pair<const char*, int> grades[] = {{"N01", 0},   {"R01", 1}, {"SR01", 2}, {"UR01", 3},
                                                {"MON01", 4}, {"B1", -1}, {"", -1}};
  for (const auto& [id, grade] : grades) EXPECT_EQ(PopScoutSettle::GradeOf(id), grade) << id;
  // Position 1 is the top and 0 the bottom. With 10 and 20 the first card already moves the grid a
  // third of the way, and card 19 reaches the end; with 3 and 5 no card moves it from the top.
  EXPECT_FLOAT_EQ(PopScoutSettle::ScrollPositionFor(0, 10, 20), 1 - 1 / 3.0f);
  EXPECT_FLOAT_EQ(PopScoutSettle::ScrollPositionFor(19, 10, 20), 0);
  for (int card = 0; card < 5; ++card) EXPECT_FLOAT_EQ(PopScoutSettle::ScrollPositionFor(card, 3, 5), 1);
}

// The scene with a run on the sample's first area, its map and HUD open.
class ScoutScene : public ScreenTest {
 protected:
  // The top bar and the run must be in place before the scene is opened on the last line, since
  // the scene comes up on whatever the proxy holds at that moment.
  ScoutScene() {
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    run = std::make_shared<SpyMap>();
    run->SpyId = "SP1";
    run->PlayerPosition = "20:30";
    // Each entry is a doll with health left over full health. The first two stand on either side
    // of the 30 percent mark, at 29 and exactly 30, and the last is at 0. Together they hold 29 +
    // 30 + 100 + 0 = 159.
    run->TeamDataAndHealthy = "DOL1001:29/100,DOL1007:30/100,DOL2001:100/100,DOL2002:0/100";
    run->Oil = 80;
    run->Film = 3;
    scout().SpyMap = run;
    scout().SpyId = "SP1";
    Prefs::SetInt(fmt::format("ScoutHelp{}", model.PlayerData()->Uid), 1);
    root = &Open<ScoutSceneController>("Scenes/ScoutScene");
  }
  // Material globals are not owned by the scene, so they are cleared here to keep one test's
  // values out of the next.
  ~ScoutScene() override { Material::ClearGlobals(); }

  // Opens the map and steps past its opening before handing out the HUD. It can be called again
  // after the panels were destroyed, because root itself stays open; references from the earlier
  // call must not be used then.
  ScoutUIController& Hud() {
    root->OpenMap();
    StepFor(0.5f);
    return *root->ScpMapUICtr();
  }
  ScoutDataProxy& scout() { return *model.ScoutData(); }
  // Takes the trigger as a position in the dictionary's order and not as a key. Nothing checks the
  // range, so a trigger must be below the number of rows.
  const ScoutDialogueData& Row(int trigger) { return *std::next(scout().ScoutDialogueDic.begin(), trigger)->second; }
  // A row offers lines in three lists. Any of them is accepted, so a test does not depend on which
  // line was picked.
  bool Said(ScoutUIController& hud, int trigger) {
    const auto& row = Row(trigger);
    for (const auto* lines : {&row.Dia_ac1s, &row.Dia_ac2s, &row.Dia_ac3s}) {
      if (std::ranges::count(*lines, hud.diaContent)) return true;
    }
    return false;
  }

  std::shared_ptr<SpyMap> run;
  ScoutSceneController* root = nullptr;
};

TEST_F(ScoutScene, TheHudShowsTheTeamsHealthAndTheOilOfTheRouteAndTellsTheOilsThresholdsOnce) {
  ScoutUIController& hud = Hud();
  // Four dolls: two slots hidden; below 30 % a bar is red.
  EXPECT_TRUE(hud.TrfDollCards[3]->IsActive());
  EXPECT_FALSE(hud.TrfDollCards[4]->IsActive());
  EXPECT_FALSE(hud.TrfDollCards[5]->IsActive());
  EXPECT_EQ(hud.ImgDollHpProcess[0]->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(hud.ImgDollHpProcess[1]->GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(hud.TxtTotalHp->GetText(), "159");
  // A route that costs all the oil left may go; one unit more may not.
  hud.SetOilCost(80);
  EXPECT_TRUE(hud.IsOilEnough());
  hud.SetOilCost(81);
  EXPECT_FALSE(hud.IsOilEnough());
  EXPECT_EQ(hud.TxtOilCost->GetColor(), Color(1, 0, 0, 1));
  // Opened at 40 % of 200: the half is passed already; the first step under 30 % tells it, and only once.
  const int initial = root->MadeMap()->scoutMapData->InitialOil;
  ASSERT_EQ(initial, 200);
  EXPECT_TRUE(hud.isHalf);
  EXPECT_FALSE(hud.isOneThird);
  // The last line is cleared before a change of oil, so whatever diaContent holds afterwards was
  // said because of that change.
  hud.diaContent.clear();
  // 70 of 200 is 35 percent, which passes no new threshold. 58 is 29 percent and crosses the one
  // under 30; 50 is 25 percent, but that one has been told already.
  hud.SetTxtOil(70);
  EXPECT_TRUE(hud.diaContent.empty());
  hud.SetTxtOil(58);
  EXPECT_TRUE(Said(hud, ScoutDialogueController::kOilThird)) << hud.diaContent;
  hud.diaContent.clear();
  hud.SetTxtOil(50);
  EXPECT_TRUE(hud.diaContent.empty());
  // Under 10 units is the empty tank, even above a tenth.
  hud.SetTxtOil(9);
  EXPECT_TRUE(Said(hud, ScoutDialogueController::kOilOut)) << hud.diaContent;
}

TEST_F(ScoutScene, AnAircraftsPreviewOffersOnlyItsConfirmAndARefusalGivesTheMapItsTouchesBack) {
  ScoutUIController& hud = Hud();
  // The second aircraft is chosen without cancelling the first, so the first one's confirm button
  // has to disappear by the switch itself.
  hud.OnBtnScout1Click();
  hud.OnBtnScout2Click();
  EXPECT_EQ(hud.UIOpType, UIOperateType::Scout2);
  EXPECT_FALSE(hud.BtnScoutCons[0]->GetNode()->IsActive());
  EXPECT_TRUE(hud.BtnScoutCons[1]->GetNode()->IsActive());
  // Film equal to the cost is enough; an unknown aircraft never is.
  run->Film = root->MadeMap()->Aircrafts[2]->FilmCost;
  EXPECT_TRUE(hud.IsOilOrFilmEnough("ac3"));
  EXPECT_FALSE(hud.IsOilOrFilmEnough("ac4"));
  run->Film = 0;
  hud.OnBtnScout3Click();
  hud.diaContent.clear();
  // With no film the confirm is answered by a spoken line, and the HUD must stay unlocked, or the
  // player could do nothing after a refusal that never reached the network.
  hud.OnBtnScout3ConClick();
  EXPECT_TRUE(Said(hud, ScoutDialogueController::kShortOfOilOrFilm));
  EXPECT_FALSE(hud.TopMask->IsActive());
  // Sent: the HUD locks and the preview ends without a reset of the aircraft.
  run->Film = 3;
  // Drops earlier notifications so that the count of 1 below belongs to this confirm alone.
  TakeSent();
  hud.OnBtnScout3ConClick();
  ASSERT_EQ(TakeSent().size(), 1u);
  EXPECT_TRUE(hud.TopMask->IsActive());
  EXPECT_EQ(hud.UIOpType, UIOperateType::Scout3);
  // Undoes the lock set when the request went out: the mask goes and the operation returns to
  // Other, ready for a new choice.
  hud.OnAircraftRefused();
  EXPECT_FALSE(hud.TopMask->IsActive());
  EXPECT_EQ(hud.UIOpType, UIOperateType::Other);
  // A cancel while aircraft 3's circle is dragged leaves the preview as it is.
  hud.OnBtnScout3Click();
  // The dragging pass must come first: it leaves the preview open, and the second pass then
  // cancels that same preview.
  for (const bool dragging : {true, false}) {
    root->MadeMap()->Operate3DCtr->IsDragScoutCircle = dragging;
    hud.OnBtnCancelScoutClick(true);
    StepFor(0.2f);
    EXPECT_EQ(hud.UIOpType, dragging ? UIOperateType::Scout3 : UIOperateType::Other);
    EXPECT_EQ(hud.BtnScoutCons[2]->GetNode()->IsActive(), dragging);
    EXPECT_EQ(hud.BtnCancelScout->GetNode()->IsActive(), dragging);
  }
}

TEST_F(ScoutScene, APilotClosedByHandKeepsHerLinesUntilReopenedAndTheBoxClosesBeforeALongLineEnds) {
  ScoutUIController& hud = Hud();
  StepFor(4);
  hud.OnBtnCharCloseClick();
  StepFor(0.2f);
  EXPECT_FALSE(hud.TrfChar->IsActive());
  hud.PlayDialogue(ScoutDialogueController::kAircraftChosen);
  StepFor(0.2f);
  EXPECT_FALSE(hud.TrfChar->IsActive());
  // The line is still chosen and stored while the pilot is hidden, so closing her silences only
  // the display.
  EXPECT_TRUE(Said(hud, ScoutDialogueController::kAircraftChosen));
  hud.OnBtnReOpenCharClick();
  StepFor(0.2f);
  EXPECT_TRUE(hud.TrfChar->IsActive());
  EXPECT_TRUE(hud.TrfDia->IsActive());
  // The box closed by hand stays closed for the next lines, the pilot still shown, until it is reopened.
  hud.OnBtnDiaCloseClick();
  hud.PlayDialogue(ScoutDialogueController::kAircraftChosen);
  StepFor(0.2f);
  EXPECT_TRUE(hud.TrfChar->IsActive());
  EXPECT_FALSE(hud.TrfDia->IsActive());
  hud.OnBtnReOpenDiaClick();
  EXPECT_TRUE(hud.TrfDia->IsActive());
  // A hundred characters type for five seconds; the box goes after three.
  hud.SetDia(std::string(100, 'a'));
  hud.ShowDia();
  // Typing 100 characters in 5 s is 20 a second, so about 58 stand in the box at 2.9 s. At 3.1 s
  // it has closed, with the line unfinished.
  StepFor(2.9f);
  EXPECT_TRUE(hud.TrfDia->IsActive());
  EXPECT_LT(hud.TxtDia->GetText().size(), 100u);
  StepFor(0.2f);
  EXPECT_FALSE(hud.TrfDia->IsActive());
}

TEST_F(ScoutScene, AMapOpenedAgainOnTheRunShowsTheFogItLeft) {
  Hud();
  ScoutMapController& map = *root->MadeMap();
  // As a walk leaves it: a centre for the route's point, and the squad's sight there.
  map.AddScoutCenterPoint("60:70", 0);
  map.Fog().PlayerSetDraw(60, 70);
  Step();
  const int scouted = map.Fog().ScoutedCount();
  ASSERT_GT(scouted, 97);
  // The run outlives the panels, so the fog is written into it before they are destroyed. The map
  // reference is dead after that, which is why the checks below ask root for the new map.
  run->FogInfo = map.GetFogInfo();
  // Left, and entered again: the panels are made anew.
  root->DestroyAllPrefabs();
  StepFor(0.2f);
  EXPECT_EQ(root->MadeMap(), nullptr);
  Hud();
  EXPECT_EQ(root->MadeMap()->Fog().ScoutedCount(), scouted);
  EXPECT_TRUE(root->MadeMap()->IsScouted("60:70"));
}

TEST_F(ScoutScene, TheKnapsackSumsEqualRewardsAndBoxesOfOneSkin) {
  auto& area = *scout().ScoutBaseConfigDic.at("SP1");
  // The two stamina entries merge into one card of 150. With tokenmoney and IM1001 that makes
  // three cards: an item id that is not known, NOSUCH, gets none.
  area.GuaranteedRewardsBR = "baseStamina:100,baseStamina:50,tokenmoney:5";
  area.GuaranteedRewardsItem = "IM1001:2,NOSUCH:1";
  run->BoxInfo = "N01:2,R01:1,N01:1,NOSUCH:4";
  // R01 is given the skin N01 already has. The boxes then merge by skin and not by id: 2 + 1 of
  // N01 and 1 of R01 make 4 on one card, and the unknown box's 4 are left out.
  scout().ScoutBoxDic.at("R01")->SkinId = "Wood";
  PopScoutKnapsack& knapsack = *root->ScpPopScoutKnapsack();
  knapsack.OpenView();
  ASSERT_EQ(knapsack.DicGRewardCards.size(), 3u);
  EXPECT_EQ(knapsack.DicGRewardCards.at("baseStamina")->nowCount, 150);
  // A key that names no resource keeps its count but takes no resource's picture, and describes nothing.
  ItemSmallBox& paid = *knapsack.DicGRewardCards.at("tokenmoney")->itemSmallBox;
  EXPECT_EQ(paid.ImageIcon->GetSprite(), nullptr);
  EXPECT_TRUE(paid.BtnCard->Clicked.IsEmpty());
  ASSERT_EQ(knapsack.DicBoxCards.size(), 1u);
  EXPECT_EQ(knapsack.DicBoxCards.at("Wood")->nowCount, 4);
  // A second close while the first fades does nothing more.
  knapsack.CloseView();
  knapsack.CloseView();
  StepFor(0.5f);
  EXPECT_FALSE(knapsack.IsOpen());
  EXPECT_TRUE(knapsack.DicBoxCards.empty());
}

// The success list shows two rows whole, and scrolls to a third.
TEST_F(ScoutScene, TheKnapsacksSuccessListShowsTwoRowsWholeAndScrollsToMore) {
  auto& area = *scout().ScoutBaseConfigDic.at("SP1");
  area.SuccessRewardsItem =
      "IM1001:1,IM1002:1,IM1003:1,IM1004:1,IM1005:1,IM1007:1,IM1008:1,IM1009:1,IM1010:1,"
      "IT0001:1,IT0002:1,IT0003:1,IT0004:1";
  run->BoxInfo = "N01:2,R01:1,SR01:1,UR01:1,MON01:1";
  PopScoutKnapsack& knapsack = *root->ScpPopScoutKnapsack();
  knapsack.OpenView();
  StepFor(0.5f);
  std::vector<Node*> cards;
  for (Node* card : knapsack.TrfSRewardRoot->Children()) cards.push_back(card);
  ASSERT_EQ(cards.size(), 19u);
  const Rect view = Canvas::ScreenRect(*knapsack.SRewardScroll->GetNode());
  // A card is whole when clipping it to the view changes nothing, that is, when the intersection
  // equals its own rectangle.
  const auto whole = [&view](const Node* card) {
    const Rect box = Canvas::ScreenRect(*card);
    return view.Intersection(box) == box;
  };
  // Two whole rows are 16 cards, so 8 to a row, and the remaining 3 of the 19 lie in the third
  // row, out of full view until the list is scrolled.
  for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(whole(cards[i]), i < 16) << i;
  knapsack.SRewardScroll->SetVerticalPosition(0);
  EXPECT_TRUE(whole(cards.back()));
  // Opened again, it starts at the top.
  knapsack.CloseView();
  StepFor(0.5f);
  knapsack.OpenView();
  StepFor(0.5f);
  EXPECT_TRUE(whole(knapsack.TrfSRewardRoot->Child(0)));
}

TEST_F(ScoutScene, TheRestoreIsOfferedOnlyWithRestoresLeftAndAnItemHeld) {
  Item& restore = *model.ItemData()->GetItem(scout().SpyConfig->ItemIDForIncreaseChance);
  PopScoutIncrease& pop = *root->ScpPopScoutIncrease();
  // NumberOfUsed is the number of restores left, so 0 blocks the button even with 5 items held.
  // The text shows the stock before and after one use and stops at 0 when nothing is held.
  const std::tuple<int, int, bool, const char*> cases[] = {
      {0, 5, false, "5 → 4"}, {2, 5, true, "5 → 4"}, {2, 0, false, "0 → 0"}};
  for (const auto& [left, held, usable, count] : cases) {
    scout().NumberOfUsed = left;
    restore.NowNum = held;
    ASSERT_TRUE(pop.SetData());
    EXPECT_EQ(pop.BtnConfirm->IsInteractable(), usable) << left << " " << held;
    EXPECT_EQ(pop.TxtItemNum->GetText(), count);
  }
}

TEST_F(ScoutScene, ASettlementShowsBoxGradesInOrderAndTheVictoryOpensEveryBoxAtASkip) {
  run->BoxInfo = "N01:3,UR01:1";
  PopScoutSettle& settle = *root->ScpPopScoutSettle();
  ScoutRewardTables tables;
  tables.guaranteedItems = {{"IM1001", 2}};
  tables.successResources = {{"baseStamina", 300}};
  settle.OpenView(0, 0, tables);
  StepFor(0.5f);
  // Filled grades first, then the empty ones, each in grade order.
  const int order[] = {0, 3, 1, 2, 4};
  for (int place = 0; place < 5; ++place) {
    EXPECT_EQ(settle.BoxCards[static_cast<std::size_t>(order[place])]->GetNode()->SiblingIndex(), place);
  }
  EXPECT_EQ(settle.BoxCards[0]->nowCount, 3);
  EXPECT_FALSE(settle.BoxCards[1]->hasAnim);
  // Guaranteed and success cards, then the boxes' contents, resources first: the chest's 50 diamonds, then 3 boxes
  // of 2 of an item make 6.
  EXPECT_EQ(settle.GuaranteedAndSuccessCount(), 2u);
  const auto& cards = settle.GridCards();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards[2]->nowCount, 50);
  EXPECT_EQ(cards[3]->nowCount, 6);
  // A skip must leave the state the animation would have ended in: boxes opened, cards fully
  // visible, the grid at its bottom and the skip button gone.
  settle.SkipAnim();
  const ScoutBoxData& box = *scout().GetBoxData("N01");
  EXPECT_EQ(settle.BoxCards[0]->ImgIcon->GetSprite(),
            ResMgr::GetResFormType<Sprite>("Scout_Box_SettleOpen_" + box.SkinId, "scoutscene_res"));
  for (std::size_t card = 0; card < cards.size(); ++card) EXPECT_FLOAT_EQ(cards[card]->CvgRoot->Alpha(), 1);
  EXPECT_FLOAT_EQ(settle.ScrollRect_ItemCard->VerticalPosition(), 0);
  EXPECT_FALSE(settle.BtnSkip->IsVisible());
}

// The screen is whole once its 0.3 s fade ends; the skip waits for that, and goes once the last card is in.
TEST_F(ScoutScene, ASettlementShowsWhollyAfterItsFadeAndOffersTheSkipUntilItsCardsAreIn) {
  PopScoutSettle& settle = *root->ScpPopScoutSettle();
  const struct {
    bool victory;
    float skipGoes;
  } cases[] = {{true, 1.8f}, {false, 1.4f}};
  for (const auto& [victory, skipGoes] : cases) {
    if (victory) {
      settle.OpenView(0, 0, ScoutRewardTables{});
    } else {
      // A first argument of 1 is the failure, which takes its rewards from a settlement, while 0
      // is the victory and takes reward tables.
      settle.OpenView(1, 0, std::make_shared<Settlement>());
    }
    StepFor(0.2f);
    EXPECT_TRUE(settle.BtnSkip->IsVisible()) << victory;
    EXPECT_FALSE(settle.BtnSkip->IsInteractable()) << victory;
    StepFor(0.15f);
    EXPECT_FLOAT_EQ(settle.RootCG->Alpha(), 1) << victory;
    EXPECT_TRUE(settle.BtnSkip->IsInteractable()) << victory;
    // 0.35 s have passed, so this step ends 0.1 s before skipGoes and the next 0.1 s after it. For
    // the victory the button is seen at 1.7 s and gone at 1.9 s; for the failure at 1.3 s and 1.5
    // s.
    StepFor(skipGoes - 0.45f);
    EXPECT_TRUE(settle.BtnSkip->IsVisible()) << victory;
    StepFor(0.2f);
    EXPECT_FALSE(settle.BtnSkip->IsVisible()) << victory;
  }
}

// The settlement's fields are filled with oil first, so the card order comes from the screen and
// not from the order of filling.
TEST_F(ScoutScene, AFailureShowsTheSettlementsDiamondsBeforeItsOil) {
  auto settlement = std::make_shared<Settlement>();
  settlement->Oil = 100;
  settlement->Diamond = 5;
  PopScoutSettle& settle = *root->ScpPopScoutSettle();
  settle.OpenView(1, 0, settlement);
  ASSERT_EQ(settle.GridCards().size(), 2u);
  EXPECT_EQ(settle.GridCards()[0]->nowCount, 5);
  EXPECT_EQ(settle.GridCards()[1]->nowCount, 100);
  EXPECT_FALSE(settle.TrfVictory->IsActive());
}

}  // namespace
}  // namespace velkars
