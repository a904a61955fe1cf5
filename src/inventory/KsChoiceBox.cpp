/*
 * Shows an item as a card with a selection mark, where a click flips a flag that belongs to the
 * caller.
 */
#include "inventory/KsChoiceBox.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Ui.h"
#include "model/items/Item.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr size_t kNameLength = 7;

}  // namespace

REGISTER_COMPONENT(KsChoiceBox);
REGISTER_COMPONENT(KsChoiceGroup);

void KsChoiceBox::Bind(Binder& bind) { BIND(bind, Card, TrfSelected, TrfUnSelected, TextItemName); }

void KsChoiceGroup::Bind(Binder& bind) { BIND(bind, mItemList); }

void KsChoiceBox::SetInfo(const Item& item, int count, bool& selected, std::function<void()> changed, bool named) {
  Card->SetItemData(&item);
  Card->SetCount(count);
  const std::string& name = item.Name;
  // Counted in characters, not bytes: a name of 7 is shown whole, one of 8 as its first 7 and
  // "..".
  TextItemName->SetText(!named                             ? ""
                        : Utf8::Length(name) > kNameLength ? Utf8::Substring(name, 0, kNameLength) + ".."
                                                           : name);
  SetSelected(selected);
  // The flag is captured by reference, so it must stay at its address while this handler is set.
  // It is flipped and redrawn before changed runs, so the callback sees the new state.
  Card->BtnCard->Clicked.Set(this, [this, &selected, changed = std::move(changed)] {
    selected = !selected;
    SetSelected(selected);
    changed();
  });
}

void KsChoiceBox::ShowDollPiece(const std::string& skinId) { Card->SetDollPiece(skinId); }

void KsChoiceBox::SetSelected(bool selected) {
  TrfSelected->SetActive(selected);
  TrfUnSelected->SetActive(!selected);
}

}  // namespace velkars
