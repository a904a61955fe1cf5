#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeEvents.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/gen/RogueLoading.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueMapWall.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/map/RoguelikeRingEffect.h"
#include "roguelike/map/RoguelikeSceneObject.h"
#include "roguelike/map/RoguelikeSetMode.h"
#include "tests/roguelike/RogueMapScreen.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

TEST_F(RogueMapScreen, ANewMapSendsItsSeedItsCellsAndTheStartsHiddenNeighbours) {
  const Notification start = Generate();
  ASSERT_EQ(start.Count(), 6u);
  EXPECT_EQ(start.Text(0), "RM1");
  EXPECT_EQ(start.Text(1).size(), 20u);
  EXPECT_EQ(start.Text(1).find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            std::string::npos);
  const std::vector<int> codes = SplitInts(start.Text(2));
  ASSERT_EQ(codes.size(), 81u);
  EXPECT_EQ(std::ranges::count(codes, RogueMapGrid::Room_Base), 1);
  EXPECT_EQ(std::ranges::count(codes, RogueMapGrid::Room_Boss), 1);
  EXPECT_EQ(SplitInts(start.Text(4)), map.GetRoomLinkRoom(map.m_StartIndex, true));
  EXPECT_TRUE(model.RoguelikeData()->UserRoguelikeItemDic.empty());
}

// The rooms draw their looks from the seeded table in cell order, so the stored map looks as it did when it was made.
TEST_F(RogueMapScreen, AStoredMapIsRebuiltWithTheSameLayoutAndLooks) {
  const Notification start = Generate();
  Store(start);
  map.LoadingOver(true);
  const std::vector<int> made = Looks();
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(std::ranges::none_of(made, [](int look) { return look < 0; }));
  const auto rooms = [this] {
    std::vector<int> codes;
    for (int i = 0; i < static_cast<int>(map.CurMapData.size()); ++i) {
      if (map.IsRoomCell(i)) codes.push_back(map.CurMapData[i]);
    }
    return codes;
  };
  const std::vector<int> cells = rooms();
  for (int pass = 0; pass < 2; ++pass) {
    map.ResetRes();
    map.ReadMap();
    EXPECT_EQ(Looks(), made) << pass;
    EXPECT_EQ(rooms(), cells) << pass;
  }
}

// A map-data refresh puts every wall that the server holds back to a passage not yet shown, whatever it showed, and
// takes away a wall that the server no longer holds; without the flag the walls stay as they are.
TEST_F(RogueMapScreen, TheMapDataRefreshSetsWallsAsTheServerHoldsThem) {
  Store(Generate());
  map.LoadingOver(true);
  const std::vector<int> walls = map.GetRoomLinkWall(map.m_StartIndex);
  ASSERT_GE(walls.size(), 2u);
  const int kept = walls[0], gone = walls[1];
  map.CurMapData[kept] = RogueMapGrid::Wall_Link;
  Record().UserRoguelikeRooms[gone]->RoomType = RogueMapGrid::Server_Void;
  map.UpdateMapData(false, false);
  EXPECT_EQ(map.CurMapData[kept], RogueMapGrid::Wall_Link);
  EXPECT_NE(map.CurMapData[gone], RogueMapGrid::VoidSpace);
  map.UpdateMapData(false, true);
  EXPECT_EQ(map.CurMapData[kept], RogueMapGrid::Wall_Set);
  EXPECT_EQ(map.CurMapData[gone], RogueMapGrid::VoidSpace);
  Record().UserRoguelikeRooms[gone]->RoomType = RogueMapGrid::Server_Wall;
}

// A room that a hit brings down keeps its durability shown while the hit plays, though the redraw finds it entered;
// the display's end hides it.
TEST_F(RogueMapScreen, ARoomBroughtDownShowsTheHitThatDidIt) {
  Store(Generate());
  map.LoadingOver(true);
  RogueMapRoom& base = *map.GetRoomData(map.m_StartIndex);
  ASSERT_EQ(base.Status, RogueMapGrid::Room_Build);
  bool over = false;
  EXPECT_EQ(base.ShowDamage(base.RoomHP_Cur() + 5, Callback<>(&map, [&over] { over = true; }), 2) & 1, 1);
  base.RemoveBuildStatus(false);
  map.CheckBaseLink(base.Index);
  map.DrawMap(false);
  EXPECT_EQ(base.Status, RogueMapGrid::Room_Enter);
  EXPECT_TRUE(base.HUD->GetNode()->IsActive());
  StepFor(2.1f);
  EXPECT_TRUE(over);
  EXPECT_FALSE(base.HUD->GetNode()->IsActive());
}

// A built room other than the base that loses its built state floats up what its building cost, then fades it.
TEST_F(RogueMapScreen, ARoomThatLosesItsBuildingShowsItsRefund) {
  Store(Generate());
  int next = -1;
  for (const int step : {2, -2, 2 * map.Map_Width, -2 * map.Map_Width}) {
    if (map.GetRoomData(map.m_StartIndex + step)) next = map.m_StartIndex + step;
  }
  ASSERT_GE(next, 0);
  Record().UserRoguelikeRooms[next]->State = RogueMapGrid::Room_Build;
  map.LoadingOver(true);
  RogueMapRoom& room = *map.GetRoomData(next);
  ASSERT_EQ(room.Status, RogueMapGrid::Room_Build);
  room.RemoveBuildStatus(false);
  map.DrawMap(false);  // As the monster that brought it down redraws the map.
  EXPECT_EQ(room.RoomStatus->State, RogueMapGrid::Room_Enter);
  EXPECT_EQ(room.AddRes->Alpha(), 0);
  StepFor(0.7f);
  EXPECT_EQ(room.AddRes->Alpha(), 1);
  EXPECT_EQ(room.AddRes->GetNode()->Require("Count")->Require<Text>()->GetText(), "+2");
  StepFor(1);
  EXPECT_EQ(room.AddRes->Alpha(), 0);
}

// Around a built room with a building that calms its neighbours, and along a running line, entered rooms breed less.
TEST_F(RogueMapScreen, BuildingsAndLinesLowerTheRatesOfTheEnteredRoomsAroundThem) {
  Store(Generate());
  map.LoadingOver(true);
  const int start = map.m_StartIndex;
  std::vector<int> around;
  map.GetRoomAround(start, around, -1, 1);
  std::erase(around, start);
  ASSERT_FALSE(around.empty());
  std::vector<int> far;
  for (int i = 0; i < static_cast<int>(map.CurMapData.size()); ++i) {
    if (!map.GetRoomData(i) || i == start) continue;
    map.CurMapData[i] = RogueMapGrid::Room_Enter;
    if (std::ranges::find(around, i) == around.end()) far.push_back(i);
  }
  auto calming = std::make_shared<RoguelikeBuilding>();
  calming->BuildingID = "RBDcalm";
  calming->MonsterGenerationRateOther = 20;
  calming->MonsterGenerationRateRange = 1;
  model.RoguelikeData()->RoguelikeBuildingDic.Set(calming->BuildingID, calming);
  Record().UserRoguelikeRooms[start]->BuildingID = calming->BuildingID;
  map.DrawMap(true);
  const auto rate = [this](int index) {
    Ref<RogueMapRoom> room = map.GetRoomData(index);
    return std::pair{room->MonsterGenerationRate, static_cast<float>(room->RoomData->MonsterGenerationRate)};
  };
  for (const int index : around) {
    const auto [now, base] = rate(index);
    EXPECT_FLOAT_EQ(now, std::max(0.0f, base - 20)) << index;
  }
  for (const int index : far) {
    const auto [now, base] = rate(index);
    EXPECT_FLOAT_EQ(now, base) << index;
  }

  // A running line through the start lowers the rooms around it by its value once more; a stopped one does nothing.
  auto& lines = model.RoguelikeData()->UserRoguelikeTrainLineDic;
  for (const int state : {1, 2}) {
    auto line = std::make_shared<UserRoguelikeTrainLine>();
    line->TrainLineid = state;
    line->State = state;
    line->MonsterGeneration = 5;
    line->RoomIndexArray = {start};
    lines.Set(state, line);
  }
  map.DrawMap(true);
  for (const int index : around) {
    const auto [now, base] = rate(index);
    EXPECT_FLOAT_EQ(now, std::max(0.0f, base - 25)) << index;
  }
  lines.clear();
  model.RoguelikeData()->RoguelikeBuildingDic.erase(calming->BuildingID);
}

// Every room is floored at zero in its own turn: a room that a later neighbour raises keeps that raise even when its
// own turn took it below zero.
TEST_F(RogueMapScreen, ARoomIsFlooredInItsOwnTurnBeforeLaterRoomsRaiseIt) {
  Store(Generate());
  map.LoadingOver(true);
  RoguelikeMapRoom breeding{
      .MonsterGenerationRate = 10, .MonsterGenerationRateOther = 20, .MonsterGenerationRateRange = 1};
  std::vector<int> entered;
  for (int i = 0; i < static_cast<int>(map.CurMapData.size()); ++i) {
    if (!map.GetRoomData(i) || i == map.m_StartIndex) continue;
    map.CurMapData[i] = RogueMapGrid::Room_Enter;
    map.GetRoomData(i)->RoomData = &breeding;
    entered.push_back(i);
  }
  auto slowing = std::make_shared<RoguelikeBaseProject>();
  slowing->BaseProjectid = "PJT006";
  slowing->RoundContinued = 99;
  slowing->MonsterGenerationRateReduce = 1000;
  model.RoguelikeData()->RoguelikeBaseProjectDic.Set(slowing->BaseProjectid, slowing);
  Record().BaseProjectInfos[slowing->BaseProjectid] = 0;
  map.DrawMap(true);
  bool raised = false;
  for (const int index : entered) {
    std::vector<int> around;
    map.GetRoomAround(index, around, RogueMapGrid::Room_Enter, 1);
    const auto later = std::ranges::count_if(around, [index](int other) { return other > index; });
    EXPECT_FLOAT_EQ(map.GetRoomData(index)->MonsterGenerationRate, 20.0f * static_cast<float>(later)) << index;
    raised = raised || later > 0;
  }
  EXPECT_TRUE(raised);
  Record().BaseProjectInfos.erase(slowing->BaseProjectid);
  model.RoguelikeData()->RoguelikeBaseProjectDic.erase(slowing->BaseProjectid);
  for (const int index : entered) map.GetRoomData(index)->RoomData = nullptr;
}

// A room cell goes back to its pool with its building picture released; bound again to the same picture, it draws it.
TEST_F(RogueMapScreen, APooledRoomDrawsItsBuildingAgainForTheNextMap) {
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  RogueMapRoom& base = *map.GetRoomData(map.m_StartIndex);
  const auto drawn = [&base] {
    const auto* layer = base.BuildObject->Child(0)->Get<SpriteRenderer>();
    return base.BuildObject->IsActive() && layer->GetSprite() != nullptr;
  };
  ASSERT_TRUE(drawn());
  EXPECT_EQ(base.BuildObject->Name(), "Build_Main");
  const auto record = Record().UserRoguelikeRooms[map.m_StartIndex];
  const int index = map.m_StartIndex;
  map.ResetRes();
  EXPECT_FALSE(drawn());
  base.CreateRoom(&map, index, RogueMapGrid::Room_Base, Vec3(0));
  base.SetRoomData(record);
  base.UpdateStatus(RogueMapGrid::Room_Build);
  EXPECT_TRUE(drawn());
}

// A monster in a built room holds its HUD open: the info switch turned off leaves it, and the monster gone takes it
// away unless the info mode is on. The base's picture follows the wonder once it is unlocked.
TEST_F(RogueMapScreen, AMonsterHoldsARoomsHudOpenAndTheInfoModeKeepsItAfterwards) {
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  RogueMapRoom& base = *map.GetRoomData(map.m_StartIndex);
  ASSERT_EQ(base.Status, RogueMapGrid::Room_Build);
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Prefs::SetInt("RogueInfoMode", mode);
    base.ShowHUD(true, false);
    StepFor(0.6f);
    EXPECT_TRUE(base.OpenHUD);
    EXPECT_FLOAT_EQ(base.HUD->Alpha(), 1);
    base.ShowHUD(false, true);
    StepFor(0.6f);
    EXPECT_FLOAT_EQ(base.HUD->Alpha(), 1);
    base.ShowHUD(false, false);
    StepFor(0.6f);
    EXPECT_FALSE(base.OpenHUD);
    EXPECT_FLOAT_EQ(base.HUD->Alpha(), mode == 1 ? 1 : 0);
  }
  // A room not built shows no HUD for a monster.
  base.Status = RogueMapGrid::Room_Enter;
  base.ShowHUD(true, false);
  EXPECT_FALSE(base.OpenHUD);
  base.Status = RogueMapGrid::Room_Build;

  EXPECT_EQ(base.BuildObject->Name(), "Build_Main");
  Record().BaseProjectids = fmt::format("[{}]", RoguelikeBaseProject::WONDER);
  base.UpdateBaseBuild();
  EXPECT_EQ(base.BuildObject->Name(), "Build_Main_Up");
}

// A wall cell faded by the placement mode comes back from the pool fully drawn for the next map.
TEST_F(RogueMapScreen, APooledWallShowsInFullColourForTheNextMap) {
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  const auto walls = [this] {
    std::vector<RogueMapWall*> found;
    for (const Ref<RoguelikePoint>& point : map.MapDataList) {
      if (auto* wall = dynamic_cast<RogueMapWall*>(point.Get())) found.push_back(wall);
    }
    return found;
  };
  ASSERT_FALSE(walls().empty());
  for (RogueMapWall* wall : walls()) {
    wall->CubeSprite->SetColor({1, 1, 1, 0});
    wall->Railroad->SetColor({1, 1, 1, 0.4f});
  }
  map.ResetRes();
  map.ReadMap();
  for (RogueMapWall* wall : walls()) {
    EXPECT_EQ(wall->CubeSprite->GetColor(), Color(1, 1, 1, 1)) << wall->Index;
    EXPECT_EQ(wall->Railroad->GetColor(), Color(1, 1, 1, 1)) << wall->Index;
  }
  // A passage shows a bridge, a linked one rails on it too, and none no cell at all.
  RogueMapWall& wall = *walls().front();
  for (const auto& [status, shown, bridge, rails] : {std::tuple{RogueMapGrid::Wall_Show, true, true, false},
                                                     {RogueMapGrid::Wall_Link, true, true, true},
                                                     {RogueMapGrid::Wall_Set, false, false, false}}) {
    wall.UpdateStatus(status);
    EXPECT_EQ(wall.GetNode()->IsActive(), shown) << status;
    EXPECT_EQ(wall.CubeSprite->GetNode()->IsActive(), bridge) << status;
    EXPECT_EQ(wall.Railroad->GetNode()->IsActive(), rails) << status;
  }
}

// A room that opens without an event lifts the mask and goes on with the chain: the role choice when dolls are on
// offer, else the breeding, as when the offer names no doll.
TEST_F(RogueMapScreen, ARoomOpenedWithoutAnEventGoesOnWithTheChain) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  const int opened = map.GetRoomLinkRoom(map.m_StartIndex, true).front();
  auto& room = *Record().UserRoguelikeRooms[opened];
  room.State = RogueMapGrid::Room_Explore;
  room.EventID.clear();
  struct Case {
    std::string roles;
    const char* sent;
  };
  const std::string offered = "1:" + model.RoguelikeData()->RoguelikeCharBaseDataDic.begin()->first;
  for (const Case& c : {Case{"", "RoguelikeMonsterGenerate"}, Case{offered, nullptr},
                        Case{"x", "RoguelikeMonsterGenerate"}, Case{"1:", "RoguelikeMonsterGenerate"}}) {
    if (c.roles == "x" || c.roles == "1:") ExpectLoggedError("names no doll");
    Record().MapState = RogueMapControl::Map_CreateEnemy;
    Record().RoleOptions = c.roles;
    map.EventMask->SetActive(true);
    TakeSent();
    map.RoomOpened();
    EXPECT_EQ(map.CurEventRoom, -1);
    std::vector<std::string> sent;
    for (const Notification& note : TakeSent()) sent.push_back(note.Name());
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{c.sent});
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_FALSE(map.EventMask->IsActive());
    }
  }
  Record().RoleOptions.clear();
}

// A known room shows only its outline, the boss's with the boss marker on it. The redraw counts the kinds of the open
// rooms and the order places of their buildings, and a search project marks the nearest resource room still unknown.
TEST_F(RogueMapScreen, TheRedrawMarksKnownRoomsOpenKindsAndTheSearchedResource) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  for (const auto& room : Record().UserRoguelikeRooms) {
    if (room->RoomType == RogueMapGrid::Room_Boss) room->State = RogueMapGrid::Room_Init;
  }
  map.LoadingOver(true);
  RogueMapRoom& boss = *map.GetRoomData(map.BossIndex);
  EXPECT_TRUE(boss.NullSprite->GetNode()->IsActive());
  EXPECT_FALSE(boss.CubeSprite->IsEnabled());
  EXPECT_EQ(map.BossTip->Parent(), boss.NullSprite->GetNode());
  EXPECT_TRUE(map.BossTip->IsActive());
  EXPECT_EQ(map.OpenRoomType, std::vector<int>{RogueMapGrid::Room_Base});
  // A room still to explore glows only while the round has explorations left.
  for (const int explorations : {1, 0}) {
    Record().EventCount = explorations;
    map.UpdateMapData(true, false);
    EXPECT_EQ(boss.IsSelectEffectShown(), explorations > 0) << explorations;
  }

  auto depot = std::make_shared<RoguelikeBuilding>();
  depot->BuildingID = "RBDdepot";
  depot->OrderLimitAdd = 2;
  RoguelikeDataProxy& rogue = *model.RoguelikeData();
  rogue.RoguelikeBuildingDic.Set(depot->BuildingID, depot);
  auto search = std::make_shared<RoguelikeBaseProject>();
  search->BaseProjectid = RoguelikeBaseProject::SEARCH_RESOURCE;
  search->RoundContinued = 1;
  const auto* sampled = rogue.RoguelikeBaseProjectDic.Find(search->BaseProjectid);
  const std::shared_ptr<RoguelikeBaseProject> kept = sampled ? *sampled : nullptr;
  rogue.RoguelikeBaseProjectDic.Set(search->BaseProjectid, search);
  Record().BaseProjectInfos.Set(search->BaseProjectid, Record().Rounds);
  Record().UserRoguelikeRooms[map.m_StartIndex]->BuildingID = depot->BuildingID;
  map.UpdateMapData(true, false);
  EXPECT_EQ(map.BuildPartLimit, 2);
  const int marked = map.GetFirstTypeRoom(map.m_StartIndex, RogueMapGrid::Room_Res);
  for (int i = 0; i < static_cast<int>(map.CurMapData.size()); ++i) {
    if (Ref<RogueMapRoom> room = map.GetRoomData(i)) {
      EXPECT_EQ(room->ResTip->GetNode()->Parent()->Parent()->IsActive(), i == marked) << i;
    }
  }
  EXPECT_GE(marked, 0);

  Record().BaseProjectInfos.erase(search->BaseProjectid);
  Record().UserRoguelikeRooms[map.m_StartIndex]->BuildingID.clear();
  if (kept) {
    rogue.RoguelikeBaseProjectDic.Set(search->BaseProjectid, kept);
  } else {
    rogue.RoguelikeBaseProjectDic.erase(search->BaseProjectid);
  }
  rogue.RoguelikeBuildingDic.erase(depot->BuildingID);
}

// A monster skin that the bundle lacks is looked for and reported once, and then answers none.
TEST_F(RogueMapScreen, AMissingMonsterSkinIsReportedOnce) {
  map.ResRoot->InitRes();
  int reported = 0;
  const int listener = Log::AddListener([&reported](const LogEntry& entry) {
    if (entry.message.find("无该怪物皮肤资源：Enemy_Nowhere") != std::string::npos) ++reported;
  });
  ExpectLoggedError("无该怪物皮肤资源：Enemy_Nowhere");
  for (int ask = 0; ask < 2; ++ask) EXPECT_FALSE(map.ResRoot->GetEnemyRes("Enemy_Nowhere")) << ask;
  Log::RemoveListener(listener);
  EXPECT_EQ(reported, 1);
}

// A monster view that takes a pooled model paints it, as a boss, in that model's own colour, not in the colour of the
// model that the view wore before.
TEST_F(RogueMapScreen, ABossPaintsThePooledModelInItsOwnColour) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  RoguelikeDataProxy& rogue = *model.RoguelikeData();
  auto boss = std::make_shared<RoguelikeMonster>();
  boss->MonsterID = "RMNB";
  boss->MonsterSkin = "Enemy_Warden";
  boss->BossState = 1;
  boss->ActionPoint = 1;
  rogue.RoguelikeMonsterDic.Set(boss->MonsterID, boss);
  for (const char* kind : {"RMN1", "RMNB"}) {
    auto monster = std::make_shared<UserRoguelikeMonster>();
    monster->MonsterID = kind;
    monster->State = UserRoguelikeMonster::COMMON_STATE;
    monster->RoomIndex = map.BossIndex;
    rogue.UserRoguelikeMonsterDic.Set(monster->Key(), monster);
  }
  map.CurMapData[map.BossIndex] = RogueMapGrid::Room_Explore;
  map.RogueEnemyDic.emplace();

  const auto paint = [](const Roguelike_Enemy& view) {
    return view.EnemyMesh->GetNode()->GetInChildren<SpriteRenderer>()->GetColor();
  };
  Node* pool = map.Buffer_Enemy.Get();
  auto& warden = *pool->Child(0)->Clone(pool)->Require<Roguelike_Enemy>();
  warden.CreateEnemy("RMNB_0");
  const Color own = paint(warden);
  warden.Recovery(true);

  auto& view = *pool->Child(0)->Clone(pool)->Require<Roguelike_Enemy>();
  view.CreateEnemy("RMN1_0");
  EXPECT_NE(paint(view), own);
  view.Recovery(true);
  view.CreateEnemy("RMNB_0");  // the warden's model, from the pool
  EXPECT_EQ(view.EnemyMesh->GetNode()->Name(), "Enemy_Warden");
  EXPECT_EQ(paint(view), own);
  rogue.UserRoguelikeMonsterDic.clear();
  rogue.RoguelikeMonsterDic.erase(boss->MonsterID);
}

// The monsters' phase skips the dead that are no longer shown, in any place of the table, and closes the round when
// nobody is left to act.
TEST_F(RogueMapScreen, TheMonstersPhaseSkipsTheDeadAndClosesWhenNoneCanAct) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  Record().UserRoguelikeRooms[map.m_StartIndex]->DurabilityValue = 100;  // Standing on the base, it strikes it.
  RoguelikeDataProxy& rogue = *model.RoguelikeData();
  const auto add = [&](int index, int state) {
    auto monster = std::make_shared<UserRoguelikeMonster>();
    monster->MonsterID = "RMN1";
    monster->Index = index;
    monster->State = state;
    monster->RoomIndex = map.m_StartIndex;
    monster->ActionPoint = 4 << UserRoguelikeMonster::ROUND_BITS;
    rogue.UserRoguelikeMonsterDic.Set(monster->Key(), monster);
  };
  add(0, UserRoguelikeMonster::DEAD_STATE);
  add(1, UserRoguelikeMonster::COMMON_STATE);
  map.UpdateEnemy(true);
  ASSERT_FALSE(map.RogueEnemyDic->Find("RMN1_0")->Get());
  TakeSent();
  map.CheckEnemyRun();
  const std::string skin = map.RogueEnemyDic->Find("RMN1_1")->Get()->UseSkin;
  ASSERT_FALSE(skin.empty());
  EXPECT_TRUE(map.MySceneObject->Root_Enemy->Find(skin)->IsActive());  // The close-up shows whose turn it is.
  StepFor(6);  // the glide, the strike on the base and its display
  std::vector<std::string> sent;
  for (const Notification& note : TakeSent()) sent.push_back(note.Name());
  EXPECT_EQ(sent, std::vector<std::string>{"RoguelikeMonsterMoveNoBattle"});

  rogue.UserRoguelikeMonsterDic.Find("RMN1_1")->get()->State = UserRoguelikeMonster::MOVE_END_STATE;
  map.CheckEnemyRun();
  sent.clear();
  for (const Notification& note : TakeSent()) sent.push_back(note.Name());
  EXPECT_EQ(sent, std::vector<std::string>{"RoguelikeRoundEnd"});
  rogue.UserRoguelikeMonsterDic.clear();
}

// The redraw takes the first room in grid order whose event is known as the one in progress, and logs a second one
// and an event that the tables lack.
TEST_F(RogueMapScreen, TheFirstKnownEventInGridOrderIsTheOneInProgress) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  std::vector<int> rooms = map.GetRoomLinkRoom(map.m_StartIndex, true);
  ASSERT_GE(rooms.size(), 2u);
  std::ranges::sort(rooms);
  const std::string known = model.RoguelikeData()->RoguelikeMapEventDic.begin()->first;
  const auto wait = [this](int index, const std::string& event) {
    auto& record = *Record().UserRoguelikeRooms[index];
    record.State = RogueMapGrid::Room_Explore;
    record.EventID = event;
  };
  wait(rooms[1], known);
  wait(rooms[0], known);
  ExpectLoggedError("有多个正在进行的事件！");
  map.UpdateMapData(true, false);
  EXPECT_EQ(map.CurEventRoom, rooms[0]);
  wait(rooms[0], "RE_NONE");
  ExpectLoggedError("事件字典中没有该事件：RE_NONE");
  map.UpdateMapData(true, false);
  EXPECT_EQ(map.CurEventRoom, rooms[1]);
  for (const int index : {rooms[0], rooms[1]}) wait(index, "");
}

// A room offers its menu only when a passage leads to a built neighbour; monsters are found by the rooms that the
// last update listed.
TEST_F(RogueMapScreen, TheMenuNeedsAPassageToABuiltRoom) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  const int start = map.m_StartIndex;
  ASSERT_EQ(map.GetRoomData(start)->Status, RogueMapGrid::Room_Build);
  int next = -1, wall = -1;
  for (const RoomDirection side : {RoomDirection::UP, RoomDirection::DOWN, RoomDirection::LEFT, RoomDirection::RIGHT}) {
    next = map.GetRoomRoundIndex(start, side, true, false);
    wall = map.GetRoomRoundIndex(start, side, false, false);
    if (next != -1) break;
  }
  ASSERT_NE(next, -1);
  const int code = map.CurMapData[wall];
  map.CurMapData[wall] = RogueMapGrid::Wall_Set;
  EXPECT_TRUE(map.CheckRoomShowMenu(next));
  map.CurMapData[wall] = RogueMapGrid::VoidSpace;
  EXPECT_FALSE(map.CheckRoomShowMenu(next));
  map.CurMapData[wall] = code;

  EXPECT_FALSE(map.CheckRoomInEnemy(next));
  map.HaveEnemyRoomList = {next};
  EXPECT_TRUE(map.CheckRoomInEnemy(next));
  map.HaveEnemyRoomList.clear();
}

// A settled choice hands out the jobs at its third field's place in the choice's rewards; anything else hands out none
// and says why.
TEST_F(RogueMapScreen, ASettledChoiceHandsOutTheJobsItNames) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  auto choice = std::make_shared<RoguelikeMapChoice>();
  choice->ChoiceID = "TCJ";
  choice->JobIDReward = {std::vector<int>{1}, std::vector<int>{2, 3}};
  model.RoguelikeData()->RoguelikeMapChoiceDic.Set("TCJ", choice);
  const int room = map.m_StartIndex;
  struct Case {
    std::string info;
    std::vector<int> jobs;
    const char* logged;
  };
  for (const Case& c : {Case{"", {}, nullptr}, Case{"RE1,TCJ,1", {2, 3}, nullptr}, Case{"RE1,TCJ,0", {1}, nullptr},
                        Case{"RE1,TCJ", {}, "事件结算职业字段不合法"}, Case{"RE1,TC404,0", {}, "没有该选项：TC404"},
                        Case{"RE1,TCJ,2", {}, "no job reward"}}) {
    if (c.logged) ExpectLoggedError(c.logged);
    map.GetRoomData(room)->RoomStatus->ChoiceInfo = c.info;
    EXPECT_EQ(map.CheckJobSelect(room), c.jobs) << c.info;
  }
  map.GetRoomData(room)->RoomStatus->ChoiceInfo.clear();
}

// A reward bundle makes one card per thing it can show, and logs what it cannot: an unknown key item or equipment and
// an id of no kind; a single item shows no number.
TEST_F(RogueMapScreen, ARewardBundleSkipsWhatItCannotShow) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  const std::string key = model.RoguelikeData()->RoguelikeItemKeyDic.begin()->first;
  ItemList list;
  list.BaseResource = {1, 0, 0, 0};  // Not five: no resource card.
  list.ItemInnerDic.Set(key, 1);
  list.ItemInnerDic.Set("IEK404", 2);
  list.ItemInnerDic.Set("EP404", 1);
  list.ItemInnerDic.Set("XX1", 1);
  ExpectLoggedError("关键道具中并没有该道具：IEK404");
  ExpectLoggedError("装备字典中并没有该装备：EP404");
  ExpectLoggedError("道具类型不正确：XX1");
  Node* holder = Node::Create("Rewards", map.GetNode());
  EXPECT_TRUE(map.SetItemList(list, holder, 1));
  ASSERT_EQ(holder->ChildCount(), 1);
  EXPECT_FALSE(holder->Child(0)->Require<ItemSmallBox>()->TextCount->GetNode()->IsActiveInHierarchy());
  map.GiveBackItems(holder, 0);
  EXPECT_FALSE(map.SetItemList(ItemList{}, holder, 1));
}

// Resuming by the map's state: an event left waiting while monsters are to be bred is logged and the breeding goes
// on; a battle's result waits for a round, so a new round's delivery goes first.
TEST_F(RogueMapScreen, ResumingFollowsTheMapsState) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  StepFor(1);
  struct Case {
    int state;
    bool waitingEvent, battleResult;
    const char* sent;
    const char* logged;
  };
  for (const Case& c :
       {Case{RogueMapControl::Map_CreateEnemy, true, false, "RoguelikeMonsterGenerate", "当前状态不该有没处理完的事件"},
        Case{RogueMapControl::Map_RoundStart, false, true, "RoguelikeCollectTrainLine", nullptr}}) {
    if (c.logged) ExpectLoggedError(c.logged);
    Record().MapState = c.state;
    map.CurEventRoom = c.waitingEvent ? map.m_StartIndex : -1;
    const auto result = std::make_shared<RoguelikeBattleOver>();
    model.RoguelikeData()->BattleOverInfo = c.battleResult ? result : nullptr;
    TakeSent();
    map.LoadOverStart();
    std::vector<std::string> sent;
    for (const Notification& note : TakeSent()) sent.push_back(note.Name());
    EXPECT_EQ(sent, std::vector<std::string>{c.sent}) << c.state;
    EXPECT_EQ(model.RoguelikeData()->BattleOverInfo != nullptr, c.battleResult) << c.state;
  }
  map.CurEventRoom = -1;
  model.RoguelikeData()->BattleOverInfo = nullptr;
}

// The round end breaks the buildings of the rooms cut off from the base only once the player's banner has played.
TEST_F(RogueMapScreen, TheNewRoundTakesCutOffBuildingsAfterItsBanner) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  const int cut = map.GetRoomLinkRoom(map.m_StartIndex, true).front();
  Record().UserRoguelikeRooms[cut]->State = RogueMapGrid::Room_Build;
  map.UpdateMapData(true, false);
  ASSERT_EQ(map.CurMapData[cut], RogueMapGrid::Room_Build);
  Record().UserRoguelikeRooms[cut]->State = RogueMapGrid::Room_Enter;  // As the round end's reply left it.
  TakeSent();
  map.OnRoundEnded({false, {cut}, {}});
  EXPECT_EQ(map.CurMapData[cut], RogueMapGrid::Room_Build);
  StepFor(1.9f);
  EXPECT_EQ(map.CurMapData[cut], RogueMapGrid::Room_Enter);
  EXPECT_TRUE(map.GetRoomData(cut)->CubeBreak->IsPlaying());  // It breaks as it goes.
}

// The close-up keeps one copy of a monster, on its own layer, and redraws only a room that it shows.
TEST_F(RogueMapScreen, TheCloseUpShowsOneCopyOfAMonsterAndRedrawsOnlyARoom) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  Roguelike_SceneObject& closeUp = *map.MySceneObject;
  closeUp.Init(*map.ResRoot);
  const int made = closeUp.Root_Enemy->ChildCount();
  closeUp.ShowSceneObject(std::string("Enemy_Gnawer"));
  closeUp.ShowSceneObject(std::string("Enemy_Gnawer"));
  EXPECT_EQ(closeUp.Root_Enemy->ChildCount(), std::max(made, 1));
  const Node* gnawer = closeUp.Root_Enemy->Find("Enemy_Gnawer").Get();
  ASSERT_NE(gnawer, nullptr);
  EXPECT_TRUE(gnawer->IsActive());
  EXPECT_EQ(gnawer->Layer(), closeUp.GetNode()->Layer());
  EXPECT_NE(gnawer->Layer(), map.MapRoot->Layer());
  EXPECT_EQ(closeUp.CurRoom, -1);

  RogueMapRoom& base = *map.GetRoomData(map.m_StartIndex);
  closeUp.ShowSceneObject(map.m_StartIndex);
  EXPECT_EQ(closeUp.CurRoom, map.m_StartIndex);
  EXPECT_EQ(closeUp.CubeSprite->GetSprite(), base.CubeSprite->GetSprite());
  EXPECT_EQ(closeUp.BuildObject->IsActive(), base.BuildObject->IsActive());
  closeUp.CubeSprite->SetSprite(nullptr);
  closeUp.UpdateStatus();
  EXPECT_EQ(closeUp.CubeSprite->GetSprite(), base.CubeSprite->GetSprite());
  // The countdown of the room is the close-up's too.
  base.Text_WaitTime->GetNode()->Parent()->SetActive(true);
  base.Text_WaitTime->SetText("2");
  closeUp.UpdateStatus();
  EXPECT_TRUE(closeUp.WaitTime->GetNode()->Parent()->IsActive());
  EXPECT_EQ(closeUp.WaitTime->GetText(), "2");
  base.Text_WaitTime->GetNode()->Parent()->SetActive(false);

  closeUp.ShowSceneObject(std::string("Enemy_Gnawer"));
  closeUp.CubeSprite->SetSprite(nullptr);
  closeUp.UpdateStatus();
  EXPECT_EQ(closeUp.CubeSprite->GetSprite(), nullptr);
  closeUp.Close();
  EXPECT_FALSE(closeUp.IsShown());
}

// The base, a room that a line can link, shows in the train-line editor whether the route reaches it and what a new
// line gains, and hops as it joins the route; back on the map the marks go.
TEST_F(RogueMapScreen, TheLineEditorMarksWhatTheRouteLinksAndGains) {
  RogueMapControl::Instance = &map;
  map.ResRoot->InitRes();
  Store(Generate());
  map.LoadingOver(true);
  RogueMapRoom& base = *map.GetRoomData(map.m_StartIndex);
  ASSERT_TRUE(base.ChangeEditMode(2));
  ASSERT_TRUE(base.HUD_Edit->IsActive());
  EXPECT_TRUE(base.BaseLineStatus->GetNode()->IsActive());
  EXPECT_FALSE(base.ResLineStatus.at(0)->GetNode()->Parent()->IsActive());
  Node& fewerMonsters = *base.LinkTip.at(0)->GetNode();
  Node& moreDurability = *base.LinkTip.at(1)->GetNode();
  struct Case {
    int isLink, linkRes, monsters, durability;
    bool baseShown, baseDone, callsForBase, fewerShown, moreShown;
    float moreX;
  };
  for (const Case& each : {Case{0, 0, 0, 0, false, false, false, false, false, -0.979f},
                           Case{1, 1, 1, 0, true, false, true, true, false, -0.733f},
                           Case{1, 2, 1, 1, true, true, false, true, true, -0.733f},
                           Case{1, 2, -1, 0, true, true, false, true, true, -0.733f},
                           Case{1, 2, 0, 1, true, true, false, false, true, -0.979f}}) {
    base.CheckTrainEditorStatus(each.isLink, each.linkRes, each.monsters, each.durability);
    EXPECT_EQ(base.BaseLineStatus->IsEnabled(), each.baseShown) << each.linkRes;
    EXPECT_EQ(base.BaseLineStatus->GetSprite(), base.UseSprite.at(each.baseDone ? 0 : 1)) << each.linkRes;
    EXPECT_EQ(base.BaseLineTip->GetColor(), base.LinkColor.at(each.isLink ? 0 : 1));
    EXPECT_EQ(base.LinkEffect.at(0)->IsActive(), each.callsForBase) << each.linkRes;
    EXPECT_EQ(fewerMonsters.IsActive(), each.fewerShown) << each.monsters;
    EXPECT_EQ(moreDurability.IsActive(), each.moreShown) << each.durability;
    EXPECT_FLOAT_EQ(moreDurability.LocalPosition().x, each.moreX) << each.monsters;
  }
  // Joining the route, the room hops: its pointer and its spark rise and grow, then settle where they were.
  Node& pointer = *base.EffectMesh.at(0);
  Node& spark = *base.EffectMesh.at(1);
  EXPECT_TRUE(pointer.IsActive() && spark.IsActive());
  EXPECT_FLOAT_EQ(spark.LocalScale().x, 1.3f);
  base.SelectTip->GetNode()->SetActive(true);
  base.ShowChangeTip();
  StepFor(0.15f);
  EXPECT_NEAR(pointer.LocalPosition().y, 0.76f, 0.02f);
  EXPECT_NEAR(pointer.LocalScale().x, 1.3f, 0.03f);
  EXPECT_NEAR(spark.LocalPosition().y, -7.1f, 0.5f);
  EXPECT_NEAR(spark.LocalScale().x, 1.6f, 0.03f);
  StepFor(0.3f);
  EXPECT_FLOAT_EQ(pointer.LocalPosition().y, 0.56f);
  EXPECT_FLOAT_EQ(pointer.LocalScale().x, 1);
  EXPECT_FLOAT_EQ(spark.LocalPosition().y, -27.1f);
  EXPECT_FLOAT_EQ(spark.LocalScale().x, 1.3f);
  base.ChangeEditMode(0);
  EXPECT_FALSE(base.HUD_Edit->IsActive());
  EXPECT_FALSE(pointer.IsActive() || spark.IsActive());
}

// Two entered rooms side by side, with the wall between them closed, and the placement panel of the map.
class RogueSetModeScreen : public RogueMapScreen {
 protected:
  RogueSetModeScreen() {
    RogueMapControl::Instance = &map;
    map.ResRoot->InitRes();
    Store(Generate());
    map.LoadingOver(true);
    first = map.m_StartIndex;
    for (const int step : {2, -2, 2 * map.Map_Width, -2 * map.Map_Width}) {
      if (map.GetRoomData(first + step)) {
        second = first + step;
        break;
      }
    }
    wall = (first + second) / 2;
    map.CurMapData[wall] = RogueMapGrid::VoidSpace;
    for (const int room : {first, second}) {
      map.CurMapData[room] = RogueMapGrid::Room_Enter;
      map.GetRoomData(room)->UpdateStatus(RogueMapGrid::Room_Enter);
    }
    setMode = map.MyUI->MySetMode();
  }
  ~RogueSetModeScreen() override { model.RoguelikeData()->UserRoguelikeMonsterDic.clear(); }

  std::shared_ptr<UserRoguelikeItem> Item(const std::string& id, int number) {
    auto item = std::make_shared<UserRoguelikeItem>();
    item->Itemid = id;
    item->Number = number;
    return item;
  }

  void AddMonster(int room) {
    auto monster = std::make_shared<UserRoguelikeMonster>();
    monster->MonsterID = "RMN1";
    monster->Index = room;
    monster->State = UserRoguelikeMonster::COMMON_STATE;
    monster->RoomIndex = room;
    model.RoguelikeData()->UserRoguelikeMonsterDic.Set(monster->Key(), monster);
  }

  Notification Sent(std::string_view name) {
    for (const Notification& note : TakeSent()) {
      if (note.Name() == name) return note;
    }
    ADD_FAILURE() << "no " << name << " was sent";
    return Notification("");
  }

  RoguelikePoint* Cell(int index) { return map.MapDataList[index].Get(); }

  int first = -1, second = -1, wall = -1;
  Ref<Roguelike_SetMode> setMode;
};

// Bombs go only on entered rooms that hold a monster, as many as are owned; a room with two is listed twice.
TEST_F(RogueSetModeScreen, BombsAreListedRoomByRoomUpToTheOwnedCount) {
  ASSERT_GE(second, 0);
  AddMonster(first);
  AddMonster(second);
  map.UpdateEnemy(false);
  setMode->OpenView(nullptr, Item(RogueMapControl::Item_Bomb, 3));
  ASSERT_EQ(setMode->CurUseRoomList.size(), 2u);
  setMode->SceneClick(Cell(second), false);
  setMode->SceneClick(Cell(second), true);
  setMode->SceneClick(Cell(first), false);
  EXPECT_EQ(setMode->BombCount(), 3);
  setMode->SceneClick(Cell(first), true);  // None left to place.
  EXPECT_EQ(setMode->BombCount(), 3);
  for (const auto& room : setMode->CurUseRoomList) EXPECT_FALSE(room->IsSelectEffectShown());
  setMode->SceneClick(Cell(first), false);  // Taken back, it lights up again.
  EXPECT_EQ(setMode->BombCount(), 2);
  EXPECT_TRUE(map.GetRoomData(first)->IsSelectEffectShown());
  setMode->SceneClick(Cell(first), false);
  TakeSent();
  setMode->SendSetData();
  const Notification sent = Sent("RoguelikeUseBomb");
  EXPECT_EQ(sent.Text(0), "RM1");
  EXPECT_EQ(sent.Text(1), fmt::format("{0},{0},{1}", second, first));
  EXPECT_EQ(sent.Text(2), RogueMapControl::Item_Bomb);
}

// A bridge is laid by its two ends; once the owned bridges are laid no room offers itself, and taking one back ends
// the choice. Back leaves the rooms in their normal mode and runs the return action.
TEST_F(RogueSetModeScreen, ABridgeTakesTwoTapsAndBackRestoresTheMap) {
  ASSERT_GE(second, 0);
  bool returned = false;
  // A gain tip that the line editor left over a room goes with the placement look.
  map.GetRoomData(first)->LinkTip.at(1)->GetNode()->SetActive(true);
  setMode->OpenView([&returned] { returned = true; }, Item(RogueMapControl::Item_Bridge, 1));
  RogueMapRoom& one = *map.GetRoomData(first);
  RogueMapRoom& other = *map.GetRoomData(second);
  EXPECT_FALSE(one.LinkTip.at(1)->GetNode()->IsActive());
  ASSERT_TRUE(setMode->CurUseWallList.contains(wall));
  EXPECT_TRUE(one.IsSelectEffectShown());
  setMode->SceneClick(&one, false);
  EXPECT_TRUE(one.IsSelectTipShown());
  EXPECT_TRUE(other.IsSelectEffectShown());
  setMode->SceneClick(&one, false);  // The first end again drops it.
  EXPECT_EQ(setMode->CurSelectRoom, -1);
  setMode->SceneClick(&one, false);
  setMode->SceneClick(&other, false);
  EXPECT_EQ(setMode->SelectList, std::vector<int>{wall});
  EXPECT_FALSE(one.IsSelectEffectShown());
  EXPECT_FALSE(other.IsSelectEffectShown());
  setMode->SceneClick(Cell(wall), false);
  EXPECT_TRUE(setMode->SelectList.empty());
  EXPECT_TRUE(one.IsSelectEffectShown());
  setMode->SceneClick(&other, false);
  setMode->SceneClick(&one, false);
  TakeSent();
  setMode->SendSetData();
  EXPECT_EQ(Sent("RoguelikeUseBridge").Text(1), std::to_string(wall));

  setMode->CloseView();
  StepFor(1);
  EXPECT_TRUE(returned);
  EXPECT_FALSE(setMode->GetNode()->IsActive());
  EXPECT_EQ(one.EditMode, 0);
  EXPECT_FALSE(one.IsSelectEffectShown());
}

// A wall keeps its picture for a skin the scene lacks, takes one it has, and a stopped preview hides it and its
// button; the rings of its button take a colour's hue and keep their own alphas.
TEST_F(RogueSetModeScreen, AWallsSkinPreviewAndRings) {
  ASSERT_GE(second, 0);
  if (!map.MapDataList[wall]) map.CreateNewPoint(wall);
  RogueMapWall& bridge = *map.MapDataList[wall]->GetNode()->Get<RogueMapWall>();
  const auto shown = bridge.CubeSprite->GetSprite();
  bridge.ChangeSkin("Bridge_nothing");
  EXPECT_EQ(bridge.CubeSprite->GetSprite(), shown);
  bridge.ChangeSkin("Bridge_plank");
  EXPECT_NE(bridge.CubeSprite->GetSprite(), shown);
  bridge.ShowTip(true);
  bridge.SetPreview(true);
  StepFor(1);
  EXPECT_TRUE(bridge.GetNode()->IsActive());
  EXPECT_LT(bridge.CubeSprite->Alpha(), 1.0f);
  bridge.SetPreview(false);
  EXPECT_FALSE(bridge.GetNode()->IsActive());
  EXPECT_FALSE(bridge.HUD_SetMode->IsActive());
  // A faded cell handed to the next map is drawn whole again.
  bridge.ClearPoint();
  bridge.CreateWall(&map, wall, Vec3(0), map.Wall_Offset);
  EXPECT_EQ(bridge.CubeSprite->Alpha(), 1.0f);
  EXPECT_NE(bridge.CubeSprite->GetSprite(), nullptr);

  Roguelike_RingEffect& rings = *bridge.MyRingEffect;
  const float inner = rings.Ring_A->GetColor().a, outer = rings.Ring_B->GetColor().a;
  rings.ChangeRingColor({1, 0, 0, 0.5f});
  EXPECT_EQ(rings.Ring_A->GetColor().r, 1);
  EXPECT_EQ(rings.Ring_A->GetColor().g, 0);
  EXPECT_EQ(rings.Ring_A->GetColor().a, inner);
  EXPECT_EQ(rings.Ring_B->GetColor().a, outer);
}

// A wall on an odd row is mirrored and pushed down the map, one on an odd column pushed across; a room's position is
// refused by name. Its status shows nothing, a bridge, or a bridge with rails.
TEST_F(RogueSetModeScreen, AWallIsPlacedByItsRowOrColumnAndDrawnByItsStatus) {
  if (!map.MapDataList[wall]) map.CreateNewPoint(wall);
  RogueMapWall& cell = *map.MapDataList[wall]->GetNode()->Get<RogueMapWall>();
  const int width = map.Map_Width;
  const auto rotated = [](Vec3 offset) {
    const Vec4 place = RogueMapControl::MapRotate() * Vec4(offset, 0);
    return Vec3(place.x, place.y, place.z);
  };
  cell.CreateWall(&map, width, Vec3(0), 2);
  EXPECT_EQ(cell.GetNode()->LocalScale().x, -1);
  EXPECT_EQ(cell.SetPosition, rotated({0, -2, 0}));
  EXPECT_EQ(cell.GetNode()->Name(), fmt::format("Wall_{}", width));
  EXPECT_FALSE(cell.GetNode()->IsActive());
  cell.CreateWall(&map, 1, Vec3(0), 2);
  EXPECT_EQ(cell.GetNode()->LocalScale().x, 1);
  EXPECT_EQ(cell.SetPosition, rotated({2, 0, 0}));
  ExpectLoggedError("该位置不是墙壁:2");
  cell.CreateWall(&map, 2, Vec3(0), 2);
  EXPECT_EQ(cell.SetPosition, Vec3(0));

  const struct {
    int status;
    bool shown, bridge, rails;
  } cases[] = {{RogueMapGrid::Wall_Show, true, true, false},
               {RogueMapGrid::Wall_Link, true, true, true},
               {RogueMapGrid::Wall_Set, false, false, false}};
  for (const auto& each : cases) {
    EXPECT_EQ(cell.UpdateStatus(each.status), each.status);
    EXPECT_EQ(cell.GetNode()->IsActive(), each.shown) << each.status;
    EXPECT_EQ(cell.CubeSprite->IsVisible(), each.bridge) << each.status;
    EXPECT_EQ(cell.Railroad->IsVisible(), each.rails) << each.status;
  }
  cell.CreateWall(&map, wall, Vec3(0), map.Wall_Offset);

  // Taken away, a bridge sinks and fades out, then hides; laid, it stands whole at once where it rests.
  cell.UpdateStatus(RogueMapGrid::Wall_Show);
  cell.CreateOrDestory(false);
  StepFor(0.2f);
  EXPECT_TRUE(cell.GetNode()->IsActive());
  EXPECT_LT(cell.CubeSprite->Alpha(), 1.0f);
  StepFor(0.2f);
  EXPECT_FALSE(cell.GetNode()->IsActive());
  cell.CreateOrDestory(true);
  EXPECT_TRUE(cell.GetNode()->IsActive());
  EXPECT_EQ(cell.CubeSprite->Alpha(), 1.0f);
  EXPECT_EQ(cell.GetNode()->LocalPosition(), cell.SetPosition);
}

// Opening a room sends its hidden neighbours that a passage joins to it, in the order up, down, right, left; a room
// that is not waiting to be opened sends nothing.
TEST_F(RogueSetModeScreen, OpeningARoomRevealsItsHiddenNeighboursAndOnlyAWaitingRoomOpens) {
  const std::vector<int> linked = map.GetRoomLinkRoom(second, true);
  ASSERT_FALSE(linked.empty());
  std::vector<int> hidden;
  for (const int next : linked) {
    if (map.CurMapData[next] == RogueMapGrid::Room_Hide) hidden.push_back(next);
  }
  ASSERT_FALSE(hidden.empty());
  // The start beside it lies behind a wall that the set-up took down: no passage, so it is not sent.
  EXPECT_EQ(std::ranges::find(linked, first), linked.end());
  TakeSent();
  map.CurMapData[second] = RogueMapGrid::Room_Init;
  map.EnterRoom(second);
  const Notification sent = Sent("RoguelikeTriggerEvent");
  EXPECT_EQ(sent.Text(0), "RM1");
  EXPECT_EQ(sent.Text(1), std::to_string(second));
  EXPECT_EQ(sent.Text(2), Join(hidden));
  EXPECT_TRUE(map.EventMask->IsActive());

  // With every neighbour already in sight the list is empty.
  for (const int next : linked) map.CurMapData[next] = RogueMapGrid::Room_Init;
  map.EnterRoom(second);
  EXPECT_EQ(Sent("RoguelikeTriggerEvent").Text(2), "");

  map.CurMapData[second] = RogueMapGrid::Room_Enter;
  ExpectLoggedError("打开的房间状态不正确！");
  map.EnterRoom(second);
  EXPECT_TRUE(TakeSent().empty());
}

// A bridge with rounds to go is drawn whole and the last of them is listed to lapse; one with none left over a gap is
// drawn broken.
TEST_F(RogueSetModeScreen, ABridgeIsDrawnWholeWhileItStandsAndBrokenOnceItLapsed) {
  auto bridge = Item(RogueMapControl::Item_Bridge, 0);
  bridge->Operation = fmt::format("{}:1", wall);
  model.RoguelikeData()->UserRoguelikeItemDic.Set(bridge->Itemid, bridge);
  map.DrawMap(false);
  RogueMapWall& cell = *map.MapDataList[wall]->GetNode()->Get<RogueMapWall>();
  EXPECT_TRUE(cell.GetNode()->IsActive());
  EXPECT_EQ(cell.CubeSprite->GetSprite(), map.ResRoot->GetBridgeSkin("Bridge_plank"));
  EXPECT_EQ(map.RoundRemoveBridge, std::vector<int>{wall});
  bridge->Operation = fmt::format("{}:0", wall);
  map.CurMapData[wall] = RogueMapGrid::VoidSpace;
  map.DrawMap(false);
  EXPECT_TRUE(cell.GetNode()->IsActive());
  EXPECT_EQ(cell.CubeSprite->GetSprite(), map.ResRoot->GetBridgeSkin("Bridge_plank_L"));
  EXPECT_TRUE(map.RoundRemoveBridge.empty());
}

}  // namespace
}  // namespace velkars
