#pragma once

#include "app/panel/UIPanel.h"
#include "city/market/RecipeFilter.h"

namespace velkars {

class Button;
class CanvasGroup;
class MainCityBuildItem;
class MainCityView;
class RecyclingList;
class Text;
class Toggle;

// The black market's recipes, in one tab for each of its levels.
class BlackMarketView : public UIPanel {
 public:
  static constexpr char kName[] = "BlackMarketView";

  // The map is its root's, handed over at each opening.
  void OpenView(MainCityView& map);
  void OnPanelClose() override;
  void UpdateLeftUI(bool toTop);
  void UpdateShowCard() { UpdateLeftUI(true); }
  void RestSort() { filter = {}; }

  void Bind(Binder& bind) override;

  RecipeFilter filter;

 private:
  MainCityBuildItem& Market() const;
  void ShowTabs();
  void OnBtnLeftClick(int tab);
  void OnBtnUpAndDownClick();
  void OnBtnSortClick();
  void OnBtnUpgradeClick();

  Ref<RecyclingList> ScrollRect;
  Ref<CanvasGroup> CGRoot;
  std::vector<Ref<Toggle>> BtnTypeArray;
  Ref<Button> BtnUpgrade, BtnUpAndDown;
  Ref<Text> TextLevel;
  Ref<Node> TrfCanUpgrade, TrfEmpty;
  Ref<MainCityView> map_;
  int CurrSelect = 0;
  bool SortUpAndDown = false;  // True puts the commonest first.
};

}  // namespace velkars
