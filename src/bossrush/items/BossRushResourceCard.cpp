/*
 * Fills an item card from its index: the picture by itself, or the picture with count and name.
 */
#include "bossrush/items/BossRushResourceCard.h"

#include "app/Game.h"
#include "bossrush/BossRushTexts.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushResourceCard);

void BossRushResourceCard::Bind(Binder& bind) {
  BIND(bind, Root, ImgItem);
  // These parts may be absent from a card's layout, so SetData tests both texts before writing to
  // them, while ImgItem is used unchecked.
  BIND_OPTIONAL(bind, SelectRoot, TxtCount, TxtName, BtnCard);
}

void BossRushResourceCard::SetData(int index) {
  SetData2(index);
  if (TxtCount) TxtCount->SetNumber(Model().BossRushData()->ItemNum.at(index));
  if (TxtName) TxtName->SetText(BossRushText(fmt::format("ItemName_{}", index)));
}

void BossRushResourceCard::SetData2(int index) { ImgItem->SetSprite(BossRushSprite(fmt::format("Item_{}", index))); }

}  // namespace velkars
