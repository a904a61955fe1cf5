#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ApplicationFacade.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/scene/Theme.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/OutDollInfo.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeZon.h"
#include "model/skill/Job.h"
#include "roguelike/lobby/RoguelikeSelectDollView.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

TEST(RogueLobby, ADragLandsOnTheZoneItEndsNear) {
  struct Case {
    float position, moved;
    int zone;
  };
  // Right of the first zone, past the last, and a tenth of the spacing either way changes the zone.
  for (const Case& c : std::vector<Case>{{40, 40, 0},
                                         {0, -10, 0},
                                         {-1300, -700, 2},
                                         {-59, -59, 0},
                                         {-61, -61, 1},
                                         {-600, 0, 1},
                                         {-539, 61, 0},
                                         {-541, 59, 1},
                                         {-1139, 60, 1},
                                         {-1170, -570, 2}}) {
    EXPECT_EQ(RogueZoneAfterDrag(c.position, c.moved), c.zone) << c.position << " " << c.moved;
  }
}

TEST(RogueLobby, ARankingIsFreshForThreeMinutesAndOnlyWithATime) {
  const long long now = 1'800'000'000'000;
  EXPECT_TRUE(IsRankFresh(now - 180'000, now));
  EXPECT_FALSE(IsRankFresh(now - 180'001, now));
  EXPECT_FALSE(IsRankFresh(0, now));
}

TEST(RogueLobby, TheTeamIsStoredAsIdsOrN) {
  EXPECT_TRUE(RogueLobbyTeam("").empty());
  EXPECT_TRUE(RogueLobbyTeam("N").empty());
  EXPECT_EQ(RogueLobbyTeam("CH_wren.CH_ash"), (std::vector<std::string>{"CH_wren", "CH_ash"}));
  EXPECT_EQ(RogueLobbyTeamValue({}), "N");
  EXPECT_EQ(RogueLobbyTeamValue({"CH_wren", "CH_ash"}), "CH_wren.CH_ash");
}

TEST(RogueLobby, ATapTakesADollOutOrAddsHerUpToEight) {
  std::vector<std::string> team;
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(ToggleRogueLobbyDoll(team, fmt::format("D{}", i)));
  EXPECT_FALSE(ToggleRogueLobbyDoll(team, "D9"));
  EXPECT_EQ(team.size(), 8u);
  EXPECT_TRUE(ToggleRogueLobbyDoll(team, "D3"));
  EXPECT_TRUE(ToggleRogueLobbyDoll(team, "D9"));
  EXPECT_EQ(RogueLobbyTeamValue(team), "D1.D2.D4.D5.D6.D7.D8.D9");
  for (const std::string id : {"D1", "D2", "D4", "D5", "D6", "D7", "D8", "D9"}) ToggleRogueLobbyDoll(team, id);
  EXPECT_EQ(RogueLobbyTeamValue(team), "N");
}

TEST(RogueLobby, TheListOffersOwnedDollsOfTheModeAndJobsByGroup) {
  GameMainModel& model = LoadSampleModel();
  const auto& known = model.RoguelikeData()->RoguelikeCharBaseDataDic;
  ASSERT_FALSE(known.empty());
  // One doll of the mode and one outside it are owned; the rest are not.
  const std::string inMode = known.begin()->first;
  std::string outside;
  for (const auto& [id, doll] : model.DollData()->DollDic) {
    if (!known.Find(id)) outside = id;
  }
  ASSERT_FALSE(outside.empty());
  for (const std::string& id : {inMode, outside}) {
    Doll& doll = *model.DollData()->GetDollData(id);
    doll.State = 1;
    doll.NowArmsID = doll.BaseArmsID;
    model.DollData()->RequireArms(doll.BaseArmsID).IsUnlock = true;
  }
  const std::vector<DollPair> listed = RogueLobbyCandidates();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->Doll->CharID, inMode);
  for (const DollPair& pair : listed) {
    EXPECT_TRUE(pair->Doll->IsOwned());
    EXPECT_TRUE(known.Find(pair->Doll->CharID)) << pair->Doll->CharID;
    EXPECT_TRUE(pair->DollInfo.has_value());
  }
  const std::vector<const Job*> jobs = RogueLobbyJobs();
  ASSERT_FALSE(jobs.empty());
  EXPECT_TRUE(std::ranges::is_sorted(jobs, {}, &Job::Groupid));
}

TEST(RogueLobby, AStaminaShortageWinsOverAnItemShortage) {
  GameMainModel& model = LoadSampleModel();
  RoguelikeZon zone;
  zone.CostItem = "IM0004";
  zone.CostCount = 2;
  zone.CostResCount = 30;
  Item* item = model.ItemData()->GetItem("IM0004");
  ASSERT_NE(item, nullptr);
  struct Case {
    int held, stamina, error;
  };
  for (const Case& c : std::vector<Case>{
           {2, 30, kLobbyReady}, {1, 30, kLobbyItemShort}, {2, 29, kLobbyStaminaShort}, {0, 0, kLobbyStaminaShort}}) {
    item->NowNum = c.held;
    model.PlayerData()->OilCount = c.stamina;
    EXPECT_EQ(RogueEntryError(zone), c.error) << c.held << " " << c.stamina;
  }
  // An item the player has never held is short only when the zone costs some of it.
  model.PlayerData()->OilCount = 30;
  zone.CostItem = "IM_NOT_HELD";
  EXPECT_EQ(RogueEntryError(zone), kLobbyItemShort);
  zone.CostCount = 0;
  EXPECT_EQ(RogueEntryError(zone), kLobbyReady);
}

}  // namespace
}  // namespace velkars

namespace velkars {
namespace {

// A zone row: bracketed or bare lists read alike, loot keeps its ids, no first-clear reward is three empty lists, and a
// missing list or one short of its items is refused.
TEST(RogueZone, ReadsBracketedListsAndRefusesMissingOrShortOnes) {
  const auto read = [](std::string_view extra) {
    std::string text = R"({"MapId":"RM9","MapType":"1","MapLevel":"2","MapName":"n","MapDescription":"d",)"
                       R"("UnlockReq":"","ScoreDescription":"s,a,b","Score":"9,6,3")";
    text += extra;
    text += "}";
    RoguelikeZon zone;
    zone.SetDataFromJson(Json::Parse(text));
    return zone;
  };
  for (const char* cost : {R"(,"Cost":"[IM4,2,30]")", R"(,"Cost":"IM4,2,30")"}) {
    const RoguelikeZon zone =
        read(std::string(R"(,"MapScale":"[5,7]","Loot":"[IM1_2,IM2_1]","FirstPassItemReward":"A_B,C,D")") + cost);
    EXPECT_EQ(zone.CostItem, "IM4");
    EXPECT_EQ(zone.CostCount, 2);
    EXPECT_EQ(zone.CostResCount, 30);
    EXPECT_EQ(zone.MapScale, (std::array<int, 2>{5, 7}));
    EXPECT_EQ(zone.LootItem, (std::vector<std::string>{"IM1", "IM2"}));
    EXPECT_EQ(zone.FirstSReward, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(zone.FirstBReward, (std::vector<std::string>{"D"}));
    EXPECT_EQ(zone.ScoreStage, (std::vector<int>{9, 6, 3}));
  }
  const RoguelikeZon bare = read(R"(,"MapScale":"5,5","Cost":"IM4,1,20","Loot":null,"FirstPassItemReward":"")");
  EXPECT_TRUE(bare.LootItem.empty());
  EXPECT_TRUE(bare.FirstSReward.empty() && bare.FirstAReward.empty() && bare.FirstBReward.empty());
  for (const char* refused : {R"(,"MapScale":"5","Cost":"IM4,1,20","Loot":"","FirstPassItemReward":"")",
                              R"(,"MapScale":"5,5","Cost":"IM4,1","Loot":"","FirstPassItemReward":"")",
                              R"(,"MapScale":"5,5","Cost":"IM4,1,20","Loot":"","FirstPassItemReward":"A,B")",
                              R"(,"MapScale":"5,5","Cost":"IM4,1,20","FirstPassItemReward":"")",
                              R"(,"MapScale":"5,5","Cost":"IM4,1,20","Loot":"")"}) {
    EXPECT_THROW(read(refused), Error) << refused;
  }
}

TEST(RogueOutDoll, AJobGivesItsSkillsAndAnUnknownOneNone) {
  GameMainModel& model = LoadSampleModel();
  const auto& known = model.RoguelikeData()->RoguelikeCharBaseDataDic;
  ASSERT_FALSE(known.empty());
  OutDollInfo doll(known.begin()->first);
  ASSERT_NE(doll.ArmsBaseData, nullptr);
  doll.SelectJob(doll.ArmsBaseData->InitialJobid);
  EXPECT_FALSE(doll.JobSkills.empty());
  const size_t first = doll.JobSkills.size();
  doll.SelectJob(doll.ArmsBaseData->InitialJobid);
  EXPECT_EQ(doll.JobSkills.size(), first);
  doll.SelectJob(987654);
  EXPECT_TRUE(doll.JobSkills.empty());
  EXPECT_TRUE(doll.SkillIdList.empty());
  RoguelikeArmsBaseData arms;
  arms.CmdValue = 30;
  EXPECT_EQ(OutDollTeamCount(arms), 0);
  arms.CharReinforcement = 10;
  EXPECT_EQ(OutDollTeamCount(arms), 3);
}

}  // namespace
}  // namespace velkars

#include "engine/ui/Ui.h"
#include "model/skill/Job.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/DollList.h"
#include "ui/dolls/DollSortPop.h"

namespace velkars {
namespace {

class RogueLobbySortScreen : public ScreenTest {};

// The lobby's jobs are whole ids of both groups; a job's button shows as chosen when its own id is chosen, also in a
// list whose buttons do not stand at their ids' places (the sky group alone).
TEST_F(RogueLobbySortScreen, AJobButtonIsChosenByTheIdItPasses) {
  const std::vector<const Job*> lobby = RogueLobbyJobs();
  ASSERT_GE(lobby.size(), 2u);
  std::vector<const Job*> sky;
  std::ranges::copy_if(lobby, std::back_inserter(sky), [](const Job* job) { return job->Groupid == 2; });
  ASSERT_FALSE(sky.empty());
  for (const std::vector<const Job*>& jobs : {lobby, sky}) {
    DollList& list = Open<DollList>("Prefabs/Common/DollList");
    list.Jobs = [jobs] { return jobs; };
    DollSortPop& pop = Open<DollSortPop>("Prefabs/Common/DollSortPop");
    pop.OpenView(DollSortPop::Page::Filter, &list);
    StepFor(1);
    const int chosen = jobs.back()->Jobid;
    const auto chip = [&pop](int job) {
      for (Toggle* toggle : pop.GetNode()->GetAllInChildren<Toggle>(Search::All)) {
        if (toggle->GetNode()->Name() == fmt::format("Job{}", job)) return toggle;
      }
      ADD_FAILURE() << "no button of job " << job;
      return static_cast<Toggle*>(nullptr);
    };
    chip(chosen)->SetOn(true);
    for (const Job* job : jobs) EXPECT_EQ(chip(job->Jobid)->IsOn(), job->Jobid == chosen) << job->Jobid;
    EXPECT_FALSE(chip(0)->IsOn());
    pop.CloseView();
  }
}

}  // namespace
}  // namespace velkars

#include "tests/support/ExpectedErrors.h"

namespace velkars {
namespace {

using RogueLobbyScreen = ScreenTest;

// A doll whose arms the table does not know leaves her slot's face as it was; the slot is still hers.
TEST_F(RogueLobbyScreen, ASlotWithUnknownArmsKeepsItsFace) {
  auto& lobby = Open<RoguelikeSelectMap>("Prefabs/RoguelikeScene/RoguelikeSelectMap");
  RoguelikeSelectMap_SelectDoll_Card& card = *lobby.SelectDollPlane->CardList.at(0);
  Doll& doll = *model.DollData()->DollDic.begin()->second;
  const std::string arms = doll.NowArmsID;
  doll.NowArmsID = "ARM000000";
  ExpectLoggedError("未取到doll.NowArmsID:ARM000000");
  card.SetCard(doll.CharID, 1);
  doll.NowArmsID = arms;
  EXPECT_TRUE(card.Card->IsActive());
  EXPECT_EQ(card.CharId, doll.CharID);
}

}  // namespace
}  // namespace velkars

#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/lobby/RoguelikeOutCharInfo.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"

namespace velkars {
namespace {

// Leaving the lobby takes the doll info made there with it, so the run makes its own and no second one stays behind.
TEST_F(RogueLobbyScreen, ClearingTheLobbyTakesTheDollInfoWithIt) {
  auto& root = Open<RoguelikeSceneController>("Scenes/RoguelikeScene");
  const Ref<Node> info(root.OutCharInfo()->GetNode());
  root.ClearSelectMap();
  root.ClearSelectMap();  // Twice does no harm.
  Step();
  EXPECT_FALSE(info);
}

// Whatever panel is asked for, a battle's hand-off record goes; a zone chosen in the lobby is kept for the map, and a
// resumed run with none takes the running map's zone and art set.
TEST_F(RogueLobbyScreen, APanelChangeDropsTheHandOffAndTheMapKeepsOrTakesItsZone) {
  TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
  auto& root = Open<RoguelikeSceneController>("Scenes/RoguelikeScene");
  model.BattleSystem()->RogueLikeInfo = std::make_shared<RoguelikeBattleInfo>();
  root.LoadPanel("NoSuchPanel");
  EXPECT_FALSE(model.BattleSystem()->RogueLikeInfo);

  auto& maps = model.RoguelikeData()->RoguelikeMapDic;
  ASSERT_GE(maps.size(), 2u);
  RoguelikeMap& running = *std::next(maps.begin())->second;
  running.State = 1;
  running.MapState = 1;
  running.MapType = 2;
  root.SelectedMapId = maps.begin()->second->MapID;
  root.ResType = 1;
  root.CheckMapData();
  EXPECT_EQ(root.SelectedMapId, maps.begin()->second->MapID);
  EXPECT_EQ(root.ResType, 1);
  root.SelectedMapId.clear();
  root.CheckMapData();
  EXPECT_EQ(root.SelectedMapId, running.MapID);
  EXPECT_EQ(root.ResType, 2);
}

// A purchase made from the lobby shows at once against the entry cost of the zone shown.
TEST_F(RogueLobbyScreen, APurchaseRefreshesTheEntryCostShown) {
  ApplicationFacade::RegisterDeclaredMediator("RoguelikeMed");
  auto& root = Open<RoguelikeSceneController>("Scenes/RoguelikeScene");
  Ref<RoguelikeSelectMap> lobby = root.SelectMap();
  ASSERT_NE(lobby, nullptr);
  RoguelikeSelectMap_LevelInfo& info = *lobby->LevelInfoController;
  ASSERT_FALSE(BaseDataLibrary::Instance().RoguelikeZonDic.empty());
  info.SetZoneData(BaseDataLibrary::Instance().RoguelikeZonDic.begin()->second.get());
  StepFor(1);
  Item* item = model.ItemData()->GetItem(info.CurZonData->CostItem);
  ASSERT_NE(item, nullptr);
  const int held = item->NowNum;
  item->NowNum = 0;
  info.ShowInfo();
  EXPECT_TRUE(info.ItemTip->GetNode()->IsActive());
  // A shortage still takes the tap that says so, on the disabled face with a grey caption.
  EXPECT_TRUE(info.ButtonIn->IsInteractable());
  EXPECT_EQ(info.ButtonIn->Label()->ShownColor(), Theme::GetColor("disabled"));
  item->NowNum = info.CurZonData->CostCount;
  SendNotification("SubmitShopCallBack", {std::string("1")});
  EXPECT_FALSE(info.ItemTip->GetNode()->IsActive());
  item->NowNum = held;
}

}  // namespace
}  // namespace velkars

#include "app/ApplicationFacade.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "engine/scene/Theme.h"
#include "model/social/UserRank.h"

namespace velkars {
namespace {

// The lobby's level information answers the replies meant for it and no other: a purchase shows the new stock, and a
// ranking refreshes the score only when the lobby asked for it.
TEST_F(RogueLobbyScreen, TheLevelInfoRefreshesOnAPurchaseAndOnItsOwnRanking) {
  ApplicationFacade::RegisterDeclaredMediator("RoguelikeMed");
  TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
  auto& root = Open<RoguelikeSceneController>("Scenes/RoguelikeScene");
  root.LoadPanel(RoguelikeSceneController::kLobbyPanel);
  StepFor(1);
  RoguelikeSelectMap_LevelInfo& info = *root.MadeSelectMap()->LevelInfoController;
  const std::string name = info.TextName->GetText();
  ASSERT_FALSE(name.empty());
  info.TextName->SetText("stale");
  SendNotification("SubmitShopCallBack", {std::string("1")});
  EXPECT_EQ(info.TextName->GetText(), name);

  for (const auto& [origin, refreshed] : {std::pair{0, true}, {1, false}, {2, false}}) {
    info.MyTotal->SetText("stale");
    SendNotification("RoguelikeRankBack", {std::string("1"), std::make_shared<UserRankAll>(), origin});
    EXPECT_EQ(info.MyTotal->GetText() != "stale", refreshed) << origin;
  }
}

}  // namespace
}  // namespace velkars

#include "model/player/PlayerDataProxy.h"
#include "roguelike/lobby/RoguelikeSelectDollView.h"

namespace velkars {
namespace {

// With no doll chosen the finish button cannot be used, and its dark caption greys with the spent face instead of
// vanishing on it; one doll lights both again.
TEST_F(RogueLobbyScreen, TheDollChoiceFinishCaptionGreysWhileNothingIsChosen) {
  auto& root = Open<RoguelikeSceneController>("Scenes/RoguelikeScene");
  RoguelikeSelectDollView& view = *root.SelectDollView();
  const std::string doll = model.DollData()->DollDic.begin()->first;
  for (const auto& [team, usable] : {std::pair{std::string(), false}, {doll, true}}) {
    model.PlayerData()->putPlayerData(RoguelikeSelectMap::kTeamKey, team);
    view.OpenView();
    const Color caption = Theme::GetColor(usable ? "ink" : "disabled");
    EXPECT_EQ(The<Button>("Button_Over")->IsInteractable(), usable) << team;
    EXPECT_EQ(The<Text>("Button_OverText")->ShownColor(), caption) << team;
    EXPECT_EQ(The<Image>("Button_OverIcon")->ShownColor(), caption) << team;
  }
}

}  // namespace
}  // namespace velkars
