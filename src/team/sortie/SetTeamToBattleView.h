#pragma once

#include "app/panel/UIPanel.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

class CanvasGroup;
class SetTeamToBattleDownCtrl;
class SetTeamToBattleInfoCtrl;
class SetTeamToBattleRightCtrl;
class TeamTabs;
class Text;

// The last panel before a battle: it chooses among the saved teams, the agent team and the stage's fixed team.
class SetTeamToBattleView : public UIPanel {
 public:
  void OpenPanel();
  void UpdatePanel() override;
  // Shows the agent team if it is allowed and there is one, else the saved team chosen last.
  void SetDefault(bool canAgent);
  void OnTeamSupply() { AfterSupply(true); }
  void OnArmsSupply() { AfterSupply(false); }

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void Select(int teamId);
  void AfterSupply(bool isWholeTeam);
  void OnBtnToSetTeamClick();

  Ref<CanvasGroup> CGRoot;
  Ref<TeamTabs> Tabs;
  Ref<SetTeamToBattleInfoCtrl> InfoCtrl;
  Ref<SetTeamToBattleRightCtrl> RightCtrl;
  Ref<SetTeamToBattleDownCtrl> DownCtrl;
  Ref<Node> LeftRoot, RectNormal, RectLock, RectLockDV;
  Ref<Text> TextStageName;
  int SelectedId = kNoTeam;
};

}  // namespace velkars
