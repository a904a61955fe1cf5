/*
 * Drives two screens over the same team records: a garrison view that posts teams to a map room or
 * withdraws them, and a choice of which guarding team meets an enemy. In the garrison view a click
 * on a label plays a change of look and then sends a request; the label's real state comes from
 * the records when UpdataStatus runs again. In the choice, OpenView stores the room, the battle
 * event and the callbacks, keeps the teams with guard strength left, preselects the first and
 * hands the picked one to the battle panel. Closing it, by hand or because nobody can fight, runs
 * the back callback.
 */
#include "roguelike/team/RoguelikeGarrison.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/battle/RoguelikeToBattle.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeMini.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRoomRules.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/room/RogueBlur.h"
#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeTeamList.h"
#include "roguelike/team/RoguelikeTeamRules.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_TeamGuard_Lable);
REGISTER_COMPONENT(Roguelike_TeamGuard);
REGISTER_COMPONENT(Roguelike_SelectGuard_Team);
REGISTER_COMPONENT(Roguelike_SelectGuard);

namespace {

constexpr float kFade = 0.25f;
constexpr float kMini = 0.3f;
// Heights of InfoRoot for a free and for a posted team. UpdataStatus sets them at once and
// ChangeStatus tweens to them, so both must use the same values or the label jumps when the
// records refresh.
constexpr float kFreeY = 113.51f;
constexpr float kHereY = 18.65f;
constexpr int kArrowsFrom = 3;

// Works the strength out anew on each call against the map now shown, so the number on an entry
// and the filter in SetPanelData follow one rule.
rogue_room::Guard GuardOfTeam(int teamId) {
  return rogue_room::GuardOf(Lookup(RogueData().UserRoguelikeSingleTeamDic, teamId), RogueMapControl::ShownMap());
}

// Overwrites the whole colour with white, so only the alpha differs between states.
void Show(const Ref<Image>& image, float alpha) { image->SetColor(Color::White().WithAlpha(alpha)); }

}  // namespace

// --- A garrison label ---

void Roguelike_TeamGuard_Lable::Bind(Binder& bind) {
  BIND(bind, NullBG, InofPanel, InfoRoot, OtherMask, LabelBG, TeamIcon, LeaderImage, OtherButton, Text_Index,
       Text_GuardCount, MemberStatus, TipList, ArrowList, UseSprite, ButtonClick);
}

void Roguelike_TeamGuard_Lable::Init() {
  // The loop is built once and later calls keep it. It stays paused until CreateLable restarts it.
  // The two arrows swap heights, one going 40, 30, 40 while the other goes 30, 40, 30.
  if (Anim_Arrow) return;
  ArrowList.at(0)->SetAnchoredPosition({0, 40});
  ArrowList.at(1)->SetAnchoredPosition({0, 30});
  OtherButton->SetColor(Color::White());
  Anim_Arrow = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosY(ArrowList[0].Get(), 30, 1))
                   .Insert(1, Tween::AnchorPosY(ArrowList[0].Get(), 40, 1))
                   .Insert(0, Tween::AnchorPosY(ArrowList[1].Get(), 40, 1))
                   .Insert(1, Tween::AnchorPosY(ArrowList[1].Get(), 30, 1))
                   .Insert(0, Tween::Fade(OtherButton, 0.7f, 1))
                   .Insert(1, Tween::Fade(OtherButton, 1, 1))
                   .Loops(-1)
                   .KeepAlive()
                   .Pause();
}

void Roguelike_TeamGuard_Lable::Empty() {
  // The -1 marks an unused slot: UpdataStatus skips it, so a refresh can't bring the hidden panel
  // back.
  TeamIndex = -1;
  CurMode = kEmpty;
  NullBG->SetActive(true);
  InofPanel->SetActive(false);
  OtherMask->SetActive(false);
}

// Copies portrait, member icons and guard count from the team's entry in the main UI list, not
// from the records, so that entry has to be up to date first. RoomIndex must also be set before
// the call, because UpdataStatus compares it at the end.
void Roguelike_TeamGuard_Lable::CreateLable(int TeamID) {
  TeamIndex = TeamID;
  if (TeamID <= 0) return Empty();
  Ref<Roguelike_TeamItem> item = RogueUI().MainUI->TeamList->GetMainTeamUI(TeamID);
  if (!item) {
    Log::Error("不应该出现没有队伍信息的情况");
    return Empty();
  }
  NullBG->SetActive(false);
  InofPanel->SetActive(true);
  LeaderImage->SetSprite(item->LeaderImage->GetSprite());
  LeaderImage->SetNativeSize();
  // Stops at the shorter list; icons beyond it keep the sprite they had.
  for (size_t i = 0; i < MemberStatus.size() && i < item->MemberStatus.size(); ++i) {
    MemberStatus[i]->SetSprite(item->MemberStatus[i]->GetSprite());
  }
  Text_GuardCount->SetText(item->GuardCount->GetText());
  TeamIcon->SetSprite(UseSprite.at(TeamID == 1 ? 0 : 1));
  Text_Index->SetText(std::to_string(TeamID));
  Anim_Arrow.Restart();
  UpdataStatus();
}

// Derives the mode from the team's record and shows its final look without a tween. A negative
// room, or no record, means free. For a label of room 4, a team with room -1 gives kFree, 4 gives
// kHere and 7 gives kElsewhere, which also turns on OtherMask.
void Roguelike_TeamGuard_Lable::UpdataStatus() {
  if (TeamIndex == -1) return;
  const UserRoguelikeSingleTeam* team = Lookup(RogueData().UserRoguelikeSingleTeamDic, TeamIndex);
  const bool here = team && team->RoomIndex >= 0;
  Show(LabelBG.at(0), here ? 0 : 1);
  Show(LabelBG.at(1), here ? 0 : 1);
  Show(LabelBG.at(2), here ? 1 : 0);
  Show(LabelBG.at(3), here ? 1 : 0);
  TipList.at(0)->SetAlpha(here ? 0 : 1);
  TipList.at(1)->SetAlpha(here ? 1 : 0);
  InfoRoot->SetAnchoredPosition({-6.3f, here ? kHereY : kFreeY});
  const bool elsewhere = here && team->RoomIndex != RoomIndex;
  OtherMask->SetActive(elsewhere);
  CurMode = !here ? kFree : elsewhere ? kElsewhere : kHere;
}

// Plays the move towards the opposite state while CurMode stays as it is; the mode changes only
// when UpdataStatus reads new records. The callback runs at the end, so the request goes out after
// the fade.
void Roguelike_TeamGuard_Lable::ChangeStatus(Callback<> done) {
  if (CurMode != kFree && CurMode != kHere) return;
  Anim_Change.Kill();
  const bool toFree = CurMode == kHere;
  // Target alpha of the parts that mark a free team; the others get the complement. Leaving kHere
  // gives 1, so backgrounds 0 and 1 fade in while 2 and 3 fade out.
  const float free = toFree ? 1 : 0;
  Anim_Change = Tween::Sequence(this)
                    .Insert(0, Tween::AnchorPosY(InfoRoot.Get(), toFree ? kFreeY : kHereY, kFade))
                    .Insert(0, Tween::Fade(TipList.at(0), free, kFade))
                    .Insert(0, Tween::Fade(LabelBG.at(0), free, kFade))
                    .Insert(0, Tween::Fade(LabelBG.at(1), free, kFade))
                    .Insert(0, Tween::Fade(TipList.at(1), 1 - free, kFade))
                    .Insert(0, Tween::Fade(LabelBG.at(2), 1 - free, kFade))
                    .Insert(0, Tween::Fade(LabelBG.at(3), 1 - free, kFade))
                    .OnComplete(done);
}

void Roguelike_TeamGuard_Lable::ButtonClick() {
  switch (CurMode) {
    case kFree:
      return ChangeStatus(Callback<>(this, [this] { SetZhuShou(RoomIndex); }));
    case kHere:
      return ChangeStatus(Callback<>(this, [this] { SetZhuShou(-1); }));
    // A team posted in another room is only withdrawn here, without a fade. Posting it to this
    // room takes a second click, once the label has refreshed to kFree.
    case kElsewhere:
      return SetZhuShou(-1);
    default:
      return;
  }
}

// Sends the selected map's id and a "team,room" string: "2,5" posts team 2 to room 5 and "2,-1"
// withdraws it. The local records are not touched here.
void Roguelike_TeamGuard_Lable::SetZhuShou(int room) {
  NotificationHandler::Send("RoguelikeTeamGarrison",
                            {RogueMap().SelectMap()->MapID, fmt::format("{},{}", TeamIndex, room)});
}

void Roguelike_TeamGuard_Lable::CloseLabel() {
  // The arrow loop is only paused, since the next CreateLable restarts it; the change tween is
  // built anew on each click.
  Anim_Arrow.Pause();
  Anim_Change.Kill();
}

// --- The garrison view ---

void Roguelike_TeamGuard::Bind(Binder& bind) { BIND(bind, CG_Root, BackButton, TeamList, CloseView); }

void Roguelike_TeamGuard::Init() {
  for (const auto& label : TeamList) label->Init();
  GetNode()->SetActive(false);
  CG_Root->SetAlpha(0);
  // Everything above runs on every call, while the swaying back button is built once.
  if (Anim_BackButton) return;
  BackButton->SetAnchoredPosition({-11.93f, -6.89f});
  Anim_BackButton = Tween::Sequence(this)
                        .Insert(0, Tween::AnchorPosX(BackButton.Get(), 7.6f, 1))
                        .Insert(1, Tween::AnchorPosX(BackButton.Get(), -11.93f, 1))
                        .Loops(-1)
                        .KeepAlive()
                        .Pause();
}

void Roguelike_TeamGuard::ShowTeamGuard(int roomIndex) {
  RunBlur(true);
  GetNode()->SetActive(true);
  ShowAnim.Kill();
  ShowAnim = Tween::Fade(CG_Root, 1, kFade).Delay(kFade);
  size_t next = 0;
  for (const auto& [id, team] : RogueData().UserRoguelikeSingleTeamDic) {
    // Teams without dolls take no slot, and teams beyond the last label are left out. With teams
    // 1, 2 and 3 and nobody in team 2, the first two labels show teams 1 and 3.
    if (team->DollPointDic.empty() || next >= TeamList.size()) continue;
    TeamList[next]->RoomIndex = roomIndex;
    TeamList[next++]->CreateLable(id);
  }
  // Clears the slots left over, which may still show teams from an earlier opening.
  for (; next < TeamList.size(); ++next) TeamList[next]->CreateLable(-1);
  CG_Root->blocksRaycasts = true;
  Anim_BackButton.Restart();
}

void Roguelike_TeamGuard::CloseView() {
  ShowAnim.Kill();
  // Input stops at once, so no label can be clicked during the fade; hiding the node, the blur and
  // the loops waits for its end.
  CG_Root->blocksRaycasts = false;
  ShowAnim = Tween::Fade(CG_Root, 0, kFade).OnComplete(this, [this] {
    for (const auto& label : TeamList) label->CloseLabel();
    GetNode()->SetActive(false);
    RunBlur(false);
    Anim_BackButton.Pause();
  });
}

// Refreshes the posting state only; portraits, member icons and guard counts stay as CreateLable
// copied them.
void Roguelike_TeamGuard::UpdateLabel() {
  for (const auto& label : TeamList) label->UpdataStatus();
}

// --- A defender entry ---

void Roguelike_SelectGuard_Team::Bind(Binder& bind) {
  BIND(bind, GuardCount, SelectEffect, Null, DollList, TitleTip, TeamCardRoot_Sky, TeamCardRoot_Ground, SelectTeam);
}

// Takes a team id or one of two markers: -1 hides the entry and 0 shows the empty plate without a
// count. For a real team it spreads the dolls over the ground and sky holders, each row with its
// own counter.
void Roguelike_SelectGuard_Team::SetTeamButton(int teamId) {
  if (!Anim_SelectEffect) {
    Anim_SelectEffect = Tween::Sequence(this)
                            .Insert(0, Tween::Fade(SelectEffect, 0.5f, 0.5f))
                            .Insert(0.5f, Tween::Fade(SelectEffect, 1, 0.5f))
                            .Loops(-1)
                            .KeepAlive()
                            .Pause();
  }
  // Entries are refilled for other teams, so a pulse from the former selection is stopped first.
  Anim_SelectEffect.Pause();
  TeamID = teamId;
  Node& badge = *GuardCount->GetNode()->Parent();
  if (teamId == -1) return GetNode()->SetActive(false);
  GetNode()->SetActive(true);
  if (teamId == 0) {
    badge.SetActive(false);
    SelectEffect->SetEnabled(false);
    Null->GetNode()->SetActive(true);
    DollList->SetActive(false);
    return;
  }
  badge.SetActive(true);
  DollList->SetActive(true);
  Null->GetNode()->SetActive(false);
  GuardCount->SetText(GuardOfTeam(teamId).Text);
  const UserRoguelikeSingleTeam* team = Lookup(RogueData().UserRoguelikeSingleTeamDic, teamId);
  size_t sky = 0, ground = 0;
  if (team) {
    for (const auto& [charId, point] : team->DollPointDic) {
      const auto* doll = RogueMap().RogueDollDic.Find(charId);
      if (!doll) continue;
      const bool onGround = (*doll)->CharType == rogue_team::kGround;
      auto& holders = onGround ? TeamCardRoot_Ground : TeamCardRoot_Sky;
      size_t& used = onGround ? ground : sky;
      // Dolls beyond the holders of their row are not shown.
      if (used >= holders.size()) continue;
      Node& holder = *holders[used++];
      holder.SetActive(true);
      // A card made on an earlier fill is reused, so refilling doesn't stack cards in one holder.
      Roguelike_Card* card = holder.ChildCount() > 0 ? holder.Child(0)->Get<Roguelike_Card>() : nullptr;
      if (!card) card = Instantiate("Prefabs/RoguelikeScene/Roguelike_Card", &holder)->Require<Roguelike_Card>();
      card->CreateCard(*doll, 0, RogueCardMode::Normal);
    }
  }
  // Holders past the used count may hold cards of the former team and are hidden, not emptied.
  for (size_t i = sky; i < TeamCardRoot_Sky.size(); ++i) TeamCardRoot_Sky[i]->SetActive(false);
  for (size_t i = ground; i < TeamCardRoot_Ground.size(); ++i) TeamCardRoot_Ground[i]->SetActive(false);
  TitleTip.at(0)->SetActive(sky > 0);
  TitleTip.at(1)->SetActive(ground > 0);
}

void Roguelike_SelectGuard_Team::ChangeSelect(bool isShow) {
  if (TeamID <= 0) return;
  SelectEffect->SetEnabled(isShow);
  if (isShow) {
    // The pulse can be paused at a partial alpha, so the image is put back to full before it
    // restarts.
    SelectEffect->SetColor(Color::White());
    Anim_SelectEffect.Restart();
  } else {
    Anim_SelectEffect.Pause();
  }
}

void Roguelike_SelectGuard_Team::SelectTeam() {
  if (auto* choice = GetNode()->GetInParents<Roguelike_SelectGuard>()) choice->SelectTeam(TeamID);
}

// --- The defender choice ---

void Roguelike_SelectGuard::Bind(Binder& bind) {
  BIND(bind, CG_Root, EnemyRT, TitleImage, MaxPoint, PointList, PointList_Max, TeamList_Root, ListArrow, TeamList,
       InToBattle, CloseView);
}

void Roguelike_SelectGuard::Init() { GetNode()->SetActive(false); }

void Roguelike_SelectGuard::OpenView(Callback<> Before, Roguelike_Enemy* EnemyData,
                                     const RoguelikeMapBattleEvent* BattleEvent, RogueMapRoom* RoomData,
                                     Callback<> ActionBack, Callback<> ActionInBattle) {
  // The fields are stored before ShowCurPanel, because that reads the room and may close the view
  // straight away, which needs the back callbacks.
  CurRoom = RoomData;
  Action_Back = std::move(ActionBack);
  Action_InBattle = std::move(ActionInBattle);
  SetBattleEvent = BattleEvent;
  BeforeBack = std::move(Before);
  isOpen = true;
  RogueMap().EventMask->SetActive(false);
  // A choice that closed at once, with nobody left to fight, goes no further.
  if (!ShowCurPanel()) return;
  const int capacity = EnemyData->BaseMonsterInfo ? EnemyData->BaseMonsterInfo->ActionPoint : 0;
  MaxPoint->SetText(EnemyData->MaxActionPoint->GetText());
  // Two layers show the enemy's points: capacity decides which slots stand, the current value
  // which are lit. With capacity 5 and 3 points left, five slots stand and three are lit, as far
  // as the lists reach.
  for (int i = 0; i < static_cast<int>(PointList_Max.size()); ++i) PointList_Max[i]->GetNode()->SetActive(i < capacity);
  for (int i = 0; i < static_cast<int>(PointList.size()); ++i) PointList[i]->SetEnabled(i < EnemyData->CurPointData());
  const std::string skin = EnemyData->UseSkin;
  // The prefix "Enemy_" is six characters long and is swapped, so "Enemy_Wolf" loads
  // "Monster_Wolf"; other names are used unchanged.
  EnemyRT->SetSprite(
      RoguelikeSceneController::GetTypeRes(skin.starts_with("Enemy_") ? "Monster_" + skin.substr(6) : skin));
  // SetPanelData has succeeded by now, so the first entry holds a team able to fight.
  SelectTeam(TeamList.empty() ? 0 : TeamList.front()->TeamID);
  PlayShow();
}

void Roguelike_SelectGuard::PlayShow() {
  Anim_Show.Kill();
  CG_Root->SetAlpha(0);
  // ChangeMiniPanel leaves the root shrunk, so scale is reset along with alpha. The root fades in
  // first; the enemy slides in and the title unfolds after that.
  CG_Root->GetNode()->SetLocalScale(1);
  EnemyRT->SetNativeSize();
  EnemyRT->SetColor(Color::White().WithAlpha(0));
  EnemyRT->GetNode()->SetAnchoredPosition({150, 190});
  TitleImage->GetNode()->SetLocalScale({1, 0, 1});
  Anim_Show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(CG_Root, 1, kFade))
                  .Insert(kFade, Tween::Fade(EnemyRT, 1, kFade))
                  .Insert(kFade, Tween::AnchorPosX(EnemyRT->GetNode(), 0, kFade))
                  .Insert(kFade, Tween::ScaleY(TitleImage->GetNode(), 1, kFade));
  TeamList_Root->SetAnchoredPosition({17.64f, 0});
}

// Also the way back from the battle panel, so the list of teams is rebuilt on return.
void Roguelike_SelectGuard::SetCurPanel() { ShowCurPanel(); }

bool Roguelike_SelectGuard::ShowCurPanel() {
  if (!SetPanelData()) return false;
  ShowOnTop(RogueLikeTopBar::ToBattle_Lock, {this, &Roguelike_SelectGuard::ChangeMiniPanel});
  return true;
}

// Returns false after closing the view, when there is no room or no team with strength left.
// Callers must stop then, since CloseView has already run the back callback.
bool Roguelike_SelectGuard::SetPanelData() {
  if (!CurRoom) {
    CloseView();
    return false;
  }
  std::vector<int> ready;
  for (const int teamId : CurRoom->ZhuShouTeams()) {
    if (GuardOfTeam(teamId).Effective > 0) ready.push_back(teamId);
  }
  ListArrow->HideArrows(ready.size() < kArrowsFrom);
  if (auto* scroll = TeamList_Root->GetInParents<ScrollView>()) scroll->ScrollToStart();
  ListArrow->OnValueChanged({0, 0});
  if (ready.empty()) {
    CloseView();
    return false;
  }
  for (size_t i = 0; i < TeamList.size(); ++i) {
    if (i < ready.size()) {
      TeamList[i]->SetTeamButton(ready[i]);
    } else {
      // With a single ready team the second entry shows the empty plate, and the rest are hidden.
      // Ready team 3 gives the ids 3, 0, -1; teams 3 and 5 give 3, 5, -1.
      TeamList[i]->SetTeamButton(i == 1 ? 0 : -1);
    }
  }
  return true;
}

// Visits every entry so the former mark goes out. Clicking the empty plate passes 0, which marks
// nobody and makes InToBattle do nothing.
void Roguelike_SelectGuard::SelectTeam(int TeamID) {
  SetTeamID = TeamID;
  for (const auto& entry : TeamList) entry->ChangeSelect(entry->TeamID == SetTeamID);
}

void Roguelike_SelectGuard::InToBattle() {
  if (SetTeamID <= 0) return;
  // The view is hidden but not closed: room, event and callbacks stay for a return through
  // SetCurPanel.
  GetNode()->SetActive(false);
  RogueUI().MyToBattle()->OpenView({this, &Roguelike_SelectGuard::SetCurPanel}, Roguelike_ToBattle::kGuardMode,
                                   SetTeamID, SetBattleEvent, Action_InBattle, {}, true);
}

void Roguelike_SelectGuard::CloseView() {
  RogueMap().EventMask->SetActive(true);
  isOpen = false;
  CloseToBefore();
  // The callback is taken out before it runs, so a repeated close or one from inside it can't run
  // it twice.
  if (Callback<> back = std::exchange(Action_Back, {})) back();
}

void Roguelike_SelectGuard::ChangeMiniPanel() {
  key_.GiveBack();
  RogueUI().SetMainScene();
  RogueUI().ChangeMiniMode(false);
  std::vector<bool> standing, lit;
  // The points are read back from the widgets, so the mini HUD shows the same slots as this view
  // did.
  for (const Ref<Image>& slot : PointList_Max) standing.push_back(slot->GetNode()->IsActive());
  for (const Ref<Image>& point : PointList) lit.push_back(point->IsEnabled());
  RogueUI().MyMini()->MiniBattle->ShowPoints(MaxPoint->GetText(), standing, lit);
  Anim_ChangeMini.Kill();
  Anim_ChangeMini = Tween::Sequence(this)
                        .Insert(0, Tween::Fade(CG_Root, 0, kMini).Ease(Ease::OutCubic))
                        .Insert(0, Tween::Scale(CG_Root->GetNode(), 0.6f, kMini))
                        .OnComplete(this, [this] { GetNode()->SetActive(false); });
}

void Roguelike_SelectGuard::MiniClose() {
  // The shrinking tween ends by deactivating the node, so it is stopped before the view is shown
  // again.
  Anim_ChangeMini.Kill();
  // A choice that closed on its way back leaves the HUD to come back at once.
  if (!ShowCurPanel()) return RogueUI().CloseOverChange();
  // Starts from the faded, shrunken state ChangeMiniPanel left and waits 0.2 first; the HUD is
  // told only after the view is back at full size.
  Anim_ChangeMini = Tween::Sequence(this)
                        .Insert(0, Tween::Fade(CG_Root, 1, kMini))
                        .Insert(0, Tween::Scale(CG_Root->GetNode(), 1, kMini))
                        .PrependInterval(0.2f)
                        .OnComplete(this, [] { RogueUI().CloseOverChange(); });
}

}  // namespace velkars
