/*
 * Tests that drive the character scene's views against sample game data and read the results off
 * widgets, stored preferences and sent requests. Most of them change the model or the preferences
 * first and then open or refresh a view, since a change made afterwards shows only once the view
 * is refreshed. The doll tests take their dolls from one helper and hand the scene a doll id
 * before asking it for the info view. Where a table of cases runs on one view or node, each pass
 * overwrites what the last one left.
 */
#include "app/Shortcuts.h"
#include "app/UnitLabels.h"
#include "app/popup/GrowingPopup.h"
#include "character/CharacterSceneController.h"
#include "character/info/BtnLockCtrl.h"
#include "character/info/CharacterInfoParts.h"
#include "character/info/CharacterInfoView.h"
#include "character/info/CharacterMarryPanel.h"
#include "character/list/CharacterSelectView.h"
#include "engine/core/Json.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/doll/UpGrade.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Job.h"
#include "tests/character/CharacterSceneTest.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

// The order counts: the sort test writes its type list through index 0 and its weight list through
// index 1. The longest keys have 33 characters, so with the closing null they fit the 40 of a row.
constexpr char kListKeys[][40] = {"CharacterSelectViewSortTypeList", "CharacterSelectViewSortWeightList",
                                  "CharacterSelectViewSortJobList", "CharacterSelectViewSortSchoolList"};

class CharacterViews : public CharacterSceneTest {
 protected:
  // The stored-sort test compares the saved id with this 7: a stored 7 is the same player, a
  // stored 9 another.
  CharacterViews() { model.PlayerData()->Uid = 7; }

  // The first `count` dolls of the sample are owned, in her current arms.
  std::vector<std::string> Own(size_t count) {
    // Ids come back in the order of DollDic, so owned[0] is the first doll of the sample. If the
    // sample has fewer than `count` dolls, the result is shorter, and callers index it without
    // looking.
    std::vector<std::string> ids;
    for (const auto& [id, doll] : model.DollData()->DollDic) {
      // Tested before the doll is changed, so exactly `count` dolls are touched and the rest stay
      // as the sample has them.
      if (ids.size() == count) break;
      doll->State = doll->Lv = 1;
      // The info tests look up her arms through NowArmsID, so it has to name arms that exist
      // before a view is opened on her.
      doll->NowArmsID = doll->BaseArmsID;
      ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(CharacterViews, TheStoredSortIsThePlayersOwnAndAnotherPlayersListsAreResetInTheStore) {
  struct Case {
    const char* name;
    int storedUid, tutorial;
    std::vector<int> types, weights;
    DollSortKey sort;
    bool ascending;
  };
  // Each case starts from the same stored sort type 2, order 1 and type list "1,3". The same
  // player gets them back as Rarity, ascending and {1, 3}; another player gets Level, descending
  // and {0}; a lesson gets Date, ascending and {0}, whoever stored them.
  for (const Case& test : {Case{"another player", 9, 0, {0}, {0}, DollSortKey::Level, false},
                           Case{"the same player", 7, 0, {1, 3}, {}, DollSortKey::Rarity, true},
                           Case{"in a lesson", 9, 1, {0}, {0}, DollSortKey::Date, true}}) {
    // Clears what the previous case stored, such as the lists reset to "0" and the id 7, which
    // would otherwise decide this case.
    Prefs::DeleteAll();
    Prefs::SetInt("CharacterSelectViewUID", test.storedUid);
    Prefs::SetInt("CharacterSelectViewSortType", 2);
    Prefs::SetInt("CharacterSelectViewOrderType", 1);
    Prefs::SetString(kListKeys[0], "1,3");
    Prefs::SetString(kListKeys[1], "");
    Prefs::SetInt("isInTutorial", test.tutorial);
    CharacterSelectView& list = Open<CharacterSelectView>("Prefabs/CharacterScene/CharacterSelectView");
    list.Init();
    EXPECT_EQ(list.Dolls->Filter.SortTypeList.values, test.types) << test.name;
    EXPECT_EQ(list.Dolls->Filter.SortWeightList.values, test.weights) << test.name;
    EXPECT_EQ(list.Dolls->SortType, test.sort) << test.name;
    EXPECT_EQ(list.Dolls->IsAscending, test.ascending) << test.name;
    // Only another player's id outside a lesson rewrites the store. All four lists become "0",
    // also the two that this test never wrote, and the id becomes 7, so the next opening counts as
    // the same player's.
    if (test.storedUid != 7 && test.tutorial == 0) {
      for (const char* key : kListKeys) EXPECT_EQ(Prefs::GetString(key), "0") << key;
      EXPECT_EQ(Prefs::GetInt("CharacterSelectViewUID"), 7);
    }
    if (test.tutorial == 1) {
      EXPECT_EQ(Prefs::GetString(kListKeys[0]), "1,3") << "a lesson loads without storing";
      // A toggle stores its own choice, in a lesson too, and nothing else.
      list.Dolls->IsAscending = false;
      // Descending is stored as 0. The sort type in the store stays 2 although the open list sorts
      // by Date, which shows that the lesson's own defaults don't leak into the player's settings.
      list.Dolls->Changed();
      EXPECT_EQ(Prefs::GetInt("CharacterSelectViewOrderType"), 0);
      EXPECT_EQ(Prefs::GetInt("CharacterSelectViewSortType"), 2);
      EXPECT_EQ(Prefs::GetString(kListKeys[0]), "1,3");
    }
    // Destroyed at once so that the next case opens a view of its own on its own preferences.
    list.GetNode()->DestroyNow();
  }
}

TEST_F(CharacterViews, OwnedDollsFillRowsOfSixAndShardsFollowUnderTheirTitle) {
  Prefs::SetInt("isInTutorial", 0);
  CharacterSelectView& list = *scene->SelectView();
  const auto emptyMark = [&] { return list.GetNode()->Require("TrfNullMask")->IsActive(); };
  list.UpdateShowCard();
  EXPECT_TRUE(emptyMark());
  const auto owned = Own(7);
  list.UpdateShowCard();
  // Seven dolls at six to a row need a second row for the seventh: 7 / 6 rounded up is 2.
  EXPECT_EQ(list.dollLineCount, 2);
  EXPECT_EQ(list.debrisLineCount, 0);
  EXPECT_FALSE(emptyMark());

  // Needs a sample of more than seven dolls, as the result is dereferenced without a test against
  // the end.
  const Doll& missing = *std::ranges::find_if(model.DollData()->DollDic, [](const auto& entry) {
                           return !entry.second->IsOwned();
                         })->second;
  // Only this doll's shard item is stocked, with exactly the number she costs, so the shard list
  // must hold her alone and take one row.
  model.ItemData()->GetItem(missing.PieceItemid)->SetItemNum(missing.PieceNum);
  list.UpdateShowCard();
  ASSERT_EQ(list.tempDebrisDollWithArmseList.size(), 1u);
  EXPECT_EQ(list.tempDebrisDollWithArmseList[0]->Doll, &missing);
  EXPECT_EQ(list.debrisLineCount, 1);

  // Stepping wraps at both ends of the shown list.
  list.CurrEnterIndex = 6;
  // The seven dolls have the indices 0 to 6, so the step on from 6 lands on 0. The call also moves
  // CurrEnterIndex there: the step back that follows starts from 0 and wraps to 6, where from 6 it
  // would give 5. The two checks therefore can't be swapped.
  EXPECT_EQ(list.GetNextDollId(), list.tempDollWithArmseList[0]->Doll->CharID);
  EXPECT_EQ(list.GetLastDollId(), list.tempDollWithArmseList[6]->Doll->CharID);
}

TEST_F(CharacterViews, PastTheEighteenKeysTheListSortsByFavorThenLevelWhoeverIsMarried) {
  Prefs::SetInt("isInTutorial", 0);
  const auto owned = Own(2);
  Doll& married = model.DollData()->getDolls(owned[0]);
  Doll& higher = model.DollData()->getDolls(owned[1]);
  // Marriage goes to the doll with the lower level. If it counted in the order, it would pull her
  // up; the expected leader is the unmarried doll, by level 20 against 10.
  married.IsMarried = true;
  married.Lv = 10;
  higher.Lv = 20;
  CharacterSelectView& list = *scene->SelectView();
  list.Dolls->SortType = DollSortKey::Favor;
  list.Dolls->IsAscending = false;
  list.UpdateShowCard();
  ASSERT_EQ(list.tempDollWithArmseList.size(), 2u);
  EXPECT_EQ(list.tempDollWithArmseList[0]->Doll, &higher);
}

TEST_F(CharacterViews, AFullShardCardAsksForItsDollAndAShortOneDoesNothing) {
  Prefs::SetInt("isInTutorial", 0);
  Own(3);
  CharacterSelectView& list = *scene->SelectView();
  for (const auto& [id, doll] : model.DollData()->DollDic) {
    // One shard short for every doll not owned, so their cards are there to be clicked but none of
    // them can be paid for yet.
    if (!doll->IsOwned()) model.ItemData()->GetItem(doll->PieceItemid)->SetItemNum(doll->PieceNum - 1);
  }
  const auto missing =
      std::ranges::find_if(model.DollData()->DollDic, [](const auto& e) { return !e.second->IsOwned(); });
  // Has to follow the loop, which has just set this doll one short as well. She is now the only
  // one with the full number.
  model.ItemData()->GetItem(missing->second->PieceItemid)->SetItemNum(missing->second->PieceNum);
  list.UpdateShowCard();
  // Lets a frame pass so that the rows create and place their cards before the test collects them.
  Step();
  // The first shard row sits under the title in the third row, so its cards count on from the owned row and come in
  // with the opening.
  std::vector<int> positions;
  for (CharacterSceneCharacterCard* card : list.GetNode()->GetAllInChildren<CharacterSceneCharacterCard>()) {
    if (card->IsVisible() && card->ShowsDebris()) positions.push_back(card->index);
  }
  std::ranges::sort(positions);
  ASSERT_FALSE(positions.empty());
  // Three owned dolls take one row, whose six places are 0 to 5 even though half are empty, so the
  // first shard card is number 6.
  EXPECT_EQ(positions.front(), 6);
  // Clicks every shard card in view, short or full. The single request expected below thus proves
  // both halves: the full card sent its doll's id and the short ones sent nothing.
  for (CharacterSceneCharacterCard* card : list.GetNode()->GetAllInChildren<CharacterSceneCharacterCard>()) {
    if (card->IsVisible() && card->ShowsDebris()) list.OnBtnCharCardClick(*card);
  }
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "SynthesizeChar");
  EXPECT_EQ(sent[0].Text(), missing->first);
}

TEST_F(CharacterViews, ALockCoverDecidesItsButtonAlsoWithSeveralEventsAndAfterABusyDoll) {
  Node& panel = *Build(R"(<Node><Node id="Button" active="false"/><Node id="New"/>
                          <Node id="Lock" script="BtnLockCtrl"/></Node>)",
                       root);
  BtnLockCtrl& lock = *panel.Require("Lock")->Require<BtnLockCtrl>();
  Node* button = panel.Require("Button");
  Node* mark = panel.Require("New");
  CampaignEvent& open = *model.CampaignData()->GetEvent("EVE0101102");
  CampaignEvent& cleared = *model.CampaignData()->GetEvent("EVE0101101");
  open.State = CampaignEvent::kOpen;
  cleared.State = CampaignEvent::kCleared;
  struct Case {
    std::vector<std::string> events;
    bool unlocked, marked, kept;  // kept: the bottom bar's button under a cover of several events.
  };
  // One cleared event is enough, even beside an open one. An id without an event unlocks when it
  // stands alone, but next to an open event it doesn't help, as the last case shows. No events at
  // all means unlocked, yet without the mark.
  for (const Case& test :
       {Case{{}, true, false, true}, Case{{"EVE0101101"}, true, true, true}, Case{{"EVE0101102"}, false, false, false},
        Case{{"EVE9999999"}, true, true, true}, Case{{"EVE0101102", "EVE0101101"}, true, true, true},
        Case{{"EVE0101102", "EVE9999999"}, false, false, true}}) {
    lock.EventIdArray = test.events;
    for (const bool keep : {false, true}) {
      // Starts the button in the state opposite to the expected lock result, so a call that leaves
      // it untouched fails whenever `keep` is false.
      button->SetActive(!test.unlocked);  // As a busy doll left it.
      EXPECT_EQ(lock.ShowOver(button, mark, true, keep), test.unlocked) << test.events.size();
      // With `keep` set, a locked button still ends active if its cover names several events, as
      // for {"EVE0101102", "EVE9999999"}. With the single locked event it is hidden either way.
      EXPECT_EQ(button->IsActive(), keep ? test.kept : test.unlocked) << test.events.size() << keep;
      EXPECT_EQ(lock.IsVisible(), !test.unlocked) << test.events.size();
      EXPECT_EQ(mark->IsActive(), test.marked) << test.events.size();
    }
  }
  lock.ShowOver(button, mark, false);
  EXPECT_FALSE(mark->IsActive());
}

TEST_F(CharacterViews, TheAttributeTabShowsExperienceStockDigitsAndExtraStars) {
  const auto dolls = Own(1);
  // The info view shows the doll that the scene's CharId names, so this comes before InfoView().
  scene->CharId = dolls[0];
  Doll& doll = model.DollData()->getDolls(dolls[0]);
  Arms& arms = model.DollData()->RequireArms(doll.NowArmsID);
  CharacterInfoView& view = *scene->InfoView();
  CharacterInfoCtrl& info = *view.InfoCtrl;
  // Taken from the data rather than written as a number, so the first case stays at the maximum
  // level if the data changes.
  const int cap = BaseDataLibrary::Instance().maxCharLevel;
  struct Case {
    int lv, exp, upExp, stock, baseRare, star, upgrade;
    const char* wantExp;
    std::array<const char*, 3> wantDigits;
    int wantGroup, wantExtra;
  };
  // Experience is cut, not rounded: 739 of 1000 gives 73%. It stops at 100%, which the maximum
  // level shows whatever the numbers say. The first stock field takes all the hundreds, so 1234
  // becomes 12, 3, 4. The star group is BaseRare, at most 3, and the extra stars are Star +
  // UpgradeLevel less the group: 2 + 2 - 2 = 2, and 5 + 0 - 3 = 2.
  for (const Case& test : {
           Case{cap, 5, 100, 1234, 2, 2, 2, "EXP 100%", {"12", "3", "4"}, 2, 2},
           Case{1, 739, 1000, 7, 5, 5, 0, "EXP 73%", {"0", "0", "7"}, 3, 2},
           Case{1, 0, 100, 0, 1, 1, 0, "EXP 0%", {"0", "0", "0"}, 1, 0},
           Case{1, 150, 100, 99, 1, 5, 2, "EXP 100%", {"0", "9", "9"}, 1, 3},
           // Below its group's base a doll shows every extra star, as any difference past two does.
           Case{1, 1, 100, 100, 3, 2, 0, "EXP 1%", {"1", "0", "0"}, 3, 3},
       }) {
    doll.Lv = test.lv;
    doll.Exp = test.exp;
    doll.UpExp = test.upExp;
    doll.BaseRare = test.baseRare;
    doll.Star = test.star;
    doll.UpgradeLevel = test.upgrade;
    arms.StockCount = test.stock;
    // Refreshes the open tab from the values just written; without it the widgets would still show
    // the previous case.
    info.OpenInfoView();
    EXPECT_EQ(info.TextExp->GetText(), test.wantExp) << test.exp;
    EXPECT_EQ(info.TextNumH->GetText(), test.wantDigits[0]) << test.stock;
    EXPECT_EQ(info.TextNumT->GetText(), test.wantDigits[1]) << test.stock;
    EXPECT_EQ(info.TextNumO->GetText(), test.wantDigits[2]) << test.stock;
    const auto& groups = std::array{info.TrfStar1, info.TrfStar2, info.TrfStar3};
    const auto& extras = std::array{&info.TrfStar1Array, &info.TrfStar2Array, &info.TrfStar3Array};
    for (int group = 1; group <= 3; ++group) EXPECT_EQ(groups[group - 1]->IsActive(), group == test.wantGroup);
    // Only the group on show is checked; the extra stars of the two hidden groups may be in any
    // state.
    const auto& marks = *extras[test.wantGroup - 1];
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
      EXPECT_EQ(marks[i]->IsActive(), i < test.wantExtra)
          << test.baseRare << "/" << test.star + test.upgrade << " " << i;
    }
  }
}

TEST_F(CharacterViews, OnlyTheChoosableNationalityOpensItsPanelAndEitherWayTheFlagKeepsItsColours) {
  const auto dolls = Own(1);
  scene->CharId = dolls[0];
  Arms& arms = model.DollData()->RequireArms(model.DollData()->getDolls(dolls[0]).NowArmsID);
  // The choice matters only for raw nationality 6, which stands for a selectable one. Then choice
  // 2 picks name background 1, while the fixed raw 3 picks background 2: in both cases the
  // nationality in force less one.
  arms.NationChoice = 2;
  CharacterInfoCtrl& info = *scene->InfoView()->InfoCtrl;
  for (const int raw : {3, 6}) {
    arms.NationalityRaw = raw;
    info.OpenInfoView();
    EXPECT_EQ(info.BtnNation->IsInteractable(), raw == 6) << raw;
    EXPECT_EQ(info.TrfNationSelect->IsActive(), raw == 6) << raw;
    // The button also serves as the flag, so it must stay untinted even while it can't be pressed.
    EXPECT_EQ(info.BtnNation->StateTint(), Color::White()) << raw;
    EXPECT_EQ(info.ImageNameBG->GetSprite(), info.NameBGArray.at(raw == 6 ? 1 : 2)) << raw;
  }
}

TEST_F(CharacterViews, TheJobBonusShowsSignedRatesAndWholeNumbers) {
  const auto dolls = Own(1);
  scene->CharId = dolls[0];
  CharacterInfoView& view = *scene->InfoView();
  const Arms& arms = model.DollData()->RequireArms(model.DollData()->getDolls(dolls[0]).NowArmsID);
  Job& job = *BaseDataLibrary::Instance().JobDic.at(model.DollData()->GetCurrJobLevelString(arms.Jobid()));
  // Keeps only the id and the name and clears every bonus of the library's own entry, so the two
  // set next are the only ones that can appear.
  job = Job{.Jobid = job.Jobid, .JobName = job.JobName};
  job.HpRate = -0.1f;
  job.Critical = 5;
  // The view was made before the job changed, so its lines have to be filled again. A rate is a
  // fraction, -0.1 giving -10%, while Critical is already in percent, 5 giving +5%.
  view.InfoCtrl->UpdateJobInfo();
  std::vector<std::string> shown;
  for (const auto& [line, text] : view.InfoCtrl->JobLines) {
    if (line->IsActive()) shown.push_back(text->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{CodeText("261") + "-10%", CodeText("271") + "+5%"}));
}

TEST_F(CharacterViews, ANodeMarksItsArmsOnlyWhenItCostsGoldAndItemsThatThePlayerHas) {
  model.PlayerData()->GoldCount = 1000;
  model.ItemData()->GetItem("IM1001")->SetItemNum(3);
  UpGrade node;
  node.MaxLv = 2;
  node.Lv = 0;
  struct Case {
    int gold;
    std::vector<std::string> items;
    std::vector<int> counts;
    bool marks;
  };
  // Against 1000 gold and 3 of IM1001, needing exactly 3 passes, while 4 items or 1001 gold fail.
  // A step that lists no gold or no items never marks, and neither does one whose items and counts
  // differ in number, as in the last case.
  for (const Case& test : {Case{0, {"IM1001"}, {1}, false}, Case{100, {}, {}, false}, Case{100, {"IM1001"}, {3}, true},
                           Case{100, {"IM1001"}, {4}, false}, Case{1001, {"IM1001"}, {1}, false},
                           Case{100, {"IM1001", "IM1001"}, {1}, false}}) {
    node.LvUpReq = {{test.gold, test.items, test.counts}};
    EXPECT_EQ(CharacterSceneController::CanUpgradeArms(node), test.marks) << test.gold << " " << test.counts.size();
  }
  // LvUpReq has a single entry, so at Lv 2 of 2 the answer has to come from the level and not from
  // a price for a further step.
  node.Lv = 2;
  EXPECT_FALSE(CharacterSceneController::CanUpgradeArms(node)) << "at its maximum";

  const auto dolls = Own(1);
  Doll& doll = model.DollData()->getDolls(dolls[0]);
  doll.CmdLevel = 2;
  // Set to true first, so that the false expected below can only come from the call having worked
  // it out again.
  doll.CanStackUp = true;
  scene->PrepareStackUpDataForGoushi(doll.CharID);
  EXPECT_FALSE(doll.CanStackUp);

  // A first step whose gate is met marks only while its price and its items are both listed.
  doll.CmdLevel = 0;
  // With the level and the event in place, the gate is the same for every row below, and only the
  // row itself changes the result. The gold and items set at the top still cover 100 gold and one
  // IM1001.
  doll.Lv = 40;
  model.CampaignData()->GetEvent("EVE0101110")->State = 2;
  for (const auto& [row, marks] : std::vector<std::pair<const char*, bool>>{
           {R"({"charid": "X", "itemReqStr": "IM1001,1", "priceReqStr": "100", "cmdValueStr": "20"})", true},
           {R"({"charid": "X", "itemReqStr": "", "priceReqStr": "100", "cmdValueStr": "20"})", false},
           {R"({"charid": "X", "itemReqStr": "IM1001,1", "priceReqStr": "", "cmdValueStr": "20"})", false}}) {
    doll.CharCmd.SetBaseDataFromJson(Json::Parse(row));
    scene->PrepareStackUpDataForGoushi(doll.CharID);
    EXPECT_EQ(doll.CanStackUp, marks) << row;
  }

  // A breakthrough that needs none of an item nobody has heard of is not ready.
  for (const auto& [item, marks] : std::vector<std::pair<const char*, bool>>{{"IM1001", true}, {"IM9999X", false}}) {
    // Both steps name the same item and need 0 of it, so stock can't decide and only the item's
    // existence does. The doubled opening brace is how fmt writes a single one; it stays open here
    // for more keys.
    std::string row = fmt::format(R"({{"charid": "X", "name": "", "description": "", "icon": "", "maxLevel": 2,
        "charLevelReqs": "1,1", "skillUps": "|", "goldCosts": "", "itemCosts": "{0},{0}", "itemSubs": "",
        "itemNumbers": "0,0", "hps": "1,1", "powerATs": "")",
                                  item);
    for (const char* gain : {"reacs", "powerAGs", "powerAAs", "dodges", "armorPenetrations", "armorRatings", "hits",
                             "criticals", "critDamages", "lucks", "targetWeights", "reformDegrees"}) {
      row += fmt::format(R"(, "{}": "")", gain);
    }
    doll.CharUpGrade.SetBaseDataFromJson(Json::Parse(row + "}"));
    // Set after the data is loaded, so that the first of the two steps is the one judged.
    doll.CharUpGrade.SetLv(0);
    scene->PrepareBreakDataForGoushi(doll.CharID);
    EXPECT_EQ(doll.CanBreakThrough, marks) << item;
  }
}

TEST_F(CharacterViews, TheMarriagePanelListsTheRaisedStatsInOrderAndGrowsPastSixLines) {
  auto* panel = Build(R"(<Node script="CharacterMarryPanel" alpha="0" ItemObj="Prefabs/CharacterScene/MarryBuffItem"
                                active="false"><Image id="ImgBg"/><Column id="ItemRoot"/></Node>)",
                      root)
                    ->Require<CharacterMarryPanel>();
  // Reads the rows in their order under ItemRoot, so it would also catch rows left over from an
  // earlier opening.
  const auto Lines = [&] {
    std::vector<std::string> lines;
    for (Node* row : panel->ItemRoot->Children()) {
      const auto* item = row->Require<MarryBuffItem>();
      lines.push_back(item->TxtType->GetText() + " " + item->TxtValue->GetText());
    }
    return lines;
  };
  auto& marriages = model.FavoriteData()->CharMarryInfo;
  auto few = std::make_shared<MarryInfo>();
  few->Hp = 120;
  few->Critical = 5;
  marriages.Set("DOL9001", few);
  // Ten different values, so each line of the list can be traced to its field and a swapped pair
  // would show. Designated initializers must keep the order in which the struct declares its
  // fields.
  auto all = std::make_shared<MarryInfo>(MarryInfo{.Hp = 1,
                                                   .PowerAA = 2,
                                                   .PowerAG = 3,
                                                   .Dodge = 4,
                                                   .Hit = 5,
                                                   .ArmorPenetration = 6,
                                                   .Luck = 7,
                                                   .Critical = 8,
                                                   .CriticalDamage = 9,
                                                   .Armor = 10});
  marriages.Set("DOL9002", all);

  panel->OpenView("DOL9001");
  EXPECT_TRUE(panel->GetNode()->IsActive());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"耐久値 +120", "会心率 +5%"}));
  EXPECT_EQ(panel->ImgBg->GetNode()->Size().y, 329);

  // Opened again on the same panel without closing it: the two rows of the first doll must be
  // gone, leaving ten lines and not twelve.
  panel->OpenView("DOL9002");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"耐久値 +1", "装甲値 +10", "機動 +4", "対地火力 +3", "対空火力 +2",
                                               "命中 +5", "貫通 +6", "会心率 +8%", "重撃 +9%", "幸運 +7"}));
  // Up to six lines fit the base height of 329; each further one adds 30, so ten lines give 449.
  EXPECT_EQ(panel->ImgBg->GetNode()->Size().y, 329 + 4 * 30);

  panel->CloseView();
  EXPECT_FALSE(panel->GetNode()->IsActive());
}

// The entry of the open side mode wears the active face; back in the main mode every entry wears the normal one.
TEST_F(CharacterViews, TheActiveLeftEntryWearsTheActiveFace) {
  scene->CharId = Own(1)[0];
  CharacterInfoView& view = *scene->InfoView();
  Node& column = *view.LeftCtrl->GetNode();
  // Puts the column into its main mode, so the face read next is the normal one that the later
  // checks compare with.
  column.Require<CharacterLeftlCtrl>()->ReMake();
  const auto face = [&column](const char* button) {
    return column.FindDeep(button)->Require<Button>()->Background()->GetSprite();
  };
  const auto normal = face("BtnToWeapon");
  // Emits the click directly, without pointer input. Opening the side mode must turn both of its
  // entries, BtnToWeapon and BtnBack1, to the active face and leave the other pairs alone.
  column.FindDeep("BtnToWeapon")->Require<Button>()->Clicked.Emit();
  EXPECT_NE(face("BtnBack1"), normal);
  EXPECT_EQ(face("BtnBack1"), face("BtnToWeapon"));
  for (const char* other : {"BtnToCt", "BtnBack2", "BtnToSuit", "BtnBack3"}) EXPECT_EQ(face(other), normal) << other;
  column.Require<CharacterLeftlCtrl>()->ReMake();
  for (const char* button : {"BtnToWeapon", "BtnBack1", "BtnToCt", "BtnBack2"})
    EXPECT_EQ(face(button), normal) << button;
}

TEST(JobIcons, TheRoguelikesJobsHaveIconsOfTheirOwn) {
  // Tests both edges of the range: 100 and 1000 still take the common icon name, 101 and 999 the
  // other one.
  for (const int job : {100, 1000, 3}) EXPECT_EQ(JobIconName(job), fmt::format("Icon_Job{}", job));
  for (const int job : {101, 999}) EXPECT_EQ(JobIconName(job), RoguelikeJobIconName(job));
}

// Both help pops fade in over 0.3 s.
TEST_F(CharacterViews, TheHelpPopsFadeInOverAThirdOfASecond) {
  for (const char* name : {"CharaterInfoHelpPop", "CharaterArmsTypeHelpPop"}) {
    GrowingPopup& pop = *scene->PopupAt<GrowingPopup>(name, name);
    pop.Open();
    // 0.25 s lies short of the 0.3 s fade and the next 0.1 s passes its end, so a fade that is
    // clearly too slow or too fast fails one of the two checks.
    StepFor(0.25f);
    EXPECT_LT(pop.Get<CanvasGroup>()->Alpha(), 1) << name;
    StepFor(0.1f);
    EXPECT_FLOAT_EQ(pop.Get<CanvasGroup>()->Alpha(), 1) << name;
    pop.CloseView();
    // Gives the closing time to finish before the next pop opens.
    StepFor(1);
  }
}

}  // namespace
}  // namespace velkars
