#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Tween.h"
#include "roguelike/gen/RogueMapGrid.h"

namespace velkars {

class Camera;
class ItemSmallBox;
struct ItemList;
class RogueLoading;
class RogueMapRoom;
class RogueRes;
class RoguelikeDataProxy;
class RoguelikeUIControl;
class Roguelike_Enemy;
struct RoguelikeScore;
struct RoguelikeSettlement;
struct Settlement;
struct UserRoguelikeTrainLine;
class Roguelike_SceneObject;
struct RoguelikeDollInfo;
struct RoguelikeMap;

// The tactical map of a run: the grid of rooms and walls in the world, the cameras over it, its pools and the map's
// side of the turn flow. One per roguelike scene; the mediator reaches it through the scene root's MapScript.
class RogueMapControl : public UIPanel, public RogueMapGrid {
 public:
  static constexpr char Item_Bomb[] = "IEKRCIbomb";
  static constexpr char Item_Bridge[] = "IEKRCIbridge";
  // The map states of a run, as the server sends them.
  static constexpr int Map_Normal = 0;
  static constexpr int Map_Play = 1;
  static constexpr int Map_CreateEnemy = 2;
  static constexpr int Map_RoundOver = 3;
  static constexpr int Map_RoundStart = 4;

  static inline Ref<RogueMapControl> Instance;
  static inline int CurRoomIndex = -1;  // The room the camera was last centred on, kept while the program runs.
  // The tilt of every room and wall: 52 degrees about x after -45 about z.
  static const Mat4& MapRotate();

  void Bind(Binder& bind) override;
  void InitRogueMap();
  void OpenRogueMap();
  void OnPanelClose() override;
  void ResetRes();
  void CheckBGM();

  // A new map: the steps run one by one behind the loading screen and end in "RoguelikeStart".
  void CreateMap();
  void CreateSceneMap();
  RoguelikePoint* CreateNewPoint(int CreateIndex);
  // A map that the server holds: rebuilt from its cell records.
  void ReadMap();
  void LoadingOver(bool isCreate);
  void LoadOverStart();
  // Copies the server's rooms, and with isUpMapData its walls, into the grid.
  void UpdateMapData(bool isDrawMap, bool isUpMapData);
  void DrawMap(bool isUpEnemy);
  void SetMonsterGenerationRate();
  Ref<RogueMapRoom> GetRoomData(int RoomIndex) const;
  void RoguelikeOver();
  // The run has been settled: back to the lobby, with the map's resources given back and the map hidden.
  void MapOver();
  // Shows or hides the labels of every room and monster.
  void ChangeInfoMode(bool mode);

  // The turn flow: the player ends the round, the monsters act one by one, the round closes and the lines deliver.
  void ChangeRoundOver();
  // True while an opened room's event waits for the player, who is shown it; a room that should hold one but holds
  // none answers false.
  bool CheckEvent();
  // What follows an event or a battle of the player's round: the job choice for the jobs taught, the role choice,
  // then the monsters' breeding.
  void CheckSelectNext(const std::vector<int>& jobs);
  // Lets the next monster act, by Index, or ends the round when none can.
  void CheckEnemyRun();
  void CheckCreateEnemy();
  void ShowCreateEnemy();
  // The built rooms that no longer reach the base; RemoveIndex, unless -1, has just lost its building.
  std::vector<int> CheckBaseLink(int RemoveIndex);
  bool RemoveBuild(const std::vector<int>& rooms);
  void TrainLineRoundCheck(float WaitTime);

  // What the replies of the run's requests change: the mediator hands each its reply's data, and the map lays out
  // itself and the panels over it. A missing settlement is one that the reply did not carry.
  struct RoundEnd {
    bool bridgesLapsed = false;
    std::vector<int> cutOffRooms;    // Whose buildings are taken.
    std::vector<std::string> stock;  // Arms id and the stock added, in turn.
  };
  void OnEventTriggered(int roomIndex);
  void OnEventChosen(const std::shared_ptr<RoguelikeSettlement>* settlement);
  void OnJobRewarded();
  void OnRoleChosen();
  void OnSkinChanged();
  void OnBattleEntered();
  void OnMonstersGenerated();
  void OnRoundEndPrepared();
  void OnMonstersMoved(const std::shared_ptr<RoguelikeSettlement>* loot);
  void OnRoundEnded(const RoundEnd& end);
  void OnLinesCollected(const std::shared_ptr<RoguelikeSettlement>* settlement,
                        const std::vector<std::shared_ptr<UserRoguelikeTrainLine>>* lines);
  void OnRunSubmitted(const std::vector<std::shared_ptr<Settlement>>& settlements, const RoguelikeScore& score,
                      bool isWonder);
  void OnBombUsed();
  void OnBridgeUsed();
  void OnTeamSaved();
  void OnTeamGarrisoned();
  void OnTeamSupplied();
  void OnTrainUnitBought();
  void OnOrderCreated();
  void OnDollLevelledUp();
  void OnDollCommandUp();
  void OnArmsChanged();
  void OnArmsJobChanged();
  void OnEquipmentChanged();
  void OnRailwayChanged();
  void OnBuildingBuilt();
  void OnLineCreated();
  void OnLineStopped();
  void OnProjectUp(const std::shared_ptr<RoguelikeSettlement>& bought);
  void OnProjectRefused(const std::string& tip);

  RoguelikeMap* SelectMap() const;
  // The map that a team's battle limit is judged on: `team.BattleMax(RogueMapControl::ShownMap())`.
  static const RoguelikeMap* ShownMap() { return Instance ? Instance->SelectMap() : nullptr; }

  // Monsters and the monsters' phase.
  void UpdateEnemy(bool UpdatePost);
  std::vector<Roguelike_Enemy*> GetRoomEnemy(int index) const;
  // The boss room as monsters see it: 0 hidden, 1 seen, 2 explored or more.
  int BossRoomStatus() const;
  // The model name of a boss's look, from one skin id or a pair in either order.
  static std::optional<std::string> GetBossSkinID(const std::string& BossSkin);

  // Opening a room: the request that reveals it and its hidden neighbours, and, once its reply has come and the tile
  // has risen, the event that it holds or else the rest of the chain.
  void EnterRoom(int index);
  void RoomOpened();

  // The run's dolls as the panels show them. One doll's view is rebuilt at its current level and answered (none
  // when the run lacks it, which also drops it); without an id every view is rebuilt in the run's order.
  std::shared_ptr<RoguelikeDollInfo> UpdateDoll(const std::string& charId);
  void UpdateDoll();
  // The view of a doll of the run, or null; and its CharType, or nothing for a doll not in the run.
  std::shared_ptr<RoguelikeDollInfo> FindDoll(const std::string& charId) const;
  std::optional<int> DollKind(const std::string& charId) const;
  // Opens the role choice when the map offers dolls; false when it offers none.
  bool CheckSelectChar();
  // The room whose answered choice hands out these jobs: the event room, else the first room that hands them out.
  int JobRoom(const std::vector<int>& jobs) const;
  // The jobs that an answered choice still hands out: of the event room, else of the first room that has some.
  std::vector<int> PendingJobs() const;

  // Reward cards: drawn from the pool under Buffer_Item at a scale, and handed back to it. SetItemList answers
  // whether it drew any.
  bool SetItemList(const ItemList& list, NodeArg container, float scale);
  ItemSmallBox* TakeItemCard(Node* parent, float scale);
  void GiveBackItems(NodeArg parent, int firstChild = 0);
  // The run's stock of a resource: parts, building material, victory, railway, command material; 0 for another.
  int GetUserRes(int index) const;
  bool CheckRoomInEnemy(int index) const;
  // Whether a neighbour (up, down, right, left) of the room is built.
  bool CheckRoomShowMenu(int index) const;
  // The jobs that the answered choice of a room hands out: its reward row that the server chose; none without.
  std::vector<int> CheckJobSelect(int roomIndex) const;

  // The bomb and bridge placement: the HUD steps aside and the camera widens. The bombs then go off room by room,
  // with the loot of what they killed at the end.
  void ChangeSetMode(bool isSetMode);
  // The train-line screens' view of the map: every room in edit mode 1, the camera wider and moved aside.
  void ChangeSetTrainMode(bool isSet);
  void BombEnemy(int Power, OrderedMap<int, int> SetRooms);
  Ref<Node> ExplodeEffect;
  Ref<Roguelike_SceneObject> MySceneObject;  // The close-up of one room or monster.

  // Camera and presses.
  Vec3 GetRoomPost(int RoomIndex) const;
  void CenterRoom(int RoomIndex, bool isAnim = true, Callback<> cb = {}, float AnimTime = 0.5f);
  void CenterPoint(Vec3 targetpost, bool isAnim = true, Callback<> cb = {}, float AnimTime = 0.5f);

  Ref<RogueRes> ResRoot;
  Ref<RoguelikeUIControl> MyUI;  // Every panel over the map opens through it.
  Ref<Node> Buffer_Enemy;
  Ref<Node> Buffer_EnemySkin;
  Ref<Node> Buffer_Item;
  // A dead monster that is not shown keeps its key with no view; none until the first UpdateEnemy.
  std::optional<OrderedMap<std::string, Ref<Roguelike_Enemy>>> RogueEnemyDic;
  std::vector<int> HaveEnemyRoomList;
  OrderedMap<std::string, std::shared_ptr<RoguelikeDollInfo>> RogueDollDic;
  // The squads' bars: full, above 0.3, low.
  std::vector<Color> Color_HP{Color::Hex("#5BD69B"), Color::Hex("#FFC000"), Color::Hex("#FF5A52")};
  int CurEventRoom = -1;  // The room whose event waits, found on each redraw.
  // Found on each redraw: the kind of every entered or built room, with repeats, and the order places that the built
  // rooms' buildings add.
  std::vector<int> OpenRoomType;
  int BuildPartLimit = 0;
  static inline bool ShowPPT = false;  // A first-visit help page of the run has been shown this visit.
  Ref<Node> LockMove;
  Ref<RogueMapRoom> SelectRoom;
  Vec2 TouchPost{0};
  Vec3 RootOldPost{0};
  bool isRunClick = false;

  Ref<RogueLoading> MyLoading;
  Ref<Node> EventMask;
  Ref<Node> BossTip;
  std::vector<Ref<Camera>> CameraList;
  Ref<Node> CameraRoot;
  Ref<Node> MapRoot;
  Ref<Node> Buffer_Room;
  Ref<Node> Buffer_Wall;
  float Room_Spacing = 2.8f;
  float Wall_Offset = 1.5f;
  bool isInBattle = false;
  std::string SelectMapId;
  std::vector<int> RoundRemoveBridge;  // Bridges in their last round, filled by the redraw.

 private:
  void SendStart();
  // The resource markers that the search projects in force show.
  void ShowResourceMarkers();
  // The first-visit help about rooms, once the rooms that it speaks of are open.
  void CheckCubePPT();
  void DrawBridges();
  void SetRoomStatus();
  void RoundOver();
  void OnFrame() override;

  RoutineHandle resume_;
  RoutineHandle lineCheck_;
  RoutineHandle tour_;
  Tween MoveAnim;
  Tween Anim_ChangeCamera;
  // Every camera to the size of the mode, together; the last change asked for wins.
  void ZoomCameras(bool wide);
};

// What the roguelike scene's views reach while it is shown: the run's data, its map, and the controller that every
// panel over the map opens through. A view that also opens where no run's map is made (the doll's page, from the
// lobby) asks MadeRogueUI(), which answers none there.
RoguelikeDataProxy& RogueData();
inline RogueMapControl& RogueMap() { return *RogueMapControl::Instance; }
inline Ref<RoguelikeUIControl> MadeRogueUI() {
  return RogueMapControl::Instance ? RogueMapControl::Instance->MyUI : nullptr;
}
inline RoguelikeUIControl& RogueUI() { return *MadeRogueUI(); }

}  // namespace velkars
