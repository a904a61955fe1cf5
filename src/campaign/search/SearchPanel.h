#pragma once

#include "campaign/map/MapPanel.h"

namespace velkars {

class Button;
class CampaignRewardPanel;
class CanvasGroup;
class Image;
class SkeletonView;
class Text;

// The campaign map in its random mode, with the scouting figure and the progress of the running search.
class SearchPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  enum class State { Idle, UnderWay, TimeUp };

  void OnFrame() override;
  void ShowIdle();
  void ShowIndicator();
  void ChangeState(State state);

  void LoadFigure();
  void Stand(Node* place);
  Routine Act(std::string animation);
  // What the figure does next, in place of what it was doing.
  void Direct(Routine routine);
  Routine OnStartSearch();
  void StartPatrol();
  Routine EndPatrol();
  void SetWaiting();

  void OnBtn();
  void OnBtnFast();
  void OnBtnStopSearch();

  Ref<CampaignRewardPanel> rewardPanel;
  Ref<Button> BtnStop, BtnSearchRoot, BtnFastSearch;
  Ref<Text> TxtCampName, TxtOption, TxtTime;
  Ref<Node> Indicator, Track, StartRoot, PatrolRoot, EndRoot, BaseRoot;
  Ref<Image> ImgProgressbar;
  Ref<CanvasGroup> ImgComplete;
  Ref<SkeletonView> Figure;
  std::string CampaignID;
  float PatrolLength = 0;
  RoutineHandle figure_;
  State state_ = State::Idle;
  bool updateEnabled = false;
};

}  // namespace velkars
