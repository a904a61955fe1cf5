/*
 * Shows one received thing as a row: SetData fills it, ShowFx brings it in, and ShowLastItem turns
 * an exchanged doll over to the item given for her. The last two each act once, so callers may
 * repeat them freely.
 */
#include "ui/items/ItemGet.h"

#include "app/Game.h"
#include "engine/core/Utf8.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {
constexpr size_t kShortName = 6;
}

REGISTER_COMPONENT(ItemGet);

void ItemGet::Bind(Binder& bind) { BIND(bind, Box, ImageMask, TrfMove, TextName); }

void ItemGet::SetData(const ItemSimpleData& data) {
  itemId_ = data.ItemID;
  addNum_ = data.AddNum;
  hasLast_ = !data.LastItemID.empty();
  // Without a doll to show first, the item appears at once and ShowLastItem has nothing to do.
  if (!hasLast_) return ShowItem();
  SetName(Box->SetDoll(data.LastItemID));
  // SetDoll leaves the count alone; the amount belongs to the item and waits for ShowItem.
  Box->SetCount(0);
}

void ItemGet::SetName(const std::string& name) { TextName->SetText(name); }

void ItemGet::ShowItem() {
  const Item* item = Model().ItemData()->GetItem(itemId_);
  Box->SetItemData(item);
  Box->SetCount(addNum_);
  Box->DescribeOnTap();
  const std::string name = item ? item->Name : "";
  SetName(PadsLongName && Utf8::Length(name) > kShortName ? "   " + name + "   " : name);
}

void ItemGet::ShowFx() {
  if (std::exchange(isShown_, true)) return;
  Tween::Fade(Get<CanvasGroup>(), 1, 0.3f);
  Tween::Sequence(this)
      .Insert(0.2f, Tween::Fade(ImageMask, 0, 0.2f))
      .Insert(0, Tween::AnchorPos(TrfMove, Vec2(0), 0.2f))
      .Insert(0, Tween::Scale(this, 1, 0.2f));
}

void ItemGet::ShowLastItem() {
  if (!std::exchange(hasLast_, false)) return;
  // At -90 degrees the row stands edge-on, so the content is swapped there, out of sight, before
  // it turns back.
  Tween::LocalRotate(TrfMove, Vec3(0, -90, 0), 0.3f).OnComplete(this, [this] {
    ShowItem();
    Tween::LocalRotate(TrfMove, Vec3(0), 0.3f);
  });
}

}  // namespace velkars
