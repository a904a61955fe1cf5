// A room's heads-up display, its garrison and monsters, the damage it takes, and taps on it.
#include <algorithm>

#include "app/Game.h"
#include "engine/anim/Animator.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeTrainLine.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRoomRules.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/map/RoguelikeSetMode.h"
#include "roguelike/room/RoguelikeRoomBox.h"

namespace velkars {
namespace {

constexpr float kHudFade = 0.5f;
constexpr int kMarkers = 3;  // One for each run team.
constexpr float kBesideGarrison = 0.5f;
constexpr float kMarkersAside = -50;  // In the garrison canvas's units.
// Turns a map distance into a label offset: kBesideGarrison of 0.5 becomes 50 on the room's
// canvas.
constexpr float kCanvasUnits = 100;   // A world canvas's units to a unit of the map.
constexpr float kGather = 0.5f;
constexpr float kRiseFrom = -2.4f;
constexpr float kRiseDelay = 0.5f;
constexpr float kRiseTime = 0.5f;
constexpr float kHudOverBuilding = 0.72f, kHudOverBareTile = 0.25f;

bool InfoMode() { return Prefs::GetInt("RogueInfoMode", 0) == 1; }

}  // namespace

int RogueMapRoom::RoomHP_Cur() const { return RoomStatus ? RoomStatus->DurabilityValue : 0; }

std::string RogueMapRoom::GetRoomEvent() const {
  return RoomStatus && Status == RogueMapGrid::Room_Explore ? RoomStatus->EventID : std::string();
}

// Calls with ForScene false take and release a hold, kept in OpenHUD; calls with ForScene true
// fade the display without touching that hold. So a display opened with ForScene false survives a
// hide with ForScene true and goes when its own hold is released.
void RogueMapRoom::ShowHUD(bool isShow, bool ForScene) {
  const auto fade = [this](float to) {
    Anim_HUD.Kill();
    Anim_HUD = Tween::Fade(HUD, to, kHudFade);
  };
  if (isShow) {
    // Showing needs a built room, but hiding does not, so a display can still fade out and its
    // hold end after the building is lost.
    if (Status != RogueMapGrid::Room_Build) return;
    if (!OpenHUD) fade(1);
    if (!ForScene) OpenHUD = true;
  } else if (ForScene) {
    if (!OpenHUD) fade(0);
  } else {
    // The info mode keeps the display visible, yet the hold is released all the same, so a later
    // scene hide can close it.
    if (!InfoMode()) fade(0);
    OpenHUD = false;
  }
}

REGISTER_COMPONENT(RogueMapRoom_ZhuShouTeam);

void RogueMapRoom_ZhuShouTeam::Bind(Binder& bind) { BIND(bind, Leader_Image, GuardCount, TeamObject); }

void RogueMapRoom_ZhuShouTeam::ShowParts(bool isShow) {
  for (const Ref<Node>& part : TeamObject) part->SetActive(isShow);
}

void RogueMapRoom_ZhuShouTeam::SetTeam(int team) {
  const UserRoguelikeSingleTeam* record = team < 0 ? nullptr : Lookup(RogueData().UserRoguelikeSingleTeamDic, team);
  TeamID = team < 0 ? -2 : team;
  if (!record || record->DollPointDic.empty()) {
    // A team that is cleared or has no record gets -1, and one that has a record but no dolls gets
    // -2.
    Effective = team < 0 || !record ? -1 : -2;
    // Forgetting the skin makes the next SetTeam ask for the picture again, even when the new
    // leader wears the same one.
    SkinID.clear();
    return ShowParts(false);
  }
  // Reads TeamID, so it has to follow the assignment above.
  UpdateSkin();
  const rogue_room::Guard guard = rogue_room::GuardOf(record, RogueMapControl::ShownMap());
  GuardCount->SetText(guard.Text);
  GuardCount->SetColor(guard.Count != 0 ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
  Effective = guard.Effective;
  ShowParts(true);
}

void RogueMapRoom_ZhuShouTeam::UpdateSkin() {
  if (TeamID < 1) return;
  const UserRoguelikeSingleTeam* team = Lookup(RogueData().UserRoguelikeSingleTeamDic, TeamID);
  if (!team || team->DollPointDic.empty()) return;
  // The leader is the first entry of the team's DollPointDic, looked up by its key among the run's
  // dolls.
  const auto* doll = RogueMapControl::Instance->RogueDollDic.Find(team->DollPointDic.begin()->first);
  const std::string wanted = doll && *doll ? (*doll)->SkinID : std::string();
  if (wanted == SkinID) return;
  // Stored before the request, so that further calls while the picture is on its way do not ask
  // for it again. An empty skin starts no request and leaves the former picture in place.
  SkinID = wanted;
  if (!wanted.empty())
    ResMgr::GetArmResource(wanted, ArmResourceType::Avatar_C, {this, &RogueMapRoom_ZhuShouTeam::OnLeader});
}

void RogueMapRoom_ZhuShouTeam::OnLeader(std::shared_ptr<Sprite> sprite) { Leader_Image->SetSprite(std::move(sprite)); }

void RogueMapRoom::UpdateZhuShou() {
  const std::vector<int> teams = Garrison();
  // Markers beyond the garrisoned teams get -1, which clears what they showed before.
  for (size_t i = 0; i < ZhuShouList.size(); ++i) ZhuShouList[i]->SetTeam(i < teams.size() ? teams[i] : -1);
}

// Worked out afresh from the run's teams at each call, so it needs no refresh when a team moves.
// The list stops at kMarkers teams.
std::vector<int> RogueMapRoom::Garrison() const {
  std::vector<int> teams;
  if (Status != RogueMapGrid::Room_Build) return teams;
  for (const auto& [id, team] : RogueData().UserRoguelikeSingleTeamDic) {
    if (team->RoomIndex == Index && static_cast<int>(teams.size()) < kMarkers) teams.push_back(id);
  }
  return teams;
}

// For teams whose Effective is 1, 0 and -1, mode 1 counts two and mode 0 counts one. Any other
// mode gives 0.
int RogueMapRoom::CheckZhuShou(int mode) const {
  if (mode != 0 && mode != 1) return 0;
  int count = 0;
  for (const int id : Garrison()) {
    // Taken from the team's record rather than from the marker, so the count is right even before
    // UpdateZhuShou has refreshed the markers.
    const int effective =
        rogue_room::GuardOf(Lookup(RogueData().UserRoguelikeSingleTeamDic, id), RogueMapControl::ShownMap()).Effective;
    if (mode == 1 ? effective >= 0 : effective > 0) ++count;
  }
  return count;
}

// A team with no defence left still qualifies, as long as it may defend. The answer is -1 when
// there is none.
int RogueMapRoom::GetFirstGuradTeam() const {
  for (const int id : Garrison()) {
    if (rogue_room::GuardOf(Lookup(RogueData().UserRoguelikeSingleTeamDic, id), RogueMapControl::ShownMap())
            .Effective >= 0) {
      return id;
    }
  }
  return -1;
}

// With two monsters in a guarded room and SetMode -1, the monsters go 0.5 to the side, the label
// reads "X2" at 50, and the garrison markers move to -50. Any other SetMode is taken as the count
// itself and moves no monster.
void RogueMapRoom::CheckEnemyStatus(int SetMode, bool isAnim) {
  ChangeFight_Anim.Kill();
  const bool guarded = CheckZhuShou(1) > 0;
  // The sequence must exist before the joins below; they all start together, so monsters, label
  // and markers move as one.
  if (isAnim) ChangeFight_Anim = Tween::Sequence(this);
  int count = SetMode;
  if (SetMode == -1) {
    const std::vector<Roguelike_Enemy*> standing = MainScript->GetRoomEnemy(Index);
    count = static_cast<int>(standing.size());
    // The room's local position serves as the monsters' target, which relies on both being placed
    // in the same parent space.
    Vec3 place = GetNode()->LocalPosition();
    if (guarded) place.x += kBesideGarrison;
    for (Roguelike_Enemy* monster : standing) {
      if (isAnim) {
        ChangeFight_Anim.Join(Tween::LocalMove(monster->GetNode(), place, kGather));
      } else {
        monster->GetNode()->SetLocalPosition(place);
      }
    }
  }
  // A single monster needs no number, and an empty room shows none.
  Text_EnemyCount->SetText(count > 1 ? fmt::format("X{}", count) : std::string());
  // The count follows the monsters when they stand beside a garrison.
  Node* label = Text_EnemyCount->GetNode();
  const float labelX = guarded ? kBesideGarrison * kCanvasUnits : 0;
  if (isAnim) {
    ChangeFight_Anim.Join(Tween::AnchorPosX(label, labelX, kGather));
  } else {
    label->SetAnchoredPosition({labelX, label->AnchoredPosition().y});
  }
  // The garrison steps aside for the monsters.
  if (ZhuShouList.empty()) return;
  Node* markers = ZhuShouList.front()->GetNode()->Parent();
  const float x = count > 0 ? kMarkersAside : 0;
  if (isAnim) {
    ChangeFight_Anim.Join(Tween::LocalMoveX(markers, x, kGather));
  } else {
    markers->SetLocalPosition({x, 0, 0});
  }
}

int RogueMapRoom::ShowDamage(int Damage, Callback<> ShowOver, float WaitTime) {
  // The trailing bar takes over the fill on screen before the main bar drops, so the lost part
  // stays visible for a moment.
  CubeHitHP->SetFillAmount(CubeHP->FillAmount());
  Anim_HP.Kill();
  const rogue_room::Hit hit = rogue_room::TakeDamage(RoomHP_Cur(), Damage, MaxHP, RoomBuild);
  // The room must have its record by now: RoomHP_Cur copes without one, this line does not.
  RoomStatus->DurabilityValue = hit.Durability;
  Text_Damage->SetText(fmt::format("-{}", hit.Shown));
  Text_CubeHP->SetText(std::to_string(hit.Durability));
  CubeHitHP->SetEnabled(true);
  Text_Damage->SetEnabled(true);
  Text_Damage->SetColor({1, 0, 0, 0});
  Text_Damage->GetNode()->SetAnchoredPosition({7, 0});
  // MaxHP is what Update_HP last worked out. A hit that leaves 50 of 200 gives a fill of 0.25, and
  // a maximum of 0 gives an empty bar instead of a division by zero.
  const float fill = MaxHP > 0 ? static_cast<float>(hit.Durability) / static_cast<float>(MaxHP) : 0;
  // The main bar falls in the first quarter second and the trailing one follows from 0.75 to 1.
  // The empty delayed call holds ShowOver back when WaitTime is longer than that second.
  Anim_HP = Tween::Sequence(this)
                .Insert(0, Tween::Fade(Text_Damage, 1, 0.1f))
                .Insert(0, Tween::AnchorPosY(Text_Damage->GetNode(), 30, 1))
                .Insert(0.9f, Tween::Fade(Text_Damage, 0, 0.1f))
                .Insert(0, Tween::Fill(CubeHP, fill, 0.25f))
                .Insert(0.75f, Tween::Fill(CubeHitHP, fill, 0.25f))
                .Insert(0, Tween::DelayedCall(this, WaitTime, nullptr))
                .OnComplete(this, [this, ShowOver = std::move(ShowOver)] {
                  // The display goes away after the number has played, so that the last hit can
                  // still be read.
                  if (RoomHP_Cur() <= 0) HUD->GetNode()->SetActive(false);
                  CubeHitHP->SetEnabled(false);
                  Text_Damage->SetEnabled(false);
                  ShowOver();
                });
  return hit.Flags;
}

void RogueMapRoom::RemoveBuildStatus(bool CloseHUD, bool AboveMonsterHud) {
  if (Status != RogueMapGrid::Room_Build || !RoomStatus) return;
  // The change goes into the record; Status itself is not touched here and has to be brought in
  // line by a status update.
  RoomStatus->State = RogueMapGrid::Room_Enter;
  CubeBreak->Play();
  Anim_RemoveBuild.Kill();
  if (Type != RogueMapGrid::Room_Base) {
    // A monster's points stand from 15 to 55 over the refund's canvas; the refund's box is 40 high.
    const float from = AboveMonsterHud ? 80 : 20;
    Node* popup = AddRes->GetNode();
    popup->SetAnchoredPosition({-20, from});
    // Transparent from the start, because the fade does not begin until half a second later.
    AddRes->SetAlpha(0);
    // The refund waits 0.5 seconds while the break plays, then rises 60 in one second, from 20 to
    // 80 or from 80 to 140, and has faded out by 1.5.
    Anim_RemoveBuild = Tween::Sequence(this)
                           .Insert(0.5f, Tween::Fade(AddRes, 1, 0.1f))
                           .Insert(1.4f, Tween::Fade(AddRes, 0, 0.1f))
                           .Insert(0.5f, Tween::AnchorPosY(popup, from + 60, 1));
  }
  if (CloseHUD) HUD->GetNode()->SetActive(false);
}

REGISTER_COMPONENT(Roguelike_CubeDamage);

// EnemyAttack is bound by name beside the emitter, so renaming it means changing the binding as
// well.
void Roguelike_CubeDamage::Bind(Binder& bind) { BIND(bind, CubeDamageAnim, EnemyAttack); }

void Roguelike_CubeDamage::EnemyAttack() { CubeDamageAnim->Play(); }

void RogueMapRoom::CheckResShow(bool isShow) {
  Node* bob = ResTip->GetNode()->Parent();
  Node* shown = bob->Parent();
  if (Type == RogueMapGrid::Room_Res && isShow) {
    // Made at the first showing and kept for later ones. The marker sinks from 0.55 to 0.3 in a
    // second and climbs back in the next.
    if (!Anim_ResTip) {
      bob->SetLocalPosition({0, 0.55f, 0});
      Anim_ResTip = Tween::Sequence(this)
                        .Append(Tween::LocalMoveY(bob, 0.3f, 1))
                        .Append(Tween::LocalMoveY(bob, 0.55f, 1))
                        .Loops(-1);
    }
    shown->SetActive(true);
    Anim_ResTip.Restart();
    return;
  }
  // Paused while hidden; the next showing restarts it from the top.
  if (Anim_ResTip) Anim_ResTip.Pause();
  shown->SetActive(false);
}

// Needs RoomData and an up-to-date RoomBuild, which is why UpdateBuild calls it last. A hidden
// room, or one without data or a map, keeps its former MaxHP and bar.
void RogueMapRoom::Update_HP() {
  if (Status == RogueMapGrid::Room_Hide || !RoomData || !MainScript->SelectMap()) return;
  rogue_room::DurabilityParts parts{
      .KindLimit = RoomData->DurabilityValueLimit, .IsBase = Type == RogueMapGrid::Room_Base, .Building = RoomBuild};
  // Each train line whose route passes this room is handed to the durability rules along with the
  // room's kind and building.
  for (const auto& [id, line] : RogueData().UserRoguelikeTrainLineDic) {
    if (std::ranges::find(line->RoomIndexArray, Index) != line->RoomIndexArray.end()) parts.Lines.push_back(line.get());
  }
  MaxHP = rogue_room::MaxDurability(parts, *MainScript->SelectMap(), RogueData().RoguelikeBaseProjectDic);
  // The bar stands over a building, and lower over a bare tile.
  const bool tall = RoomBuild || Type == RogueMapGrid::Room_Res || Type == RogueMapGrid::Room_Base;
  HUD->GetNode()->SetLocalPosition({0, tall ? kHudOverBuilding : kHudOverBareTile, 0});
  Text_CubeHP->SetText(std::to_string(RoomHP_Cur()));
  CubeHP->SetFillAmount(MaxHP > 0 ? static_cast<float>(RoomHP_Cur()) / static_cast<float>(MaxHP) : 0);
}

void RogueMapRoom::ShowChangeCube(Callback<> OverAction) {
  Anim_ShowCube.Kill();
  SelectEffect->SetEnabled(false);
  Node* tile = CubeSprite->GetNode();
  CubeSprite->SetEnabled(true);
  CubeSprite->SetColor({1, 1, 1, 0});
  tile->SetLocalPosition({0, kRiseFrom, 0});
  // The known-room picture fades out in the first half second; then the tile rises from 2.4 below
  // its place and gains its colour in the second half.
  Anim_ShowCube = Tween::Sequence(this)
                      .Insert(0, Tween::Tint(NullSprite, {1, 1, 1, 0}, kRiseDelay))
                      .Insert(kRiseDelay, Tween::Tint(CubeSprite, {1, 1, 1, 1}, kRiseTime))
                      .Insert(kRiseDelay, Tween::LocalMoveY(tile, 0, kRiseTime))
                      .OnComplete(this, [this, OverAction = std::move(OverAction)] {
                        // The fade left the picture transparent, so its colour is restored for a
                        // later use. It is hidden in the same step and does not flash up again.
                        NullSprite->SetColor({1, 1, 1, 1});
                        NullSprite->GetNode()->SetActive(false);
                        OverAction();
                      });
}

void RogueMapRoom::ClickRoom() {
  if (Status == RogueMapGrid::Room_Hide) return;
  // A minimised box still waits for its decision.
  if (const int mini = MainScript->MyUI->MiniPanel(); mini != 0) {
    // A tap refused here returns before the button sound, so the message is its sole answer.
    if (mini == 1) Toast(ResMgr::GetCodeTxt("provak_RLM_88", "当前事件决策未完成，无法进行该操作。"));
    if (mini == 2) Toast(ResMgr::GetCodeTxt("provak_RLM_89", "当前战斗事件决策未完成，无法进行该操作。"));
    return;
  }
  AudioManager::PlayerSoundEffects(SoundType::Button_normal);
  // In the placement mode a tap chooses; a room merely seen cannot be.
  if (EditMode == 3 || EditMode == 4) {
    if (Status != RogueMapGrid::Room_Init) MainScript->MyUI->MySetMode()->SceneClick(this, false);
    return;
  }
  // The train-line editor picks rooms with railway and no monster; merely seen rooms say nothing.
  if (EditMode == 1 || EditMode == 2) {
    // Mode 1 just shows the lines, so its taps end here and only mode 2 selects.
    if (EditMode == 1 || Status == RogueMapGrid::Room_Init) return;
    if (Status != RogueMapGrid::Room_Build)
      return Toast(ResMgr::GetCodeTxt("provak_RLM_82", "该区域中<color=#FFC000>无铁路铺设</color>，无法选用。"));
    if (MainScript->CheckRoomInEnemy(Index))
      return Toast(ResMgr::GetCodeTxt("provak_RLM_81", "该区域中<color=#FFC000>有怪物出没</color>，无法选用。"));
    return MainScript->MyUI->MySetTrainLine()->MyTrainEditor->SelectRoom(this);
  }
  const RoguelikeMap* map = MainScript->SelectMap();
  if (!map) return;
  if (Status == RogueMapGrid::Room_Init) {
    // Exploring takes an exploration left and then a team with id 1; the first one missing is the
    // one reported.
    if (map->EventCount == 0) return Toast(ResMgr::GetCodeTxt("provak_RLM_33", "探索次数已用完，需要结束回合！"));
    if (!RogueData().UserRoguelikeSingleTeamDic.Find(1))
      return Toast(ResMgr::GetCodeTxt("provak_RLM_09", "作战队伍未配置！"));
    // Other rooms open at once. The boss's room asks first and hands OpenRoom to the pop-up as a
    // callback.
    if (Type != RogueMapGrid::Room_Boss) return OpenRoom();
    RoguelikeUIControl& ui = *MainScript->MyUI;
    ui.MyPopWindow()->OpenWindows(
        ResMgr::GetCodeTxt("provak_RLM_72", "前方的地块传来了一丝异样的躁动，似乎是某种强大的存在，是否与其接触？"),
        {this, &RogueMapRoom::OpenRoom}, {}, {&ui, &RoguelikeUIControl::SetMainScene}, true);
    return;
  }
  // A room in the explored state matches neither this test nor the one above, so a tap on it does
  // nothing more. Outside Map_Play the box stays closed as well.
  if ((Status == RogueMapGrid::Room_Enter || Status == RogueMapGrid::Room_Build) &&
      map->MapState == RogueMapControl::Map_Play) {
    MainScript->CenterRoom(Index, true, {}, 0.15f);
    // An entered room beside a built one offers the railway.
    const bool menu = Status == RogueMapGrid::Room_Build || MainScript->CheckRoomShowMenu(Index);
    RoguelikeUIControl& ui = *MainScript->MyUI;
    ui.MyRoomBox()->OpenView({&ui, &RoguelikeUIControl::SetMainScene}, this, menu);
  }
}

// Takes no arguments so that it can serve as the pop-up's callback; the map control does the
// entering, by the room's index.
void RogueMapRoom::OpenRoom() { MainScript->EnterRoom(Index); }

}  // namespace velkars
