/*
 * Fills a popup with a word's or an item's title and description, then places it at the pointer.
 * The content is set before the mask and the box are shown, and CloseView hides those two again.
 */
#include "bossrush/words/BossRushDescPop.h"

#include "app/Game.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushRecords.h"

namespace velkars {

REGISTER_COMPONENT(BossRushDescPop);

void BossRushDescPop::Bind(Binder& bind) {
  BIND(bind, WordCard, ItemRoot, MaskRoot, RectRoot, RectContent, RectRootParent, ImgItem, TxtTitle, TxtDesc,
       CloseView);
}

void BossRushDescPop::OpenWin(const std::string& id, int type, int lv) {
  if (type == 1) {
    WordCard->SetVisible(true);
    ItemRoot->SetActive(false);
    WordCard->SetWordData(id, lv);
    if (const BossRushEventWord* word = WordCard->WordData) {
      TxtDesc->SetText(word->Description);
      TxtTitle->SetText(word->EventName);
    }
  } else {
    WordCard->SetVisible(false);
    ItemRoot->SetActive(true);
    ImgItem->SetSprite(BossRushSprite("Item_" + id));
    TxtTitle->SetText(BossRushText("ItemName_" + id));
    TxtDesc->SetText(BossRushText("ItemDesc_" + id));
  }
  RectContent->SetAnchoredPosition({0, 0});
  const Vec2 touch = Input::PointerPosition();
  const Vec2 offset = touch - Vec2(Screen::Width(), Screen::Height()) * 0.5f;
  // The pivot is the point of the box that lands on the touch, so it is chosen along with the
  // position set next.
  RectRoot->SetPivot(PivotFor(offset));
  if (const auto local = Canvas::ScreenToLocal(*RectRootParent, touch))
    RectRoot->SetLocalPosition({local->x, local->y, 0});
  MaskRoot->SetActive(true);
  RectRoot->SetActive(true);
}

// The box opens to the left for x offsets of 300 or -100, and to the right for 100 or -300. A
// touch more than 160 below the centre puts the box above it; otherwise it hangs below.
Vec2 BossRushDescPop::PivotFor(Vec2 offset) {
  const bool left = offset.x > 240 || (offset.x >= -240 && offset.x < 0);
  return {left ? 1.f : 0.f, offset.y < -160 ? 0.f : 1.f};
}

void BossRushDescPop::CloseView() {
  MaskRoot->SetActive(false);
  RectRoot->SetActive(false);
}

}  // namespace velkars
