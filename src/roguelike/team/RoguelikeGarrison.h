#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class CanvasGroup;
class Image;
class RogueMapRoom;
class Roguelike_Card;
class Roguelike_Enemy;
class Roguelike_SelectGuard;
class ScrollRectArrow;
class Text;
struct RoguelikeMapBattleEvent;
struct Sprite;

// One run team in the room panel's garrison view: a tap garrisons it in the open room, or calls it back.
class Roguelike_TeamGuard_Lable : public Component {
 public:
  enum Mode { kEmpty, kFree, kHere, kElsewhere };

  void Init();
  void CreateLable(int TeamID);
  void UpdataStatus();
  void ButtonClick();
  void ChangeStatus(Callback<> done);
  void SetZhuShou(int RoomIndex);
  void CloseLabel();
  int Mode() const { return CurMode; }

  void Bind(Binder& bind) override;

  Ref<Node> NullBG, InofPanel, InfoRoot, OtherMask;
  std::vector<Ref<Image>> LabelBG;  // 0 and 1 the free look, 2 and 3 the garrisoned one.
  Ref<Image> TeamIcon, LeaderImage, OtherButton;
  Ref<Text> Text_Index, Text_GuardCount;
  std::vector<Ref<Image>> MemberStatus;
  std::vector<Ref<CanvasGroup>> TipList;
  std::vector<Ref<Node>> ArrowList;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  int TeamIndex = -1;
  int RoomIndex = -1;  // The room that the room panel has open.

 private:
  void Empty();

  int CurMode = kEmpty;
  Tween Anim_Arrow;
  Tween Anim_Change;
};

// The room panel's garrison view: a label for each run team with dolls.
class Roguelike_TeamGuard : public Component {
 public:
  void Init();
  // For the room that the room panel has open.
  void ShowTeamGuard(int roomIndex);
  void CloseView();
  void UpdateLabel();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CG_Root;
  Ref<Node> BackButton;
  std::vector<Ref<Roguelike_TeamGuard_Lable>> TeamList;

 private:
  Tween Anim_BackButton;
  Tween ShowAnim;
};

// A garrison team that can meet the attacking enemy, or the placeholder of an empty place.
class Roguelike_SelectGuard_Team : public Component {
 public:
  void SetTeamButton(int teamId);
  void ChangeSelect(bool isShow);
  void SelectTeam();

  void Bind(Binder& bind) override;

  Ref<Text> GuardCount;
  Ref<Image> SelectEffect, Null;
  Ref<Node> DollList;
  std::vector<Ref<Node>> TitleTip;  // 0 the sky title, 1 the ground title.
  std::vector<Ref<Node>> TeamCardRoot_Sky, TeamCardRoot_Ground;
  int TeamID = -1;

 private:
  Tween Anim_SelectEffect;
};

// The defender choice: an enemy attacks a garrisoned room, and the player sends a garrison team against it or lets
// it go on. It can shrink into the HUD's mini bar and come back.
class Roguelike_SelectGuard : public Roguelike_Panel {
 public:
  Roguelike_SelectGuard() : Roguelike_Panel(Behind::Map) {}
  void Init();
  void OpenView(Callback<> Before, Roguelike_Enemy* EnemyData, const RoguelikeMapBattleEvent* BattleEvent,
                RogueMapRoom* RoomData, Callback<> ActionBack, Callback<> ActionInBattle);
  void SetCurPanel() override;
  // False once it has closed the choice, when no garrison team has battles left.
  bool SetPanelData();
  void SelectTeam(int TeamID);
  void InToBattle();
  void CloseView();
  void ChangeMiniPanel();
  void MiniClose();
  bool IsOpen() const { return isOpen; }

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CG_Root;
  Ref<Image> EnemyRT, TitleImage;
  Ref<Text> MaxPoint;
  std::vector<Ref<Image>> PointList, PointList_Max;
  Ref<Node> TeamList_Root;
  Ref<ScrollRectArrow> ListArrow;
  std::vector<Ref<Roguelike_SelectGuard_Team>> TeamList;
  const RoguelikeMapBattleEvent* SetBattleEvent = nullptr;
  int SetTeamID = 0;
  Ref<RogueMapRoom> CurRoom;

 private:
  // Shows it again; false when it closed instead.
  bool ShowCurPanel();
  void PlayShow();

  Callback<> Action_InBattle, Action_Back;
  Tween Anim_Show, Anim_ChangeMini;
  bool isOpen = false;
};

}  // namespace velkars
