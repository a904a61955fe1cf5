#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/world/SpriteRenderer.h"
#include "model/BaseDataLibrary.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"
#include "roguelike/room/RoguelikeRoomBox.h"
#include "roguelike/team/RoguelikeChoices.h"
#include "roguelike/team/RoguelikeGarrison.h"
#include "roguelike/team/RoguelikeTeamInfo.h"
#include "roguelike/team/RoguelikeTeamList.h"
#include "tests/roguelike/RogueMapScreen.h"
#include "ui/dolls/CharacterSkillItem.h"

namespace velkars {
namespace {

// The run's map with two dolls of the sample on the ground row of team 1, and the panels over it.
class RogueTeamPanels : public RogueMapScreen {
 protected:
  RogueTeamPanels() {
    RogueMapControl::Instance = &map;
    map.ResRoot->InitRes();
    Store(Generate());
    for (const auto& [charId, armsId] : {std::pair{"DOL1001", "ARM100101"}, {"DOL1007", "ARM100701"}}) {
      auto doll = std::make_shared<UserRoguelikeChar>();
      doll->Charid = charId;
      doll->Armsid = armsId;
      doll->Level = 1;
      rogue.UserRoguelikeCharDic.Set(charId, doll);
      auto arms = std::make_shared<UserRoguelikeArms>();
      arms->Armsid = armsId;
      arms->Skinid = std::string(armsId) + "01";
      arms->Jobid = 101;
      arms->ArmsCount = 3;
      rogue.UserRoguelikeArmsDic.Set(armsId, arms);
    }
    Team(1, {"DOL1001", "DOL1007"});
    map.LoadingOver(true);
    StepFor(1);
    TakeSent();
  }
  ~RogueTeamPanels() override { rogue.ResetAllUserData(); }

  UserRoguelikeSingleTeam& Team(int id, std::initializer_list<const char*> dolls) {
    auto team = std::make_shared<UserRoguelikeSingleTeam>();
    team->Teamid = id;
    team->RoomIndex = -1;
    for (const char* doll : dolls) team->DollPointDic.Set(doll, 0);
    rogue.UserRoguelikeSingleTeamDic.Set(id, team);
    return *team;
  }

  // An enemy standing in the base, which team 1 garrisons.
  Roguelike_Enemy& EnemyInBase() {
    auto monster = std::make_shared<UserRoguelikeMonster>();
    monster->MonsterID = "RMN1";
    monster->BattleEventID = "RB1";
    monster->State = UserRoguelikeMonster::COMMON_STATE;
    monster->RoomIndex = map.m_StartIndex;
    monster->ActionPoint = 12 << UserRoguelikeMonster::ROUND_BITS;
    rogue.UserRoguelikeMonsterDic.Set(monster->Key(), monster);
    rogue.UserRoguelikeSingleTeamDic.at(1)->RoomIndex = map.m_StartIndex;
    map.UpdateEnemy(true);
    return *map.RogueEnemyDic->at(monster->Key());
  }

  // Opens the defender choice as the enemy's battle check does, counting its declines.
  Roguelike_SelectGuard& OpenGuard(Roguelike_Enemy* enemy) {
    Roguelike_SelectGuard& choice = *ui().MySelectGuard();
    choice.OpenView(
        {&ui(), &RoguelikeUIControl::SetMainScene}, enemy, Lookup(rogue.RoguelikeMapBattleEventDic, std::string("RB1")),
        map.GetRoomData(map.m_StartIndex).Get(), Callback<>(&map, [this] { ++declines; }), Callback<>(&map, [] {}));
    return choice;
  }

  RoguelikeUIControl& ui() { return *map.MyUI; }
  int declines = 0;
  RoguelikeDataProxy& rogue = *model.RoguelikeData();
};

TEST_F(RogueTeamPanels, TheTeamPanelPlacesItsDollsAddCardsAndRemoveButtons) {
  Roguelike_TeamInfo& panel = *ui().TeamInfo();
  panel.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, 1);
  using Shown = std::pair<std::string, bool>;  // The doll, "ADD" or "NULL"; whether it can be removed.
  const auto shows = [&panel](int place) {
    const Roguelike_TeamInfo_Card& card = *panel.CardList.at(place);
    const std::string what = card.DollData                            ? card.DollData->charid
                             : card.Button_Add->GetNode()->IsActive() ? "ADD"
                                                                      : "NULL";
    return Shown{what, card.DelectButton->GetNode()->IsActive()};
  };
  EXPECT_EQ(shows(4), Shown("DOL1001", true));
  EXPECT_EQ(shows(5), Shown("DOL1007", true));
  EXPECT_EQ(shows(6).first, "ADD");
  EXPECT_EQ(shows(7).first, "NULL");
  EXPECT_EQ(shows(0).first, "ADD");
  EXPECT_EQ(shows(1).first, "NULL");

  // Team 1 keeps its last doll: the remove sends the packed team, and a single doll has no remove button.
  panel.TeamDelect("DOL1001");
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "SaveRTeam");
  EXPECT_EQ(sent[0].Get<std::shared_ptr<UserRoguelikeSingleTeam>>(0)->GetTeamData(), "DOL1007,0");
  panel.UpdateTeamChar();
  EXPECT_EQ(shows(4), Shown("DOL1007", false));

  // A new team id has no record: both rows start with their add card, and nothing can be finished or supplied.
  panel.CloseView();
  panel.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, 3);
  EXPECT_EQ(shows(0).first, "ADD");
  EXPECT_EQ(shows(4).first, "ADD");
  EXPECT_EQ(shows(5).first, "NULL");
  EXPECT_FALSE(panel.OverButton->IsInteractable());
  EXPECT_FALSE(panel.SuppyButton->IsInteractable());
}

// The HUD's strip: every filled team, the first empty one as the add-a-team item, later empty ones hidden; a member's
// mark by how full her squad is, at its boundaries; the garrison badge only for a room above 0.
TEST_F(RogueTeamPanels, TheTeamListShowsFilledTeamsOneAddItemMarksAndTheBadge) {
  Roguelike_TeamList& list = *ui().MainUI->TeamList;
  const auto shows = [&list](int team) { return list.TeamList.at(team - 1)->GetNode()->IsActive(); };
  const auto hint = [&list](int team) { return list.TeamList.at(team - 1)->Tip_Add->GetNode()->IsActive(); };
  Team(1, {"DOL1001", "DOL1007"});
  list.UpdateTeamInfo(false);
  EXPECT_TRUE(shows(1) && !hint(1));
  EXPECT_TRUE(shows(2) && hint(2));
  EXPECT_FALSE(shows(3));
  Team(3, {"DOL1007"});
  list.UpdateTeamInfo(false);
  EXPECT_TRUE(shows(2) && hint(2));
  EXPECT_TRUE(shows(3) && !hint(3));
  EXPECT_EQ(list.GetMainTeamUI(4), nullptr);

  struct Case {
    float armsCount;
    int sprite;
  };
  Roguelike_TeamItem& item = *list.TeamList.at(0);
  RoguelikeDollInfo& first = **map.RogueDollDic.Find("DOL1001");
  first.CmdValue = 100;
  first.FoodNeed = 10;  // A squad of ten.
  for (const Case& c : {Case{2.9f, 5}, Case{3, 6}, Case{9.9f, 6}, Case{10, 7}}) {
    first.ArmsCount = c.armsCount;
    list.UpdateTeamInfo(false);
    EXPECT_EQ(item.MemberStatus.at(4)->GetSprite(), item.UseSprite.at(c.sprite)) << c.armsCount;
  }
  EXPECT_EQ(item.MemberStatus.at(0)->GetSprite(), item.UseSprite.at(4));  // An empty place.

  UserRoguelikeSingleTeam& team = *rogue.UserRoguelikeSingleTeamDic.at(1);
  const auto badge = [&item] { return item.GuardCount->GetNode()->Parent()->IsActive(); };
  for (const int room : {-1, 0}) {
    team.RoomIndex = room;
    list.UpdateTeamInfo(false);
    EXPECT_FALSE(badge()) << room;
  }
  team.RoomIndex = map.m_StartIndex;
  list.UpdateTeamInfo(false);
  EXPECT_TRUE(badge());
  EXPECT_EQ(item.GuardCount->GetText(), "1");
  Record().BaseProjectInfos.Set(RoguelikeBaseProject::DEFEND_TO_DEATH, Record().Rounds);
  list.UpdateTeamInfo(false);
  EXPECT_EQ(item.GuardCount->GetText(), "∞");
}

// The squad's figures: one for a count of 0, ten in the ten-figure layout for more than ten.
TEST_F(RogueTeamPanels, TheStackFiguresKeepToOneToTen) {
  ShowStack_Q& figures = Open<ShowStack_Q>("Prefabs/RoguelikeScene/Roguelike_CharacterInfo");
  const auto shown = [&figures] {
    return std::ranges::count_if(figures.ImageCharArray, [](const Ref<Image>& i) { return i->GetNode()->IsActive(); });
  };
  figures.SetData("ARM10010101", 0);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(figures.ImageCharArray.at(0)->GetNode()->AnchoredPosition(), Vec2(25.3f, 33));
  figures.SetData("ARM10010101", 25);
  EXPECT_EQ(shown(), 10);
  EXPECT_EQ(figures.ImageCharArray.at(3)->GetNode()->AnchoredPosition(), Vec2(-59.8f, 44.1f));
}

// With no garrison team left to fight, the choice closes as it opens: the enemy goes on once, and nothing is shown.
TEST_F(RogueTeamPanels, ADefenderChoiceWithNobodyLeftClosesAndGoesNoFurther) {
  EnemyInBase();
  rogue.UserRoguelikeSingleTeamDic.at(1)->BattleCount = 1;
  Roguelike_SelectGuard& choice = OpenGuard(nullptr);
  EXPECT_FALSE(choice.GetNode()->IsActive());
  EXPECT_EQ(declines, 1);
  choice.SetCurPanel();
  EXPECT_FALSE(choice.GetNode()->IsActive());
  EXPECT_EQ(declines, 1);
}

// Brought back from the mini bar after the team's battles ran out, the choice closes once and the HUD comes back.
TEST_F(RogueTeamPanels, TheMiniBarBringsBackTheHudWhenTheChoiceHasClosed) {
  Roguelike_SelectGuard& choice = OpenGuard(&EnemyInBase());
  ASSERT_TRUE(choice.GetNode()->IsActive());
  EXPECT_TRUE(choice.TeamList.at(0)->GetNode()->IsActive());
  EXPECT_EQ(choice.TeamList.at(1)->TeamID, 0);  // The placeholder.
  EXPECT_FALSE(choice.TeamList.at(2)->GetNode()->IsActive());
  choice.ChangeMiniPanel();
  StepFor(0.5f);
  EXPECT_EQ(ui().MiniPanel(), 2);
  EXPECT_FALSE(ui().MainUI->GetNode()->IsActive());
  rogue.UserRoguelikeSingleTeamDic.at(1)->BattleCount = 1;
  ui().CloseMiniMode();
  StepFor(0.6f);
  EXPECT_FALSE(choice.GetNode()->IsActive());
  EXPECT_EQ(declines, 1);
  EXPECT_TRUE(ui().MainUI->GetNode()->IsActive());
  EXPECT_EQ(ui().MiniPanel(), 0);
}

// The hand-off that closes because its battle started neither shows the choice again nor lets the enemy go on.
TEST_F(RogueTeamPanels, ABattleThatStartsLeavesTheChoiceClosedWithoutItsDecline) {
  Roguelike_SelectGuard& choice = OpenGuard(&EnemyInBase());
  choice.InToBattle();
  Roguelike_ToBattle& handOff = *ui().MyToBattle();
  ASSERT_TRUE(handOff.GetNode()->IsActive());
  EXPECT_FALSE(choice.GetNode()->IsActive());
  handOff.CloseForBattle();
  EXPECT_FALSE(choice.GetNode()->IsActive());
  EXPECT_EQ(declines, 0);

  // Had the player come back from the hand-off instead, the choice would show again with its entries.
  choice.SetCurPanel();
  EXPECT_TRUE(choice.GetNode()->IsActive());
}

// An enemy that forces its battle on the garrison hands the map back to the player, and a team that gives up is
// reported with the turn as it stood, the room untouched.
TEST_F(RogueTeamPanels, GivingUpAForcedBattleReportsTheTurnWithTheTeam) {
  const std::shared_ptr<RoguelikeMonster> kind = rogue.RoguelikeMonsterDic.at("RMN1");
  auto forcing = std::make_shared<RoguelikeMonster>(*kind);
  forcing->AttackInclination = 2;
  rogue.RoguelikeMonsterDic.Set("RMN1", forcing);
  Roguelike_Enemy& enemy = EnemyInBase();
  map.EventMask->SetActive(true);
  enemy.InRoom(map.m_StartIndex);
  StepFor(1);  // The camera's glide to the room.
  Roguelike_ToBattle& handOff = *ui().MyToBattle();
  EXPECT_TRUE(handOff.GetNode()->IsActive());
  EXPECT_FALSE(map.EventMask->IsActive());
  EXPECT_TRUE(TakeSent().empty());
  handOff.GiveUp();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "RoguelikeMonsterMoveNoBattle");
  EXPECT_EQ(sent[0].Text(5), "");
  EXPECT_EQ(sent[0].Int(8), 1);
  rogue.RoguelikeMonsterDic.Set("RMN1", kind);
}

// A job choice opened again starts with no card chosen, so the first tap on the last pick chooses it.
TEST_F(RogueTeamPanels, AJobChoiceStartsWithNothingChosen) {
  Roguelike_SelectJob& jobs = *ui().MySelectJob();
  jobs.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, {102, 206});
  ASSERT_GE(jobs.CardList.size(), 2u);
  Roguelike_SelectJob_Card* first = jobs.CardList[0].Get();
  jobs.SelectCard(first);
  EXPECT_EQ(jobs.CurSelect, first);
  jobs.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, {102, 206});
  EXPECT_EQ(jobs.CurSelect, nullptr);
  jobs.SelectCard(first);
  jobs.Confirm();
  const std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "RoguelikeGetJobReward");
  EXPECT_EQ(sent[0].Text(2), first->CharID + "|");
}

// After the research that allows it every listed doll learns at once: the cards stand chosen and taps change nothing.
// A job that nobody can learn lists nobody, and can only be given up.
TEST_F(RogueTeamPanels, EveryListedDollLearnsAtOnceAndAnEmptyListCanOnlyBeGivenUp) {
  Roguelike_SelectJob& jobs = *ui().MySelectJob();
  map.SelectMap()->BaseProjectids = "[SKU017]";
  jobs.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, {102, 206});
  map.SelectMap()->BaseProjectids.clear();
  ASSERT_TRUE(jobs.SetAll);
  EXPECT_TRUE(jobs.UseSkillTip->GetNode()->IsActive());
  EXPECT_TRUE(jobs.Button_Confirm->IsInteractable());
  EXPECT_FALSE(jobs.CharListNull->GetNode()->IsActive());
  std::vector<std::string> entries(2);
  for (const auto& card : jobs.CardList) {
    if (!card->GetNode()->IsActive()) continue;
    EXPECT_TRUE(card->SelectEffect->GetNode()->IsActive());
    std::string& entry = entries.at(card->JobIndex);
    entry += (entry.empty() ? "" : ",") + card->CharID;
  }
  jobs.SelectCard(jobs.CardList[0].Get());
  EXPECT_EQ(jobs.CurSelect, nullptr);
  EXPECT_TRUE(jobs.CardList[0]->SelectEffect->GetNode()->IsActive());
  jobs.Confirm();
  std::vector<Notification> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text(2), entries[0] + "|" + entries[1]);
  EXPECT_NE(sent[0].Text(2), "|");

  // Both dolls already carry the job their arms start with.
  jobs.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, {101});
  EXPECT_FALSE(jobs.SetAll);
  EXPECT_FALSE(jobs.UseSkillTip->GetNode()->IsActive());
  EXPECT_TRUE(jobs.CharListNull->GetNode()->IsActive());
  EXPECT_FALSE(jobs.Button_Confirm->IsInteractable());
  for (const auto& card : jobs.CardList) EXPECT_FALSE(card->GetNode()->IsActive());
  jobs.Cancel();
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "RoguelikeGetJobReward");
  EXPECT_EQ(sent[0].Text(2), "");
}

// The job's skills: pose 1 in column A, 2 in column B, 0 in both, three a column; any other pose in neither.
TEST_F(RogueTeamPanels, TheJobInfoSortsSkillsIntoTheirColumns) {
  Roguelike_SelectJob& jobs = *ui().MySelectJob();
  jobs.OpenView({&ui(), &RoguelikeUIControl::SetMainScene}, {102});
  const Skill* any = BaseDataLibrary::Instance().GetSkillData("WT01", 1);
  ASSERT_TRUE(any);
  std::vector<Skill> skills(6, *any);
  const int poses[] = {1, 1, 1, 1, 0, 3};
  Job job = rogue.GetRoguelikeJob(102);
  job.CombatSkillList.clear();
  for (size_t i = 0; i < skills.size(); ++i) {
    skills[i].SkillType = 1;
    skills[i].Posereq = poses[i];
    job.CombatSkillList.push_back(&skills[i]);
  }
  Roguelike_SelectJob_ShowJob& info = *jobs.MyJobInfo;
  info.ShowJobInfo(job);
  const auto shown = [&info](int from) {
    int count = 0;
    for (int i = from; i < from + 3; ++i) count += info.SkillList.at(i)->GetNode()->IsActive() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shown(0), 3);
  EXPECT_EQ(shown(3), 1);
  info.CloseJobInfo();
}

// A run taken up again draws its garrison with the leader's face: the dolls are read before the map is drawn.
TEST_F(RogueTeamPanels, AResumedRunShowsTheGarrisonLeadersFace) {
  rogue.UserRoguelikeSingleTeamDic.at(1)->RoomIndex = map.m_StartIndex;
  map.RogueDollDic.clear();
  map.LoadingOver(false);
  const RogueMapRoom_ZhuShouTeam& marker = *map.GetRoomData(map.m_StartIndex)->ZhuShouList.at(0);
  EXPECT_EQ(marker.TeamID, 1);
  EXPECT_EQ(marker.SkinID, "ARM10010101");
  // A new skin of the leader reaches the marker with the next refresh of the dolls' states.
  rogue.UserRoguelikeArmsDic.at("ARM100101")->Skinid = "ARM10010102";
  map.UpdateDoll();
  ui().UpdateCharStatus();
  EXPECT_EQ(marker.SkinID, "ARM10010102");
}

// The room box pictures each enemy in its room, also one whose picture the map keeps hidden.
TEST_F(RogueTeamPanels, TheRoomBoxPicturesAnEnemyThatTheMapHides) {
  for (const bool hidden : {true, false}) {
    Roguelike_Enemy& enemy = EnemyInBase();
    ASSERT_TRUE(enemy.EnemyMesh);
    auto* picture = enemy.EnemyMesh->GetNode()->GetInChildren<SpriteRenderer>(Search::All);
    ASSERT_NE(picture, nullptr);
    picture->GetNode()->SetActive(!hidden);
    Roguelike_RoomBox& box = *ui().MyRoomBox();
    box.OpenView({}, map.GetRoomData(map.m_StartIndex).Get(), true);
    Step();
    ASSERT_TRUE(box.EnemyInfo->GetNode()->IsActive()) << hidden;
    const Roguelike_EnemyInfo& card = *box.EnemyInfoList->Child(0)->Require<Roguelike_EnemyInfo>();
    EXPECT_TRUE(card.EnemyImage->IsEnabled()) << hidden;
    EXPECT_NE(card.EnemyImage->GetSprite(), nullptr) << hidden;
    box.CloseView();
  }
}

// The base's markers: a team that may not defend shows 0 in red and is passed over for the first defender; a team with
// its battle left shows 1 in white and defends until it has fought. The monster count shows from two monsters on.
TEST_F(RogueTeamPanels, TheGarrisonMarkersPickTheFirstTeamThatCanDefend) {
  rogue.UserRoguelikeSingleTeamDic.at(1)->RoomIndex = map.m_StartIndex;
  rogue.UserRoguelikeSingleTeamDic.at(1)->BattleCount = -1;
  Team(2, {"DOL1007"}).RoomIndex = map.m_StartIndex;
  RogueMapRoom& base = *map.GetRoomData(map.m_StartIndex);
  base.UpdateZhuShou();
  ASSERT_GE(base.ZhuShouList.size(), 3u);
  const RogueMapRoom_ZhuShouTeam& barred = *base.ZhuShouList[0];
  const RogueMapRoom_ZhuShouTeam& ready = *base.ZhuShouList[1];
  EXPECT_EQ(barred.TeamID, 1);
  EXPECT_EQ(barred.Effective, -1);
  EXPECT_EQ(barred.GuardCount->GetText(), "0");
  EXPECT_EQ(barred.GuardCount->GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(ready.TeamID, 2);
  EXPECT_EQ(ready.Effective, 1);
  EXPECT_EQ(ready.GuardCount->GetText(), "1");
  EXPECT_EQ(ready.GuardCount->GetColor(), Color(1, 1, 1, 1));
  EXPECT_EQ(base.ZhuShouList[2]->TeamID, -2);
  EXPECT_EQ(base.GetFirstGuradTeam(), 2);
  EXPECT_EQ(base.CheckZhuShou(0), 1);
  EXPECT_EQ(base.CheckZhuShou(1), 1);
  EXPECT_EQ(base.CheckZhuShou(2), 0);

  rogue.UserRoguelikeSingleTeamDic.at(2)->BattleCount = 1;  // Fought: it may still be chosen, but has no defence left.
  EXPECT_EQ(base.CheckZhuShou(0), 0);
  EXPECT_EQ(base.CheckZhuShou(1), 1);
  EXPECT_EQ(base.GetFirstGuradTeam(), 2);
  rogue.UserRoguelikeSingleTeamDic.at(2)->BattleCount = -1;
  EXPECT_EQ(base.GetFirstGuradTeam(), -1);

  base.CheckEnemyStatus(1, false);
  EXPECT_EQ(base.Text_EnemyCount->GetText(), "");
  base.CheckEnemyStatus(2, false);
  EXPECT_EQ(base.Text_EnemyCount->GetText(), "X2");
}

}  // namespace
}  // namespace velkars
