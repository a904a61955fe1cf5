/*
 * Declares the panel class of a menu whose buttons each have a click handler of their own.
 * OpenView and OnPanelClose are called from outside, and the steps for covers, locks, entrance and
 * leaving stay private. The bound widgets are held as Ref members.
 */
#pragma once

#include <string>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;

// The sortie hub: the menu that leads to every combat mode.
class CampaignSystemIndexView : public UIPanel {
 public:
  void OpenView();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  void ShowCovers();
  void ShowLocks();
  void PlayEntrance();
  void Hide();
  void Leave(const std::string& notification);
  void LeaveForMap(const std::string& panel);

  void OnBtnMainCampaignClick();
  void OnBtnStoryClick();
  void OnBtnCampaignSystemClick();
  void OnBtnCollecteStoryClick();
  void OnBtnChallengeClick();
  void OnBtnTrainingClick();
  void OnBtnRoguelikeClick();
  void OnBtnScoutClick();
  void OnBtnBossRushClick();
  void OnBtnBannerClick();

  Ref<Image> ImageMainCampaignIcon, ImageStoryIcon, ImageCampaignSystemIcon, ImageCollecteStoryIcon, ImageBannerIcon;
  Ref<CanvasGroup> ImageBg, ImageTitle, CGDownRoot;
  Ref<Node> TrfLockTraining, TrfLockRoguelike, TrfLockScout, TrfLockBossRush, TrfLockCS, TrfLockStory;
  Ref<Node> TrfLockCollecteStory;
  Ref<Text> TextLastZoneName, TextBannerName;
  std::string Pos;
  // A member, so the running animation can still be reached after the call that started it has
  // returned.
  Tween entrance_;
};

}  // namespace velkars
