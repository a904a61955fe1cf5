#include "engine/core/Strings.h"
#include "engine/mvc/Facade.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Terrain.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutBuildingController.h"
#include "scout/map/ScoutBuildingUI.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutMonsterController.h"
#include "scout/map/ScoutPlayerController.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The HUD as the map drives it, keeping what it was told.
class RecordingHud : public Object, public ScoutMapHud {
 public:
  UIOperateType GetUIOpType() const override { return opType; }
  void SetUIOpType(UIOperateType type) override { opType = type; }
  void SetRaycaseTarget(bool on) override { raycast = on; }
  void SetTopMask(bool on) override { topMask = on; }
  void SetRootInput(bool on) override { rootInput = on; }
  void SetBtnConfirmActive(bool active) override {
    confirm = active;
    if (!active && map) map->Operate3DCtr->SetLastPoint("");
  }
  void SetBtnConfirmPos() override {}
  void SetData() override {}
  void SetTopBar() override { ++topBars; }
  void SetTxtOil(int oil) override { oils.push_back(oil); }
  void SetProcessBar(float) override {}
  void SetTeamData() override { ++teamData; }
  void SetTeamZero() override { ++teamZero; }
  void SetKnapsack() override {}
  void SetMinimap_ZeperlinLocalPos() override {}
  void SetMinimap_CamViewPos() override {}
  void PlayDialogue(int condition) override { dialogues.push_back(condition); }
  void ConfirmWhichDialogue2Play(const ScoutBuilding& building) override { contacts.push_back(building.Mark()); }
  Node* UiCanvas() override { return nullptr; }
  Ref<ScoutBuildingUIController> BuildingUI() override { return markers; }
  Ref<ScoutPlayerUIController> PlayerUI() override { return nullptr; }

  ScoutMapController* map = nullptr;
  Ref<ScoutBuildingUIController> markers;
  UIOperateType opType = UIOperateType::Other;
  bool raycast = true, topMask = false, rootInput = true, confirm = false;
  int topBars = 0, teamData = 0, teamZero = 0;
  std::vector<int> oils, dialogues;
  std::vector<std::string> contacts;
};

// Hears what goes to the facade past the queue.
class Probe : public Mediator {
 public:
  explicit Probe(std::vector<std::string>& heard) : Mediator("ScoutProbe") {
    On("ForceSettle", [&heard](const Notification& note) { heard.push_back(note.Text(1)); });
  }
};

class ScoutSquad : public ScreenTest {
 protected:
  ScoutSquad() {
    run = std::make_shared<SpyMap>();
    run->SpyId = "SP1";
    run->PlayerPosition = "20:30";
    run->TeamDataAndHealthy = "DOL1:80/120";
    run->Oil = 200;
    run->Film = 6;
    model.ScoutData()->SpyMap = run;
    model.ScoutData()->SpyId = "SP1";
    Facade::Instance().RegisterMediator(std::make_unique<Probe>(heard));
  }
  ~ScoutSquad() override { Material::ClearGlobals(); }

  ScoutMapController& OpenMap() {
    map = Template::Find("Prefabs/ScoutScene/ScoutMap").Instantiate<ScoutMapController>();
    Step();
    map->Init();
    map->SetHud(&hud);
    hud.map = map.Get();
    map->OpenView();
    StepFor(0.5f);
    return *map;
  }
  AStar::Scout_Point& At(const std::string& key) { return *map->MapPointCtr->GetPoint(key); }
  // Taps the ground over a point of the grid, through the map's camera.
  void TapPoint(const std::string& key) {
    const Vec3 point = At(key).Position;
    const Vec3 ground = Terrain::Active()->OnGround(point);
    Tap(Vec2(map->Map3DCam->WorldToScreenPoint(ground)));
  }
  // The confirm button: the move request, and the button goes.
  bool Confirm() {
    const bool sent = map->MapPointCtr->StartCommunication();
    hud.SetBtnConfirmActive(false);
    return sent;
  }
  // The move as the server accepts it, and as the mediator starts it.
  void Accept(const std::string& position, int oil) {
    run->PlayerPosition = position;
    run->Oil = oil;
    map->MapPointCtr->ResetPath();
    map->StartMove2DestinationAnim();
    map->MapPointCtr->StartPlayerMove();
  }
  void Walk() {
    for (int frame = 0; frame < 600 && (map->PlayerCtr->playerMove || frame < 2); ++frame) Step();
  }

  std::shared_ptr<SpyMap> run;
  RecordingHud hud;
  std::vector<std::string> heard;
  Ref<ScoutMapController> map;
};

TEST_F(ScoutSquad, ATappedPointIsWalkedStepByStepCountingOilDownAndLiftingTheFog) {
  OpenMap();
  EXPECT_EQ(map->PlayerCtr->FlyType, PlayerFlyType::Low);
  EXPECT_FALSE(map->IsScouted("27:30"));
  TapPoint("22:30");
  ASSERT_TRUE(hud.confirm);
  // Three points, four sub-steps each: nine positions drawn, eight walked.
  EXPECT_EQ(map->RouteLine->points.size(), 9u);
  EXPECT_EQ(map->PlayerCtr->realExtendPath.size(), 8u);
  ASSERT_TRUE(Confirm());
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text(0), "21:30,22:30");
  EXPECT_FALSE(map->Operate3DCtr->canOperate);
  // The server charged differently from the local count: the walk ends on its figures.
  Accept("22:30", 175);
  Walk();
  EXPECT_EQ(hud.oils, (std::vector<int>{190, 180}));
  EXPECT_EQ(map->PlayerCtr->CurOil, 175);
  EXPECT_EQ(map->PlayerCtr->PlayerPoint->StrPoint, "22:30");
  EXPECT_TRUE(map->IsScouted("27:30"));
  EXPECT_TRUE(map->RouteLine->points.empty());
  EXPECT_TRUE(hud.rootInput);
  EXPECT_GE(hud.topBars, 1);
  // An empty monster list adds nothing and leaves the map open to touches.
  EXPECT_TRUE(map->MonsterCtr->DicAllMonsters.empty());
  EXPECT_TRUE(map->Operate3DCtr->canOperate);
  EXPECT_EQ(map->CamMoveCtr->CamMoveType, CameraMoveType::Standby);
}

TEST_F(ScoutSquad, APointThatNoRouteReachesKeepsTheRouteShownButNeverSendsAWalkedOneAgain) {
  OpenMap();
  // A point shut in by walls, not itself a wall.
  for (const char* wall : {"9:9", "9:10", "9:11", "10:9", "10:11", "11:9", "11:10", "11:11"}) {
    map->MapPointCtr->Add2DicObstacle(wall);
  }
  TapPoint("21:31");
  const std::size_t drawn = map->RouteLine->points.size();
  hud.confirm = false;
  TapPoint("10:10");
  // The route to 21:31, its line and its destination stay, and are what a confirm sends.
  EXPECT_TRUE(hud.confirm);
  EXPECT_EQ(map->RouteLine->points.size(), drawn);
  EXPECT_TRUE(map->MapPointCtr->Des->IsActive());
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(TakeSent().at(0).Text(0), "21:31");
  Accept("21:31", 186);
  Walk();
  hud.confirm = false;
  TapPoint("10:10");
  EXPECT_FALSE(hud.confirm);
  EXPECT_FALSE(map->MapPointCtr->StartCommunication());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ScoutSquad, MonstersShowOutOfTheFogAndAMeetingHitsTheSquadOrEndsTheRun) {
  run->MonsterInfo = "mon1-22:30,,mon2-80:80,monX-24:30";
  OpenMap();
  ScoutMonsterController& monsters = *map->MonsterCtr;
  // The empty entry names nothing; an unknown monster has no model but still stops a route.
  ASSERT_EQ(monsters.DicAllMonsters.size(), 2u);
  EXPECT_TRUE(monsters.DicAllMonsters.at("mon1-22:30")->GetNode()->IsActive());
  EXPECT_FALSE(monsters.DicAllMonsters.at("mon2-80:80")->GetNode()->IsActive());
  EXPECT_TRUE(map->MapPointCtr->DicMonsterPoints.contains("24:30"));
  TapPoint("23:30");
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(TakeSent()[0].Text(1), "mon1-22:30");
  run->MonsterInfo = "mon2-80:80,monX-24:30";
  run->TeamDataAndHealthy = "DOL1:50/120";
  Accept("22:30", 180);
  Walk();
  EXPECT_FALSE(monsters.DicAllMonsters.contains("mon1-22:30"));
  EXPECT_EQ(monsters.ListMeetMonsters, std::vector<std::string>{"mon1-22:30"});
  EXPECT_EQ(hud.teamData, 1);
  EXPECT_TRUE(map->Operate3DCtr->canOperate);
  EXPECT_TRUE(heard.empty());

  // A monster met when the server has already ended the run: the squad goes down, and the settlement follows.
  run->MonsterInfo = "mon2-80:80,monX-24:30,mon3-23:30";
  model.ScoutData()->TmpSettle = std::make_shared<Settlement>();
  monsters.AddMonster2DicAllMonsters("mon3-23:30");
  TapPoint("23:30");
  ASSERT_TRUE(Confirm());
  TakeSent();
  run->MonsterInfo = "mon2-80:80,monX-24:30";
  Accept("23:30", 170);
  Walk();
  EXPECT_EQ(hud.teamZero, 1);
  EXPECT_FALSE(map->Operate3DCtr->canOperate);
  EXPECT_TRUE(heard.empty());
  StepFor(1.6f);
  EXPECT_EQ(heard, std::vector<std::string>{"ScoutMoveAndMeet"});
}

TEST_F(ScoutSquad, AircraftThreeScoutsTheGridPointNearestItsCircleEvenWhenDraggedOffTheGrid) {
  OpenMap();
  map->ShowScoutCircle3();
  EXPECT_FLOAT_EQ(map->TrfScoutCircle3->LocalScale().x, 2 * map->Aircrafts[2]->ScoutRadius + 1.0f);
  // Dragged beyond the grid's corner, past 99:99.
  map->TrfScoutCircle3->SetLocalPosition({130, 2.56f, 140});
  map->UseAircraft3();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ScoutUseAircraft");
  EXPECT_EQ(sent[0].Text(0), "ac3");
  EXPECT_EQ(sent[0].Text(3), "333");
  EXPECT_EQ(sent[0].Text(4), "99:99");
  // Aircraft 3 reports buildings, so its disc is scouted at once; the fog text carries the new centre.
  EXPECT_TRUE(map->IsScouted("99:99"));
  EXPECT_EQ(map->Fog().Centers().back().source, 3);
  map->Aircraft3Scout();
  map->RotateWithPlayer(3);
  EXPECT_TRUE(map->TrfFlightBlackBird->IsActive());
  hud.opType = UIOperateType::Scout3;
  hud.raycast = false;
  hud.topMask = true;
  // One orbit at 100 degrees a second, then the HUD gets its input back.
  StepFor(3.5f);
  EXPECT_TRUE(map->startRotate);
  StepFor(0.6f);
  EXPECT_FALSE(map->startRotate);
  EXPECT_FALSE(map->TrfFlightBlackBird->IsActive());
  EXPECT_EQ(hud.opType, UIOperateType::Other);
  EXPECT_TRUE(hud.raycast);
  EXPECT_FALSE(hud.topMask);
  EXPECT_EQ(hud.dialogues.back(), 2);
}

TEST_F(ScoutSquad, AircraftThreeReportsTheUnknownBuildingsInItsDiscOnce) {
  run->BuildInfo = "SB1-30:30,SB3-23:30,SB4-24:76";
  run->BuildView = "SB3-23:30";
  OpenMap();
  map->ShowScoutCircle3();
  map->UseAircraft3();
  EXPECT_EQ(TakeSent().at(0).Text(5), "SB1-30:30");
  // The server's answer scouts it; the next flight over the same ground reports nothing new.
  run->BuildView += ",SB1-30:30";
  map->BuildingCtr->ChangBuildState2Know();
  EXPECT_EQ(map->BuildingCtr->GetBuilding("SB1-30:30")->State, 1);
  map->UseAircraft3();
  EXPECT_EQ(TakeSent().at(0).Text(5), "");
}

TEST_F(ScoutSquad, AircraftOneScoutsAroundTheSquadOnlyOnceTheServerAccepts) {
  OpenMap();
  map->ShowScoutCircle1(0);
  map->UseAircraft1();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text(3), "111");
  EXPECT_EQ(sent[0].Text(4), "20:30");
  EXPECT_EQ(sent[0].Text(5), "");
  const int radius = map->Aircrafts[0]->ScoutRadius;
  const std::string edge = std::to_string(20 + radius) + ":30";
  EXPECT_EQ(map->IsScouted(edge), radius <= 5);
  map->Aircraft1Scout(0);
  EXPECT_TRUE(map->IsScouted(edge));
}

TEST_F(ScoutSquad, BuildingsTakeTheirStateFromTheRunAndASupplyPointNextToTheSquadIsUsedForItsGains) {
  run->BuildInfo = "SB1-30:30,SB2-62:22,SB3-23:30,SB4-24:76,SB9-40:40";
  run->BuildView = "SB2-62:22,SB3-23:30";
  run->BuildUsed = "SB2-62:22";
  run->MonsterInfo = "mon1-80:80";
  hud.markers = &Open<ScoutBuildingUIController>("Prefabs/ScoutScene/ScoutBuildingUI");
  hud.markers->Init();
  OpenMap();
  ScoutBuildingController& buildings = *map->BuildingCtr;
  // Used wins over scouted, scouted over unknown; a mark of no record makes no building.
  EXPECT_EQ(buildings.listUnknowBuildings, (std::vector<std::string>{"SB1-30:30", "SB4-24:76", "SB9-40:40"}));
  EXPECT_EQ(buildings.DicAllBuildings.size(), 4u);
  EXPECT_EQ(buildings.GetBuilding("SB2-62:22")->State, 2);
  EXPECT_EQ(At("62:22").StrProduct, "");
  EXPECT_EQ(buildings.GetEvacuationBuilding(), "24:76");
  ScoutBuilding& supply = *buildings.GetBuilding("SB3-23:30");
  EXPECT_EQ(supply.State, 1);
  EXPECT_TRUE(supply.GetNode()->IsActive());
  EXPECT_FALSE(buildings.GetBuilding("SB4-24:76")->GetNode()->IsActive());
  // The waste land's look of a supply point; the ring round a volume-3 building, not its inner square.
  EXPECT_EQ(supply.MeshRdBuilding->GetMaterial(), supply.MatBuilding);
  EXPECT_EQ(supply.MatBuilding->GetColor("_Color"), Color::Hex("#A89A4A"));
  const auto& ring = buildings.GetBuilding("SB4-24:76")->listBoundPoint;
  EXPECT_EQ(ring.size(), 16u);
  EXPECT_NE(std::ranges::find(ring, "22:74"), ring.end());
  EXPECT_EQ(std::ranges::find(ring, "23:75"), ring.end());

  // The route stops short of the building; standing by it offers the use panel.
  TapPoint("23:30");
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(TakeSent()[0].Text(0), "21:30,22:30");
  Accept("22:30", 180);
  Walk();
  Step(2);
  ASSERT_TRUE(supply.IsContact);
  EXPECT_EQ(hud.contacts, std::vector<std::string>{"SB3-23:30"});
  BuildingUI_StatePreuse& panel = *hud.markers->DicPreuse.at("SB3-23:30");
  EXPECT_TRUE(panel.IsVisibleInHierarchy());
  panel.OnBtnUseBuildingClick();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Name(), "ScoutUseBuilding");
  EXPECT_EQ(sent[0].Text(0), "SB3-23:30");
  EXPECT_EQ(sent[0].Text(1), "mon1-80:80");
  EXPECT_FALSE(map->Operate3DCtr->canOperate);

  // The server's answer: used, with 30 oil and 2 film gained. Two rows rise, the second 0.55 s after the first.
  run->BuildUsed += ",SB3-23:30";
  run->Oil = 210;
  run->Film = 8;
  buildings.ChangBuildState2Used("SB3-23:30");
  EXPECT_EQ(supply.State, 2);
  EXPECT_TRUE(supply.TrfEmpty->IsActive());
  EXPECT_EQ(At("23:30").Mark, "");
  EXPECT_TRUE(map->Operate3DCtr->canOperate);
  ASSERT_TRUE(panel.RtfMoveUIRoot->IsActive());
  EXPECT_EQ(panel.UIMoveY[0]->TxtNum->GetText(), "+30");
  EXPECT_EQ(panel.UIMoveY[1]->TxtNum->GetText(), "+2");
  EXPECT_FALSE(panel.UIMoveY[2]->RtfRoot->IsActive());
  StepFor(2.0f);
  EXPECT_TRUE(hud.markers->DicPreuse.contains("SB3-23:30"));
  StepFor(0.3f);
  EXPECT_FALSE(hud.markers->DicPreuse.contains("SB3-23:30"));
  // A use that the server did not record changes nothing, and gives the touches back all the same.
  map->Operate3DCtr->CanOperate(false);
  buildings.ChangBuildState2Used("SB1-30:30");
  EXPECT_EQ(buildings.GetBuilding("SB1-30:30")->State, 0);
  EXPECT_TRUE(map->Operate3DCtr->canOperate);
}

TEST_F(ScoutSquad, ABuildingThatKillsTheSquadEndsInItsDestructionAndTheSettlement) {
  OpenMap();
  model.ScoutData()->TmpSettle = std::make_shared<Settlement>();
  map->BuildingCtr->ForceSettleAnim();
  EXPECT_EQ(hud.teamZero, 1);
  StepFor(1.4f);
  EXPECT_TRUE(heard.empty());
  StepFor(0.2f);
  EXPECT_EQ(heard, std::vector<std::string>{"ScoutUseBuilding"});
}

TEST_F(ScoutSquad, AHoldIsNoTapAndDragsTheCameraWhichKeepsToTheMapsSquare) {
  OpenMap();
  const Vec2 centre(640, 360);
  Tap(centre + Vec2(200, -150), 0.2f);
  EXPECT_FALSE(hud.confirm);
  EXPECT_FALSE(map->PlayerCtr->lr->GetNode()->IsActive());
  // A finger put down while the map took no touches is no tap when it lifts.
  map->Operate3DCtr->CanOperate(false);
  Point(Type::PointerDown, centre + Vec2(200, -150));
  map->Operate3DCtr->CanOperate(true);
  Point(Type::PointerUp, centre + Vec2(200, -150));
  EXPECT_FALSE(hud.confirm);
  // Dragged far towards the grid's low corner, the camera stops at the low flight's edge.
  Node& camera = *map->CamMoveCtr->GetNode();
  for (int pull = 0; pull < 8; ++pull) {
    Point(Type::PointerDown, centre);
    StepFor(0.2f);
    for (int i = 1; i <= 10; ++i) Point(Type::PointerMove, centre + Vec2(0, 320) * (i / 10.0f));
    EXPECT_EQ(map->CamMoveCtr->CamMoveType, CameraMoveType::DragCam);
    StepFor(0.5f);
    Point(Type::PointerUp, centre + Vec2(0, 320));
  }
  EXPECT_EQ(map->CamMoveCtr->CamMoveType, CameraMoveType::Standby);
  EXPECT_FLOAT_EQ(camera.LocalPosition().x, 2);
  EXPECT_FLOAT_EQ(camera.LocalPosition().z, 2);
  EXPECT_FALSE(hud.confirm);
  // In aircraft-3 choice the map does not drag.
  hud.opType = UIOperateType::Scout3;
  const Vec3 before = camera.LocalPosition();
  Drag(centre, Vec2(-300, -200));
  StepFor(0.5f);
  EXPECT_EQ(camera.LocalPosition(), before);
}

TEST_F(ScoutSquad, AMarkShowsTheKindOrWhatAScoutedBuildingHolds) {
  auto& building = *Template::Find("Prefabs/ScoutScene/Buildings/Building_SupplyPoint").Instantiate<ScoutBuilding>();
  auto& unknown = Open<BuildingUI_StateUnknow>("Prefabs/ScoutScene/Buildings/BuildingUI_StateUnknow");
  auto& known = Open<BuildingUI_StateKnow>("Prefabs/ScoutScene/Buildings/BuildingUI_StateKnow");
  ScoutBuildingData record;
  building.ScBuildingData = &record;
  // The extraction point's kind at full size, the others' smaller.
  for (const auto [kind, scale] : {std::pair{4, 1.0f}, {3, 0.65f}, {1, 0.65f}}) {
    record.BuildType = kind;
    unknown.SetUI(building);
    EXPECT_FLOAT_EQ(unknown.ImgBuildType->GetNode()->LocalScale().x, scale) << kind;
  }
  // A supply point of film alone shows no oil; a guarded one shows its monster.
  record.BuildType = 3;
  record.ResourcePool = "film:2";
  record.FilmNum = 2;
  record.MonId = "mon2";
  known.SetUI(building);
  EXPECT_FALSE(known.ImgOil->GetNode()->IsActive());
  EXPECT_FALSE(known.TxtOilCount->GetNode()->IsActive());
  EXPECT_TRUE(known.ImgFilm->GetNode()->IsActive());
  EXPECT_EQ(known.TxtFilmCount->GetText(), "2");
  EXPECT_TRUE(known.ImgMon->GetNode()->IsActive());
  EXPECT_FALSE(known.ImgClass->GetNode()->IsActive());
  EXPECT_FALSE(known.TrfEvacuation->IsActive());
  record.BuildType = 4;
  known.SetUI(building);
  EXPECT_TRUE(known.TrfEvacuation->IsActive());
  EXPECT_FALSE(known.TrfOther->IsActive());
}

}  // namespace
}  // namespace velkars
