#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"

namespace velkars {

class Image;
class Text;
struct Sprite;

// The run under way: the stage's node map with the avatar, the run's header and buttons. Whenever the scene comes back
// to the map (a battle, a move, a word, event or check reply) it decides what the run does next.
class BossRushActPanel : public UIPanel {
 public:
  void LoadPanel();
  void LoadData();
  void CheckStatus();
  bool CheckStageStart() const;
  void OnMove();
  void OnMoveEnd();
  void CheckNodeStatus();
  void OnGetEnd();
  void OnBattleGetEnd();
  void SetUI();
  void UpdateData();
  void SetProgress();
  void InitWordCard();
  void UpdateWordCard();
  static std::string GetRewardStr();

  void OnBtnRetreat();
  void OnBtnZoom();
  void OnBtnItem();
  void OnBtnDetail();
  void OnBtnDoll();
  void OnBtnPlanB();
  void OnBtnCenter();

  void UpdatePanel() override {}
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  int CacheState = 0;  // The node state of the spot last tapped; 0 when it was new.
  int curstage = 0;
  bool inZoom = false;
  bool firstload = true;
  int titlestage = -1;
  bool NoUpdateNeed = false;  // Skips the next refresh, after a view closed over the panel.
  int cachelv = 0;            // The level at which the player held the word of the node being entered.

  Ref<Node> Root, InfoRoot, ProgressRoot, ScoreUpRoot, AttackUpRoot, PlanBRoot;
  Ref<Image> ImgTitle, ImgIndicator, ImgIndicatiorMax;
  Ref<Text> TxtScore, TxtActivation, TxtDebuffCount, TxtBuffCount, TxtScoreUp, TxtAttack, TxtAttackUp, TxtLv, TxtLvMax;
  Ref<Node> TIndicator, TIndicatorMax;
  std::vector<std::shared_ptr<Sprite>> IndicatorSprites, IndicatorMaxSprites;

 private:
  void ReturnDecision();
};

}  // namespace velkars
