#pragma once

#include <memory>
#include <string>

#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"

namespace velkars {

class RogueMapControl;
class RoguelikeOutCharInfo;
class RoguelikeRank;
class RoguelikeSelectDollView;
class RoguelikeSelectMap;
class Roguelike_CharView_SortPop;
class UIPanel;
struct Sprite;

// The root of "RoguelikeScene": it lands the player in the lobby, or on the map of a run that is still going, and
// keeps the lobby's choice (zone, mode, art set) for the run's views.
class RoguelikeSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "RoguelikeScene";
  static constexpr char kMapPanel[] = "Roguelike_Map";
  static constexpr char kLobbyPanel[] = "RoguelikeSelectMap";
  static constexpr char kSelectDollPanel[] = "RoguelikeSetTeamSelectCharView";
  static constexpr char kRankPanel[] = "RoguelikeRank";
  static constexpr char kOutCharInfoPanel[] = "RoguelikeOutCharInfo";

  // A sprite of the run's art bundle, "rogue_res_" and ResType; none while the scene is not shown or when it is
  // missing.
  static std::shared_ptr<Sprite> GetTypeRes(const std::string& name);

  void Bind(Binder& bind) override;
  void OnWake() override;
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  // The first panel of a visit whose panel stack is empty: the running map, else the lobby.
  void StartSelectMap();
  // A resumed run that no lobby chose for takes its zone and art set from the running map.
  void CheckMapData();
  // Destroys the lobby's panels; called on exit and when the lobby has faded out.
  void ClearSelectMap();
  // Made on first use.
  Ref<RoguelikeSelectMap> SelectMap();
  // None until it has been made.
  Ref<RoguelikeSelectMap> MadeSelectMap() const { return m_RoguelikeSelectMap; }
  // The lobby's other panels, each made on first use and kept until the lobby's panels go.
  Ref<RoguelikeSelectDollView> SelectDollView();
  Ref<RoguelikeRank> RankView();
  // Also the run's view of an offered doll, opened with a return action.
  Ref<RoguelikeOutCharInfo> OutCharInfo();
  Ref<RoguelikeRank> MadeRankView() const { return m_RoguelikeRank; }
  // The run's doll list's filter and sort, on the pop-up layer.
  Roguelike_CharView_SortPop* CharViewSortPop();

  Ref<RogueMapControl> MapScript;
  Ref<Node> RectBlurUpCanvas;  // Above the background blur: every run panel.
  Ref<Node> RectPopCanvas;     // The pop-up layer.
  std::string SelectedMapId;
  int ResType = 0;
  int SelectModeIndex = 0;

 private:
  // A lobby panel whose template is named apart from the panel.
  template <class View>
  Ref<View> LobbyPanel(Ref<View>& made, const std::string& name, const std::string& templateName,
                       Node* parent = nullptr);
  // A lobby panel stands alone: the ones it covers hide, and give back the key while they are hidden.
  void HideLobbyPanelsBut(const std::string& name);

  Ref<RoguelikeSelectMap> m_RoguelikeSelectMap;
  Ref<RoguelikeSelectDollView> m_RoguelikeSelectDollView;
  Ref<RoguelikeRank> m_RoguelikeRank;
  Ref<RoguelikeOutCharInfo> m_RoguelikeOutCharInfo;
  Lazy<Roguelike_CharView_SortPop> m_CharViewSortPop{"Prefabs/RoguelikeScene/Roguelike_CharView_SortPop"};
};

}  // namespace velkars
