#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Tween.h"
#include "roguelike/map/RoguelikePoint.h"

namespace velkars {

class Animator;
class CanvasGroup;
class Image;
class ParticleEmitter;
class RogueMapControl;
class Roguelike_RingEffect;
class SpriteRenderer;
class Text;
struct RoguelikeBuilding;
struct RoguelikeMapRoom;
struct RoguelikeRoomSimpleData;

// The tile's reaction to a monster's strike: its damage animation's hit raises the dust.
class Roguelike_CubeDamage : public Component {
 public:
  void Bind(Binder& bind) override;
  void EnemyAttack();

  Ref<ParticleEmitter> CubeDamageAnim;
};

// A team garrisoned in a built room, shown over it: its leader's face and the defences it has left.
class RogueMapRoom_ZhuShouTeam : public Component {
 public:
  void Bind(Binder& bind) override;
  // A team id binds the marker; a negative one clears it.
  void SetTeam(int team);
  // The leader's face again, when the leader's skin changed.
  void UpdateSkin();

  int TeamID = -2;
  int Effective = -1;  // -2 a team without dolls, -1 none or one that may not defend, 0 no defence left, 1 can defend.
  std::string SkinID;
  Ref<Image> Leader_Image;
  Ref<Text> GuardCount;
  std::vector<Ref<Node>> TeamObject;

 private:
  void ShowParts(bool isShow);
  void OnLeader(std::shared_ptr<struct Sprite> sprite);
};

// One room of the map as the player knows it, bound to the room's record of the run.
class RogueMapRoom : public RoguelikePoint {
 public:
  static constexpr int CubeLevelCount = 10;
  static constexpr int CubeCount = 15;

  void Bind(Binder& bind) override;
  void CreateRoom(RogueMapControl* script, int post, int roomType, Vec3 CreatePost);
  // Binds the record and draws the tile's look from the seeded table; answers the status.
  int SetRoomData(std::shared_ptr<RoguelikeRoomSimpleData> ServerData);
  // Rebinds the record only.
  int UpdateRoomData(std::shared_ptr<RoguelikeRoomSimpleData> ServerData);
  int UpdateStatus(int status) override;
  void ClearPoint() override;
  int RoomType() const override { return Type; }

  // The heads-up display: held open by a monster's visit, or by the info mode.
  void ShowHUD(bool isShow, bool ForScene);
  // Binds the garrison markers to the teams garrisoned here; a room not built shows none.
  void UpdateZhuShou();
  // Garrisoned teams that may defend (mode 1) or have a defence left (mode 0).
  int CheckZhuShou(int mode) const;
  int GetFirstGuradTeam() const;
  // The teams of its garrison markers, in team order; none while it is not built.
  std::vector<int> ZhuShouTeams() const { return Garrison(); }
  // Places the room's monsters (SetMode -1) or shows a count, and moves the count beside the garrison.
  void CheckEnemyStatus(int SetMode, bool isAnim);
  // Lowers the durability at once and plays it; answers 1 when it is down to 0, plus 2 for a bulwark.
  int ShowDamage(int Damage, Callback<> ShowOver, float WaitTime);
  // A bomb's damage to the monsters here; the durability stays.
  void ShowBombDamage(int Damage, Callback<> ShowOver, float WaitTime);
  // Loses the built state; a room other than the base shows what it gives back, risen from above the points of a
  // monster here when her row is shown.
  void RemoveBuildStatus(bool CloseHUD, bool AboveMonsterHud = false);
  // The resource marker of a resource room, bobbing while shown.
  void CheckResShow(bool isShow);
  void UpdateBuild(bool SetHP);
  // Rails towards the linked neighbours (up, down, left, right), with an end piece at a station that has one.
  void UpdateRailroad(const std::array<bool, 4>& LindStatus);
  // The base's picture again, after a project changed it.
  void UpdateBaseBuild();
  int RoomHP_Max() const { return MaxHP; }
  int RoomHP_Cur() const;

  // The tile rises into place as the room opens, then OverAction runs.
  void ShowChangeCube(Callback<> OverAction);
  void ClickRoom();
  void OpenRoom();
  // The edit modes: 0 normal, 1 and 2 the train-line screens, 3 bomb placement, 4 bridge placement. Sets the room's
  // look for the mode and answers whether the room can be picked in it; a hidden room keeps its former mode.
  bool ChangeEditMode(int SetEdit);
  // The train-line editor's marks on a room of the route or a base. TipLinkRes: 0 the route links no yard, 1 a yard
  // but no base, 2 both; the two tips tell a monster reduction and a durability gain, and -1 for either keeps both.
  void CheckTrainEditorStatus(int isLink, int TipLinkRes, int UpMG, int UpHP);
  // A short flash when the train of the route changed.
  void ShowChangeTip();
  // The placement button: one more use on this room.
  void ClickSetButton();
  // The placement tip with the uses placed, counted from 2.
  void ShowSetModeTip(bool isShow, int SetCount);
  bool IsSelectEffectShown() const;
  bool IsSelectTipShown() const;
  // The event of the room while it waits; empty otherwise.
  std::string GetRoomEvent() const;

  int Type = 0;
  int CubeLevel = -1;  // The tile picture, 0 to 14.
  float MonsterGenerationRate = 0;
  std::shared_ptr<RoguelikeRoomSimpleData> RoomStatus;
  const RoguelikeMapRoom* RoomData = nullptr;
  const RoguelikeBuilding* RoomBuild = nullptr;
  Ref<RogueMapControl> MainScript;
  Ref<SpriteRenderer> CubeSprite;
  Ref<SpriteRenderer> NullSprite;  // A room known but not explored.
  Ref<SpriteRenderer> ResTip;      // Its parent bobs; its grandparent shows it.
  Ref<CanvasGroup> AddRes;         // The refund pop-up, an image and a text.
  // The train-line editor's marks: the line to a base, the yard's track and resource, the glow of a base that the
  // route should reach, the tip's line, and the gains of a new line (fewer monsters, more durability).
  Ref<Node> HUD_Edit;
  Ref<Image> ResIcon, BaseLineStatus, BaseLineTip;
  std::vector<Ref<Image>> ResLineStatus;
  std::vector<Ref<Node>> LinkEffect;
  std::vector<Ref<SpriteRenderer>> LinkTip;
  std::vector<Color> LinkColor;
  std::vector<Ref<RogueMapRoom_ZhuShouTeam>> ZhuShouList;
  Ref<Text> Text_WaitTime;         // Its parent is the countdown badge of a battle room's lost building.
  Ref<ParticleEmitter> CubeBreak;  // Played as the room loses its built state.
  Ref<CanvasGroup> HUD;
  Ref<Image> CubeHP;
  Ref<Image> CubeHitHP;
  Ref<Text> Text_CubeHP;
  Ref<Text> Text_Damage;
  Ref<Text> Text_EnemyCount;
  Ref<Animator> CubeDamage;
  Ref<Node> BuildObject;                            // Its name is the picture it shows.
  std::vector<Ref<SpriteRenderer>> RailroadSprite;  // Up, down, left, right.
  Ref<SpriteRenderer> RailroadBuild;
  int MaxHP = 0;
  bool OpenHUD = false;
  int EditMode = 0;
  Ref<SpriteRenderer> SelectEffect, SelectTip;
  // Over a room on the route being drawn: the pointer above it and the spark at its edge, which hop when it joins.
  std::vector<Ref<Node>> EffectMesh;
  Ref<Node> HUD_SetMode, SetMode_Button;
  Ref<Image> SetMode_IconImage, SetMode_IconBG;
  Ref<Roguelike_RingEffect> SetMode_RingEffect;
  Ref<Text> SetMode_ItemCount, Text_BombDamge;
  std::vector<std::shared_ptr<struct Sprite>> UseSprite;  // 6 the frame of the bridge mode, 7 of the bomb mode.

 private:
  void ShowTile();
  // Binds the room's kind once and takes its resource icons.
  void CheckRoomData();
  void Update_HP();
  void SetRoomRendererForStatus(bool isBuild);
  // Shows the named picture, redrawn only when it is not the one shown; an empty name hides it.
  void ShowBuilding(const std::string& name);
  void SetBuildSprite(const Node* SetObject);
  void ShowPickableLook();
  std::vector<int> Garrison() const;

  Tween Anim_HP;
  Tween Anim_HUD;
  Tween ChangeFight_Anim;
  Tween Anim_ShowCube;
  Tween Anim_Tip;
  Tween Anim_ResTip;
  Tween Anim_RemoveBuild;
  Tween Anim_ChangeEffect;
  Tween Anim_ChangeTip_A, Anim_ChangeTip_B;
};

}  // namespace velkars
