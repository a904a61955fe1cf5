/*
 * Holds the black market's two popups, one that edits the list's filter and one that chooses how
 * often to craft a recipe. Each takes its data in OpenView, redraws as the player changes the
 * choice, and passes the result on only if Dismiss succeeds. The filter goes back to the market
 * view, the craft out as a notification.
 */
#include "city/market/BlackMarketPopups.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "city/MainCitySceneController.h"
#include "city/market/BlackMarketView.h"
#include "model/items/Item.h"
#include "model/items/ItemCraft.h"
#include "ui/controls/CountStepper.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(BlackMarketSortPop);
REGISTER_COMPONENT(BlackMarketUpgradePop);

void BlackMarketSortPop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, ImageRare, ImageType, OnBtnRareClick, OnBtnTypeClick, OnBtnResetClick, OnBtnEnterClick);
}

void BlackMarketSortPop::OpenView() {
  auto* city = GameMediator::Shown<MainCitySceneController>();
  if (!city) return;
  filter_ = city->Pop<BlackMarketView>()->filter;
  Open();
  Refresh();
}

void BlackMarketSortPop::Refresh() {
  // The first toggle stands for all rarities; after it, index 1 is rarity "2", index 2 is "3", and
  // so on. Setting them without notice keeps a redraw from counting as a click.
  for (size_t index = 0; index < ImageRare.size(); ++index)
    ImageRare[index]->SetOnWithoutNotify(filter_.Holds(index ? std::to_string(index + 1) : RecipeFilter::kAllRarities));
  for (int type = 0; const Ref<Toggle>& button : ImageType) button->SetOnWithoutNotify(type++ == filter_.SortType);
}

void BlackMarketSortPop::OnBtnRareClick(std::string rarity) {
  filter_.ToggleRarity(rarity);
  Refresh();
}

void BlackMarketSortPop::OnBtnTypeClick(int type) {
  filter_.SortType = type;
  Refresh();
}

void BlackMarketSortPop::OnBtnResetClick() {
  filter_ = {};
  Refresh();
}

void BlackMarketSortPop::OnBtnEnterClick() {
  auto* city = GameMediator::Shown<MainCitySceneController>();
  // Dismiss is tested first, so the popup closes even when the city is gone; the edited filter is
  // then dropped.
  if (!Dismiss() || !city) return;
  BlackMarketView& market = *city->Pop<BlackMarketView>();
  market.filter = filter_;
  market.UpdateShowCard();
}

void BlackMarketUpgradePop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, mItemSmallBox1, mItemSmallBox2, TextHas1, TextHas2, TextDes, Stepper, Cost, BtnUse, OnBtnUseClick);
}

void BlackMarketUpgradePop::OpenView(const ItemCraft& craft) {
  // Comes before Open because the Recipe constructor fails on an unknown item, and the popup then
  // stays shut. SetNumShow also reads recipe_, so it must be filled before the stepper can report
  // a count.
  recipe_.emplace(craft);
  Open();
  recipe_->ShowCards(*mItemSmallBox1, *mItemSmallBox2);
  TextHas1->SetText(CodeText("market.owned", AmountText(recipe_->taken->NowNum)));
  TextHas2->SetText(CodeText("market.owned", AmountText(recipe_->made->NowNum)));
  Cost->SetVisible(recipe_->price != 0);
  Stepper->Changed.Set(this, &BlackMarketUpgradePop::SetNumShow);
  Stepper->Reset({.least = 1, .most = recipe_->MostCrafts()});
}

void BlackMarketUpgradePop::SetNumShow(int count) {
  const ItemCraft& craft = *recipe_->craft;
  // A price of 30 and a count of 4 are checked as 120, multiplied in 64 bits so a large count
  // cannot overflow. A free recipe skips the cost row, which is hidden.
  BtnUse->SetInteractable(recipe_->price == 0 || Cost->ShowRemainder(recipe_->funds, int64_t{recipe_->price} * count));
  TextDes->SetText(CodeText("421", AmountText(int64_t{craft.ItemNumReq} * count), recipe_->taken->Name,
                            AmountText(int64_t{craft.ItemNumReward} * count), recipe_->made->Name));
}

void BlackMarketUpgradePop::OnBtnUseClick() {
  if (Dismiss()) NotificationHandler::Send("ItemCraft", {recipe_->craft->Craftid, Stepper->Count()});
}

}  // namespace velkars
