/*
 * Lets the player choose a saved team over the map and start the battle with it. Each choice goes
 * through OnButton, which stores it, loads the team's cards and has CheckTeamStatus work out the
 * cost and which of the two go buttons to show. Supply replies arrive by another way: ToBattleMed
 * looks up the active panel and calls OnSupplied, which refreshes the cards and repeats the check.
 * LoadPanel needs a shown map and an active event, and the blur it sets is ended in OnPanelClose.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/stage/EventInfoPanel.h"
#include "engine/scene/Theme.h"
#include "model/campaign/CampaignEvent.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/SetTeamToBattleInfoCtrl.h"
#include "ui/team/SortieCheck.h"
#include "ui/team/TeamTabs.h"

namespace velkars {

// Picks a saved team and starts the battle without leaving the map, with the widgets of the team set-up scene.
class ToBattlePanel : public MapPanel {
 public:
  void OnSupplied() {
    for (const Ref<SetTeamToBattleTeamItem>& card : Loader->TeamItemList) card->AfterSupply();
    CheckTeamStatus();
  }

 private:
  void Bind(Binder& bind) override {
    MapPanel::Bind(bind);
    BIND(bind, BtnGroup, Loader, FormationLoader, TxtStageName, TxtResCost, BtnGo, BtnNoGo);
    BIND(bind, OnBtnGo, OnBtnNoGo, OnBtnTeam, OnBtnSupply);
  }

  static constexpr int kBlurLayers = 3;

  // Connected on waking, because LoadPanel runs at every opening and would connect again each
  // time.
  void OnWake() override { BtnGroup->Chosen.Connect(this, &ToBattlePanel::OnButton); }

  void LoadPanel() override {
    // Reported before the checks, so that both early returns count as loaded too.
    ReportLoaded();
    MapSceneController* map = GameMediator::Shown<MapSceneController>();
    if (!map) return;
    if (!FindActiveEvent()) return PanelManager::Instance().PanelBack();
    // Hidden rather than closed, because closing that panel clears the active event id that this
    // one still needs.
    map->_EventInfoPanel->HidePanel();
    map->SetBlur(kBlurLayers);
    SendNotification("OpenMapTeamSelect");
    SetVisible(true);
    TxtStageName->SetText(ActiveEvent().EventName);
    FormationLoader->SetEnemyFormationData();
    // The saved number may be absent or out of range: absent gives team 1, 0 is raised to 1, and
    // anything above kSavedTeamCount becomes the last team. Calling the tap's handler puts the
    // first choice through the same steps as a later one.
    OnButton(std::clamp(Prefs::GetInt(kLastTeamKey, 1), 1, kSavedTeamCount));
  }

  void OnPanelClose() override {
    // Only the blur depends on the map; the panel hides even if the map is no longer shown.
    if (auto* map = GameMediator::Shown<MapSceneController>()) map->EndBlur();
    HidePanel();
  }

  void OnButton(int teamId) {
    // teamId_ is set here, ahead of CheckTeamStatus, which reads it.
    Prefs::SetInt(kLastTeamKey, teamId_ = teamId);
    BtnGroup->Show(teamId);
    Loader->SetTeamData(teamId);
    CheckTeamStatus();
  }

  void CheckTeamStatus() {
    // Built anew on each call, as a supply changes the result for the same team.
    const SortieCheck check(teamId_);
    FormationLoader->SetTeamFormationData(teamId_);
    TxtResCost->SetNumber(check.oil);
    TxtResCost->SetColor(Theme::GetColor(check.NoRes ? "bad" : "text"));
    BtnGo->SetActive(check.CanGo());
    BtnNoGo->SetActive(!check.CanGo());
  }

  void OnBtnGo() { StartBattle(teamId_); }
  void OnBtnTeam() { NotificationHandler::Send("ChangeSetBattleScene", {teamId_}); }
  void OnBtnSupply() { NotificationHandler::Send("TeamSupply", {teamId_}); }

  void OnBtnNoGo() {
    // The two flags are tested separately, so one tap can raise both messages.
    const SortieCheck check(teamId_);
    // An empty team has no flag, and nothing to explain.
    if (check.NoDoll) Toast(CodeText("K032"));
    if (check.NoRes) Toast(CodeText("100"));
  }

  Ref<TeamTabs> BtnGroup;
  Ref<SetTeamToBattleInfoCtrl> Loader;
  Ref<SetTeamToBattleRightCtrl> FormationLoader;
  Ref<Text> TxtStageName, TxtResCost;
  Ref<Node> BtnGo, BtnNoGo;
  int teamId_ = 1;
};
REGISTER_COMPONENT(ToBattlePanel);

namespace {

// Answers supply replies while the panel is open.
class ToBattleMed : public GameMediator {
 public:
  ToBattleMed() : GameMediator("ToBattleMed") {
    for (const char* name : {"ArmsSupplyCallBack", "TeamSupplyCallBack"}) {
      OnSuccessTo<ToBattlePanel>(
          name, [] { return dynamic_cast<ToBattlePanel*>(PanelManager::Instance().ActivePanel.Get()); },
          [](ToBattlePanel& panel, const Notification&) { panel.OnSupplied(); });
    }
  }
};
REGISTER_MEDIATOR(ToBattleMed);

}  // namespace
}  // namespace velkars
