/*
 * Switches the boss rush scene between its panels and passes calls from one view to another.
 * LoadPanel is the hub: it runs the base class's step, closes the description pop-up, tells the
 * info window which panel comes, then sets the root nodes and hands over to the panel of that
 * name. The blur pair shares isBGBlured and the render target made in OnWake. The word calls go to
 * the start-word window or to callbacks that the word views have to assign first. GetAttackValue
 * stands apart: it reads doll data and touches no scene state.
 */
#include "bossrush/BossRushDetailRoot.h"

#include "app/Game.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/act/BossRushMapController.h"
#include "bossrush/act/BossRushMapTransitionWin.h"
#include "bossrush/enemy/BossRushEnemyPanel.h"
#include "bossrush/events/BossRushEventWindows.h"
#include "bossrush/info/BossRushInfoPanel.h"
#include "bossrush/info/BossRushQuestPanel.h"
#include "bossrush/info/BossRushRankPanel.h"
#include "bossrush/items/BossRushItemWindow.h"
#include "bossrush/main/BossRushAreaSelectPanel.h"
#include "bossrush/main/BossRushMainPanel.h"
#include "bossrush/node/BossRushAttackWindow.h"
#include "bossrush/node/BossRushInfoWindow.h"
#include "bossrush/rewards/BossRushGetWindow.h"
#include "bossrush/team/BossRushCharInfoPanel.h"
#include "bossrush/team/BossRushSetTeamPanel.h"
#include "bossrush/words/BossRushBuffSelectWindow.h"
#include "bossrush/words/BossRushDescPop.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "ui/effects/SornBlur.h"

namespace velkars {

REGISTER_COMPONENT(BossRushDetailRoot);

void BossRushDetailRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, InfoRoot, ActRoot, OffScreenRoot, BlurRoot, BlurBG, MainPanel, AreaSelectPanel, InfoPanel, RankPanel,
       QuestPanel, ActPanel, MapController, TransitionWin, EventWin, CheckWin, ContinueWin, SummaryWin, EnemyPanel,
       InfoWindow, AttackWin, GetWin, BattleGetWin, BuffSelectWindow, DescPop, ItemPanel, SetTeamPanel, CharacterPanel);
}

void BossRushDetailRoot::OnWake() {
  // A quarter of each side, so 1920x1080 gives 480x270. Integer division turns a side below 4 into
  // 0, and std::max lifts that to 1 so the target never has an empty side.
  tex = Texture::CreateRenderTarget(std::max(Screen::Width() / 4, 1), std::max(Screen::Height() / 4, 1));
}

void BossRushDetailRoot::LoadComplete(UIPanel* panel) { SceneRoot::LoadComplete(panel); }

void BossRushDetailRoot::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  DescPop->CloseView();
  InfoWindow->OnPanelLoaded(name);
  if (name == "MainPanel") {
    ActRoot->SetActive(false);
    InfoRoot->SetActive(true);
    OffScreenRoot->SetActive(false);
    MainPanel->LoadPanel();
  } else if (name == "AreaSelectPanel") {
    // The other two roots keep their state, so the area choice shows together with whatever was
    // active before it.
    OffScreenRoot->SetActive(true);
    AreaSelectPanel->LoadPanel();
  } else if (name == "ActPanel") {
    ActRoot->SetActive(true);
    InfoRoot->SetActive(false);
    OffScreenRoot->SetActive(false);
    ActPanel->LoadPanel();
  } else if (name == "InfoPanel") {
    InfoPanel->LoadPanel();
  } else if (name == "RankPanel") {
    // Set on every opening, so the ranking never counts as a mere return to the panel.
    RankPanel->firstload = true;
    RankPanel->LoadPanel();
  } else if (name == "QuestPanel") {
    QuestPanel->LoadPanel();
  } else if (name == "EnemyPanel") {
    // The enemies are the first value; no values, or a first value of another type, opens the
    // panel with an empty list.
    const auto* enemies = values.empty() ? nullptr : values.at(0).Find<std::vector<std::string>>();
    EnemyPanel->LoadPanel(enemies ? *enemies : std::vector<std::string>());
  } else if (name == "ItemPanel") {
    ItemPanel->LoadPanel();
  } else if (name == "SetTeamPanel") {
    SetTeamPanel->LoadPanel();
  } else if (name == "CharacterPanel") {
    // Shown again, as on the way back from a doll's details, it still has to report, or input stays shut.
    if (CharacterPanel->IsOpened) {
      CharacterPanel->UpdatePanel();
      return LoadComplete(CharacterPanel.Get());
    }
    // Falls back when the index lies past the values, when there is no text there, or when the
    // text is not a number.
    const auto number = [&values](size_t index, int fallback) {
      const std::string* text = index < values.size() ? values.at(index).FindText() : nullptr;
      return text ? TryParseInt(*text).value_or(fallback) : fallback;
    };
    CharacterPanel->OpenView(number(0, 0), number(1, BossRushCharInfoPanel::kBrowseMode));
  }
}

void BossRushDetailRoot::InitializeScene() { SceneRoot::InitializeScene(); }

void BossRushDetailRoot::OnEnterScene() {
  // A stack that still holds panels means the player is coming back, so the main panel is not
  // forced on top.
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel("MainPanel");
}

void BossRushDetailRoot::OnExitScene() {
  SceneRoot::OnExitScene();
  ResMgr::UnbindCpk("BossRushBG");
}

void BossRushDetailRoot::ForceReturn() {
  // Cleared before loading, so the main panel does not land on top of the panels being left.
  PanelManager::Instance().ClearStack(kScene);
  LoadPanel("MainPanel");
}

void BossRushDetailRoot::StartBlurEffect() {
  // A second call would replace the picture already shown, so it does nothing until EndBlurEffect
  // clears the flag.
  if (isBGBlured) return;
  if (auto& cached = GameDataCache::Instance().CacheTex) {
    // The exchange empties the cache, so a stored picture serves one blur and the next one comes
    // from the camera.
    BlurBG->SetTexture(std::exchange(cached, nullptr));
  } else {
    Camera* camera = Camera::Main();
    SornBlur* blur = camera ? camera->GetNode()->Get<SornBlur>() : nullptr;
    // Leaves isBGBlured false, so a later call can try again.
    if (!blur) return;
    blur->SetTargetTexture(tex);
    blur->SetEnabled(true);
    BlurBG->SetTexture(tex);
  }
  BlurRoot->SetActive(true);
  isBGBlured = true;
}

void BossRushDetailRoot::EndBlurEffect() {
  BlurRoot->SetActive(false);
  BlurBG->SetTexture(nullptr);
  isBGBlured = false;
}

void BossRushDetailRoot::OpenStartWords() { BuffSelectWindow->OpenWindow(); }
void BossRushDetailRoot::CloseStartWords() { BuffSelectWindow->CloseWindow(); }
void BossRushDetailRoot::InitWordCards() { FillWordBar(true); }
void BossRushDetailRoot::UpdateWordCards() { FillWordBar(false); }

void BossRushDetailRoot::OpenReplaceWindow(const std::string& wordId) {
  // The callback is empty until the view that replaces words has woken; the error is logged
  // instead of calling it.
  if (!OpenReplacement) return Log::Error("no window replaces the bad word {}", wordId);
  OpenReplacement(wordId);
}

void BossRushDetailRoot::OnUsedItem() {
  // Both the panel's node and its Root must be active for the team set-up to count as shown;
  // otherwise the item panel answers.
  if (!SetTeamPanel->GetNode()->IsActiveInHierarchy() || !SetTeamPanel->Root->IsActiveInHierarchy())
    return ItemPanel->OnUseItem();
  Toast(BossRushText("ItemUse_1"));
  SetTeamPanel->UpdatePanel();
}

void BossRushDetailRoot::CloseReplaceWindow() { CloseReplacement(); }

void BossRushDetailRoot::OpenWordList() {
  if (!OpenWords) return Log::Error("no window lists the words");
  OpenWords();
}

// CharType 1 answers to the ground conditions and 2 to the sky ones; a doll of the other type
// counts 0, as do an unknown doll and an unknown condition. "hp" and "reformDegree" ignore the
// type.
int BossRushDetailRoot::GetAttackValue(const std::string& attacktype, const std::string& charid) {
  const DollsDataProxy& dolls = *Model().DollData();
  const Doll* doll = dolls.GetDollData(charid);
  if (!doll) return 0;
  const DollInfo info = doll->getDollInfo();
  const bool ground = doll->CharType == 1, sky = doll->CharType == 2;
  if (attacktype == "reacG") return ground ? info.Reac : 0;
  if (attacktype == "reacA") return sky ? info.Reac : 0;
  if (attacktype == "powerAG") return ground ? info.PowerAG : 0;
  if (attacktype == "powerAA") return sky ? info.PowerAA : 0;
  if (attacktype == "hp") {
    // With Hp 120 and an ArmsCount of 2.3 the ceiling gives 3 and the value is 360; a doll without
    // arms gives 0.
    const Arms* arms = dolls.GetArmsData(doll->NowArmsID);
    // Every started unit counts whole.
    return info.Hp * static_cast<int>(std::ceil(arms ? arms->ArmsCount : 0.f));
  }
  if (attacktype == "reformDegree") return info.ReformDegree;
  return 0;
}

}  // namespace velkars
