#pragma once

#include "app/popup/GrowingPopup.h"

namespace velkars {

struct Build;
class Button;
class Image;
class MainCityBuildItem;
class Text;
class UITimer;

// Base of the popups about the map's active building.
class BuildingPopup : public GrowingPopup {
 public:
  // Does nothing without an active building.
  void OpenView();

 protected:
  virtual void Fill() = 0;
  // Opens the next popup in this one's place, over the same blur.
  void LeadOn(BuildingPopup* next);
  // Closes, and sends a request about the building.
  void Request(const std::string& name);
  const Build& Next() const;

  Ref<MainCityBuildItem> building_;
};

// What the popups that present one level of a building share.
class BuildingLevelPopup : public BuildingPopup {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowLevel(const Build& row, int level, int picture);
  void ShowRate(const Build& row);
  void OnBtnClick();

  Ref<Text> TextName, TextDes, TextRewardCount;
  Ref<Image> ImageBuildIcon, ImageRewardIcon;
};

// Offers a building that does not stand yet.
class MainCityCreateBuildPop : public BuildingLevelPopup {
 public:
  static constexpr char kName[] = "MainCityCreateBuildPop";
  void Bind(Binder& bind) override;

 private:
  void Fill() override;

  Ref<Node> TrfType1, TrfType2;
};

// A producer's rate and store, and the way to its next level.
class MainCityBuildUpgradePop : public BuildingLevelPopup {
 public:
  static constexpr char kName[] = "MainCityBuildUpgradePop";
  void Bind(Binder& bind) override;

 private:
  void Fill() override;
  void ShowStore();

  Ref<velkars::UITimer> UITimer;
  Ref<Text> TextBuildLevel, TextCurrCountMin, TextCurrCountMax, TextMaxCount;
  Ref<Button> BtnClick;
};

// The progress of running work.
class MainCityBuildingPop : public BuildingLevelPopup {
 public:
  static constexpr char kName[] = "MainCityBuildingPop";
  void Bind(Binder& bind) override;

 private:
  void Fill() override;
  void ShowTime(int seconds);
  void OnBtnQuickClick();
  void OnBtnUpgradeClick() { Request("BuildUpgradeEnd"); }

  Ref<velkars::UITimer> UITimer;
  Ref<Node> TrfState1, TrfState2, BtnQuick, BtnUpgrade;
  Ref<Text> TextTimer;
  Ref<Image> ImageSlider;
};

// Ends running work at once, for tokens.
class MainCityQuickPop : public BuildingPopup {
 public:
  static constexpr char kName[] = "MainCityQuickPop";
  void Bind(Binder& bind) override;

 private:
  void Fill() override;
  void OnBtnEnterClick() { Request("BuildUpgradeEndFast"); }

  Ref<Text> TextDes;
  Ref<class CostRow> Cost;
  Ref<Button> BtnEnter;
};

}  // namespace velkars
