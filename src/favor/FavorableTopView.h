#pragma once

#include "app/panel/UIPanel.h"

namespace velkars {

class ArchiveBinder;
class Button;
class CanvasGroup;
class MovieView;

// The favor scene's entry without a doll: a looping movie, the way into the favor main view and into the story
// collections.
class FavorableTopView : public UIPanel {
 public:
  void Init();
  void OpenView();
  void OnPanelClose() override;
  void OnBtnFavorableViewClick();
  void OnBtnOtherViewClick();
  void OnBtnOtherCloseViewClick();

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;
  void OnBound(ArchiveBinder* binder);
  void FadeIn();

  Ref<CanvasGroup> CGRoot;
  Ref<Button> BtnFavorableView, BtnOtherView, BtnOtherCloseView;
  Ref<Node> TrfRedIcon, TrfEffect, TrfBtnCollectedStroyOpen, TrfBtnCollectedStroyClose;
  Ref<MovieView> MyPlayer;
  bool isWaiting_ = false;
};

}  // namespace velkars
