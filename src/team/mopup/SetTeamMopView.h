#pragma once

#include <optional>

#include "app/panel/UIPanel.h"
#include "team/mopup/MopupPlan.h"

namespace velkars {

class Button;
class Image;
class SetTeamBox;
class TeamRows;
class Text;

// A team's power against what the active stage asks.
class MopupPower : public Component {
 public:
  void Show(const Lineup& team);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextCurrMop, TextNeedMop;
  Ref<Node> TrfNotFull;
};

// Puts a mop-up's team together and chooses its number of runs.
class SetTeamMopView : public UIPanel {
 public:
  void OpenTwieen();
  void OnPanelClose() override;
  void UpdatePanel() override { SetCountInfo(); }
  // Begun on first use, with the automatic team.
  MopupPlan& Plan();

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void ShowStage();
  void SetCountInfo();
  void OnBoxTapped(SetTeamBox& box);
  void OnBtnAutoClick();
  void OnBtnAddClick();
  void OnBtnSubClick();
  void OnBtnGoClick();

  Ref<TeamRows> Rows;
  Ref<MopupPower> Power;
  Ref<Node> RootBg, RectLeftTitle, RectRight, DownRoot;
  Ref<Text> TextMapName, TextResCount, TextCurrMopCount, TextTime, TextHasTeamCount, TextHasDayMopCount;
  Ref<Image> ImageMapIcon, ImageResIcon;
  Ref<Button> BtnAdd, BtnSub, BtnGo;
  std::optional<MopupPlan> plan_;
};

}  // namespace velkars
