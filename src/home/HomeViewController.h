#pragma once

#include <string>

#include "app/panel/UIPanel.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class HomeActivityScroll;
class SupportDollLoader;

// The home panel: the menu, with its locks and dots, and the full-screen view of the secretary.
class HomeViewController : public UIPanel {
 public:
  void LoadPanel();
  void CheckNewQuestsAndMails();
  void CheckFriendRedIcon();
  void CheckFinishedWork();
  // Before leaving for another scene.
  void HidePanel();
  void ShowAgain() override;
  void OnPanelClose() override;
  void OnBtnFullScreenClick();

  void Bind(Binder& bind) override;

  // The root's, handed over when it gives out the panel.
  Ref<SupportDollLoader> Secretary;

 private:
  void Greet();
  void CheckConstruction();
  void CheckPass();
  void OnBtnScene(const std::string& request);
  void OnBtnMainCityClick();
  void OnBtnItem();
  void OnBtnFactory();
  void OnBtnDailyClick();
  void OnBtnChurchClick(int panel);
  void OnBtnFriend();
  void OnBtnPassClick();
  void OnBtnTrainLock();
  void OnBtnBuildTimeLock();
  void OnBtnFullScreenReturnClick();

  Ref<CanvasGroup> RootCG;
  Ref<Node> Margins, CityNew, OrderNew, FriendNew, FriendLock, BtnBuildEnable, BtnBuildLock;
  Ref<Node> NewQuest, NewTrain, NewBuild, NewPass, WorkshopNew, OrderFinishGo, BuildFinishGo;
  Ref<Button> BtnBuild, BtnPass, BtnFullscreenReturn;
  Ref<HomeActivityScroll> ActivityScroll;
  bool isRefreshOwed_ = false;
  // In the full view the back key brings the menu back, as the view's own button does.
  BackKeyHold fullViewKey_{this};
};

}  // namespace velkars
