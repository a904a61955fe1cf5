#pragma once

#include <memory>
#include <string>

#include "app/scene/SceneRoot.h"

namespace velkars {

class BossRushActPanel;
class BossRushAreaSelectPanel;
class BossRushAttackWindow;
class BossRushBattleGetWindow;
class BossRushCheckWin;
class BossRushBuffSelectWindow;
class BossRushCharInfoPanel;
class BossRushContinueWin;
class BossRushDescPop;
class BossRushEnemyPanel;
class BossRushEventWin;
class BossRushGetWindow;
class BossRushInfoPanel;
class BossRushInfoWindow;
class BossRushItemWindow;
class BossRushMainPanel;
class BossRushMapController;
class BossRushMapTransitionWin;
class BossRushQuestPanel;
class BossRushRankPanel;
class BossRushSetTeamPanel;
class BossRushSummaryWindow;
class RawImage;
class Texture;

// The root of "BossRushDetailScene". Every panel and window of the mode is an object of the scene that the root holds;
// the mode's views reach each other through the root while the scene is shown.
class BossRushDetailRoot : public SceneRoot {
 public:
  static constexpr char kScene[] = "BossRushDetailScene";

  // Which main panel shows.
  enum PanelStates { kMain = 0, kAreaSelect = 1, kAct = 2, kQuest = 3, kRank = 4 };

  void LoadComplete(UIPanel* panel) override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void InitializeScene() override;
  void OnExitScene() override;
  void OnEnterScene();
  void ForceReturn();

  void StartBlurEffect();
  void EndBlurEffect();
  const std::shared_ptr<Texture>& Tex() const { return tex; }
  // One doll's value for an attack condition of the surprise attack.
  static int GetAttackValue(const std::string& attacktype, const std::string& charid);

  // The start words, the bar of bad words, their replacement and their list.
  void OpenStartWords();
  void CloseStartWords();
  void InitWordCards();
  void UpdateWordCards();
  void OpenReplaceWindow(const std::string& wordId);
  void CloseReplaceWindow();
  void OpenWordList();
  // A run item was used, from the item panel or the team set-up.
  void OnUsedItem();

  void Bind(Binder& bind) override;

  // The views of the bad words, which another part of the scene holds, answer these once they have woken.
  Callback<bool> FillWordBar;  // True for the first fill after the act panel opened.
  Callback<const std::string&> OpenReplacement;
  Callback<> CloseReplacement;
  Callback<> OpenWords;

  int PanelState = kMain;
  int GameResult = -1;
  bool isBGBlured = false;

  Ref<Node> InfoRoot, ActRoot, OffScreenRoot, BlurRoot;
  Ref<RawImage> BlurBG;

  Ref<BossRushMainPanel> MainPanel;
  Ref<BossRushAreaSelectPanel> AreaSelectPanel;
  Ref<BossRushInfoPanel> InfoPanel;
  Ref<BossRushRankPanel> RankPanel;
  Ref<BossRushQuestPanel> QuestPanel;
  Ref<BossRushActPanel> ActPanel;
  Ref<BossRushMapController> MapController;
  Ref<BossRushMapTransitionWin> TransitionWin;
  Ref<BossRushEventWin> EventWin;
  Ref<BossRushCheckWin> CheckWin;
  Ref<BossRushContinueWin> ContinueWin;
  Ref<BossRushSummaryWindow> SummaryWin;
  Ref<BossRushEnemyPanel> EnemyPanel;
  Ref<BossRushInfoWindow> InfoWindow;
  Ref<BossRushAttackWindow> AttackWin;
  Ref<BossRushGetWindow> GetWin;
  Ref<BossRushBattleGetWindow> BattleGetWin;
  Ref<BossRushBuffSelectWindow> BuffSelectWindow;
  Ref<BossRushDescPop> DescPop;
  Ref<BossRushItemWindow> ItemPanel;
  Ref<BossRushSetTeamPanel> SetTeamPanel;
  Ref<BossRushCharInfoPanel> CharacterPanel;

 private:
  void OnWake() override;

  std::shared_ptr<Texture> tex;
};

}  // namespace velkars
