/*
 * Fills one price line with icon, name and amount. A Funds value says what is held, one of the
 * three public calls builds the text and decides on red, and Show writes it to the widgets.
 */
#include "app/topbar/CostRow.h"

#include "app/Currency.h"
#include "app/Game.h"
#include "model/items/Item.h"

namespace velkars {
namespace {

std::string RedUnless(bool isPayable, const std::string& text) {
  return isPayable ? text : fmt::format("<color=#FF0000FF>{}</color>", text);
}

}  // namespace

Funds Funds::OfResource(int index) {
  const auto currency = static_cast<Currency>(index);
  return {CurrencyCounterIcon(currency), CurrencyName(currency), CurrencyHeld(currency)};
}

Funds Funds::OfItem(const Item& item) {
  return {(item.ItemType == ItemType::Item_Equipment ? "Icon_CharCT_" : "Icon_Item_") + item.Icon, item.Name,
          item.NowNum};
}

REGISTER_COMPONENT(CostRow);

void CostRow::Bind(Binder& bind) { BIND(bind, ImgIcon, TxtName, TxtAmount); }

bool CostRow::ShowNeeded(const Funds& funds, int64_t needed) {
  const bool isPayable = needed <= funds.held;
  // The whole text turns red when short, as with 50 held and 80 needed; holding exactly the needed
  // amount is enough.
  Show(funds, RedUnless(isPayable, AmountText(funds.held) + " / " + AmountText(needed)));
  return isPayable;
}

bool CostRow::ShowRemainder(const Funds& funds, int64_t needed) {
  const bool isPayable = needed <= funds.held;
  // Only the remainder turns red: 50 held and 80 needed leave -30.
  Show(funds, AmountText(funds.held) + "→" + RedUnless(isPayable, AmountText(funds.held - needed)));
  return isPayable;
}

bool CostRow::ShowAmount(const Funds& funds, int64_t amount, bool isPayable) {
  Show(funds, RedUnless(isPayable, AmountText(amount)));
  return isPayable;
}

void CostRow::Show(const Funds& funds, std::string amount) {
  ImgIcon->SetSprite(ResMgr::GetIcon(funds.icon));
  TxtName->SetText(funds.name);
  TxtAmount->SetText(std::move(amount));
  // Brings back a row that its owner had hidden for lack of content.
  SetVisible(true);
}

}  // namespace velkars
