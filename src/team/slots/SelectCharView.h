#pragma once

#include "app/panel/UIPanel.h"
#include "model/battle/Lineup.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class DollList;
class SetTeamBox;
class TeamRows;
class Text;

// The doll list over a bar with one row of a team, for filling and changing its slots. A subclass keeps the team.
class SelectCharView : public UIPanel {
 public:
  // On a tapped box.
  void OpenView(int row, int place);
  // Where it was left.
  void OpenView();
  // Shows the kept team again, and picks the box to fill next.
  void ShowTeam();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 protected:
  virtual void ShowKeptTeam() = 0;
  virtual void Keep(const Lineup& lineup) = 0;

  Ref<TeamRows> Rows;

 private:
  void OnWake() override;
  void Open(int place);
  void ResetRowFilters();
  void ShowRow();
  void ChangeType();
  void ChangeSelecteBox(int place);
  void OnBoxTapped(SetTeamBox& box);
  void FillCard(Node& cell, const DollPair& pair, int index);
  void OnBtnCard(const std::string& dollId);

  Ref<DollList> Dolls;
  Ref<Node> RectGround, RectSky, ImageGroundLight, ImageSkyLight;
  Ref<Text> TextCharCount;
  int SortType = 1;
  int place_ = 1;  // Of the box to fill.
  bool isFirstOpen_ = true;
};

}  // namespace velkars
