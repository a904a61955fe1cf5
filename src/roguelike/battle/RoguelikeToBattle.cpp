/*
 * Shows the last panel before a battle of the run and lets the player supply and thin out the team
 * before the fight. OpenView takes the team, the event and the two outcomes as callbacks, hands
 * the battle's details to the battle system and fills the small field. SetCurPanel claims the top
 * bar and refreshes the team cards. The cards call back into the panel to supply, remove or
 * inspect a doll, and supply and removal go to the server as notifications. The event is held by a
 * plain pointer, so its record must outlive the panel's use of it.
 */
#include "roguelike/battle/RoguelikeToBattle.h"

#include <cmath>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/enemy/EnvData.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Buff.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeOrderFactory.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/room/RogueBlur.h"
#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeTeamRules.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_ToBattle_AvatarPoint);
REGISTER_COMPONENT(Roguelike_ToBattle_StageInfo);
REGISTER_COMPONENT(Roguelike_ToBattle);

namespace {

// The kind of a doll of the run, as the team's rules ask for it.
std::optional<int> KindInRun(const std::string& charId) { return RogueMap().DollKind(charId); }

}  // namespace

void Roguelike_ToBattle_AvatarPoint::Bind(Binder& bind) { BIND(bind, AvatarImage, Frame, Count, UseSprite); }

// The picture keeps to the point's frame, whatever its own size.
void Roguelike_ToBattle_AvatarPoint::OnAvatar(std::shared_ptr<Sprite> sprite) {
  AvatarImage->SetSprite(std::move(sprite));
}

// A stack count can be fractional and is rounded up: 2.3 shows as 3, and a doll with 0.2 left
// still shows 1.
void Roguelike_ToBattle_AvatarPoint::ShowDoll(const RoguelikeDollInfo& doll) {
  ResMgr::GetArmResource(doll.SkinID, ArmResourceType::Avatar_C, {this, &Roguelike_ToBattle_AvatarPoint::OnAvatar});
  Count->SetText(std::to_string(static_cast<int>(std::ceil(doll.ArmsCount))));
  Frame->SetSprite(UseSprite.at(0));
}

void Roguelike_ToBattle_AvatarPoint::ShowEnemy(const MobData& enemy) {
  ResMgr::GetEnemyResource(enemy.SkinID, EnemyResourceType::Avatar, {this, &Roguelike_ToBattle_AvatarPoint::OnAvatar});
  Count->SetText(std::to_string(enemy.Num));
  Frame->SetSprite(UseSprite.at(1));
}

void Roguelike_ToBattle_StageInfo::Bind(Binder& bind) {
  BIND(bind, Map_Sky, Map_Ground, CubeEffect_Sky, CubeEffect_Ground, UseSprite, Buffer_Point);
}

// Takes a figure out of the pool under Buffer_Point, or clones one when only the last is left. The
// returned figure still hangs in the pool, so the caller must move it to a cell before the next
// call, which could otherwise hand out the same one.
Roguelike_ToBattle_AvatarPoint* Roguelike_ToBattle_StageInfo::GetPoint() {
  Node* point = Buffer_Point->Child(0);
  // The pool keeps its last point as the pattern of the next.
  if (Buffer_Point->ChildCount() == 1) {
    point = point->Clone(Buffer_Point.Get());
    point->SetLocalScale(1);
  }
  return point->Require<Roguelike_ToBattle_AvatarPoint>();
}

// Speed is tested first, so an environment that both speeds and strengthens a unit gives 1. An
// unknown id is logged and gives -1, which ShowMarks turns into a hidden mark.
int Roguelike_ToBattle_StageInfo::GetEnvironmentTipIcon(const std::string& envId) {
  const EnvData* env = BaseDataLibrary::Instance().GetEnvData(envId);
  if (!env) {
    Log::Error("无此天气地形效果：{}", envId);
    return -1;
  }
  if (env->SpeedAdd >= 1) return 1;
  for (const auto& group : env->Buffs) {
    for (const Buff* buff : group) {
      if (buff->icon.empty()) {
        Log::Error("该buff没有配置图标！ {}", buff->buffid);
        continue;
      }
      for (const std::string& icon : buff->icon) {
        // The name must be exactly Buff_power with a plus behind it: "Buff_power+" gives 0,
        // "Buff_power" alone does not. The size test comes first because back() must not be called
        // on an empty string.
        if (icon.size() > 1 && icon.back() == '+' && icon.substr(0, icon.size() - 1) == "Buff_power") return 0;
      }
    }
  }
  return -1;
}

// With firstForAll every mark takes the first entry of envs. Otherwise mark i takes entry i and
// marks past the end are hidden: with two entries and eight marks, marks 2 to 7 stay off.
void Roguelike_ToBattle_StageInfo::ShowMarks(const std::vector<Ref<Image>>& marks, const std::vector<std::string>& envs,
                                             bool firstForAll) {
  for (size_t i = 0; i < marks.size(); ++i) {
    const size_t at = firstForAll ? 0 : i;
    const int mark = at < envs.size() ? GetEnvironmentTipIcon(envs[at]) : -1;
    marks[i]->GetNode()->SetActive(mark >= 0);
    if (mark >= 0) marks[i]->SetSprite(UseSprite.at(mark));
  }
}

// The team is drawn before the event is checked, so a missing event, or one without enemies, still
// leaves the dolls on the field.
void Roguelike_ToBattle_StageInfo::SetStageInfo(const RoguelikeMapBattleEvent* Event, int TeamIndex) {
  // Figures of the last showing return to the pool first, so GetPoint reuses them before it
  // clones.
  for (const auto* row : {&Map_Sky, &Map_Ground}) {
    for (const Ref<Node>& cell : *row) {
      while (cell->ChildCount() > 0) cell->Child(0)->SetParent(Buffer_Point.Get());
    }
  }
  if (const UserRoguelikeSingleTeam* team = Lookup(RogueData().UserRoguelikeSingleTeamDic, TeamIndex)) {
    for (const auto& [charId, place] : team->DollPointDic) {
      const auto doll = RogueMap().FindDoll(charId);
      if (!doll) {
        Log::Error("角色字典中没有队伍中的这个角色！");
        continue;
      }
      const auto& row = doll->CharType == rogue_team::kGround ? Map_Ground : Map_Sky;
      Roguelike_ToBattle_AvatarPoint* point = GetPoint();
      // The place is forced into 0 to 7, so a stored 9 lands in cell 7 instead of running past the
      // row.
      point->GetNode()->SetParent(row.at(std::clamp(place, 0, kCells - 1)).Get());
      point->GetNode()->SetLocalPosition({0, 0, 0});
      point->ShowDoll(*doll);
    }
  }
  const std::string eventId = Event ? Event->BattleEventID : "";
  if (!Event || Event->MobDataArray.empty()) return Log::Error("没有配置怪物！：{}", eventId);
  for (const MobData& enemy : Event->MobDataArray) {
    // A wrong position is only logged. The enemy is still drawn at the nearer end of its row: -1
    // goes to cell 0, 8 to cell 7.
    if (enemy.Point < 0 || enemy.Point >= kCells) {
      Log::Error("有怪物位置不在地图内！：{}     {}", eventId, enemy.SkinID);
    }
    const auto& row = enemy.CharType == 1 ? Map_Ground : Map_Sky;
    Roguelike_ToBattle_AvatarPoint* point = GetPoint();
    point->GetNode()->SetParent(row.at(std::clamp(enemy.Point, 0, kCells - 1)).Get());
    point->GetNode()->SetLocalPosition({0, 0, 0});
    point->ShowEnemy(enemy);
  }
  // A differing count is only reported, since ShowMarks copes with too few entries as well as too
  // many.
  if (Event->EnvironmentGround.size() != CubeEffect_Ground.size()) {
    Log::Error("地面环境技能数量不对！ {}", eventId);
  }
  ShowMarks(CubeEffect_Ground, Event->EnvironmentGround, false);
  if (Event->EnvironmentAir.empty()) {
    Log::Error("天空环境技能数量不对！ {}", eventId);
    for (const Ref<Image>& mark : CubeEffect_Sky) mark->GetNode()->SetActive(false);
    return;
  }
  // The sky has one environment for the whole row, so its first entry marks all the cells.
  ShowMarks(CubeEffect_Sky, Event->EnvironmentAir, true);
}

void Roguelike_ToBattle::Bind(Binder& bind) {
  BIND(bind, BackGround, Button_GiveUp, ButtonImage_BattleIn, Button_Back, SuppyButton, UseSprite, CardList, MyStage,
       TeamSupply, InBattle, GiveUp, CloseView);
}

// The back button's sway is built once here and left paused. It runs between -15.6 and 3.5, one
// second for each leg, and OpenView restarts it in the modes that show the button.
void Roguelike_ToBattle::Init() {
  GetNode()->SetActive(false);
  for (size_t i = 0; i < CardList.size(); ++i) CardList[i]->Init(static_cast<int>(i), this);
  Anim_BackButton = Tween::Sequence(this)
                        .Append(Tween::AnchorPosX(Button_Back, -15.6f, 1))
                        .Append(Tween::AnchorPosX(Button_Back, 3.5f, 1))
                        .Loops(-1)
                        .Pause();
}

// The mode and the team are stored before the panel opens, because SetCurPanel and UpdateTeamChar
// read them.
void Roguelike_ToBattle::OpenView(Callback<> Before, int ShowMode, int TeamID, const RoguelikeMapBattleEvent* EventData,
                                  Callback<> InBattle, Callback<> GiveUp, bool CloseBlur) {
  CurMode = ShowMode;
  isCloseBlur = CloseBlur;
  SetTeamID = TeamID;
  BattleEvent = EventData;
  Action_InBattle = std::move(InBattle);
  Action_GiveUp = std::move(GiveUp);
  auto info = std::make_shared<RoguelikeBattleInfo>();
  info->MapID = RogueMap().SelectMap() ? RogueMap().SelectMap()->MapID : "";
  info->BattleEvent = EventData;
  // Only an event battle carries its room; the other modes pass -1.
  info->RoomIndex = ShowMode == kEventMode ? RogueMap().CurEventRoom : -1;
  Model().BattleSystem()->RogueLikeInfo = std::move(info);
  RunBlur(true);
  OpenFrom(std::move(Before));
  MyStage->SetStageInfo(EventData, TeamID);
  const bool forced = ShowMode == kForcedMode;
  Button_GiveUp->SetActive(forced);
  BackGround->SetSprite(UseSprite.at(forced ? 5 : 4));
  ButtonImage_BattleIn->SetSprite(UseSprite.at(ShowMode == kGuardMode ? 3 : 2));
  // The battle button sits lower beside the give-up button.
  ButtonImage_BattleIn->GetNode()->Parent()->SetAnchoredPosition({-28, forced ? 16 : 28});
  Button_Back->SetActive(!forced);
  if (forced) {
    Anim_BackButton.Pause();
  } else {
    Anim_BackButton.Restart();
  }
}

void Roguelike_ToBattle::SetCurPanel() {
  // A forced battle is left only by fighting or giving up: neither the top bar nor the back key closes it.
  const bool forced = CurMode == kForcedMode;
  const Callback<> back = forced ? Callback<>() : Callback<>(this, &Roguelike_ToBattle::CloseView);
  ShowOnTop(forced ? RogueLikeTopBar::ToBattle_Lock : RogueLikeTopBar::ToBattle, back);
  RogueUI().TeamChangeMode = 2;
  UpdateTeamChar();
}

// The team is looked up anew on each refresh, since a server reply may have replaced the record
// that MyTeam points to.
void Roguelike_ToBattle::UpdateTeamChar() {
  MyTeam = Lookup(RogueData().UserRoguelikeSingleTeamDic, SetTeamID);
  if (!MyTeam) {
    for (const Ref<Roguelike_TeamInfo_Card>& card : CardList) card->SetCard("NULL");
    return CheckTeamStatus();
  }
  const rogue_team::Layout layout = rogue_team::Places(MyTeam->DollPointDic, KindInRun);
  for (const rogue_team::Placed& placed : layout.Dolls) CardList.at(placed.Place)->SetCard(placed.CharId);
  if (!layout.Complete) return Log::Error("角色字典中没有队伍中的这个角色！");
  // The hand-off offers no place to add a doll.
  for (int place = layout.Sky; place < rogue_team::kRowPlaces; ++place) CardList.at(place)->SetCard("NULL");
  // The ground row starts at kRowPlaces. With two sky dolls and three on the ground, the loop
  // above empties places 2 and 3 and this one empties place 7.
  for (int place = rogue_team::kRowPlaces + layout.Ground; place < rogue_team::kPlaces; ++place) {
    CardList.at(place)->SetCard("NULL");
  }
  CheckTeamStatus();
}

// UpdateStatus answers false for a card that needs supply. Those cards become SupplyList, which
// the team's supply request and PlaySupplied rely on.
void Roguelike_ToBattle::CheckTeamStatus() {
  SupplyList.clear();
  for (const Ref<Roguelike_TeamInfo_Card>& card : CardList) {
    if (!card->UpdateStatus()) SupplyList.push_back(card);
  }
  const bool needed = !SupplyList.empty();
  SuppyButton->SetInteractable(needed);
  SuppyButton->Background()->SetSprite(UseSprite.at(needed ? 0 : 1));
}

void Roguelike_ToBattle::PlaySupplied() {
  // The repairs must play before the status is read again, because CheckTeamStatus clears
  // SupplyList and fills it anew.
  for (const Ref<Roguelike_TeamInfo_Card>& card : SupplyList) card->PlayRepair();
  CheckTeamStatus();
}

void Roguelike_ToBattle::TeamSupply() { Supply(nullptr); }

void Roguelike_ToBattle::ArmsSupply(Roguelike_TeamInfo_Card* card) { Supply(card); }

// The stock that is short is told, and the request goes anyway: the server supplies what it can.
void Roguelike_ToBattle::Supply(Roguelike_TeamInfo_Card* card) {
  const std::string& mapId = RogueMap().SelectMap()->MapID;
  if (card) {
    // Narrowed to this card, so that PlaySupplied shows the repair on it alone.
    SupplyList = {card};
    const RoguelikeDollInfo& doll = *card->DollData;
    // Short of stock: the factory, which gives this panel back when it closes.
    if (rogue_supply::TellShort(doll)) {
      GetNode()->SetActive(false);
      RogueUI().MyOrderFactory()->OpenView({this, &Roguelike_ToBattle::SetCurPanel});
    }
    NotificationHandler::Send("RoguelikeArmsRSupply", {mapId, doll.charid});
    return;
  }
  rogue_supply::TellAnyShort(SupplyList);
  if (MyTeam) NotificationHandler::Send("RoguelikeTeamRSupply", {mapId, MyTeam->Teamid});
}

void Roguelike_ToBattle::TeamDelect(const std::string& CharID) {
  if (!MyTeam) return;
  // The doll leaves the local record at once, and the whole team is then sent rather than just the
  // removed doll.
  MyTeam->DollPointDic = rogue_team::WithoutDoll(MyTeam->DollPointDic, CharID, KindInRun);
  // The reply replaces the record with the server's copy.
  NotificationHandler::Send("SaveRTeam", {RogueData().UserRoguelikeSingleTeamDic.at(SetTeamID)});
}

void Roguelike_ToBattle::OpenCharInfo(const std::string& CharID) {
  GetNode()->SetActive(false);
  RogueUI().MyCharacterInfo()->OpenView({this, &Roguelike_ToBattle::SetCurPanel}, CharID);
}

// Only a count of exactly 0 holds the battle back; a doll with 0.2 left may fight. The panel does
// not close itself here, CloseForBattle does that.
void Roguelike_ToBattle::InBattle() {
  if (MyTeam) {
    for (const auto& [charId, place] : MyTeam->DollPointDic) {
      const auto doll = RogueMap().FindDoll(charId);
      if (doll && doll->ArmsCount == 0) return Toast(ResMgr::GetCodeTxt("291", "队伍村子堆叠不足无法出击！"));
    }
  }
  Action_InBattle();
}

// The panel closes before the callback runs, so that closing cannot disturb what the callback
// opens.
void Roguelike_ToBattle::GiveUp() {
  CloseView();
  Action_GiveUp();
}

void Roguelike_ToBattle::CloseView() {
  Anim_BackButton.Pause();
  // With isCloseBlur false, the blur that OpenView switched on stays for the opener.
  if (isCloseBlur) RunBlur(false);
  CloseToBefore();
}

// BeforeBack is dropped by hand and CloseToBefore is not used, since that is the way back to the
// opener. The blur is left as it is.
void Roguelike_ToBattle::CloseForBattle() {
  Anim_BackButton.Pause();
  key_.GiveBack();
  BeforeBack = {};
  GetNode()->SetActive(false);
}

}  // namespace velkars
