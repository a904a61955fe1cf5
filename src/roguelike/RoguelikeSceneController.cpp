/*
 * Decides which panel the run's scene shows and makes the lobby's views when they are first
 * wanted. A visit starts in InitializeScene, which readies the map and then asks StartSelectMap
 * for a first panel; after that LoadPanel turns a panel's name into the call that opens its view.
 * The handles kept in the members tell whether a view has been made, so ClearSelectMap has to
 * empty them as well as destroy the panels.
 */
#include "roguelike/RoguelikeSceneController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/lobby/RoguelikeOutCharInfo.h"
#include "roguelike/lobby/RoguelikeRank.h"
#include "roguelike/lobby/RoguelikeSelectDollView.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/team/RoguelikeCharViewSortPop.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeSceneController);

std::shared_ptr<Sprite> RoguelikeSceneController::GetTypeRes(const std::string& name) {
  const RoguelikeSceneController* root = GameMediator::Shown<RoguelikeSceneController>();
  if (!root) return nullptr;
  return ResMgr::GetResFormType<Sprite>(name, fmt::format("rogue_res_{}", root->ResType));
}

void RoguelikeSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, MapScript, RectBlurUpCanvas, RectPopCanvas);
}

// InitializeScene calls InitRogueMap too, so that method has to bear being run more than once.
void RoguelikeSceneController::OnWake() { MapScript->InitRogueMap(); }

void RoguelikeSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // The map is readied before the first panel, since both panels that StartSelectMap can choose
  // reach into MapScript.
  MapScript->InitRogueMap();
  StartSelectMap();
}

// A stack that is not empty is reopened by the frame itself, from its top panel.
void RoguelikeSceneController::StartSelectMap() {
  if (!PanelManager::Instance().isStackEmpty(kScene)) return;
  const RoguelikeDataProxy& rogue = *Model().RoguelikeData();
  LoadPanel(rogue.GetNowRoguelikeMap() ? kMapPanel : kLobbyPanel);
}

void RoguelikeSceneController::CheckMapData() {
  // An id that is already set wins, so a zone chosen in the lobby is not overwritten by the
  // running map's.
  if (!SelectedMapId.empty()) return;
  if (const RoguelikeMap* map = Model().RoguelikeData()->GetNowRoguelikeMap()) {
    ResType = map->MapType;
    SelectedMapId = map->MapID;
  }
}

void RoguelikeSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == kMapPanel) {
    // Zone and art set come first, so that a resumed run does not open its map with an empty id.
    CheckMapData();
    MapScript->OpenRogueMap();
  } else if (name == kLobbyPanel) {
    HideLobbyPanelsBut(name);
    MapScript->EventMask->SetActive(false);
    SelectMap()->OpenTwieen();
  } else if (name == kSelectDollPanel) {
    HideLobbyPanelsBut(name);
    SelectDollView()->OpenView();
  } else if (name == kRankPanel) {
    HideLobbyPanelsBut(name);
    // Panel values are texts. One that is missing or has no text counts as 0, so values of {"3"}
    // open the ranking with 3 and 0.
    const auto number = [&values](size_t index) {
      const std::string* text = index < values.size() ? values.at(index).FindText() : nullptr;
      return text ? ParseInt(*text) : 0;
    };
    RankView()->OpenView(number(0), number(1));
  } else if (name == kOutCharInfoPanel) {
    HideLobbyPanelsBut(name);
    const std::string* charId = values.empty() ? nullptr : values.at(0).FindText();
    OutCharInfo()->OpenView(charId ? *charId : "", nullptr);
  }
  // A battle's hand-off record never outlives a change of panel.
  Model().BattleSystem()->RogueLikeInfo.reset();
}

Ref<RoguelikeSelectMap> RoguelikeSceneController::SelectMap() {
  if (m_RoguelikeSelectMap) return m_RoguelikeSelectMap;
  m_RoguelikeSelectMap = Panel<RoguelikeSelectMap>(kLobbyPanel);
  m_RoguelikeSelectMap->Init();
  return m_RoguelikeSelectMap;
}

// The member comes in by reference, so the handle stored here is what the next call finds and
// returns. Without a parent the panel goes under PanelRoot.
template <class View>
Ref<View> RoguelikeSceneController::LobbyPanel(Ref<View>& made, const std::string& name,
                                               const std::string& templateName, Node* parent) {
  if (made) return made;
  Node* node = Instantiate(fmt::format("Prefabs/{}/{}", kScene, templateName), parent ? parent : PanelRoot.Get());
  node->SetName(name);
  made = node->Require<View>();
  made->PanelName = name;
  made->SceneName = kScene;
  made->Init();
  return made;
}

Ref<RoguelikeSelectDollView> RoguelikeSceneController::SelectDollView() {
  return LobbyPanel(m_RoguelikeSelectDollView, kSelectDollPanel, "RoguelikeSelectDollView");
}

Ref<RoguelikeRank> RoguelikeSceneController::RankView() {
  return LobbyPanel(m_RoguelikeRank, kRankPanel, "RoguelikeRanking");
}

Roguelike_CharView_SortPop* RoguelikeSceneController::CharViewSortPop() {
  // ClearSelectMap leaves this pop-up alone: it serves the run, which goes on after the lobby is
  // gone.
  return m_CharViewSortPop.Under(RectPopCanvas, [](Roguelike_CharView_SortPop& pop) { pop.Init(); });
}

Ref<RoguelikeOutCharInfo> RoguelikeSceneController::OutCharInfo() {
  // Over the blur, where the run's choice of a doll opens it too; it leaves the common bar its strip.
  return LobbyPanel(m_RoguelikeOutCharInfo, kOutCharInfoPanel, "RoguelikeOutCharInfo", RectBlurUpCanvas.Get());
}

void RoguelikeSceneController::HideLobbyPanelsBut(const std::string& name) {
  // For kRankPanel neither name matches, so both views are hidden; one that has not been made is
  // null and is passed over.
  const std::pair<const char*, UIPanel*> panels[] = {
      {kLobbyPanel, m_RoguelikeSelectMap.Get()},
      {kSelectDollPanel, m_RoguelikeSelectDollView.Get()},
  };
  for (const auto& [panel, view] : panels) {
    if (view && name != panel) view->SetVisible(false);
  }
}

void RoguelikeSceneController::ClearSelectMap() {
  for (UIPanel* panel : std::initializer_list<UIPanel*>{m_RoguelikeSelectMap.Get(), m_RoguelikeSelectDollView.Get(),
                                                        m_RoguelikeRank.Get(), m_RoguelikeOutCharInfo.Get()}) {
    if (panel) panel->GetNode()->Destroy();
  }
  // MadeSelectMap and MadeRankView answer none from here on, and the next opening builds fresh
  // views.
  m_RoguelikeSelectMap = nullptr;
  m_RoguelikeSelectDollView = nullptr;
  m_RoguelikeRank = nullptr;
  m_RoguelikeOutCharInfo = nullptr;
}

void RoguelikeSceneController::OnExitScene() { ClearSelectMap(); }

}  // namespace velkars
