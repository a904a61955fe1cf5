#pragma once

#include <string>
#include <vector>

#include "app/scene/SceneRoot.h"

namespace velkars {

class Canvas;
class PopCheckHasScout;
class PopScoutIncrease;
class PopScoutKnapsack;
class PopScoutOption;
class PopScoutSelect;
class PopScoutSettle;
class PopSecConfirm;
class ScoutMapController;
class ScoutTeamController;
class ScoutUIController;

// The root of "ScoutScene", through which every view of the mode reaches the others. Its panels and pop-ups are made
// from their templates the first time anything asks for them, and go with the scene.
class ScoutSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "ScoutScene";
  static constexpr char kTeamPanel[] = "ScoutTeamPanel";

  void LoadComplete(UIPanel* panel) override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void InitializeScene() override;
  void OnExitScene() override;

  Ref<ScoutMapController> ScpScoutMapCtr();
  Ref<ScoutUIController> ScpMapUICtr();
  Ref<ScoutTeamController> ScpScoutTeamCtr();
  Ref<PopScoutSelect> ScpPopScoutSelect();
  Ref<PopScoutSettle> ScpPopScoutSettle();
  Ref<PopCheckHasScout> ScpPopCheckHasScout();
  Ref<PopScoutOption> ScpPopScoutOption();
  Ref<PopScoutKnapsack> ScpPopScoutKnapsack();
  Ref<PopSecConfirm> ScpSecConfirm();
  Ref<PopScoutIncrease> ScpPopScoutIncrease();
  // None until made: for those that only act on a view that is there.
  Ref<ScoutMapController> MadeMap() const { return map_; }
  Ref<ScoutUIController> MadeHud() const { return hud_; }
  Ref<PopCheckHasScout> MadeCheckHasScout() const { return checkHasScout_; }
  Ref<ScoutTeamController> MadeTeam() const { return team_; }

  // Hands the map its HUD and opens it on the run in progress.
  void OpenMap();
  void DestroyAllPrefabs();
  // Adds the points not held yet, in order.
  void UpdateScoutedArea(const std::vector<std::string>& points);

  void Bind(Binder& bind) override;

  Ref<Node> TrfMapRoot, TrfNormalCanvas, TrfPopCanvas;
  Ref<Canvas> NormalCanvas;
  // The run was given up from the run-in-progress pop-up: its rewards show in the shared reward pop-up.
  bool UseCommonSettle = false;
  std::vector<std::string> ListTeamCharIds;
  std::vector<std::string> ListScoutedArea;

 private:
  template <class View>
  Ref<View> Make(Ref<View>& made, const char* name, Node* parent);

  Ref<ScoutMapController> map_;
  Ref<ScoutUIController> hud_;
  Ref<ScoutTeamController> team_;
  Ref<PopScoutSelect> select_;
  Ref<PopScoutSettle> settle_;
  Ref<PopCheckHasScout> checkHasScout_;
  Ref<PopScoutOption> option_;
  Ref<PopScoutKnapsack> knapsack_;
  Ref<PopSecConfirm> secConfirm_;
  Ref<PopScoutIncrease> increase_;
};

}  // namespace velkars
