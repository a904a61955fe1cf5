#pragma once

#include "city/popups/BuildingPopups.h"

namespace velkars {

class ItemSmallBox;

// One cost of a level: a card over "owned/needed". Both calls answer whether the player has enough.
class MainCityUpgradeItem : public Component {
 public:
  bool SetUI(const std::string& itemId, int need);
  bool SetResUI(int slot, int need);
  void Bind(Binder& bind) override;

 private:
  bool ShowCount(int owned, int need);

  Ref<ItemSmallBox> itemSmallBox;
  Ref<Text> TextCount;
};

// The costs, conditions and gains of a building's next level, and the button that starts the work.
class MainCityUpgradeDesPop : public BuildingPopup {
 public:
  static constexpr char kName[] = "MainCityUpgradeDesPop";
  void Bind(Binder& bind) override;

 private:
  void Fill() override;
  void ShowGain();
  bool ShowCosts();
  bool ShowConditions();
  bool AddCondition(const std::string& text, bool isMet);
  Node* AddLine(NodeArg pattern, Node* parent);
  void OnBtnEnterClick();

  Ref<Button> BtnEnter;
  Ref<Text> TextDes1, TextDes3, TextNeedTime;
  Ref<Image> ImageResIcon;
  Ref<Node> TrfType1, TrfNeedItemRoot, TrfConditionRoot, TrfFull, TrfNotFull;
  Ref<MainCityUpgradeItem> NeedRes, NeedItemPre;
  std::vector<Ref<Node>> lines_;
  std::string rewardName;
};

}  // namespace velkars
