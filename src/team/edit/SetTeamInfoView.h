#pragma once

#include <map>

#include "app/panel/UIPanel.h"

namespace velkars {

class Button;
class SetTeamBox;
class TeamRows;
class TeamTabs;
class Text;

// Shows one saved team, for editing it or, in supply mode, for refilling its units.
class SetTeamInfoView : public UIPanel {
 public:
  void OpenTwieen();
  // Shows the stored team again.
  void OpenView();
  void OnSupplied(bool isWholeTeam);
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void UpdateShow(int teamId);
  void RestartBadgeSwitch();
  void OnBoxTapped(SetTeamBox& box);
  void OnMemberRemoved();
  void OnBtnDefault();
  void SetSupplyMode(bool isOn);
  void OnBtnCheckAll();
  void OnBtnToOrderScene();
  void RememberCounts();

  Ref<TeamTabs> Tabs;
  Ref<TeamRows> Rows;
  Ref<Node> RootBg, LeftRoot, DownRoot, RectSpine, TrfGroundNullMask, TrfSkyNullMask;
  Ref<Node> TrfDownInfo1, TrfDownInfo2, BtnToOrderScene;
  Ref<Button> BtnDefault;
  Ref<Text> TextCharCount, TextCpHuiFuCount;
  std::map<std::string, float> CurrArmsCount;  // By doll, before the supply that is under way.
};

}  // namespace velkars
