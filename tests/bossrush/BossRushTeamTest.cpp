/*
 * Exercises the boss rush detail scene: its team panel and cards, its item window, its bad word
 * bar and replace window, and its doll list. One fixture builds a small roster, opens the top bar
 * and the scene, and feeds in a run as JSON. Each test then writes the model directly, loads or
 * refreshes a panel, and reads back the widgets or the requests that TakeSent hands over. Sending
 * a request does not change the team, so a test that needs a reply's outcome writes the new values
 * itself and calls the panel's handler. Panels draw from the model when they load, so model
 * changes come before the load.
 */
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/items/BossRushItemWindow.h"
#include "bossrush/items/BossRushResourceCard.h"
#include "bossrush/team/BossRushCharInfoPanel.h"
#include "bossrush/team/BossRushSetTeamPanel.h"
#include "bossrush/team/BossRushTeamCard.h"
#include "bossrush/widgets/BossRushCharItem.h"
#include "bossrush/words/BossRushWordCard.h"
#include "bossrush/words/BossRushWordViews.h"
#include "engine/core/Json.h"
#include "engine/scene/Theme.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/enemy/Enemy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

// The scene with the player standing on a battle node of the first floor.
class BossRushTeamScene : public ScreenTest {
 protected:
  // Leaves five owned dolls of level 1, each with her base arms and one unit. NowArmsID is set
  // before RequireArms, because that id selects the arms record whose count is written.
  BossRushTeamScene() {
    for (const char* id : {"DOL1001", "DOL1007", "DOL2001", "DOL2002", "DOL2003"}) {
      Doll& doll = Dolls().getDolls(id);
      doll.State = doll.Lv = 1;
      doll.NowArmsID = doll.BaseArmsID;
      Dolls().RequireArms(doll.NowArmsID).ArmsCount = 1;
    }
    model.PlayerData()->OilCount = 1000;
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    root = &Open<BossRushDetailRoot>("Scenes/BossRushDetailScene");
    // Numbers come as strings here. itemResources and gainWords are comma-separated lists, while
    // itemBuff is JSON held inside a string. The first floor has a single node at position 0,
    // which is where floorPos and nodePos place the player.
    Run().SetBossRushInfoFromJson(Json::Parse(
        R"({"userBossRush": {"choosedArea": "1", "stageNum": "1", "floorPos": "0", "nodePos": "0", "score": "0",
            "scoreMax": "0", "lastScoreMax": "0", "randomEventTrigger": "", "itemBuff": "[]",
            "itemResources": "1,1,1,1,1", "badWords": "", "gainWords": "P001,P002,P003", "state": "3",
            "battleTeam": ""},
            "userBossRushNode": {"nodeOneFloor": {"bossRushNodeList": [
              {"nodeType": "2", "nodePos": "0", "nodeId": "BB01", "nodeState": "3"}]},
            "nodeTwoFloor": {"bossRushNodeList": []}, "nodeThreeFloor": {"bossRushNodeList": []},
            "nodeFourFloor": {"bossRushNodeList": []}, "conditionPoolId": "CP1"}})"));
  }

  BossRushDataProxy& Run() { return *model.BossRushData(); }
  DollsDataProxy& Dolls() { return *model.DollData(); }
  BossRushSetTeamPanel& Panel() { return *root->SetTeamPanel; }
  bool Shown(NodeArg node) { return node->IsActiveInHierarchy(); }

  // One request sent since the last look, carrying these two values.
  void ExpectOneSent(std::string_view first, std::string_view second) {
    // The size is asserted before sent[0] is read, so an empty list is not indexed. An ASSERT in a
    // helper returns from the helper alone, so the calling test goes on after a failure here.
    const std::vector<Notification> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Text(0), first);
    EXPECT_EQ(sent[0].Text(1), second);
  }

  // Copies of an owned doll, so that a row can be filled.
  std::vector<std::string> CopiesOf(const std::string& dollId, int count) {
    // Copy 0 of DOL2001 is filed as DOL2001-0, and its CharID is changed to match its key. The
    // original must already be in the roster, since the copy is made from what GetDollData
    // returns.
    std::vector<std::string> ids;
    for (int index = 0; index < count; ++index) {
      const std::string id = fmt::format("{}-{}", dollId, index);
      Dolls().DollDic[id] = std::make_shared<Doll>(*Dolls().GetDollData(dollId));
      Dolls().DollDic[id]->CharID = id;
      ids.push_back(id);
    }
    return ids;
  }

  // Reaches the record through the arms the doll has on now, so writing to the result changes the
  // units that the panels read. The doll must be owned, as neither lookup is checked.
  Arms& ArmsOf(const std::string& dollId) { return *Dolls().GetArmsData(Dolls().GetDollData(dollId)->NowArmsID); }

  // Replaces team 0 as a whole and makes it the active one, then loads the panel and runs one
  // frame. Values the panel tests at loading, such as units or battles spent, must be written
  // before this call.
  void ShowTeam(std::vector<std::string> sky, std::vector<std::string> ground) {
    Run().TeamData[0] = {};
    Run().TeamData[0].AirCharList = std::move(sky);
    Run().TeamData[0].GroundCharList = std::move(ground);
    Run().ActiveTeamIndex = 0;
    Panel().tid = -1;  // The team changed behind the panel's back.
    root->LoadPanel("SetTeamPanel");
    Step();
  }

  BossRushDetailRoot* root = nullptr;
};

// Six groups rebuild every team, an empty one emptied; fewer than four groups change none.
TEST_F(BossRushTeamScene, TheRunsTeamsAreReadOnlyFromFourGroupsOrMore) {
  // Counts both rows together, because a group's doll may be in either. The index starts at zero,
  // so size(2) looks at the third group.
  const auto size = [this](int index) {
    const BossRushTeam& team = Run().TeamData.at(index);
    return team.AirCharList.size() + team.GroundCharList.size();
  };
  Json user = Json::Parse(
      R"({"choosedArea": "1", "stageNum": "1", "floorPos": "0", "nodePos": "0", "score": "0", "scoreMax": "0",
          "lastScoreMax": "0", "randomEventTrigger": "", "itemBuff": "[]", "itemResources": "1,1,1,1,1",
          "badWords": "", "gainWords": "", "battleTeam": "DOL1001_DOL1007_DOL2001_DOL2002__DOL2003"})");
  // The double underscore makes the fifth group empty but still counted, so DOL2001 is in group 2
  // and DOL2003 in group 5.
  Run().SetUserBossRushData(user);
  EXPECT_EQ(size(2), 1u);
  user["battleTeam"] = "DOL1001_DOL1007__DOL2001_DOL2002_DOL2003";
  // Now the gap is the third group. Team 2 held DOL2001 from the reading before, so a size of 0
  // shows that an empty group clears its team instead of being skipped.
  Run().SetUserBossRushData(user);
  EXPECT_EQ(size(2), 0u);
  EXPECT_EQ(size(5), 1u);
  user["battleTeam"] = "DOL2001_DOL2002_DOL2003";
  // Three groups are too few. Had they been read, team 2 would now hold DOL2003; its size of 0
  // shows that the previous teams stand. Team 0 would have one doll in either case, so team 2 is
  // the telling check.
  Run().SetUserBossRushData(user);
  EXPECT_EQ(size(0), 1u);
  EXPECT_EQ(size(2), 0u);
}

TEST_F(BossRushTeamScene, TheAddButtonsStandInTheFirstFreeSlotOfARowThatHasRoom) {
  // Slots 0 to 3 are the sky row and 4 to 7 the ground row. With two sky and three ground dolls,
  // the buttons stand in slot 2 and in slot 4 + 3 = 7. A row of four is full and hides its button.
  const struct {
    int sky, ground;
    int skySlot, groundSlot;  // -1 when hidden.
  } cases[] = {{0, 0, 0, 4}, {4, 2, -1, -1}, {4, 1, -1, 5}, {2, 3, 2, 7}};
  const std::vector<std::string> sky = CopiesOf("DOL2001", 4), ground = CopiesOf("DOL1001", 4);
  for (const auto& each : cases) {
    ShowTeam({sky.begin(), sky.begin() + each.sky}, {ground.begin(), ground.begin() + each.ground});
    const auto slotOf = [&](const Ref<velkars::Node>& button) {
      if (!Shown(button)) return -1;
      const auto& slots = Panel().CardSlots;
      // A button whose parent is no card slot yields the number of slots, which matches no
      // expected value, so a misplaced button fails the check.
      return static_cast<int>(std::ranges::find(slots, Ref<velkars::Node>(button->Parent())) - slots.begin());
    };
    EXPECT_EQ(slotOf(Panel().AddAirObj), each.skySlot) << each.sky << "+" << each.ground;
    EXPECT_EQ(slotOf(Panel().AddGroundObj), each.groundSlot) << each.sky << "+" << each.ground;
    EXPECT_EQ(std::ssize(Panel().m_AirList), each.sky);
    EXPECT_EQ(std::ssize(Panel().m_GroundList), each.ground);
  }
}

TEST_F(BossRushTeamScene, ABattleIsRefusedForAnEmptyTeamADollWithoutUnitsOrOneWithoutBattlesLeft) {
  // Each refused row raises exactly one of the three flags, so a refusal for the wrong reason
  // fails too. A doll has three battles: with 3 spent she is refused, with 2 she can still fight
  // once.
  const struct {
    const char* name;
    float units;
    int spent;
    bool team, condition, stack, attendance;
  } cases[] = {{"empty", 1, 0, false, true, false, false},
               {"no units", 0, 0, true, false, true, false},
               {"no battles", 1, 3, true, false, false, true},
               {"ready", 1, 2, true, false, false, false}};
  for (const auto& each : cases) {
    ArmsOf("DOL2001").ArmsCount = each.units;
    Dolls().GetDollData("DOL2001")->BossRushNum = each.spent;
    ShowTeam(each.team ? std::vector<std::string>{"DOL2001"} : std::vector<std::string>{}, {});
    EXPECT_EQ(Panel().conditionfail, each.condition) << each.name;
    EXPECT_EQ(Panel().stackfail, each.stack) << each.name;
    EXPECT_EQ(Panel().attendancefail, each.attendance) << each.name;
    // Any one flag is enough to refuse. The first sprite of BtnGoSprites is the refused look and
    // the second the ready one.
    const bool refused = each.condition || each.stack || each.attendance;
    EXPECT_EQ(Panel().BtnGo->Background()->GetSprite(), Panel().BtnGoSprites[refused ? 0 : 1]) << each.name;
  }
}

// A button that a tap would refuse looks unavailable, its caption greyed with it, and still takes the tap that says
// why.
TEST_F(BossRushTeamScene, AButtonThatATapWouldRefuseLooksUnavailable) {
  const auto& [ticket, price] = Run().ConfigSet.ExerciseCost;
  // The three refusals are independent. An empty team blocks the battle and the practice but not
  // the attack item, one missing ticket blocks the practice alone, and a lack of attack items
  // blocks the item button alone.
  const struct {
    const char* name;
    bool team;
    int tickets, attackItems;
    bool go, practice, attackItem;
  } cases[] = {{"empty team", false, price, 1, false, false, true},
               {"a ticket short", true, price - 1, 1, true, false, true},
               {"no attack item", true, price, 0, true, true, false},
               {"ready", true, price, 1, true, true, true}};
  const auto greyed = [](const Ref<Button>& button) {
    return button->Label()->ShownColor() == Theme::GetColor("disabled");
  };
  for (const auto& each : cases) {
    model.ItemData()->UpdateItemData({.ItemID = ticket, .Number = each.tickets});
    // The attack item is the second entry of ItemNum. The others stay at 1, so that none of them
    // can be the cause of a greyed button.
    Run().ItemNum = {1, each.attackItems, 1, 1, 1};
    ShowTeam(each.team ? std::vector<std::string>{"DOL2001"} : std::vector<std::string>{}, {});
    EXPECT_EQ(greyed(Panel().BtnGo), !each.go) << each.name;
    EXPECT_EQ(greyed(Panel().BtnPractice), !each.practice) << each.name;
    // The attack button has a condition of its own besides those of the go button, so the
    // expectation takes attackfail from the panel instead of a column in the table.
    EXPECT_EQ(greyed(Panel().BtnAttack), !each.go || Panel().attackfail) << each.name;
    EXPECT_EQ(greyed(Panel().BtnAttackItem), !each.attackItem) << each.name;
    // Greying must not switch a button off, or the tap that explains the refusal would never
    // arrive.
    for (const auto* button : {&Panel().BtnGo, &Panel().BtnPractice, &Panel().BtnAttack, &Panel().BtnAttackItem}) {
      EXPECT_TRUE((*button)->IsInteractable()) << each.name;
    }
  }
}

// The panel kept the cards of the team it showed last, and tested the units they had then.
TEST_F(BossRushTeamScene, OpeningAgainOnTheSameTeamRedrawsItsCards) {
  ArmsOf("DOL2001").ArmsCount = 2;
  ShowTeam({"DOL2001"}, {});
  ASSERT_EQ(Panel().m_AirList.size(), 1u);
  EXPECT_FALSE(Panel().stackfail);
  ArmsOf("DOL2001").ArmsCount = 0;  // Lost in the battle.
  // Loaded directly and not through ShowTeam, so tid still names the team shown before. The panel
  // must redraw its cards even though, by its own record, the team is the same.
  root->LoadPanel("SetTeamPanel");
  EXPECT_EQ(Panel().m_AirList[0]->NowCount, 0);
  EXPECT_TRUE(Panel().stackfail);
}

// The enemies' ids are longer than the eight characters that name their look.
TEST_F(BossRushTeamScene, TheFormationShowsEachEnemyOfTheNodeFromItsWholeId) {
  ShowTeam({"DOL2001"}, {"DOL1001"});
  const auto& enemies = Panel().eventdata->EnemyList;
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_GT(enemies[0].EnemyID.size(), 8u);
  EXPECT_EQ(Panel().RightPanel->enemyList.size(), enemies.size());
  for (size_t i = 0; i < enemies.size(); ++i) {
    const Enemy* enemy = BaseDataLibrary::Instance().GetEnemyData(enemies[i].EnemyID);
    ASSERT_NE(enemy, nullptr);
    // CharType 1 puts an enemy in the ground row and any other value in the air row. Point is the
    // index of the cell within that row.
    const Node& row = *(enemy->CharType == 1 ? Panel().RightPanel->GroundPos : Panel().RightPanel->AirPos);
    EXPECT_EQ(Panel().RightPanel->enemyList[i]->Parent(), row.Child(enemies[i].Point));
  }
  EXPECT_EQ(Panel().RightPanel->teamList.size(), 2u);
}

TEST_F(BossRushTeamScene, TheScorePreviewIsTheStageAndTheBadWordsRaisedByTheScoreItem) {
  // The first case is (10 + 5) raised by 20 percent, which is 18; without the item the add is
  // ignored and 15 remains. In the third, 9 raised by 15 percent is 10.35 and shows as 10.
  const struct {
    int stage, levels;
    bool item;
    int add, score;
  } cases[] = {{10, 5, true, 20, 18}, {10, 5, false, 20, 15}, {7, 2, true, 15, 10}, {1, 0, false, 0, 1}};
  for (const auto& each : cases) {
    EXPECT_EQ(BossRushSetTeamPanel::ScorePreview(each.stage, each.levels, each.item, each.add), each.score);
  }
  // Repeats the first case through the model: stage 10, word levels 2 + 3 = 5, and an add of 20
  // with the score item in effect, so the panel must show +18.
  Run().StageNum = 10;
  Run().BadWordDic = {{"N001", 2}, {"N002", 3}};
  Run().ItemBuff = {0, 1};
  Run().ConfigSet.ScoreAdd = 20;
  ShowTeam({"DOL2001"}, {});
  EXPECT_EQ(Panel().TxtScore->GetText(), "+18");
  EXPECT_EQ(Panel().TxtScoreUp->GetText(), "20%UP");
}

TEST_F(BossRushTeamScene, AddingADollSendsAChangedCopyAndTheTeamWaitsForTheReply) {
  ShowTeam({}, {"DOL1001"});
  Panel().AddChar("DOL2001");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "BossRushSaveTeam");
  // The active team has index 0 in the model, yet the request carries 1.
  EXPECT_EQ(sent[0].Int(0), 1);
  const auto& copy = sent[0].Get<BossRushTeam>(1);
  EXPECT_EQ(copy.AirCharList, std::vector<std::string>{"DOL2001"});
  EXPECT_EQ(copy.GroundCharList, std::vector<std::string>{"DOL1001"});
  // Neither the model's team nor the panel's cards may change yet. Editing the team in place would
  // show a doll whose saving could still be refused.
  EXPECT_TRUE(Run().TeamData[0].AirCharList.empty());
  EXPECT_TRUE(Panel().m_AirList.empty());
}

TEST_F(BossRushTeamScene, ACardShowsTheBattlesLeftOfThree) {
  ShowTeam({"DOL2001"}, {});
  BossRushTeamCard& card = *Panel().m_AirList.at(0);
  // The background depends on three states, not on the number: untouched at 3 left, partly spent
  // at 2 or 1, and used up at 0.
  const struct {
    int spent;
    const char* text;
    int background;
  } cases[] = {{0, "3/3", 0}, {1, "2/3", 1}, {2, "1/3", 1}, {3, "0/3", 2}};
  for (const auto& each : cases) {
    Dolls().GetDollData("DOL2001")->BossRushNum = each.spent;
    card.SetBossRushCount();
    EXPECT_EQ(card.BossRushCountText->GetText(), each.text);
    EXPECT_EQ(card.BossRushCountBG->GetSprite(), card.BRCountBGSprites[each.background]);
    EXPECT_EQ(card.BossRushCount, 3 - each.spent);
  }
}

// The card starts on the job icon at once, whichever icon it showed before it was filled.
TEST_F(BossRushTeamScene, AFilledCardShowsTheJobIconAtOnce) {
  ShowTeam({"DOL2001"}, {});
  BossRushTeamCard& card = *Panel().m_AirList.at(0);
  // Starts from the other icon, since a card already on the job icon would pass without any reset.
  // Half a second lets the change finish, which the assertion on the alpha confirms.
  card.SetShowType(1);
  StepFor(0.5f);
  const auto alpha = [&card](const char* group) {
    return card.GetNode()->FindDeep(group)->Require<CanvasGroup>()->Alpha();
  };
  ASSERT_EQ(alpha("CGJobRoot"), 0);
  card.SetUI("DOL2001");
  EXPECT_EQ(alpha("CGJobRoot"), 1);
  EXPECT_EQ(alpha("CGGunTypeRoot"), 0);
  // Asking for the icon that is already shown must leave it fully visible once the time of a
  // change has passed.
  card.SetShowType(0);
  StepFor(0.5f);
  EXPECT_EQ(alpha("CGJobRoot"), 1);
}

TEST_F(BossRushTeamScene, ATeamSupplyPlaysTheRefillOnTheCardsThatGrew) {
  ArmsOf("DOL2001").ArmsCount = 1;
  ArmsOf("DOL1001").ArmsCount = 3;
  ShowTeam({"DOL2001"}, {"DOL1001"});
  BossRushTeamCard& grown = *Panel().m_AirList.at(0);
  BossRushTeamCard& same = *Panel().m_GroundList.at(0);
  ASSERT_GT(grown.TotalCount, 1);
  ASSERT_EQ(same.NowCount, same.TotalCount);  // Full already: the supply leaves it as it was, and nothing is short.
  // The new units go into the model before the handler runs, so that it finds more than the card
  // was drawn with. The same card objects are read afterwards, so the supply has to update them in
  // place.
  ArmsOf("DOL2001").ArmsCount = static_cast<float>(grown.TotalCount);
  Panel().OnTeamSupply();
  EXPECT_EQ(grown.NowCount, grown.TotalCount);
  EXPECT_TRUE(Shown(grown.GetNode()->FindDeep("RestFX")));
  EXPECT_FALSE(Shown(same.GetNode()->FindDeep("RestFX")));
  // With its units full the card has nothing left to ask for, so its add button goes.
  EXPECT_FALSE(grown.AddRoot->IsActive());
}

TEST_F(BossRushTeamScene, OneDollsSupplyIsAnsweredOnItsOwnCard) {
  ArmsOf("DOL2001").ArmsCount = 1;
  // The doll is one that can be supplied: short of units, with some in stock. The card's add
  // button shows in this state.
  ArmsOf("DOL2001").StockCount = 5;
  ShowTeam({"DOL2001"}, {});
  BossRushTeamCard& card = *Panel().m_AirList.at(0);
  ASSERT_TRUE(card.AddRoot->IsActive());
  card.OnBtnAdd();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ArmsSupply");
  EXPECT_EQ(sent[0].Text(0), "DOL2001");
  // OnArmsSupply takes no argument, so the panel remembers the card that asked. The reply is
  // played on that card, and the reference is cleared so that a later reply does not find it
  // again.
  EXPECT_EQ(Panel().HandlingSupply.Get(), &card);
  ArmsOf("DOL2001").ArmsCount = static_cast<float>(card.TotalCount);
  Panel().OnArmsSupply();
  EXPECT_FALSE(Panel().HandlingSupply);
  EXPECT_EQ(card.NowCount, card.TotalCount);
  EXPECT_FALSE(card.AddRoot->IsActive());
}

TEST_F(BossRushTeamScene, TheItemPanelOffersOnlyWhatCanBeUsed) {
  BossRushItemWindow& items = *root->ItemPanel;
  Run().ItemNum = {0, 0, 0, 0, 0};
  root->LoadPanel("ItemPanel");
  for (int item = 0; item < 5; ++item) {
    items.OnSelectItem(item);
    EXPECT_EQ(items.BtnUse->IsVisible(), item != 4) << item;
    EXPECT_FALSE(items.BtnUse->IsInteractable()) << item;
    // Called directly, past the disabled button, so the handler itself has to refuse an item whose
    // count is 0. The fifth item has no use button at all.
    items.OnBtnSelect();
  }
  EXPECT_TRUE(TakeSent().empty());
  Run().ItemNum = {1, 1, 1, 1, 1};
  items.OnSelectItem(3);
  items.OnBtnSelect();
  // Item 3 needs no further choice: selecting it sends its index at once, with an empty second
  // value.
  ExpectOneSent("3", "");
}

// The rest ticket's dolls: each card stands whole in its list, with her avatar over her rarity's frame, not under it.
TEST_F(BossRushTeamScene, TheRestTicketShowsEachDollWholeWithHerAvatarOverTheFrame) {
  BossRushItemWindow& items = *root->ItemPanel;
  // The list takes the dolls who have a battle to get back. Of the five owned, only this one has
  // spent any, so exactly one card is expected.
  Dolls().GetDollData("DOL1001")->BossRushNum = 1;
  root->LoadPanel("ItemPanel");
  items.OnSelectItem(0);
  items.OnBtnSelect();
  Step();
  ASSERT_EQ(items.CharContent->ChildCount(), 1);
  const BossRushCharItem& card = *items.CharContent->Child(0)->Require<BossRushCharItem>();
  const Rect list = items.SRCharRoot->WorldRect(), whole = card.GetNode()->WorldRect();
  EXPECT_GE(whole.y, list.y);
  EXPECT_LE(whole.Max().y, list.Max().y);
  // Later in the tree is drawn later, over what came before.
  std::vector<const Node*> order;
  // Lists a node before its children and earlier siblings before later ones. The lambda receives
  // itself as an argument because it has no name to call itself by.
  const auto walk = [&order](const auto& self, const Node* node) -> void {
    order.push_back(node);
    for (const Node* child : node->Children()) self(self, child);
  };
  walk(walk, card.GetNode());
  const auto at = [&order](const Node* node) { return std::ranges::find(order, node) - order.begin(); };
  EXPECT_GT(at(card.ImageIcon->GetNode()), at(card.ImageQuality->GetNode()));
}

TEST_F(BossRushTeamScene, TheWeatherReportPreviewsTheLevelBelowOrNothingAtLevelOne) {
  BossRushItemWindow& items = *root->ItemPanel;
  // One word has a level below it and the other has none: N001 at 3 previews level 2, while N007
  // at 1 has nothing to fall to and shows dashes.
  Run().BadWordDic = {{"N001", 3}, {"N007", 1}};
  root->LoadPanel("ItemPanel");
  items.OnSelectItem(2);
  items.OnBtnSelect();
  // Unlike an item that is used at once, this one first moves the window to choosing a word, and
  // the confirm button stays off until a word is picked.
  EXPECT_EQ(items.state, BossRushItemWindow::kWord);
  EXPECT_FALSE(items.BtnConfirm->IsInteractable());
  items.OnSelectWord("N007");
  EXPECT_EQ(items.TxtAfter->GetText(), "----");
  items.OnSelectWord("N001");
  const BossRushEventWord& lower = *BossRushWordCard::FindWord("N001", 2);
  EXPECT_EQ(items.TxtAfter->GetText(), fmt::format("<color=#ffa800>{}</color>:{}", lower.EventName, lower.Description));
  items.OnBtnConfirm();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text(1), "N001");
}

// Gives the word ids in the order their cards stand on the bar, which the dictionary does not
// tell. Children that match no card in WordCardDic are left out, as are null entries.
std::vector<std::string> BarOrder(const BossRushWordCardBar& bar) {
  std::vector<std::string> ids;
  for (const Node* card : bar.BadWordRoot->Children()) {
    for (const auto& [id, shown] : bar.WordCardDic) {
      if (shown && shown->GetNode() == card) ids.push_back(id);
    }
  }
  return ids;
}

TEST_F(BossRushTeamScene, TheBarPlaysEachChangeOfTheBadWords) {
  root->ActRoot->SetActive(true);
  root->ActPanel->Root->SetActive(true);
  Step();
  auto& bar = *root->GetNode()->FindDeep("CardBar")->Require<BossRushWordCardBar>();
  Run().BadWordDic = {};
  // The first fill sets what later updates are compared with, so it must not report anything as
  // added.
  root->InitWordCards();
  EXPECT_TRUE(bar.WordCardDic.empty());
  EXPECT_TRUE(bar.addlist.empty());
  Run().BadWordDic = {{"N001", 1}, {"N002", 1}};
  root->UpdateWordCards();
  EXPECT_EQ(bar.addlist, (std::vector<std::string>{"N001", "N002"}));
  // N001 goes from 1 to 2 and back to 1. Both steps land in lvuplist, and addlist must be empty
  // again, so the lists describe the latest update and do not pile up.
  for (const int level : {2, 1}) {  // A fall plays as a rise does.
    Run().BadWordDic = {{"N001", level}, {"N002", 1}};
    root->UpdateWordCards();
    EXPECT_EQ(bar.lvuplist, std::vector<std::string>{"N001"}) << level;
    EXPECT_TRUE(bar.addlist.empty());
  }
  Run().BadWordDic = {{"N002", 1}};
  root->UpdateWordCards();
  EXPECT_EQ(bar.removelist, std::vector<std::string>{"N001"});
  // The card of a lost word is not dropped at once but moved under RemoveRoot.
  EXPECT_EQ(bar.RemoveRoot->ChildCount(), 1);
  Run().BadWordDic = {{"N001", 1}, {"N002", 1}};
  root->UpdateWordCards();
  // N001 returns as a new card at the end, behind N002, which never left. Sorting by id would put
  // it first.
  EXPECT_EQ(BarOrder(bar), (std::vector<std::string>{"N002", "N001"}));
  bar.OnBtnWordCard("N001");
  EXPECT_TRUE(Shown(bar.DescRoot));
  EXPECT_TRUE(bar.WordCardDic["N001"]->Selected);
  // A second tap on the same card closes the description and clears the selection.
  bar.OnBtnWordCard("N001");
  EXPECT_FALSE(Shown(bar.DescRoot));
  EXPECT_FALSE(bar.WordCardDic["N001"]->Selected);
}

TEST_F(BossRushTeamScene, OnlyALevelOneBadWordCanBeGivenUp) {
  auto& window = *root->GetNode()->FindDeep("ReplaceWin")->Require<BossRushWordReplaceWindow>();
  Run().BadWordDic = {{"N001", 1}, {"N002", 2}, {"N003", 1}};
  root->OpenReplaceWindow("N004");
  EXPECT_EQ(window.carddic.size(), 2u);
  EXPECT_FALSE(window.carddic.contains("N002"));
  EXPECT_FALSE(window.BtnConfirm->IsInteractable());
  // With no card selected the handler must send nothing, even when it is called past the disabled
  // button.
  window.OnBtnConfirm();
  EXPECT_TRUE(TakeSent().empty());
  window.OnSelectCard("N003");
  EXPECT_TRUE(window.BtnConfirm->IsInteractable());
  window.OnBtnConfirm();
  // The first value is 1 for a replacement, with the word given up as the second. Cancelling sends
  // 0 and an empty word.
  ExpectOneSent("1", "N003");
  root->CloseReplaceWindow();
  EXPECT_FALSE(Shown(window.Root));

  // Without a level-one bad word the list is empty, and only cancel is left.
  Run().BadWordDic = {{"N002", 2}};
  root->OpenReplaceWindow("N004");
  EXPECT_TRUE(window.carddic.empty());
  EXPECT_FALSE(window.BtnConfirm->IsInteractable());
  window.OnBtnCancel();
  ExpectOneSent("0", "");
  EXPECT_TRUE(Shown(window.Root));  // until the reply
}

TEST_F(BossRushTeamScene, TheDollListOffersTheRowsDollsAndKnowsTheTeam) {
  Run().TeamData[0].AirCharList = {"DOL2001"};
  Run().ActiveTeamIndex = 0;
  root->LoadPanel("CharacterPanel", {Doll::kSky, BossRushCharInfoPanel::kAddMode});
  for (int frame = 0; frame < 3; ++frame) Step();
  BossRushCharInfoPanel& list = *root->CharacterPanel;
  // An empty list would let the loop below pass without checking a single doll.
  ASSERT_FALSE(list.Dolls->Dolls().empty());
  for (const DollPair& pair : list.Dolls->Dolls()) EXPECT_LE(pair->Arms->CharClass, 3) << pair->Doll->CharID;
  EXPECT_TRUE(list.InTeam("DOL2001"));
  EXPECT_FALSE(list.InTeam("DOL2002"));
  // Sorted by battles spent, the most first.
  Dolls().GetDollData("DOL2002")->BossRushNum = 2;
  // DOL2002 has two battles spent and the others none, so she must come first. UpdateShowCard has
  // to run after the sort key is changed, as it applies the new order.
  list.Dolls->SortType = DollSortKey::BossRushUses;
  list.UpdateShowCard();
  EXPECT_EQ(list.Dolls->Dolls().front()->Doll->CharID, "DOL2002");
  // Its sort page offers the keys up to the first firepower rate, then the battles spent; the other two rates sort
  // nothing here.
  std::vector<int> offered;
  for (int key = 1; key <= 15; ++key) offered.push_back(key);
  offered.push_back(static_cast<int>(DollSortKey::FirstPowerAT));
  offered.push_back(static_cast<int>(DollSortKey::BossRushUses));
  EXPECT_EQ(list.Dolls->SortKeys, offered);
}

}  // namespace
}  // namespace velkars
