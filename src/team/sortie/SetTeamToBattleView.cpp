/*
 * Chooses the team for the active stage and keeps the tabs, the team's cards, the formation and
 * the bottom bar on that same team. Every choice goes through Select, which sets SelectedId and
 * passes the id to each part. Opening picks the first team; supply results and panel updates then
 * refresh the parts without changing the choice.
 */
#include "team/sortie/SetTeamToBattleView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/GameDataCache.h"
#include "model/campaign/CampaignEvent.h"
#include "team/SetTeamSceneController.h"
#include "team/sortie/SetTeamToBattleDownCtrl.h"
#include "ui/team/Entrance.h"
#include "ui/team/SetTeamToBattleInfoCtrl.h"
#include "ui/team/TeamTabs.h"

namespace velkars {

REGISTER_COMPONENT(SetTeamToBattleView);

void SetTeamToBattleView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, Tabs, InfoCtrl, RightCtrl, DownCtrl, LeftRoot, RectNormal, RectLock, RectLockDV, TextStageName,
       SetDefault, OnBtnToSetTeamClick);
}

void SetTeamToBattleView::OnWake() {
  Tabs->Chosen.Connect(this, &SetTeamToBattleView::Select);
  GameDataCache::Instance().AgentCount = 1;
}

void SetTeamToBattleView::OpenPanel() {
  // Without an active stage there is nothing to show, so the panel reports itself loaded and goes
  // straight back.
  if (ActiveEventId().empty()) {
    SetVisible(false);
    ReportLoaded();
    return PanelManager::Instance().PanelBack();
  }
  Entrance(*this).Fade(CGRoot, 0).Slide(LeftRoot, 0.3f, {-91, 0}).Fade(InfoCtrl, 0.4f).Fade(RightCtrl, 0.5f);
  TextStageName->SetText(ActiveEvent().EventName);
  if (ActiveEvent().EventType == CampaignEvent::kScriptedType) {
    Select(kFixedTeam);
  } else {
    // If a saved team was already selected, as after returning from editing it, the agent team
    // does not take its place. A stage that can't be repeated never opens on the agent team.
    SetDefault(!IsSavedTeam(SelectedId) && IsActiveStageRepeatable());
  }
  RightCtrl->SetEnemyFormationData();
}

void SetTeamToBattleView::UpdatePanel() {
  if (IsVisible()) DownCtrl->CheckTeamStatus();
}

void SetTeamToBattleView::SetDefault(bool canAgent) {
  if (canAgent && !AgentTeam().empty()) return Select(kAgentTeam);
  // Repairs a stored id that isn't a saved team by falling back to team 1, so that Select gets a
  // valid one.
  if (!IsSavedTeam(Prefs::GetInt(kLastTeamKey))) Prefs::SetInt(kLastTeamKey, 1);
  Select(Prefs::GetInt(kLastTeamKey));
}

void SetTeamToBattleView::Select(int teamId) {
  SelectedId = teamId;
  RectNormal->SetActive(IsSavedTeam(teamId));
  RectLock->SetActive(teamId == kFixedTeam);
  RectLockDV->SetActive(teamId == kAgentTeam);
  Tabs->Show(teamId);
  InfoCtrl->SetTeamData(teamId);
  DownCtrl->SetDownState(teamId);
  RightCtrl->SetTeamFormationData(teamId);
}

void SetTeamToBattleView::AfterSupply(bool isWholeTeam) {
  bool isStockShort = false;
  for (const auto& card : InfoCtrl->TeamItemList) {
    // The call stands on the right of |=, which doesn't short-circuit, so the remaining cards are
    // still updated after one reports a shortage. The flag then gives a single message for all of
    // them.
    if (isWholeTeam || card->IsHandlingSupply) isStockShort |= !card->AfterSupply();
  }
  if (isStockShort) Toast(CodeText("290"));
  RightCtrl->SetTeamFormationData(SelectedId);
  DownCtrl->CheckTeamStatus();
}

void SetTeamToBattleView::OnBtnToSetTeamClick() {
  SetTeamSceneController* root = GameMediator::Shown<SetTeamSceneController>();
  // isClosing blocks a second tap during the fade, which would load the next panel twice.
  if (!root || !IsSavedTeam(SelectedId) || isClosing) return;
  // Set before the fade, so the editing panel finds the team when it loads.
  root->CurrTeamId = SelectedId;
  isClosing = true;
  IgnoreUserAction(true);
  Tween::Fade(CGRoot, 0, 0.3f).OnComplete(this, [this] {
    SetVisible(false);
    isClosing = false;
    // Looked up again, because the scene may have gone during the 0.3 seconds of fading.
    if (auto* shown = GameMediator::Shown<SetTeamSceneController>()) shown->LoadPanel("SetTeamInfoView");
  });
}

}  // namespace velkars
