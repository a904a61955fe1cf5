/*
 * Chooses the first panel of the team set-up scene and gives the panels it loads their opening
 * call. If the scene still has panels on the stack, only the team number is restored; otherwise
 * the old panels are removed and a timer callback chooses by stage, mode, story and agent team.
 * When the agent team is not known, no panel opens yet: a request goes out, and the mediator loads
 * the sortie panel on the reply.
 */
#include "team/SetTeamSceneController.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "engine/scene/NamedChild.h"
#include "model/campaign/CampaignDataProxy.h"
#include "team/edit/SetTeamInfoView.h"
#include "team/mopup/SetTeamMopView.h"
#include "team/slots/SelectCharView.h"
#include "team/sortie/SetTeamNullView.h"
#include "team/sortie/SetTeamToBattleView.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

namespace {

constexpr int kFirstAgentCount = 10;
constexpr int kStoryInPlaceOfBattle = 10;

std::string StoryOfStage() { return Story().GetPlotKey(ActiveEventId(), kStoryInPlaceOfBattle); }

// The values are the row of the tapped box and its place.
void OpenSelection(SelectCharView* view, const Notification& values) {
  values.Count() == 2 ? view->OpenView(values.Int(0), values.Int(1)) : view->OpenView();
}

}  // namespace

REGISTER_COMPONENT(SetTeamSceneController);

void SetTeamSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, RectPopCanvas);
}

void SetTeamSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Written only when the key is missing, so a count stored earlier is kept.
  if (!Prefs::HasKey(kAgentCountKey)) Prefs::SetInt(kAgentCountKey, kFirstAgentCount);
  if (!PanelManager::Instance().isStackEmpty(SceneName)) {
    CurrTeamId = WillOpenTeamId;
    return;
  }
  // The scene may come from the cache, with the panels of another stage, and before the mode has been handed over.
  PanelRoot->DestroyChildren();
  CurrTeamId = 0;
  IgnoreUserAction(true);
  After(0, [this] { OpenFirstPanel(); });
}

void SetTeamSceneController::OpenFirstPanel() {
  if (!IsVisibleInHierarchy()) return;
  IgnoreUserAction(false);
  // This comes first because the story and agent team checks below need a stage to look up.
  if (ActiveEventId().empty()) return LoadPanel("SetTeamInfoView");
  if (GoToState == "2") return LoadPanel("SetTeamMopView");
  if (GoToState != "1") return;
  if (!StoryOfStage().empty()) return LoadPanel("SetTeamNullView");
  // An empty entry counts as known too. GetAgentTeamCommand stores one when the stage has no agent
  // team, and the sortie panel then opens without another request.
  const bool knowsAgentTeam = Model().CampaignData()->BattleTeamList.contains(ActiveEventId());
  if (knowsAgentTeam || ActiveEvent().EventType == CampaignEvent::kScriptedType)
    return LoadPanel("SetTeamToBattleView");
  NotificationHandler::Send("GetAgentTeam", {ActiveEventId()});
}

void SetTeamSceneController::LoadPanel(const std::string& name, const Body& values) {
  // The base class has to load the panel first, because the lines below look it up by name to open
  // it.
  SceneRoot::LoadPanel(name, values);
  if (name == "SetTeamInfoView") Panel<SetTeamInfoView>(name)->OpenTwieen();
  if (name == "SetTeamToBattleView") Panel<SetTeamToBattleView>(name)->OpenPanel();
  if (name == "SetTeamMopView") Panel<SetTeamMopView>(name)->OpenTwieen();
  if (name == "SetTeamNullView") Panel<SetTeamNullView>(name)->OpenView(StoryOfStage());
  // The ending matches both "SetTeamSelectCharView" and "SetTeamMopSelectCharView", so the editor
  // and the mop-up share this path.
  if (name.ends_with("SelectCharView")) OpenSelection(Panel<SelectCharView>(name), {name, values});
}

void SetTeamSceneController::OnExitScene() { WillOpenTeamId = CurrTeamId; }

Node* SetTeamSceneController::PopupNode(const std::string& name) {
  return FindOrMake(*RectPopCanvas, name, fmt::format("Prefabs/{}/{}", SceneName, name));
}

}  // namespace velkars
