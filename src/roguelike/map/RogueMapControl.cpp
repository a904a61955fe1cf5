/*
 * Builds, draws and resumes the grid map of a roguelike run. CurMapData and MapDataList share one
 * index, row by row: the first holds a cell's state and the second its scene object, null where
 * there is none. OpenRogueMap either generates a new map in steps and sends it to the server, or
 * rebuilds one from the stored records. LoadingOver then draws it, and LoadOverStart goes on from
 * the map's state. DrawMap works out again what depends on the cells' statuses, so it has to
 * follow a change to them. Scene nodes are borrowed from pools, and ResetRes gives them back.
 */
#include "roguelike/map/RogueMapControl.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "engine/render/Camera.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/battle/RoguelikeSettlement.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/gen/RogueLoading.h"
#include "roguelike/hud/RoguelikeChangeRound.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapLinks.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueMapWall.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/map/RoguelikeSceneObject.h"
#include "roguelike/team/RoguelikeChoices.h"

namespace velkars {

REGISTER_COMPONENT(RogueMapControl);

RoguelikeDataProxy& RogueData() { return *Model().RoguelikeData(); }

namespace {

constexpr float kCameraSize = 3.6f;

RoguelikeSceneController* RogueMapScene() { return GameMediator::Shown<RoguelikeSceneController>(); }

}  // namespace

const Mat4& RogueMapControl::MapRotate() {
  // Applied to a column vector, this turns by -45 degrees about z first and then by 52 about x;
  // swapping the factors would give another tilt. It is built once, on the first call.
  static const Mat4 rotate = glm::rotate(Mat4(1), glm::radians(52.0f), Vec3(1, 0, 0)) *
                             glm::rotate(Mat4(1), glm::radians(-45.0f), Vec3(0, 0, 1));
  return rotate;
}

void RogueMapControl::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, MyLoading, EventMask, BossTip, CameraList, CameraRoot, MapRoot, Buffer_Room, Buffer_Wall, Room_Spacing,
       Wall_Offset, ResRoot, Buffer_Enemy, Buffer_EnemySkin, MyUI, Buffer_Item, ExplodeEffect, MySceneObject);
}

// Looked up on each call instead of being kept, and the result may be null, which several callers
// test for.
RoguelikeMap* RogueMapControl::SelectMap() const { return RogueData().GetRoguelikeMap(SelectMapId); }

void RogueMapControl::InitRogueMap() {
  Instance = this;
  EventMask->SetActive(false);
  SetVisible(false);
  for (const Ref<Camera>& camera : CameraList) camera->orthographicSize = kCameraSize;
  BossTip->SetActive(false);
}

void RogueMapControl::OpenRogueMap() {
  Instance = this;
  isInBattle = false;
  RogueEnemyDic.reset();
  EventMask->SetActive(true);
  TopBarManager::Instance().HideTopBar();
  if (RoguelikeSceneController* root = RogueMapScene()) {
    // A run already under way overrides the map chosen in the lobby.
    if (const RoguelikeMap* running = RogueData().GetNowRoguelikeMap()) root->SelectedMapId = running->MapID;
    SelectMapId = root->SelectedMapId;
  }
  const RoguelikeMap* map = SelectMap();
  SetVisible(true);
  ReportLoaded();
  if (!map) return Log::Error("no roguelike map \"{}\" to open", SelectMapId);
  MyLoading->CreateLoading(map->MapState == Map_Normal);
  // The resources come first, since the scene object is handed them on the next line.
  ResRoot->InitRes();
  MySceneObject->Init(*ResRoot);
  CheckBGM();
  // Map_Normal means that the run has not started, so a map is generated. In any other state the
  // layout is already in the records and must be read back, not drawn anew.
  if (map->MapState == Map_Normal) {
    MyLoading->Set_DataMap(Owned([this] { CreateMap(); }));
  } else {
    MyLoading->Set_B(Owned([this] { ReadMap(); }));
  }
}

void RogueMapControl::CheckBGM() {
  const RoguelikeMap* map = SelectMap();
  AudioManager::PlayerMusic(map && map->IsBaseProjectUnlock("SKU022") ? "304_BGM_Crystal_Throne_B"
                                                                      : "108_MainScreen_Nightmare");
}

void RogueMapControl::OnPanelClose() {
  // During a battle the nodes stay in place and visible; they go back to the pools only when the
  // map itself is closed.
  if (isInBattle) return;
  ResetRes();
  SetVisible(false);
}

void RogueMapControl::ResetRes() {
  MyUI->SceneClose();
  // Each pass has to take child 0 out of MapRoot, or the loop would never end. An enemy leaves
  // through its own Recovery, other nodes by the change of parent below.
  while (MapRoot->ChildCount() > 0) {
    Node* child = MapRoot->Child(0);
    if (child->Name().starts_with("Enemy")) {
      child->Require<Roguelike_Enemy>()->Recovery(true);
      continue;
    }
    if (auto* point = child->Get<RoguelikePoint>()) point->ClearPoint();
    // The node's name decides its pool, which is why CreateNewPoint names its clones "Room" and
    // "Wall".
    child->SetParent(child->Name().starts_with("Room") ? Buffer_Room.Get() : Buffer_Wall.Get());
  }
  // The list keeps its length but lets go of the nodes, which now belong to the pools and may be
  // handed out for other cells.
  MapDataList.assign(MapDataList.size(), nullptr);
}

// The steps of a new map. Each runs after the loading screen has shown its line; the draws of the seeded table follow
// the order of the steps.
void RogueMapControl::CreateMap() {
  const RoguelikeMap* map = SelectMap();
  // Both sides must be at least 3 for a map to be made.
  if (!map || map->MapScaleArray.size() < 2 || map->MapScaleArray[0] <= 2 || map->MapScaleArray[1] <= 2) {
    return Log::Debug("地图比例不正确，无法创建地图");
  }
  RogueData().UserRoguelikeItemDic.clear();
  // Must come before the first draw. SendStart later sends this seed, and ReadMap starts from the
  // stored shape in its place.
  MyRandom::CreatMapSeed();
  InitNewMap(map->MapScaleArray[0], map->MapScaleArray[1]);
  MyLoading->Set_StartPoint(Owned([this] {
    // Each step looks the map up again, because it runs after CreateMap has returned and its local
    // pointer is gone.
    const RoguelikeMap& map = *SelectMap();
    m_StartIndex = StartPoint(DrawDoorCount(map.BaseDoorsArray));
    MyLoading->Set_BossPoint(Owned([this] {
      const RoguelikeMap& map = *SelectMap();
      // The boss is placed in relation to the start, so m_StartIndex has to be known by now.
      BossIndex = BossPoint(m_StartIndex, map.ProtectRange);
      Burrow(map.RoomScale);
      MyLoading->Set_ResPoint(Owned([this] {
        const RoguelikeMap& map = *SelectMap();
        SetSpecialRoom(map.ResourceScale, map.VisibilityScale);
        MyLoading->Set_Ohter(Owned([this] {
          SetWallData(m_StartIndex, SelectMap()->ComplexScale);
          MyUFset.ClearDictionary();
          CreateSceneMap();
          // Sent last, because SendStart reads the room types from the scene objects that
          // CreateSceneMap has just made.
          MyLoading->Set_Server(Owned([this] { SendStart(); }));
        }));
      }));
    }));
  }));
}

void RogueMapControl::CreateSceneMap() {
  if (CurMapData.empty()) return Log::Debug("数据地图为空，无法创建地图");
  // Rewinds the seeded table, so that the rooms' looks do not depend on how many draws the earlier
  // steps took. ReadMap counts on this to give a stored map the same looks.
  MyRandom::Reset();
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    MapDataList[i] = nullptr;
    if (CurMapData[i] != VoidSpace) CreateNewPoint(i);
  }
}

// Takes a node from the pool and makes it the cell's room or wall. A room needs its type in
// CurMapData beforehand, and finds it replaced by a status afterwards.
RoguelikePoint* RogueMapControl::CreateNewPoint(int CreateIndex) {
  MapDataList[CreateIndex] = nullptr;
  const int column = CreateIndex % Map_Width;
  const int row = CreateIndex / Map_Width;
  // Halving the column and row puts a wall at the place of the room before it, and Wall_Offset is
  // passed on to set it apart. In a map 9 wide, room 20 (column 2, row 2) and wall 21 (column 3,
  // row 2) both get 1 spacing across and 1 down.
  const Vec3 place(Room_Spacing * static_cast<float>(column / 2), -Room_Spacing * static_cast<float>(row / 2), 0);
  const bool wall = column % 2 == 1 || row % 2 == 1;
  Node* pool = wall ? Buffer_Wall.Get() : Buffer_Room.Get();
  // The pool keeps one spare, so that it never runs empty.
  if (pool->ChildCount() == 1) pool->Child(0)->Clone(pool)->SetName(wall ? "Wall" : "Room");
  Node* taken = pool->Child(0);
  taken->SetParent(MapRoot.Get());
  taken->SetActive(true);
  RoguelikePoint* point = nullptr;
  if (wall) {
    auto* cell = taken->Require<RogueMapWall>();
    cell->CreateWall(this, CreateIndex, place, Wall_Offset);
    point = cell;
  } else {
    auto* cell = taken->Require<RogueMapRoom>();
    cell->CreateRoom(this, CreateIndex, CurMapData[CreateIndex], place);
    // Until here the cell held the room's type, which CreateRoom has just been given; from now on
    // it holds the status. Reading it as a type after this point would be wrong.
    CurMapData[CreateIndex] = CreateIndex == m_StartIndex ? Room_Init : Room_Hide;
    point = cell;
  }
  MapDataList[CreateIndex] = point;
  return point;
}

void RogueMapControl::SendStart() {
  const RoguelikeMap& map = *SelectMap();
  std::string layout;
  for (int i = 0; i < static_cast<int>(MapDataList.size()); ++i) {
    if (i > 0) layout += ',';
    Ref<RoguelikePoint> point = MapDataList[i];
    // One entry a cell, in index order: "-1" for a cell without an object, the type where it is
    // above 0, and "-2" for the rest. A room of type 1, a wall and an empty cell give "1,-2,-1".
    layout += !point ? "-1" : (point->RoomType() > 0 ? std::to_string(point->RoomType()) : "-2");
  }
  std::string team;
  // With SelectCharMode set, no team is read and the field goes out empty.
  if (!RogueData().SelectCharMode) {
    team = Model().PlayerData()->getPlayerData("i_RL_SetTeam");
    if (team.empty() || team == "N") {
      Log::Debug("编队为空");
    } else {
      // The player's data joins the ids with dots, the message with commas.
      std::ranges::replace(team, '.', ',');
    }
  }
  const RoguelikeSceneController* root = RogueMapScene();
  const int mode = root ? root->SelectModeIndex : 0;
  NotificationHandler::Send("RoguelikeStart",
                            {map.MapID, MyRandom::GetSeed(), layout, team, HiddenLinkRooms(m_StartIndex), mode});
}

void RogueMapControl::ReadMap() {
  RoguelikeMap& map = *SelectMap();
  MyRandom::CreatMapSeed(map.MapShape);
  Allocate(map.MapScaleArray.at(0), map.MapScaleArray.at(1));
  const auto& records = map.UserRoguelikeRooms;
  // Records and cells are matched by index alone, so a different count would put rooms in the
  // wrong cells.
  if (records.size() != CurMapData.size()) {
    return Log::Error("the stored map \"{}\" has {} cells, not {}", map.MapID, records.size(), CurMapData.size());
  }
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    const auto& record = records[i];
    if (record->RoomType == Server_Void) continue;
    if (record->RoomType == Server_Wall) {
      CurMapData[i] = Wall_Set;
      // Walls are made in this first pass, while generation makes rooms and walls together in cell
      // order. The looks therefore match only as long as CreateWall takes no draws from the seeded
      // table.
      CreateNewPoint(i);
      continue;
    }
    // The type has to be in place before the second pass, where CreateNewPoint hands it to the
    // room.
    CurMapData[i] = record->RoomType;
    if (record->RoomType == Room_Base) m_StartIndex = i;
    if (record->RoomType == Room_Boss) BossIndex = i;
  }
  // The rooms take their looks in cell order from the start of the table, as at generation.
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (!IsRoomCell(i) || records[i]->RoomType <= 0) continue;
    // The cast relies on IsRoomCell agreeing with CreateNewPoint, which makes a room only where
    // column and row are both even.
    auto* room = static_cast<RogueMapRoom*>(CreateNewPoint(i));
    // The record's status replaces the starting one that CreateNewPoint has just written.
    CurMapData[i] = room->SetRoomData(records[i]);
  }
  LoadingOver(false);
}

void RogueMapControl::SetRoomStatus() {
  const RoguelikeMap& map = *SelectMap();
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    // Null for walls and empty cells, which therefore keep their values.
    Ref<RogueMapRoom> room = GetRoomData(i);
    if (room && i < static_cast<int>(map.UserRoguelikeRooms.size())) {
      CurMapData[i] = room->SetRoomData(map.UserRoguelikeRooms[i]);
    }
  }
}

void RogueMapControl::LoadingOver(bool isCreate) {
  // The dolls first: the rooms' garrison markers show their teams' leaders as the map is drawn.
  UpdateDoll();
  if (isCreate) {
    SetRoomStatus();
    // A new map starts at the base. A map that is opened again keeps the room last centred, and
    // uses the base only if there was none.
    CurRoomIndex = m_StartIndex;
  } else if (CurRoomIndex == -1) {
    CurRoomIndex = m_StartIndex;
  }
  // Needs the statuses in CurMapData, so it comes after SetRoomStatus here and after ReadMap for a
  // stored map.
  DrawMap(true);
  UpdateEnemy(true);
  if (isCreate) MyUI->MyChangeRound->ShowRound(true, 0.25f);
  MyUI->Init();
  MyLoading->LoadingOver();
  const RoguelikeMap* map = SelectMap();
  // The flag is false only in Map_RoundOver, the monsters' phase.
  MyUI->MainUI->ChangeSceneMode(!map || map->MapState != Map_RoundOver, false);
  MyUI->ShowUI();
  CenterRoom(CurRoomIndex, false);
  // A start still waiting from an earlier load is dropped, or the run would be resumed twice. The
  // delayed enemy run in LoadOverStart uses the same handle and is stopped here too.
  resume_.Stop();
  resume_ = After(0.25f, [this] { LoadOverStart(); });
}

// The run goes on from the state that the server holds.
void RogueMapControl::LoadOverStart() {
  EventMask->SetActive(false);
  const RoguelikeMap* map = SelectMap();
  const int state = map ? map->MapState : -1;
  // A battle's result is shown once, as the map it was fought on comes back in a round or the monsters' phase.
  const bool inRound = state == Map_Play || state == Map_CreateEnemy || state == Map_RoundOver;
  // The exchange empties the stored result as it is taken, so the next load goes on to the switch
  // below. Outside these three states the result is left where it is.
  if (auto over = inRound ? std::exchange(RogueData().BattleOverInfo, nullptr) : nullptr) {
    const bool monsters = state == Map_RoundOver;
    const std::vector<int> jobs = monsters ? std::vector<int>{} : CheckJobSelect(over->RoomIndex);
    // The mask was lifted above, but in the monsters' phase it goes back up while the result is
    // shown.
    if (monsters) EventMask->SetActive(true);
    return MyUI->MySettlementBattle()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, over, jobs);
  }
  switch (state) {
    case Map_Play:
      // One thing at a time: a pending job choice comes before an event, and the doll choice is
      // looked at only when CheckEvent finds nothing.
      if (const std::vector<int> jobs = PendingJobs(); !jobs.empty()) {
        MyUI->MySelectJob()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, jobs);
      } else if (!CheckEvent()) {
        CheckSelectChar();
      }
      break;
    case Map_CreateEnemy:
      // CurEventRoom was set by the DrawMap of this load, so the test sees the present records.
      if (CurEventRoom != -1) Log::Error("当前状态不该有没处理完的事件");
      CheckCreateEnemy();
      break;
    case Map_RoundOver:
      EventMask->SetActive(true);
      // The mask stays up during the wait, and CheckEnemyRun starts half a second later.
      resume_ = After(0.5f, [this] { CheckEnemyRun(); });
      break;
    case Map_RoundStart:
      TrainLineRoundCheck(0);
      break;
    default:
      Log::Error("不属于战术地图运行状态！");
  }
}

// Takes over the server's records without rebuilding the map. Rooms are always refreshed, walls
// and empty cells only with `isUpMapData`; if the number of records does not fit the grid, nothing
// changes.
void RogueMapControl::UpdateMapData(bool isDrawMap, bool isUpMapData) {
  const RoguelikeMap* map = SelectMap();
  if (!map || map->UserRoguelikeRooms.size() != CurMapData.size()) return;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    const auto& record = map->UserRoguelikeRooms[i];
    // A wall starts again as a passage not yet shown; the redraw shows it by the rooms beside it, as a rebuild does.
    if (isUpMapData && record->RoomType == Server_Wall) CurMapData[i] = Wall_Set;
    if (isUpMapData && record->RoomType == Server_Void) CurMapData[i] = VoidSpace;
    if (Ref<RogueMapRoom> room = GetRoomData(i)) CurMapData[i] = room->UpdateRoomData(record);
  }
  if (isDrawMap) DrawMap(true);
}

void RogueMapControl::DrawMap(bool isUpEnemy) {
  // These are collected afresh below, so that drawing twice does not count a building's limit or a
  // room's type twice.
  BuildPartLimit = 0;
  OpenRoomType.clear();
  CurEventRoom = -1;
  std::unordered_map<int, int> monsters;
  for (const auto& [id, monster] : RogueData().UserRoguelikeMonsterDic) {
    // Counted once for the whole map, by room, instead of searching the monsters again for each
    // room. Dead ones do not count.
    if (monster->State != UserRoguelikeMonster::DEAD_STATE) ++monsters[monster->RoomIndex];
  }
  // Walls that the server added since the map was built get their cells first.
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (CurMapData[i] != VoidSpace && !MapDataList[i] && !IsRoomCell(i)) CreateNewPoint(i);
  }
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    Ref<RogueMapRoom> room = CurMapData[i] == VoidSpace || !IsRoomCell(i) ? nullptr : GetRoomData(i);
    if (!room) continue;
    // The marker is cleared for each room here; ShowResourceMarkers puts back the ones still due
    // once the statuses are set.
    room->CheckResShow(false);
    room->UpdateStatus(CurMapData[i]);
    if (const std::string event = room->GetRoomEvent(); !event.empty()) {
      if (!RogueData().GetRoguelikeMapEvent(event)) {
        Log::Error("事件字典中没有该事件：{}", event);
      } else if (CurEventRoom == -1) {
        // The first room in index order with a known event is kept; a further one is only logged.
        CurEventRoom = i;
      } else {
        Log::Error("有多个正在进行的事件！");
      }
    }
    // One entry for each open room, so a type appears as often as it has such rooms.
    if (room->Status == Room_Enter || room->Status == Room_Build) OpenRoomType.push_back(room->Type);
    // Relies on the order of the status values: whatever lies from Room_Explore to Room_Build is
    // drawn with its walls and links.
    if (room->Status >= Room_Explore && room->Status <= Room_Build) {
      const rogue_links::RoomWalls walls = rogue_links::LinkWalls(*this, i);
      for (const int wall : walls.Visited) {
        if (Ref<RoguelikePoint> cell = MapDataList[wall]) cell->UpdateStatus(CurMapData[wall]);
      }
      room->UpdateBuild(true);
      room->UpdateRailroad(walls.Links);
    }
    room->UpdateZhuShou();
    if (isUpEnemy) {
      // A room missing from the count has no living monsters and is told 0, which also clears an
      // earlier number.
      const auto counted = monsters.find(i);
      room->CheckEnemyStatus(counted == monsters.end() ? 0 : counted->second, false);
    }
    if (room->RoomBuild && room->Status == Room_Build) BuildPartLimit += room->RoomBuild->OrderLimitAdd;
  }
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    // There is no test for VoidSpace here: a wall that the server has turned into empty space
    // still has its object, which has to be told.
    if (!IsRoomCell(i) && MapDataList[i]) MapDataList[i]->UpdateStatus(CurMapData[i]);
  }
  // These three read the statuses set above. The bridges come last because their skins go over
  // walls that the loop before has just updated.
  SetMonsterGenerationRate();
  ShowResourceMarkers();
  DrawBridges();
}

void RogueMapControl::ShowResourceMarkers() {
  const RoguelikeMap* map = SelectMap();
  if (!map) return;
  if (map->IsBaseProjectInfoUnlock(RoguelikeBaseProject::SEARCH_RESOURCE)) {
    // Only the one resource room that the search from the base finds is marked, or the player is
    // told that there is none.
    Ref<RogueMapRoom> found = GetRoomData(GetFirstTypeRoom(m_StartIndex, Room_Res));
    if (found) {
      found->CheckResShow(true);
    } else {
      Toast(ResMgr::GetCodeTxt("provak_RLM_77", "未找到资源地块！"));
    }
  }
  int range = 0;
  for (const char* id :
       {RoguelikeBaseProject::SEARCH_FI156, RoguelikeBaseProject::SEARCH_BV194, RoguelikeBaseProject::SEARCH_SR71}) {
    if (const RoguelikeBaseProject* project = map->IsBaseProjectInfoUnlock(id)) {
      // The widest range counts and ranges are not added: 2 and 4 give 4. With none of the three
      // projects unlocked it stays 0 and nothing more is marked.
      range = std::max(range, project->ExploreRange);
    }
  }
  if (range < 1) return;
  std::vector<int> around;
  GetRoomAround(m_StartIndex, around, -1, range);
  for (const int index : around) {
    Ref<RogueMapRoom> room = GetRoomData(index);
    // Rooms further along than these two statuses get no marker from the range search.
    if (room && (room->Status == Room_Hide || room->Status == Room_Init)) room->CheckResShow(true);
  }
}

// Bridges laid from the run's items stand on their walls for the rounds they have left.
void RogueMapControl::DrawBridges() {
  RoundRemoveBridge.clear();
  for (const auto& item : RogueData().GetUserRoguelikeItemByType({UserRoguelikeItem::kMapItem})) {
    if (!item->Itemid.starts_with(Item_Bridge) || item->Operation.empty()) continue;
    const RoguelikeItemKey* key = Lookup(RogueData().RoguelikeItemKeyDic, item->Itemid);
    const std::string skin = "Bridge_" + (key ? key->Icon : std::string());
    // Each pair is a cell and the rounds left. From "13:2,27:1", with both cells walls, each gets
    // the bridge skin, and 27 also goes into RoundRemoveBridge.
    for (const auto& [cell, rounds] : row::Pairs(item->Operation, ',', ':')) {
      const int wall = ParseInt(cell);
      if (wall < 0 || wall >= static_cast<int>(MapDataList.size()) || IsRoomCell(wall)) {
        Log::Error("a bridge stands on {}, which is no wall", cell);
        continue;
      }
      // An empty cell has no object yet. Making one leaves CurMapData at VoidSpace, which the test
      // for a bridge with no rounds left depends on.
      if (!MapDataList[wall]) CreateNewPoint(wall)->UpdateStatus(Wall_Show);
      MapDataList[wall]->GetNode()->SetActive(true);
      auto* bridge = MapDataList[wall]->GetNode()->Get<RogueMapWall>();
      if (rounds >= 1 && bridge) bridge->ChangeSkin(skin);
      // A bridge with no rounds left over empty space stays visible in its "_L" skin. Over any
      // other wall it gets no skin here.
      if (rounds <= 0 && CurMapData[wall] == VoidSpace) {
        MapDataList[wall]->UpdateStatus(Wall_Show);
        if (bridge) bridge->ChangeSkin(skin + "_L");
      }
      if (rounds == 1) RoundRemoveBridge.push_back(wall);
    }
  }
}

void RogueMapControl::SetMonsterGenerationRate() {
  const RoguelikeMap* map = SelectMap();
  if (!map) return;
  // The areas of the running lines: entered rooms within one room of any of the line's rooms.
  std::vector<std::pair<int, std::vector<int>>> lines;
  for (const auto& [id, line] : RogueData().UserRoguelikeTrainLineDic) {
    if (line->State != 1 || line->MonsterGeneration < 1) continue;
    std::vector<int> area;
    for (const int room : line->RoomIndexArray) GetRoomAround(room, area, Room_Enter, 1);
    lines.emplace_back(line->MonsterGeneration, std::move(area));
  }
  const RoguelikeBaseProject* slowing = map->IsBaseProjectInfoUnlock("PJT006");
  // Adds `by` to the entered rooms in range but not to the room at the centre. Despite its name it
  // also raises rates, when `by` is positive.
  const auto lower = [this](int around, int range, float by) {
    std::vector<int> rooms;
    GetRoomAround(around, rooms, Room_Enter, range);
    for (const int index : rooms) {
      if (index != around) GetRoomData(index)->MonsterGenerationRate += by;
    }
  };
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    Ref<RogueMapRoom> room = GetRoomData(i);
    if (!room || CurMapData[i] == VoidSpace) continue;
    // A building takes its value off its neighbours' rates, while an entered room without one adds
    // its own value to them.
    if (room->Status == Room_Build && room->RoomBuild && room->RoomBuild->MonsterGenerationRateOther > 0) {
      lower(i, room->RoomBuild->MonsterGenerationRateRange,
            -static_cast<float>(room->RoomBuild->MonsterGenerationRateOther));
    } else if (room->Status == Room_Enter) {
      if (room->RoomData && room->RoomData->MonsterGenerationRateOther > 0) {
        lower(i, room->RoomData->MonsterGenerationRateRange,
              static_cast<float>(room->RoomData->MonsterGenerationRateOther));
      }
      for (const auto& [value, area] : lines) {
        // A line counts once for a room, however many of its own rooms are near. Two lines of 5
        // and 10 near the same room take off 15.
        if (std::ranges::find(area, i) != area.end()) room->MonsterGenerationRate -= static_cast<float>(value);
      }
    }
    // Applies to rooms of any status. A rate of 10 less 30 is floored to 0 below, so a later
    // neighbour's raise of 5 gives 5, not -15.
    if (slowing) room->MonsterGenerationRate -= static_cast<float>(slowing->MonsterGenerationRateReduce);
    // Each room is floored in its own turn, so that a later room's raise starts from zero.
    room->MonsterGenerationRate = std::max(0.0f, room->MonsterGenerationRate);
  }
  // A later building may lower an earlier room below zero again; the server is never told a negative rate.
  for (const Ref<RoguelikePoint>& point : MapDataList) {
    if (auto room = point.As<RogueMapRoom>()) room->MonsterGenerationRate = std::max(0.0f, room->MonsterGenerationRate);
  }
}

// Null for an index outside the map, for a cell without an object and for a wall, so callers can
// pass any index and test the result.
Ref<RogueMapRoom> RogueMapControl::GetRoomData(int RoomIndex) const {
  if (RoomIndex < 0 || RoomIndex >= static_cast<int>(MapDataList.size())) return nullptr;
  return MapDataList[RoomIndex].As<RogueMapRoom>();
}

void RogueMapControl::RoguelikeOver() {
  const RoguelikeMap* map = SelectMap();
  if (!map) return;
  NotificationHandler::Send("RoguelikeSubmit", {map->MapID, map->IsBaseProjectUnlock("SKU022")});
}

void RogueMapControl::MapOver() {
  PanelManager::Instance().ClearStack(RoguelikeSceneController::kScene);
  // The nodes go back to their pools before the lobby is loaded, without the test for a battle
  // that OnPanelClose makes.
  ResetRes();
  if (auto* root = RogueMapScene()) root->LoadPanel(RoguelikeSceneController::kLobbyPanel);
  SetVisible(false);
}

void RogueMapControl::ChangeInfoMode(bool mode) {
  for (const Ref<RoguelikePoint>& point : MapDataList) {
    if (auto room = point.As<RogueMapRoom>()) room->ShowHUD(mode, true);
  }
  // OpenRogueMap drops this table, so there may be none yet when the mode is switched.
  if (!RogueEnemyDic) return;
  for (const auto& [id, enemy] : *RogueEnemyDic) {
    if (enemy) enemy->ShowHUD(mode, true, false);
  }
}

}  // namespace velkars
