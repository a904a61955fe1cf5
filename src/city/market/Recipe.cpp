#include "city/market/Recipe.h"

#include "app/Game.h"
#include "city/Production.h"
#include "model/items/ItemCraft.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

Recipe::Recipe(const ItemCraft& craft)
    : craft(&craft),
      taken(Model().ItemData()->GetItem(craft.ItemidReq)),
      made(Model().ItemData()->GetItem(craft.ItemidReward)) {
  if (!taken || !made) Fail("recipe {} names an unknown item", craft.Craftid);
  const auto slot = FirstUsedSlot(craft.ResourceReq);
  if (!slot) return;
  // The last slot takes either kind of token; the one before it is afforded from free tokens alone, and only spends
  // paid ones where free ones fall short.
  const Currency currency = CurrencyOfSlot(*slot);
  const bool takesEitherToken = static_cast<Currency>(*slot) == Currency::TokenMoney;
  const bool takesFreeToken = static_cast<Currency>(*slot) == Currency::Token;
  funds = {CurrencyCounterIcon(takesEitherToken ? Currency::FreeToken : currency), CurrencyName(currency),
           CurrencyHeld(takesFreeToken ? Currency::FreeToken : currency)};
  price = craft.ResourceReq.at(*slot);
}

// What costs nothing sets no limit.
int Recipe::MostCrafts() const {
  const auto limit = [](int held, int each) { return each > 0 ? held / each : kMostCrafts; };
  return std::min({limit(taken->NowNum, craft->ItemNumReq), limit(funds.held, price), kMostCrafts});
}

void Recipe::ShowCards(ItemSmallBox& takenCard, ItemSmallBox& madeCard) const {
  const auto show = [](ItemSmallBox& card, const Item* item, int count) {
    card.SetItemData(item);
    card.SetCount(count == 1 ? 0 : count);
    card.DescribeOnTap();
  };
  show(takenCard, taken, craft->ItemNumReq);
  show(madeCard, made, craft->ItemNumReward);
}

}  // namespace velkars
