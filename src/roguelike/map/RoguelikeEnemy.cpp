/*
 * Runs one monster on the map: its model and marks, its turn, and its death and return to the
 * pool. A turn starts at RunEnemyAI and goes on through callbacks: InRoom centres the camera, a
 * garrison check, an attack and MoveCheck may follow, and the end of a walk calls InRoom again. It
 * ends in StartBattle or SendMove, which report it, or with the monster's death or the loss of the
 * run. Points holds the action points being spent and ChangeRoomList the rooms to report, so both
 * must be up to date before a report is sent.
 */
#include "roguelike/map/RoguelikeEnemy.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/anim/Animator.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/team/RoguelikeGarrison.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_EnemyAnimEvent);
REGISTER_COMPONENT(Roguelike_Enemy);

namespace {

using namespace rogue_enemy;

constexpr float kRoguelikeEnemyHudFade = 0.5f;
constexpr float kGlide = 0.5f;
constexpr float kWalk = 0.75f;
constexpr float kWalkDelay = 0.2f;
constexpr float kDamageShown = 2.0f;
constexpr float kDeath = 1.0f;
constexpr float kBesideTeam = 0.5f;

}  // namespace

void Roguelike_EnemyAnimEvent::Bind(Binder& bind) { BIND(bind, EnemyAttack); }

// The status is kept in the component and pushed to the animator here, so a change of StartStatus
// alone shows nothing.
void Roguelike_EnemyAnimEvent::ApplyStartStatus() {
  if (auto* animator = GetNode()->Get<Animator>()) animator->SetInt("StartStatus", StartStatus);
}

void Roguelike_EnemyAnimEvent::PaintModel(Color color) {
  for (SpriteRenderer* renderer : GetNode()->GetAllInChildren<SpriteRenderer>(Search::All)) {
    renderer->SetColor(color);
  }
}

// Bound by name for the attack animation to call; ShowAttackNumber then continues the turn that
// AttackCheck left waiting.
void Roguelike_EnemyAnimEvent::EnemyAttack() {
  if (!MyEnemyScript || !MyEnemyScript->CurRoomData) return Log::Error("攻击动画找不到房间和脚本！");
  if (Animator* damage = MyEnemyScript->CurRoomData->CubeDamage.Get()) damage->SetTrigger("Attack");
  MyEnemyScript->ShowAttackNumber();
}

void Roguelike_Enemy::Bind(Binder& bind) { BIND(bind, HUD_CG, MaxActionPoint, CurPointList, BossHideColor); }

Roguelike_EnemyAnimEvent* Roguelike_Enemy::Skin() const {
  return EnemyMesh ? EnemyMesh->GetNode()->Get<Roguelike_EnemyAnimEvent>() : nullptr;
}

bool Roguelike_Enemy::InfoMode() const { return Prefs::GetInt("RogueInfoMode", 0) == 1; }

bool Roguelike_Enemy::IsBoss() const { return BaseMonsterInfo && BaseMonsterInfo->BossState == 1; }

// The order matters: UpdateEnemy fills MonsterInfo by id, that gives the kind, and the kind gives
// skin, points and boss state. UpdateEnemy skips the points while no kind is known, so
// SetActionPoint runs near the end, once RoundMaXPoint is set.
void Roguelike_Enemy::CreateEnemy(const std::string& id) {
  BombDeath = false;
  isDeath = false;
  EnemyID = id;
  UpdateEnemy();
  if (!MonsterInfo) return;
  BaseMonsterInfo = Lookup(RogueData().RoguelikeMonsterDic, MonsterInfo->MonsterID);
  // A monster of a kind that the tables lack has no model or points to show: it stays off the map.
  if (!BaseMonsterInfo) {
    GetNode()->SetActive(false);
    return Log::Error("无此怪物数据！ {}", EnemyID);
  }
  // Recovery clears EnemyMesh, so a monster from the pool picks a skin again, while one that still
  // has its model keeps it.
  if (!EnemyMesh) {
    UseSkin = BaseMonsterInfo->MonsterSkin;
    if (IsBoss() && !MonsterInfo->SkinID.empty()) {
      if (auto boss = RogueMapControl::GetBossSkinID(MonsterInfo->SkinID)) UseSkin = *boss;
    }
    Node* model = RogueMap().Buffer_EnemySkin->Find(UseSkin).Get();
    if (model) {
      model->SetParent(GetNode());
    } else if (const Template made = RogueMap().ResRoot->GetEnemyRes(UseSkin)) {
      model = made.Instantiate(GetNode());
      // The buffer is searched by name, so the model must bear its skin's name to be found there
      // after Recovery.
      model->SetName(UseSkin);
      // Read once, from the model itself: a pooled model keeps its own colour wherever it goes next.
      auto* events = model->GetOrAdd<Roguelike_EnemyAnimEvent>();
      if (auto* renderer = model->GetInChildren<SpriteRenderer>(Search::All)) {
        events->OriginalColor = renderer->GetColor();
      }
    }
    if (model) {
      model->SetActive(true);
      model->SetLocalPosition(Vec3(0));
      model->SetLocalScale(Vec3(1));
      EnemyMesh = model->Get<Animator>();
    }
  }
  if (Roguelike_EnemyAnimEvent* events = Skin()) {
    events->MyEnemyScript = this;
    // A dead monster with DisplayFlag set starts out standing, so that RunEnemyAI can still play
    // its death in view.
    const bool hidden = MonsterInfo->DisplayFlag && MonsterInfo->State != UserRoguelikeMonster::DEAD_STATE;
    events->StartStatus = hidden ? Roguelike_EnemyAnimEvent::Hidden : Roguelike_EnemyAnimEvent::Standing;
    events->ApplyStartStatus();
  }
  HUD_CG->SetAlpha(0);
  if (!MonsterInfo->DisplayFlag) ShowHUD(InfoMode(), true, false);
  RoundMaXPoint = BaseMonsterInfo->ActionPoint;
  Node* slots = CurPointList.at(0).Get();
  Node* marks = CurPointList.at(1).Get();
  // With RoundMaXPoint 3 the first three slots show and the others are switched off; the marks may
  // have fewer children than the slots, hence the inner test.
  for (int k = 0; k < slots->ChildCount(); ++k) {
    slots->Child(k)->SetActive(k < RoundMaXPoint);
    if (k < marks->ChildCount()) marks->Child(k)->SetActive(k < RoundMaXPoint);
  }
  SetActionPoint();
  UpdateBossShow();
}

void Roguelike_Enemy::UpdateEnemy() {
  if (const auto* found = RogueData().UserRoguelikeMonsterDic.Find(EnemyID)) {
    MonsterInfo = *found;
    CurRoomIndex = MonsterInfo->RoomIndex;
    if (BaseMonsterInfo) SetActionPoint();
  } else {
    Log::Error("无此怪物！ {}", EnemyID);
  }
  UpdateBossShow();
}

void Roguelike_Enemy::UpdateEnemy_Bomb() {
  UpdateEnemy();
  if (!MonsterInfo || MonsterInfo->State != UserRoguelikeMonster::DEAD_STATE) return;
  BombDeath = true;
  Death();
}

void Roguelike_Enemy::SetActionPoint() {
  Points = Points::Of(*MonsterInfo, RoundMaXPoint);
  UpdateActionPoint();
}

void Roguelike_Enemy::UpdateActionPoint() {
  MaxActionPoint->SetText(std::to_string(Points.CurMaxPoint));
  Node* marks = CurPointList.at(1).Get();
  for (int k = 0; k < marks->ChildCount(); ++k) {
    // CreateEnemy decides how many marks are active; here the first CurPoint of them are lit.
    if (auto* mark = marks->Child(k)->Get<Image>()) mark->SetEnabled(k < Points.CurPoint);
  }
}

// OpenHUD remembers that the turn, not the scene, opened the display. While it is set, the scene's
// calls neither fade nor close it; the turn's own hide keeps it visible in info mode, and a death
// fades it out whatever the mode. isShow is tested first, so Death counts only when hiding.
void Roguelike_Enemy::ShowHUD(bool isShow, bool ForScene, bool Death) {
  const auto fade = [this](float to) {
    Anim_HUD.Kill();
    Anim_HUD = Tween::Fade(HUD_CG, to, kRoguelikeEnemyHudFade);
  };
  if (isShow) {
    if (!OpenHUD) fade(1);
    if (!ForScene) OpenHUD = true;
  } else if (Death) {
    fade(0);
    OpenHUD = false;
  } else if (ForScene) {
    if (!OpenHUD) fade(0);
  } else {
    if (!InfoMode()) fade(0);
    OpenHUD = false;
  }
}

// A boss goes by its room's status: at 0 the node is off, at 1 the model shows in BossHideColor
// without its HUD, above 1 it has its own colour and HUD.
void Roguelike_Enemy::UpdateBossShow() {
  Roguelike_EnemyAnimEvent* skin = Skin();
  if (!skin || !IsBoss()) return;
  const int boss = RogueMap().BossRoomStatus();
  GetNode()->SetActive(boss > 0);
  HUD_CG->GetNode()->SetActive(boss > 1);
  skin->PaintModel(boss == 1 ? BossHideColor : skin->OriginalColor);
}

void Roguelike_Enemy::ShowEnemy() {
  if (!MonsterInfo || !MonsterInfo->DisplayFlag) return;
  if (IsBoss() && RogueMap().BossRoomStatus() <= 1) return;
  if (EnemyMesh) EnemyMesh->SetInt("StartStatus", Roguelike_EnemyAnimEvent::Appearing);
  // The animator gets Appearing now, but the kept status is already Standing, so a later
  // ApplyStartStatus does not bring the monster in a second time.
  if (Roguelike_EnemyAnimEvent* skin = Skin()) skin->StartStatus = Roguelike_EnemyAnimEvent::Standing;
  MonsterInfo->DisplayFlag = false;
  ShowHUD(InfoMode(), true, false);
}

void Roguelike_Enemy::Death() {
  CurRoomData = RogueMap().GetRoomData(MonsterInfo->RoomIndex);
  if (CurRoomData) CurRoomData->ShowHUD(false, false);
  ShowHUD(false, false, true);
  // The entry is set to null before the room's CheckEnemyStatus runs, while the node itself stays
  // until OnFixedStep has counted past kDeath.
  RogueMap().RogueEnemyDic->Set(EnemyID, nullptr);
  MonsterInfo->DisplayFlag = false;
  isDeath = true;
  WaitTime = 0;
  if (Roguelike_EnemyAnimEvent* skin = Skin()) skin->StartStatus = Roguelike_EnemyAnimEvent::Hidden;
  if (EnemyMesh) {
    EnemyMesh->SetInt("StartStatus", Roguelike_EnemyAnimEvent::Hidden);
    EnemyMesh->SetTrigger("Death");
  }
  if (CurRoomData) CurRoomData->CheckEnemyStatus(-1, true);
}

void Roguelike_Enemy::OnFixedStep() {
  if (!isDeath) return;
  WaitTime += Time::FixedDelta();
  if (WaitTime <= kDeath) return;
  isDeath = false;
  Recovery(false);
}

void Roguelike_Enemy::Recovery(bool isGameOver) {
  walk_.Kill();
  Anim_HUD.Kill();
  // A bombed monster did not die in its own turn, so CheckEnemyRun is left out and BombEnemy goes
  // on with the rooms. The test must come before BombDeath is cleared.
  if (!isGameOver && !BombDeath) RogueMap().CheckEnemyRun();
  // Model and monster go to separate buffers, so either can be reused without the other.
  if (EnemyMesh) EnemyMesh->GetNode()->SetParent(RogueMap().Buffer_EnemySkin);
  GetNode()->SetParent(RogueMap().Buffer_Enemy);
  GetNode()->SetName("Enemy");
  EnemyMesh = nullptr;
  BombDeath = false;
  isDeath = false;
  CurRoomData = nullptr;
}

void Roguelike_Enemy::SetPost() {
  Vec3 place = RogueMap().GetRoomPost(MonsterInfo->RoomIndex);
  if (TeamInRoom(RogueData().UserRoguelikeSingleTeamDic, MonsterInfo->RoomIndex)) place.x += kBesideTeam;
  GetNode()->SetLocalPosition(place);
}

bool Roguelike_Enemy::CheckRunOver() const {
  return MonsterInfo && rogue_enemy::CheckRunOver(*MonsterInfo, IsBoss(), RogueMap().BossRoomStatus());
}

void Roguelike_Enemy::RunEnemyAI() {
  ChangeRoomList.clear();
  MovePath.clear();
  ShowHUD(true, false, false);
  if (MonsterInfo->State == UserRoguelikeMonster::DEAD_STATE && MonsterInfo->DisplayFlag) {
    // This branch sends no report; Recovery calls CheckEnemyRun once the death has played.
    RogueMap().CenterRoom(MonsterInfo->RoomIndex, true, Callback<>(this, &Roguelike_Enemy::Death));
    return;
  }
  InRoom(MonsterInfo->RoomIndex);
}

void Roguelike_Enemy::InRoom(int RoomIndex) {
  CurRoomData = RogueMap().GetRoomData(RoomIndex);
  if (!CurRoomData) {
    Log::Error("monster {} walked into {}, where no room stands", EnemyID, RoomIndex);
    // CurRoomData is null here, so SendMove reports the record's RoomIndex instead.
    return EndTurn();
  }
  CurRoomData->ShowHUD(true, false);
  RoomPost = CurRoomData->GetNode()->LocalPosition();
  CurRoomIndex = RoomIndex;
  LostTeamID = -1;
  const bool isGuard = CurRoomData->CheckZhuShou(1) > 0;
  CurRoomData->CheckEnemyStatus(-1, true);
  RogueMap().CenterRoom(RoomIndex, true,
                        Callback<>(this,
                                   [this, isGuard] {
                                     if (CurRoomData->Status != RogueMapGrid::Room_Build) return MoveCheck();
                                     // True means that no battle holds the monster up and it may
                                     // attack; false means that an opened panel continues the turn
                                     // through its callbacks.
                                     if (BattleCheck(isGuard)) AttackCheck();
                                   }),
                        kGlide);
}

// A garrison with battles left is offered the fight; an enemy that forces battles takes on the first garrison team,
// which may give up. Either way the enemy's turn waits for the panels.
bool Roguelike_Enemy::BattleCheck(bool isGuard) {
  if (!isGuard) return true;
  const RoguelikeMapBattleEvent* event = Lookup(RogueData().RoguelikeMapBattleEventDic, MonsterInfo->BattleEventID);
  if (!event) Log::Error("战斗事件字典里没有该战斗事件：{}", MonsterInfo->BattleEventID);
  const Battle battle =
      rogue_enemy::BattleCheck(BaseMonsterInfo->AttackInclination, isGuard, CurRoomData->CheckZhuShou(0));
  // Without its battle no panel can open: the monster goes on as if the room stood unguarded.
  if (battle == Battle::None || !event) return true;
  RoguelikeUIControl& ui = RogueUI();
  if (battle == Battle::Offered) {
    ui.MySelectGuard()->OpenView({&ui, &RoguelikeUIControl::SetMainScene}, this, event, CurRoomData.Get(),
                                 {this, &Roguelike_Enemy::AttackCheck}, {this, &Roguelike_Enemy::StartBattle});
    return false;
  }
  const int team = CurRoomData->GetFirstGuradTeam();
  if (team < 0) Log::Error("有驻守队伍缺拿不到驻守队伍ID！");
  // The player must answer: the map takes input again, and a team that gives up is reported with the turn.
  RogueMap().EventMask->SetActive(false);
  // Set before the panel opens: giving up goes to SendMove, which reports this team, while
  // StartBattle resets it to -1.
  LostTeamID = team;
  ui.MyToBattle()->OpenView({&ui, &RoguelikeUIControl::SetMainScene}, Roguelike_ToBattle::kForcedMode, team, event,
                            {this, &Roguelike_Enemy::StartBattle}, {this, &Roguelike_Enemy::SendMove}, true);
  return false;
}

// The battle against the team that the hand-off shows, with what the enemy did on its way so far.
void Roguelike_Enemy::StartBattle() {
  LostTeamID = -1;
  RogueMap().EventMask->SetActive(true);
  NotificationHandler::Send("RoguelikeBattleStartMonster",
                            BattleReport(RogueMap().SelectMap()->MapID, CurRoomData->Index, *MonsterInfo,
                                         MonsterInfo->AllActionPoint() - Points.ServerPoint,
                                         RogueUI().MyToBattle()->SetTeamID, ChangedRooms()));
}

void Roguelike_Enemy::AttackCheck() {
  const bool isBase = CurRoomData->Index == RogueMap().m_StartIndex;
  if (!Attacks(BaseMonsterInfo->AttackInclination, isBase, Points.CurPoint)) return MoveCheck();
  AppendOnce(ChangeRoomList, CurRoomData->Index);
  if (EnemyMesh) {
    EnemyMesh->SetTrigger("Attack");
  } else {
    ShowAttackNumber();
  }
}

void Roguelike_Enemy::ShowAttackNumber() {
  RogueMapRoom& room = *CurRoomData;
  const Strike strike = AttackCost(room.RoomHP_Cur(), BaseMonsterInfo->DestroyPoint, Points.CurPoint);
  Points.Spend(strike.Spent);
  const int flags = room.ShowDamage(strike.Damage, Callback<>(this, &Roguelike_Enemy::MoveCheck), kDamageShown);
  // The flags are bits, so a value of 3 takes both branches. The building's cost is read before
  // BuildingID is cleared and UpdateBuild runs, as the building may be gone afterwards.
  if (flags & 2) {
    Points.LoseTotal(room.RoomBuild ? room.RoomBuild->MonsterActionCost : 0);
    room.RoomStatus->BuildingID.clear();
    room.UpdateBuild(false);
  }
  UpdateActionPoint();
  if (!(flags & 1)) return;
  room.RemoveBuildStatus(false, HUD_CG->Alpha() > 0);
  // Rooms that this loss cuts off break too. Those already in ChangeRoomList are passed over, so
  // the list holds no room twice, and PutOutOfBattle comes after the loop to get all of them.
  for (const int cut : RogueMap().CheckBaseLink(room.Index)) {
    if (std::ranges::find(ChangeRoomList, cut) != ChangeRoomList.end()) continue;
    if (Ref<RogueMapRoom> lost = RogueMap().GetRoomData(cut)) lost->RemoveBuildStatus(true);
    ChangeRoomList.push_back(cut);
  }
  PutOutOfBattle(RogueData().UserRoguelikeSingleTeamDic, ChangeRoomList);
  RogueMap().DrawMap(false);
  room.CheckEnemyStatus(-1, true);
}

void Roguelike_Enemy::MoveCheck() {
  RogueMapControl& map = RogueMap();
  const bool onBase = CurRoomData->Index == map.m_StartIndex;
  const Step step = MoveStep(onBase, CurRoomData->RoomHP_Cur(), Points.CurPoint, MovePath, [&] {
    return PlanRoute(map.CurMapData, map.Map_Width, map.Map_Height, CurRoomData->Index, map.m_StartIndex,
                     BaseMonsterInfo->Target, RogueData().UserRoguelikeSingleTeamDic);
  });
  if (step == Step::RunLost) return map.RoguelikeOver();
  if (step == Step::EndTurn) return EndTurn();

  const int next = MovePath.front();
  MovePath.erase(MovePath.begin());
  const Vec3 from = GetNode()->LocalPosition();
  RogueMapRoom* leaving = CurRoomData.Get();
  // The monster counts as being in the next room from here, before the old room is checked and
  // before the walk ends.
  CurRoomIndex = next;
  leaving->CheckEnemyStatus(-1, true);
  Points.Spend(1);
  UpdateActionPoint();
  // A squared distance of at least 1e-10 means that the monster stands off the room's position.
  // Beside a team it is 0.5 away, which gives 0.25, so it waits 0.2 seconds before the walk of
  // 0.75.
  const bool besideSomething = glm::dot(from - RoomPost, from - RoomPost) >= 1e-10f;
  walk_.Kill();
  walk_ = Tween::LocalMove(GetNode(), map.GetRoomPost(next), kWalk)
              .Delay(besideSomething ? kWalkDelay : 0)
              .OnComplete(this, [this, next] { InRoom(next); });
  leaving->ShowHUD(false, false);
}

void Roguelike_Enemy::EndTurn() {
  if (CurRoomData) CurRoomData->ShowHUD(false, false);
  ShowHUD(false, false, false);
  SendMove();
}

// Status and durability are read when the report is made, so a room changed twice appears once,
// with its last values.
std::vector<ChangedRoom> Roguelike_Enemy::ChangedRooms() const {
  std::vector<ChangedRoom> rooms;
  for (const int index : ChangeRoomList) {
    Ref<RogueMapRoom> room = RogueMap().GetRoomData(index);
    if (!room) continue;
    rooms.push_back({.Index = index, .Status = room->Status, .Durability = room->RoomHP_Cur()});
  }
  return rooms;
}

void Roguelike_Enemy::SendMove() {
  const int room = CurRoomData ? CurRoomData->Index : MonsterInfo->RoomIndex;
  // The action points reported are the total less ServerPoint: 5 and 2 give 3. LostTeamID is -1
  // unless a forced team gave up.
  NotificationHandler::Send("RoguelikeMonsterMoveNoBattle",
                            MoveReport(RogueMap().SelectMap()->MapID, room, *MonsterInfo,
                                       MonsterInfo->AllActionPoint() - Points.ServerPoint, ChangedRooms(), LostTeamID));
}

}  // namespace velkars
