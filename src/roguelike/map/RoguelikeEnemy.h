#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/map/RogueEnemyTurn.h"

namespace velkars {

class Animator;
class CanvasGroup;
class RogueMapRoom;
class SpriteRenderer;
class Text;
class Roguelike_Enemy;
struct RoguelikeMonster;
struct UserRoguelikeMonster;

// On a monster's model: its animations call in here. The model keeps its own colour, since pooled models move from
// one monster to another.
class Roguelike_EnemyAnimEvent : public Component {
 public:
  enum { Hidden, Appearing, Standing };

  void Bind(Binder& bind) override;
  // The hit of the attack animation.
  void EnemyAttack();
  void ApplyStartStatus();
  void PaintModel(Color color);

  int StartStatus = Hidden;
  Ref<Roguelike_Enemy> MyEnemyScript;
  Color OriginalColor{1, 1, 1, 1};

 protected:
  void OnEnable() override { ApplyStartStatus(); }
};

// One monster on the map: its model, its head-up display of action points, its boss look and its turn. Pooled by
// the map control and never destroyed while the scene lives.
class Roguelike_Enemy : public Component {
 public:
  void Bind(Binder& bind) override;

  void CreateEnemy(const std::string& id);
  void UpdateEnemy();
  // After a bomb: dies when the server says so, without starting another monster's turn.
  void UpdateEnemy_Bomb();
  void SetActionPoint();
  void UpdateActionPoint();
  void ShowHUD(bool isShow, bool ForScene, bool Death);
  void UpdateBossShow();
  void ShowEnemy();
  void Death();
  void Recovery(bool isGameOver);
  void SetPost();
  bool CheckRunOver() const;
  int CurPointData() const { return Points.CurPoint; }
  bool IsBoss() const;

  // The turn.
  void RunEnemyAI();
  void InRoom(int RoomIndex);
  bool BattleCheck(bool isGuard);
  void StartBattle();
  void AttackCheck();
  void MoveCheck();
  void ShowAttackNumber();
  void SendMove();

  std::string EnemyID;
  Ref<Animator> EnemyMesh;
  std::string UseSkin;
  const RoguelikeMonster* BaseMonsterInfo = nullptr;
  std::shared_ptr<UserRoguelikeMonster> MonsterInfo;
  Ref<CanvasGroup> HUD_CG;
  Ref<Text> MaxActionPoint;
  std::vector<Ref<Node>> CurPointList;  // The slots, then the marks.
  Color BossHideColor{0.15f, 0.12f, 0.2f, 1};

  int CurRoomIndex = -1;
  bool isDeath = false;
  bool OpenHUD = false;
  rogue_enemy::Points Points;
  int RoundMaXPoint = 0;
  std::vector<int> MovePath;
  std::vector<int> ChangeRoomList;
  Ref<RogueMapRoom> CurRoomData;
  int LostTeamID = -1;
  Vec3 RoomPost{0};
  bool BombDeath = false;

 protected:
  void OnFixedStep() override;

 private:
  Roguelike_EnemyAnimEvent* Skin() const;
  void EndTurn();
  bool InfoMode() const;
  std::vector<rogue_enemy::ChangedRoom> ChangedRooms() const;

  Tween Anim_HUD;
  Tween walk_;
  float WaitTime = 0;
};

}  // namespace velkars
