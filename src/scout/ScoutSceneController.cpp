/*
 * Makes the scout scene's views when they are first asked for, keeps one of each, and destroys
 * them when the scene is left. The Scp methods all go through Make, which loads a prefab under the
 * map root or one of the two canvases and remembers the view in its member. The usual path is
 * LoadPanel for the team panel, then OpenMap once a run has begun, then OnExitScene.
 */
#include "scout/ScoutSceneController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "scout/map/ScoutMapController.h"
#include "scout/team/PopScoutSelect.h"
#include "scout/team/ScoutTeamController.h"
#include "scout/ui/PopScoutIncrease.h"
#include "scout/ui/PopScoutKnapsack.h"
#include "scout/ui/PopScoutSettle.h"
#include "scout/ui/ScoutPops.h"
#include "scout/ui/ScoutUIController.h"

namespace velkars {

REGISTER_COMPONENT(ScoutSceneController);

void ScoutSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfMapRoot, TrfNormalCanvas, NormalCanvas, TrfPopCanvas);
}

template <class View>
Ref<View> ScoutSceneController::Make(Ref<View>& made, const char* name, Node* parent) {
  // Calling an accessor is what creates the view, so code that only wants to know whether one
  // exists should not go through here.
  if (made) return made;
  Node* node = KeltoHelper::GeneratePerfabFromRes(fmt::format("Prefabs/{}/{}", kScene, name), parent);
  node->SetName(name);
  // Stored before Init, so an Init that asks the scene for this same view gets it instead of
  // making a second one.
  made = node->Require<View>();
  made->Init();
  return made;
}

Ref<ScoutMapController> ScoutSceneController::ScpScoutMapCtr() { return Make(map_, "ScoutMap", TrfMapRoot.Get()); }
Ref<ScoutUIController> ScoutSceneController::ScpMapUICtr() {
  // Returning early keeps the set-up below to the first call. It runs after Init, so Init cannot
  // count on the canvas set here.
  if (hud_) return hud_;
  Ref<ScoutUIController> hud = Make(hud_, "ScoutMapUIPanel", TrfNormalCanvas.Get());
  // A canvas that the view already has is kept.
  if (!hud->HudCanvas) hud->HudCanvas = NormalCanvas;
  return hud;
}
Ref<ScoutTeamController> ScoutSceneController::ScpScoutTeamCtr() {
  if (team_) return team_;
  Ref<ScoutTeamController> team = Make(team_, kTeamPanel, TrfNormalCanvas.Get());
  team->PanelName = kTeamPanel;
  team->SceneName = kScene;
  return team;
}
Ref<PopScoutSelect> ScoutSceneController::ScpPopScoutSelect() {
  return Make(select_, "PopSelectDollPanel", TrfPopCanvas.Get());
}
Ref<PopScoutSettle> ScoutSceneController::ScpPopScoutSettle() {
  return Make(settle_, "PopScoutSettlePanel", TrfPopCanvas.Get());
}
Ref<PopScoutKnapsack> ScoutSceneController::ScpPopScoutKnapsack() {
  return Make(knapsack_, "PopScoutKnapsack", TrfPopCanvas.Get());
}
Ref<PopCheckHasScout> ScoutSceneController::ScpPopCheckHasScout() {
  return Make(checkHasScout_, "PopCheckHasScout", TrfPopCanvas.Get());
}
Ref<PopScoutOption> ScoutSceneController::ScpPopScoutOption() {
  return Make(option_, "PopScoutOption", TrfPopCanvas.Get());
}
Ref<PopSecConfirm> ScoutSceneController::ScpSecConfirm() {
  return Make(secConfirm_, "PopSecConfirm", TrfPopCanvas.Get());
}
Ref<PopScoutIncrease> ScoutSceneController::ScpPopScoutIncrease() {
  return Make(increase_, "PopScoutIncrease", TrfPopCanvas.Get());
}

void ScoutSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Both lists start empty on entry; DestroyAllPrefabs clears only the first of them.
  ListTeamCharIds.clear();
  ListScoutedArea.clear();
}

void ScoutSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // Only the team panel is opened here; other names end with the base class's handling.
  if (name != kTeamPanel) return;
  ScpScoutTeamCtr()->OpenView();
  // The lesson's cue that the scout's first panel is open.
  SendNotification("OpenZhenCha");
}

void ScoutSceneController::LoadComplete(UIPanel* panel) { SceneRoot::LoadComplete(panel); }

void ScoutSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  DestroyAllPrefabs();
}

void ScoutSceneController::DestroyAllPrefabs() {
  ListTeamCharIds.clear();
  // A view's own clean-up runs while its node still exists. Setting the member to null lets the
  // next accessor call make a fresh view, and views that were never made are skipped.
  const auto destroy = [](auto& made, auto cleanUp) {
    if (!made) return;
    cleanUp(*made);
    made->GetNode()->Destroy();
    made = nullptr;
  };
  const auto nothing = [](auto&) {};
  // The order matters to the clean-ups: one that asked an accessor for a view already destroyed
  // above it would create that view again.
  destroy(map_, [](ScoutMapController& map) { map.DestroyAll(); });
  destroy(hud_, [](ScoutUIController& hud) { hud.DestroyAll(); });
  destroy(team_, [](ScoutTeamController& team) { team.DestroyAll(); });
  destroy(settle_, [](PopScoutSettle& settle) { settle.DestroyAll(); });
  destroy(option_, nothing);
  destroy(knapsack_, [](PopScoutKnapsack& knapsack) { knapsack.DestroyAll(); });
  destroy(checkHasScout_, nothing);
  destroy(select_, [](PopScoutSelect& select) { select.DestroyAll(); });
  destroy(increase_, nothing);
  destroy(secConfirm_, nothing);
  ResMgr::UnbindCpk("ScoutScene");
}

void ScoutSceneController::OpenMap() {
  ScoutMapController& map = *ScpScoutMapCtr();
  // The HUD is made and tied to the map before the map opens, so the map's opening can already
  // rely on it.
  ScpMapUICtr()->Attach(map);
  map.OpenView();
}

void ScoutSceneController::UpdateScoutedArea(const std::vector<std::string>& points) {
  for (const std::string& point : points) {
    // Points keep the order in which they were first scouted: a, b held and b, c given leave a, b,
    // c.
    if (std::ranges::find(ListScoutedArea, point) == ListScoutedArea.end()) ListScoutedArea.push_back(point);
  }
}

}  // namespace velkars
