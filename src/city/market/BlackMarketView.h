#pragma once

#include "app/panel/UIPanel.h"
#include "city/market/RecipeFilter.h"

namespace velkars {

class Button;
class CanvasGroup;
class RecyclingList;
class Text;
class Toggle;

// The black market's recipes, in one tab for each of its levels.
class BlackMarketView : public UIPanel {
 public:
  static constexpr char kName[] = "BlackMarketView";

  void OpenView();
  void OnPanelClose() override;
  void UpdateLeftUI(bool toTop);
  void UpdateShowCard() { UpdateLeftUI(true); }
  void RestSort() { filter = {}; }

  void Bind(Binder& bind) override;

  RecipeFilter filter;

 private:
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
  int CurrSelect = 0;
  bool SortUpAndDown = false;  // True puts the commonest first.
};

}  // namespace velkars
