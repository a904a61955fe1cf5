/*
 * Drives the boss rush screen through its panels and windows, using a run parsed from JSON. The
 * fixture opens the top bar and the scene and loads one run. Tests then change the shared run
 * data, call a panel's handler directly, and read the widgets or the notifications sent. Data has
 * to be in place before the handler that reads it is called. The derived fixture discards what
 * opening the scene sent, so its tests see only the notifications of their own calls.
 */
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/act/BossRushMapTransitionWin.h"
#include "bossrush/enemy/BossRushEnemyPanel.h"
#include "bossrush/events/BossRushEventWindows.h"
#include "bossrush/main/BossRushMainPanel.h"
#include "bossrush/node/BossRushAttackWindow.h"
#include "bossrush/node/BossRushInfoWindow.h"
#include "bossrush/rewards/BossRushGetWindow.h"
#include "bossrush/widgets/BossRushCharItem.h"
#include "bossrush/words/BossRushDescPop.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Skill.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"
#include "ui/bossrush/BossRushSkillDescRoot.h"

namespace velkars {
namespace {

// The scene with a first stage whose floor 0 holds a word node, a battle node and a random node.
class BossRushScene : public ScreenTest {
 protected:
  BossRushScene() {
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    root = &Open<BossRushDetailRoot>("Scenes/BossRushDetailScene");
    ShowRun("N006", "");
  }

  // Replaces the run with stage 1 of area 1, with no node chosen yet. The word goes into each word
  // node, and badWords lists the words already held as id and level, such as N001_2; an empty
  // string means none are held.
  void ShowRun(const std::string& word, const std::string& badWords) {
    std::string floors;
    const char* keys[] = {"nodeOneFloor", "nodeTwoFloor", "nodeThreeFloor", "nodeFourFloor"};
    for (int floor = 0; floor < 4; ++floor) {
      std::string rows;
      // The floors get 5, 4, 3 and 1 nodes; the extra subtraction on floor 3 turns 2 into 1,
      // matching the map's layout.
      for (int pos = 0; pos < 5 - floor - (floor == 3 ? 1 : 0); ++pos) {
        // Position 0 is a word node, position 1 a battle and the rest random events, except on
        // floor 3, whose single node is a battle with its own id.
        const int type = floor == 3 || pos == 1 ? 2 : pos == 0 ? 1 : 3;
        const std::string id = type == 2 ? (floor == 3 ? "BX01" : "BB01") : type == 1 ? word : "RE01";
        rows += fmt::format(R"({}{{"nodeType": "{}", "nodePos": "{}", "nodeId": "{}", "nodeState": "0"}})",
                            rows.empty() ? "" : ",", type, pos, id);
      }
      floors += fmt::format(R"({}"{}": {{"bossRushNodeList": [{}]}})", floors.empty() ? "" : ",", keys[floor], rows);
    }
    // The doubled braces are literal ones for the formatter. The two single pairs are filled in
    // order, first with badWords, then with the floors, which are joined as bare key and value
    // pairs and so need the braces around them here.
    Run().SetBossRushInfoFromJson(Json::Parse(fmt::format(
        R"({{"userBossRush": {{"choosedArea": "1", "stageNum": "1", "floorPos": "-1", "nodePos": "-1", "score": "0",
             "scoreMax": "0", "lastScoreMax": "0", "randomEventTrigger": "", "itemBuff": "[]",
             "itemResources": "1,1,1,1,1", "badWords": "{}", "gainWords": "P001,P002,P003", "state": "2",
             "battleTeam": ""}}, "userBossRushNode": {{{}, "conditionPoolId": "CP1"}}}})",
        badWords, floors)));
  }

  BossRushDataProxy& Run() { return *model.BossRushData(); }
  // Looks the node up in the current stage on each call. The place must exist, because the result
  // is dereferenced without a check.
  BossRushNode& Node(int floor, int pos) { return *Run().CurrentStage->FindNode(floor, pos); }
  // The type is qualified because the Node method above hides the engine's class name inside this
  // fixture.
  bool Shown(const Ref<velkars::Node>& node) { return node->IsActiveInHierarchy(); }

  BossRushDetailRoot* root = nullptr;
};

// The week closes from 00:00 to 05:59 of a Monday in Japan: the wipe and the way in then look unavailable (a tap only
// says why).
TEST_F(BossRushScene, TheWipeAndTheWayInLookUnavailableWhileTheWeekIsClosed) {
  BossRushMainPanel& panel = *root->MainPanel;
  Run().LastScoreMax = 2600;
  const struct {
    const char* japan;
    bool open;
  } cases[] = {{"2027-01-03 23:59:59", true},
               {"2027-01-04 00:00:00", false},
               {"2027-01-04 05:59:59", false},
               {"2027-01-04 06:00:00", true}};
  for (const auto& each : cases) {
    // The button state depends on the server's time as well as on the panel's state, so both are
    // set before SetBtnState is called.
    TellServerTime(model, DateTime::Parse(each.japan).ToUnixMs(9 * kHourMs));
    const auto greyed = [](const Ref<Button>& button) {
      return button->Label()->ShownColor() == Theme::GetColor("disabled");
    };
    panel.state = BossRushState::GAME_NONE;
    panel.SetBtnState();
    EXPECT_EQ(greyed(panel.BtnRush), !each.open) << each.japan;
    EXPECT_EQ(greyed(panel.BtnGo), !each.open) << each.japan;
    panel.state = BossRushState::GAME_CHOOSE_AREA;  // A run under way goes on at any hour.
    panel.SetBtnState();
    EXPECT_FALSE(greyed(panel.BtnGo)) << each.japan;
    if (!each.open) continue;
    // Empties the sent notifications, so that the one counted below can only come from this tap.
    TakeSent();
    panel.OnBtnRush();
    const auto sent = TakeSent();
    EXPECT_TRUE(sent.size() == 1 && sent[0].Name() == "BossRushWipe") << each.japan;
  }
}

// A word at its top level, below 3, has no level to rise to: the window describes it instead of comparing.
TEST_F(BossRushScene, OnlyAWordBelowItsTopLevelOffersTheComparison) {
  BossRushInfoWindow& window = *root->InfoWindow;
  // N006 tops out at level 2, N005 at 1 and N001 at 3. A word that isn't held at all, as in the
  // last case, is also described, not compared, since there is no earlier level to set beside it.
  const struct {
    std::string word, owned;
    bool compares;
  } cases[] = {{"N006", "N006_2", false}, {"N006", "N006_1", true}, {"N005", "N005_1", false},
               {"N001", "N001_3", false}, {"N001", "N001_2", true}, {"N001", "", false}};
  for (const auto& each : cases) {
    ShowRun(each.word, each.owned);
    // Closes a description left open by the case before, which would otherwise still be showing
    // when a comparison is expected.
    root->DescPop->CloseView();
    window.OpenWin(Node(0, 0), true);
    window.OnBtnWord();
    Step();
    EXPECT_EQ(Shown(window.WordUpRoot), each.compares) << each.word << " " << each.owned;
    EXPECT_EQ(Shown(root->DescPop->RectRoot), !each.compares) << each.word << " " << each.owned;
  }
  // With level 2 held, the window names level 3 as the result and leaves the 2 in the act panel's
  // cachelv. The get window compares that value with the new level to tell a rise from a word
  // already at its top.
  ShowRun("N001", "N001_2");
  window.OpenWin(Node(0, 0), true);
  window.OnBtnWord();
  EXPECT_EQ(window.TxtAfter->GetText(), BossRushWordCard::FindWord("N001", 3)->EventName);
  EXPECT_EQ(root->ActPanel->cachelv, 2);
}

TEST_F(BossRushScene, ASecondTapOnASkillCardHidesItsDescriptionAndAnotherCardTakesTheSelection) {
  root->LoadPanel("EnemyPanel", {std::vector<std::string>{"ENM00701R1"}});
  BossRushEnemyDetailPanel& detail = *root->EnemyPanel->DetailPanel;
  detail.OpenView("ENM00701R1");
  // The empty entry and the unknown id give no card, so the list holds WE07 first, then SJ002 and
  // SJ006.
  detail.SetActiveSkill("SJ002,,NOSKILL,SJ006");
  detail.OpenActiveSkillPanel();
  Step();
  ASSERT_EQ(detail.cardlist.size(),
            3u);  // WE07 of the record and the server's two; the blank and the unknown are left.
  EnemySkillCard& first = *detail.cardlist[0];
  EnemySkillCard& second = *detail.cardlist[1];
  // Cards share one description root. The first tap selects and shows, a tap on another card moves
  // the selection and swaps the skill, and a second tap on the selected card clears both.
  first.OnBtnCard();
  EXPECT_TRUE(first.Selected);
  EXPECT_TRUE(Shown(detail.DescRoot->GetNode()->Require("Root")));
  EXPECT_EQ(detail.DescRoot->skilldata->ID, "WE07");
  second.OnBtnCard();
  EXPECT_FALSE(first.Selected);
  EXPECT_TRUE(second.Selected);
  EXPECT_EQ(detail.DescRoot->skilldata->ID, "SJ002");
  second.OnBtnCard();
  EXPECT_FALSE(second.Selected);
  EXPECT_FALSE(Shown(detail.DescRoot->GetNode()->Require("Root")));
  // Opening the passive skills refills the same cardlist, so the two card references above are not
  // used past this point.
  detail.OpenPassiveSkillPanel();
  ASSERT_EQ(detail.cardlist.size(), 1u);
  EXPECT_EQ(detail.cardlist[0]->skilldata->ID, "ST001");
}

TEST_F(BossRushScene, TheGaugeStopsAtEighteenStagesAndTheBonusesMoveTheirLines) {
  BossRushActPanel& act = *root->ActPanel;
  // Each stage moves a marker by 16 up to stage 18, hence 5 gives 80, 10 gives 160, and both 25
  // and 30 stop at 288. The fill is the stage over the most stages, also held to 18: 5 / 10 is
  // 0.5.
  const struct {
    int most, stage;
    float fill, at, atMost;
    bool showsMost;
  } cases[] = {{30, 25, 1, 288, 288, false}, {10, 5, 0.5f, 80, 160, true}};  // The image caps 25 / 18.
  for (const auto& each : cases) {
    Run().ConfigSet.AreaStageMax[0] = each.most;
    act.curstage = each.stage;
    act.SetProgress();
    EXPECT_FLOAT_EQ(act.ImgIndicator->FillAmount(), each.fill);
    EXPECT_FLOAT_EQ(act.TIndicator->AnchoredPosition().y, each.at);
    EXPECT_FLOAT_EQ(act.TIndicatorMax->AnchoredPosition().y, each.atMost);
    EXPECT_EQ(act.TxtLvMax->GetNode()->IsActive(), each.showsMost);
    EXPECT_EQ(act.TxtLv->GetText(), fmt::format("L.{}", each.stage));
  }
  // The off state comes first, so the loop ends with both bonuses on, and the percentage checked
  // after it is that of an active bonus.
  for (const int on : {0, 1}) {
    Run().ItemBuff = {on, on};
    act.UpdateData();
    EXPECT_FLOAT_EQ(act.TxtScore->GetNode()->AnchoredPosition().x, on ? -185.5f : -109) << on;
    EXPECT_FLOAT_EQ(act.TxtAttack->GetNode()->AnchoredPosition().x, on ? -185.5f : -109) << on;
    EXPECT_EQ(act.ScoreUpRoot->IsActive(), on == 1);
  }
  EXPECT_EQ(act.TxtScoreUp->GetText(), fmt::format("{}%UP", Run().ConfigSet.ScoreAdd));
}

TEST_F(BossRushScene, RewardsListTheItemsWonInOrderAndARandomEventShowsOnlyItsFirstItem) {
  // Items with a count of 0 are left out. The two that remain give one comma, no space, and an
  // ending of ×1 because the list follows the item order.
  Run().ItemReward = {0, 2, 0, 1, 0};
  const std::string list = BossRushBattleGetWindow::RewardList();
  EXPECT_EQ(list.find(' '), std::string::npos);
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 1);
  EXPECT_TRUE(list.ends_with("×1")) << list;
  Run().ItemReward = {};
  EXPECT_EQ(BossRushBattleGetWindow::RewardList(), "");

  BossRushGetWindow& window = *root->GetWin;
  // The trigger is keyed by floor and position. With "0" the window turns to the added items and
  // takes index 2, the first above zero, ignoring index 3.
  Run().RandomEventTrigger[{0, 2}] = "0";
  Run().ItemAdd = {0, 0, 1, 1, 0};
  window.OpenWin(1, Node(0, 2));
  EXPECT_EQ(window.itemid, 2);
  EXPECT_FALSE(window.WordCard->GetNode()->IsActive());
  Run().ItemAdd = {};
  // A word id as the trigger shows the word card and hides the item part, so the earlier item must
  // not linger when the window is reopened.
  Run().RandomEventTrigger[{0, 2}] = "P003";
  window.OpenWin(1, Node(0, 2));
  EXPECT_TRUE(window.WordCard->GetNode()->IsActive());
  EXPECT_EQ(window.wordid, "P003");
  EXPECT_FALSE(window.ItemRoot->IsActive());
}

// A word node's window says whether the word came new, rose from the level held before, or was already at its top; a
// random event that gave nothing says so with neither a word nor an item.
TEST_F(BossRushScene, AGetWindowTellsANewWordARiseATopAndNothing) {
  ShowRun("N001", "");
  BossRushGetWindow& window = *root->GetWin;
  const auto name = [](int level) { return BossRushWordCard::FindWord("N001", level)->EventName; };
  const auto description = [](int level) { return BossRushWordCard::FindWord("N001", level)->Description; };
  // The cases below use level 3 as the top, so a different maximum would make their expected texts
  // wrong.
  ASSERT_EQ(Run().WordLevelMax.at("N001"), 3);
  // The three texts take different arguments: a new word its name and description, a rise the old
  // name, the new name and the new description, and a word at its top only its name.
  const struct {
    int held, before;
    std::string text;
  } cases[] = {
      {1, 0, FormatText(BossRushText("Act_ResourceGet_0"), name(1), description(1))},
      {3, 2, FormatText(BossRushText("Act_ResourceGet_1"), name(2), name(3), description(3))},
      {3, 3, FormatText(BossRushText("Act_ResourceGet_2"), name(3))},
  };
  for (const auto& [held, before, text] : cases) {
    // The level now held comes from the run's dictionary and the level before it from the act
    // panel's cachelv. Both must be set before OpenWin, which picks the text: 1 after 0 is new, 3
    // after 2 a rise, 3 after 3 a top.
    Run().BadWordDic["N001"] = held;
    root->ActPanel->cachelv = before;
    window.OpenWin(0, Node(0, 0));
    EXPECT_EQ(window.TxtDesc->GetText(), text) << held << " after " << before;
    EXPECT_TRUE(Shown(window.WordCard->GetNode()));
  }

  // An empty trigger with no added items is the case of an event that gave nothing.
  Run().RandomEventTrigger[{0, 2}] = "";
  Run().ItemAdd = {};
  window.OpenWin(1, Node(0, 2));
  EXPECT_EQ(window.TxtDesc->GetText(), BossRushText("RandomResult_0_0"));
  EXPECT_FALSE(window.WordCard->GetNode()->IsActive());
  EXPECT_FALSE(window.ItemRoot->IsActive());
}

TEST_F(BossRushScene, ADollsUsesCountDownFromHerRaritysLimit) {
  BossRushCharItem& item = Open<BossRushCharItem>("Prefabs/BossRushDetailScene/CharItem");
  Doll* doll = nullptr;
  // Takes the first doll of rarity 3 met in the dictionary; which one it is doesn't matter, as
  // only the rarity sets the limit.
  for (const auto& [id, each] : model.DollData()->DollDic) {
    if (each->BaseRare == 3 && !doll) doll = each.get();
  }
  ASSERT_TRUE(doll);
  // The three limits differ, so reading the wrong rarity's entry would show in the text. Rarity 3
  // gets 3: one use leaves 2/3 in black, and three uses leave 0/3 in white.
  Run().ConfigSet.DollAttendace = {5, 4, 3};
  for (const auto& [used, shown, colour] : {std::tuple{1, "2/3", Color(0, 0, 0, 1)}, {3, "0/3", Color(1, 1, 1, 1)}}) {
    doll->refreshBossRushNum(used);
    item.SetDoll(doll->CharID);
    EXPECT_EQ(item.TextCount->GetText(), shown);
    EXPECT_EQ(item.TextCount->GetColor(), colour);
  }
}

// The run's next step as the act panel decides it on its return, and the windows between stages and battles.
class BossRushFlow : public BossRushScene {
 protected:
  BossRushFlow() { TakeSent(); }

  // Reading the names also empties the sent notifications, so each call returns only those sent
  // since the one before.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Notification& note : TakeSent()) names.push_back(note.Name());
    return names;
  }
  // An image without a sprite gives an empty name, so a comparison fails cleanly instead of
  // dereferencing null.
  std::string Sprite(const Ref<Image>& image) { return image->GetSprite() ? image->GetSprite()->name : ""; }
};

TEST_F(BossRushFlow, AReturnToTheMapGoesOnToTheNextStageEndsTheRunOrAsksAboutALostBattle) {
  BossRushActPanel& act = *root->ActPanel;
  Run().ConfigSet.AreaStageMax[0] = 5;
  // With 5 stages in the area, a win at stage 5 asks for another stage and leaves the result at
  // -1. A win at 6 is past the end, so the run retreats with result 1 and the number returns to 5.
  // A loss retreats with result 0.
  const struct {
    BossRushState state;
    int stage;
    std::vector<std::string> sent;
    int result, stageAfter;
  } cases[] = {{BossRushState::GAME_WIN, 5, {"BossRushGenerateStage"}, -1, 5},
               // The won last stage is not counted twice.
               {BossRushState::GAME_WIN, 6, {"BossRushRetreat"}, 1, 5},
               {BossRushState::GAME_LOSE, 3, {"BossRushRetreat"}, 0, 3}};
  for (const auto& each : cases) {
    Run().State = each.state;
    Run().StageNum = each.stage;
    // The result and the battle marker are reset for each case, so that values left by the case
    // before can't satisfy the checks.
    root->GameResult = -1;
    GameDataCache::Instance().BossRushBattle = 0;
    act.OnBattleGetEnd();
    EXPECT_EQ(Names(), each.sent) << each.stage;
    EXPECT_EQ(root->GameResult, each.result) << each.stage;
    EXPECT_EQ(GameDataCache::Instance().BossRushBattle, -1);
    EXPECT_EQ(Run().StageNum, each.stageAfter);
  }
  EXPECT_EQ(Run().LastThemeid, "Yard");

  Run().State = BossRushState::GAME_CHOOSE_BATTLE;
  // Puts the run on the battle node of floor 0 while that node is still in its battle state. The
  // return then opens the check window and sends nothing until the player answers.
  Run().SetPos("0,1");
  Node(0, 1).NodeState = BossRushNodeState::NODE_BATTLE;
  act.OnBattleGetEnd();
  EXPECT_TRUE(Shown(root->CheckWin->Root));
  EXPECT_TRUE(Names().empty());
}

TEST_F(BossRushFlow, TheTransitionNamesTheNewStageOrPastTheConfiguredOnesItsTheme) {
  BossRushMapTransitionWin& transition = *root->TransitionWin;
  // Stage 2 has its own title, and the old map is that of stage 1. The close button stays locked
  // after opening.
  Run().StageNum = 2;
  transition.OpenView();
  EXPECT_TRUE(Shown(transition.Root));
  EXPECT_FALSE(transition.BtnClose->IsInteractable());
  EXPECT_EQ(Sprite(transition.ImgTitle), "Title_2");
  EXPECT_EQ(Sprite(transition.ImgOld), "Map_Yard");
  // Past the configured stages the title is the boss's theme, and the map before it the one kept at the win.
  Run().StageNum = 22;
  Run().LastThemeid = "Storm";
  transition.OpenView();
  EXPECT_EQ(Sprite(transition.ImgTitle), "Title_Yard");
  EXPECT_EQ(Sprite(transition.ImgOld), "Map_Storm");
  Run().StageNum = 21;
  transition.OpenView();
  EXPECT_EQ(Sprite(transition.ImgOld), "Map_Storm");  // The last configured stage's.
  // Once the transition has been played through, the close button is released.
  transition.DoTransition();
  StepFor(2);
  EXPECT_TRUE(transition.BtnClose->IsInteractable());
}

// Without the recovery item the run can only end; with the last one it may go on.
TEST_F(BossRushFlow, TheCheckWindowGoesOnOnlyWithARecoveryItem) {
  BossRushCheckWin& check = *root->CheckWin;
  for (const int items : {0, 1}) {
    // Slot 4 holds the recovery items. The loop ends with one item, which the confirmation below
    // depends on.
    Run().ItemNum[4] = items;
    check.OpenView();
    EXPECT_TRUE(Shown(check.Root));
    EXPECT_EQ(check.BtnConfirm->IsInteractable(), items > 0) << items;
  }
  check.OnBtnConfirm();
  EXPECT_EQ(Names(), std::vector<std::string>{"BossRushCheck"});
  EXPECT_FALSE(Shown(check.Root));
  // Confirming closed the window, so it is opened again to test the other answer, which ends the
  // run.
  check.OpenView();
  check.OnBtnCancel();
  EXPECT_EQ(Names(), std::vector<std::string>{"BossRushRetreat"});
  EXPECT_FALSE(Shown(check.Root));
}

TEST_F(BossRushFlow, TheAttackWindowDrawsBothNumbersAndTheResult) {
  BossRushAttackWindow& attack = *root->AttackWin;
  Run().CacheAttack = 20;
  attack.OpenView(1, 37);
  EXPECT_TRUE(Shown(attack.Root));
  EXPECT_EQ(Sprite(attack.EnemyAttackNum[0]), "3");
  EXPECT_EQ(Sprite(attack.EnemyAttackNum[1]), "7");
  // The player's number is the configured base plus the cached 20. Splitting it into tens and
  // units works only below 100, since each digit names one sprite.
  const int player = Run().ConfigSet.AttackBaseNum + 20;
  EXPECT_EQ(Sprite(attack.PlayerAttackNum[0]), std::to_string(player / 10));
  EXPECT_EQ(Sprite(attack.PlayerAttackNum[1]), std::to_string(player % 10));
  EXPECT_EQ(Sprite(attack.AttackResult[0]), "AttackWin");
  EXPECT_EQ(Sprite(attack.AttackResult[1]), "StampWin");
  // A single-digit number still fills both places, so 7 gets a leading 0. The first argument picks
  // the result: 1 for a win, 0 for a failure.
  attack.OpenView(0, 7);
  EXPECT_EQ(Sprite(attack.EnemyAttackNum[0]), "0");
  EXPECT_EQ(Sprite(attack.AttackResult[0]), "AttackFail");
}

}  // namespace
}  // namespace velkars
