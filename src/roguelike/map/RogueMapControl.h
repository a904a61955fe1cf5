#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "roguelike/gen/RogueMapGrid.h"
#include "ui/panel/UIPanel.h"

namespace velkars {

class Camera;
class RogueLoading;
class RogueMapRoom;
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
  RogueMapRoom* GetRoomData(int RoomIndex) const;
  void RoguelikeOver();

  // The turn flow: the player ends the round, the monsters act one by one, the round closes and the lines deliver.
  void ChangeRoundOver();
  // True while an opened room's event waits for the player; a room that should hold one but holds none answers false.
  bool CheckEvent();
  void CheckEnemyRun();
  void CheckCreateEnemy();
  void ShowCreateEnemy();
  // The built rooms that no longer reach the base; RemoveIndex, unless -1, has just lost its building.
  std::vector<int> CheckBaseLink(int RemoveIndex);
  bool RemoveBuild(const std::vector<int>& rooms);
  void TrainLineRoundCheck(float WaitTime);

  RoguelikeMap* SelectMap() const;
  // The map that a team's battle limit is judged on: `team.BattleMax(RogueMapControl::ShownMap())`.
  static const RoguelikeMap* ShownMap() { return Instance ? Instance->SelectMap() : nullptr; }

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
  void CenterOn(int index);
  void SetRoomStatus();
  void RoundOver();
  bool CheckLinkStatus(int StartRoom, std::vector<int>& CheckList) const;

  RoutineHandle resume_;
  RoutineHandle lineCheck_;
};

}  // namespace velkars
