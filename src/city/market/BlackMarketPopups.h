/*
 * Declares the black market's popups for filtering the list and for crafting, both of which keep
 * their own working state between OpenView and the confirming tap.
 */
#pragma once

#include <optional>

#include "app/popup/GrowingPopup.h"
#include "city/market/Recipe.h"
#include "city/market/RecipeFilter.h"

namespace velkars {

class Button;
class CountStepper;
class Toggle;

// Edits a copy of the market's filter.
class BlackMarketSortPop : public GrowingPopup {
 public:
  static constexpr char kName[] = "BlackMarketSortPop";
  void OpenView();
  void Bind(Binder& bind) override;

 private:
  void Refresh();
  void OnBtnRareClick(std::string rarity);
  void OnBtnTypeClick(int type);
  void OnBtnResetClick();
  void OnBtnEnterClick();

  // The order matters: ImageRare starts with the toggle for all rarities, and ImageType follows
  // RecipeFilter::Tiers.
  std::vector<Ref<Toggle>> ImageRare, ImageType;
  RecipeFilter filter_;
};

// Asks how many times to craft a recipe.
class BlackMarketUpgradePop : public GrowingPopup {
 public:
  static constexpr char kName[] = "BlackMarketUpgradePop";
  void OpenView(const ItemCraft& craft);
  void Bind(Binder& bind) override;

 private:
  void SetNumShow(int count);
  void OnBtnUseClick();

  Ref<ItemSmallBox> mItemSmallBox1, mItemSmallBox2;
  Ref<Text> TextHas1, TextHas2, TextDes;
  Ref<CountStepper> Stepper;
  Ref<CostRow> Cost;
  Ref<Button> BtnUse;
  // Empty until OpenView fills it. SetNumShow and OnBtnUseClick read it unchecked, so they need
  // that call first.
  std::optional<Recipe> recipe_;
};

}  // namespace velkars
