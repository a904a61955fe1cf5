/*
 * Draws one saved team with its tabs, rows and totals, and sends the edits and supplies asked for
 * on it. The stored team is not changed here: a request goes out, and on the reply the mediator
 * calls OpenView or OnSupplied, which draw the stored team again. UpdateShow does the drawing and
 * also makes the team the scene's CurrTeamId, which later taps and requests rely on. A supply
 * request must be preceded by RememberCounts, because OnSupplied compares the new counts with the
 * remembered ones.
 */
#include "team/edit/SetTeamInfoView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/battle/Team.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "team/SetTeamSceneController.h"
#include "ui/locks/UnlockEvent.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/Entrance.h"
#include "ui/team/MemberFace.h"
#include "ui/team/SetTeamBox.h"
#include "ui/team/TeamRows.h"
#include "ui/team/TeamTabs.h"

namespace velkars {

namespace {

constexpr int kBaseCpRegeneration = 6;

SetTeamSceneController* TeamInfoRoot() { return GameMediator::Shown<SetTeamSceneController>(); }

// Adds each member's Mprc to a base that a team gets only when it has members. Members with 2, 1
// and 1 give 6 + 4 = 10; an empty team gives 0.
int CpRegeneration(const Lineup& team) {
  int sum = team.Count() > 0 ? kBaseCpRegeneration : 0;
  for (const std::string& dollId : team.Members()) sum += OwnedDoll(dollId).getDollInfo().Mprc;
  return sum;
}

}  // namespace

REGISTER_COMPONENT(SetTeamInfoView);

void SetTeamInfoView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Tabs, Rows, RootBg, LeftRoot, DownRoot, RectSpine, TrfGroundNullMask, TrfSkyNullMask, TrfDownInfo1,
       TrfDownInfo2, BtnToOrderScene, BtnDefault, TextCharCount, TextCpHuiFuCount, OnBtnDefault, SetSupplyMode,
       OnBtnCheckAll, OnBtnToOrderScene);
}

void SetTeamInfoView::OnWake() {
  Tabs->Chosen.Connect(this, &SetTeamInfoView::UpdateShow);
  Rows->Tapped.Connect(this, &SetTeamInfoView::OnBoxTapped);
  Rows->Changed.Connect(this, &SetTeamInfoView::OnMemberRemoved);
}

void SetTeamInfoView::OpenTwieen() {
  Entrance entrance(*this);
  OpenView();
  entrance.Fade(RootBg, 0).Slide(LeftRoot, 0.3f, {-156, 0}).Fade(DownRoot, 0.3f).Fade(Rows, 0.3f);
  entrance.Slide(RectSpine, 0.3f, {188, 0});
  Rows->AddTo(entrance);
}

void SetTeamInfoView::OpenView() {
  const SetTeamSceneController* root = TeamInfoRoot();
  if (!root) return;
  // A number without a saved team, such as the 0 of a freshly opened scene, falls back to the
  // default team, and to team 1 when the default's number is below 1.
  UpdateShow(IsSavedTeam(root->CurrTeamId) ? root->CurrTeamId : std::max(DefaultTeamId(), 1));
}

void SetTeamInfoView::OnPanelClose() {
  SetVisible(false);
  isClosing = false;
}

void SetTeamInfoView::UpdateShow(int teamId) {
  SetTeamSceneController* root = TeamInfoRoot();
  if (!root) return;
  root->CurrTeamId = teamId;
  const Lineup team(SavedTeam(teamId));
  Tabs->Show(teamId);
  // The button is hidden on the team that is already the default, and shown but disabled on an
  // empty team.
  BtnDefault->SetVisible(teamId != DefaultTeamId());
  BtnDefault->SetInteractable(team.Count() > 0);
  // The default team may not be emptied, so its last member cannot be removed.
  Rows->KeepsLastMember = teamId == DefaultTeamId();
  Rows->Show(team);
  // An empty row has nothing to refill, so it is masked in supply mode; while editing it stays
  // uncovered so that members can be added.
  TrfGroundNullMask->SetActive(Rows->IsSupplyMode && team.Row(Doll::kGround).empty());
  TrfSkyNullMask->SetActive(Rows->IsSupplyMode && team.Row(Doll::kSky).empty());
  TextCharCount->SetText(fmt::format("{}/{}", team.Count(), Team::MaxTeamMemberNum));
  TextCpHuiFuCount->SetText(fmt::format("{}{}", CodeText("246"), CpRegeneration(team)));
  RestartBadgeSwitch();
}

void SetTeamInfoView::RestartBadgeSwitch() {
  // Each redraw comes through here. Without the cancel the timers would add up and turn the badges
  // out of step.
  CancelTimers();
  // The flag lives inside the lambda, which is why it is mutable. It starts as false, so the first
  // run shows the job badge and the second the gun type.
  Every(3, 3, [this, showsJob = false]() mutable {
    showsJob = !showsJob;
    for (SetTeamBox* box : Rows->Boxes()) {
      if (box->CurrState == SetTeamBox::State::Supplied) continue;
      box->Face->FadeToBadge(showsJob ? MemberFace::Badge::Job : MemberFace::Badge::GunType);
    }
  });
}

// The box's state decides what a tap does: choose a doll, go to the order scene for the arms that
// are out of stock, or supply this one doll. In other states a tap does nothing.
void SetTeamInfoView::OnBoxTapped(SetTeamBox& box) {
  using State = SetTeamBox::State;
  if (box.CurrState == State::Open || box.CurrState == State::Member) {
    SetTeamSceneController* root = TeamInfoRoot();
    if (!root) return;
    SetVisible(false);
    root->LoadPanel("SetTeamSelectCharView", {box.BoxType, box.Index});
  } else if (box.CurrState == State::NoStock) {
    NotificationHandler::Send("ChangeOrderScene", {OwnedDoll(box.CharId).NowArmsID});
  } else if (box.CurrState == State::CanSupply) {
    if (IsOnExpeditionMap(OwnedDoll(box.CharId))) return Toast(CodeText("311"));
    // Has to come before the request, since the reply overwrites the very counts that are read
    // here.
    RememberCounts();
    NotificationHandler::Send("ArmsSupply", {box.CharId});
  }
}

void SetTeamInfoView::OnMemberRemoved() {
  const SetTeamSceneController* root = TeamInfoRoot();
  if (!root) return;
  Rows->IsDele = true;  // Until the reply shows the team again.
  const int teamId = root->CurrTeamId;
  // The default flag is taken from the stored team, so removing a member does not change which
  // team is the default.
  NotificationHandler::Send("SaveTeam", {Rows->Members().ToTeam(teamId, SavedTeam(teamId).Default)});
}

void SetTeamInfoView::OnBtnDefault() {
  const SetTeamSceneController* root = TeamInfoRoot();
  // While a removal awaits its reply, the stored team still holds the removed member; saving a
  // copy of it now would put that member back.
  if (Rows->IsDele || !root) return;
  const int teamId = root->CurrTeamId;
  // A new team is filled and sent instead of marking the stored one, so a refused save leaves the
  // stored team as it was.
  auto team = std::make_shared<Team>(teamId);
  team->Default = 1;
  team->UnitDic = SavedTeam(teamId).UnitDic;
  team->UnitPoint = SavedTeam(teamId).UnitPoint;
  NotificationHandler::Send("SaveTeam", {team});
}

void SetTeamInfoView::SetSupplyMode(bool isOn) {
  Rows->IsSupplyMode = isOn;
  TrfDownInfo1->SetActive(!isOn);
  TrfDownInfo2->SetActive(isOn);
  BtnToOrderScene->SetActive(UnlockEvent::IsCleared(UnlockEvent::UnlockFactory));
  // Comes after IsSupplyMode is set, because the redraw reads it for the masks.
  OpenView();
}

void SetTeamInfoView::OnBtnCheckAll() {
  // One member on the expedition map holds back the supply of the whole team, before anything is
  // remembered or sent.
  for (const std::string& dollId : Rows->Members().Members()) {
    if (IsOnExpeditionMap(OwnedDoll(dollId))) return Toast(CodeText("311"));
  }
  const SetTeamSceneController* root = TeamInfoRoot();
  if (!root) return;
  RememberCounts();
  NotificationHandler::Send("TeamSupply", {root->CurrTeamId});
}

void SetTeamInfoView::OnBtnToOrderScene() { NotificationHandler::Send("ChangeOrderScene"); }

// Remembers the whole team even when a single doll is supplied, so that OnSupplied can handle both
// replies alike. The old entries are cleared, as they may belong to another team.
void SetTeamInfoView::RememberCounts() {
  CurrArmsCount.clear();
  for (const std::string& dollId : Rows->Members().Members()) {
    CurrArmsCount[dollId] = WornArms(OwnedDoll(dollId)).ArmsCount;
  }
}

void SetTeamInfoView::OnSupplied(bool isWholeTeam) {
  bool isShort = false;
  for (SetTeamBox* box : Rows->Boxes()) {
    // Skips boxes whose doll has no remembered count, for which at() below would throw.
    if (!CurrArmsCount.contains(box->CharId)) continue;
    const Doll& doll = OwnedDoll(box->CharId);
    // Only a rise plays the effect: going from 3 to 5 does, staying at 5 does not. With a maximum
    // of 6, a doll at 5 still counts as short.
    if (WornArms(doll).ArmsCount > CurrArmsCount.at(box->CharId)) box->Face->OpenRestFX();
    isShort |= WornArms(doll).ArmsCount < MaxUnitCount(doll);
  }
  if (isWholeTeam && isShort) Toast(CodeText("290"));
  OpenView();
}

}  // namespace velkars
