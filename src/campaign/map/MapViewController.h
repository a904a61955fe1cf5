#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/map/MapPanel.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
struct Campaign;
class CanvasGroup;
class Image;
struct Sprite;
class Text;
class Tween;

// One campaign on the zone map.
class CampaignCard : public Component {
 public:
  void SetCampaignData(const std::string& campaignId);
  void UpdateData();
  void Bind(Binder& bind) override;

 private:
  void ShowMopups();
  void OnBtnCard();

  Ref<Image> BG, CampaignIcon, ImgMop, Progress;
  Ref<Node> IconClear, LockRoot;
  Ref<Text> TxtName;
  Ref<Button> BtnCard;
  // Locked, open and cleared; running and finished.
  std::vector<std::shared_ptr<Sprite>> BGSprite, MopSprites;
  const Campaign* CampaignData = nullptr;
};

// Loads a zone's art, puts a card on each of its anchors and shows the links that are open.
class MapLoader : public Component {
 public:
  // Replaces the zone that is shown.
  void LoadMap(const std::string& zoneId);
  void UpdateCampaignData();
  void Bind(Binder& bind) override;

 private:
  Template CampObj;
  std::vector<Ref<CampaignCard>> CardList;
};

// The map scene's first panel: one zone, and the ways to the other zones and modes.
class MapViewController : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override { HidePanel(); }
  void Bind(Binder& bind) override;

  Ref<MapLoader> Loader;

 private:
  void LoadZone(const std::string& zoneId);
  void CheckBtn();
  void AnimationIn();
  Tween SlideZone(bool isIn);
  Routine OnSwitchMap(std::string zoneId);

  void OnBtnPrev();
  void OnBtnNext();
  void OnBtnChallenge();
  void OnBtnTraining();
  void OnBtnStory();
  void OnBtnBossRush();
  void OnBtnScout();

  Ref<Node> BtnPrevZone, BtnNextZone, NextEffect;
  Ref<Text> TxtZoneName, TxtProgress;
  Ref<Image> ImgZone, ImgMainMultiple;
  Ref<CanvasGroup> UIGroup1, UIGroup2, HolderCG, ImgBtnNext;
  float Group1Offset = 0, Group2Offset = 0, HolderOffset = 0;
  bool bossrushlock = false, scoutLock = false;
  std::string prevzone, nextzone;
  bool btnnext = false;
};

}  // namespace velkars
