/*
 * Fills and animates the reward cards: one kind shows a loot box with its count, the other an item
 * or resource. A card is filled by one of its setters, which store the count in nowCount; AddCount
 * later builds on that number. Animations are named by card index, so starting one first stops the
 * earlier one of the same name. The tap handlers open the shared description pop-up.
 */
#include "scout/ui/ScoutRewardCards.h"

#include "app/Game.h"
#include "model/items/ItemsDataProxy.h"
#include "model/scout/ScoutRecords.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr char kScoutRewardCardsBundle[] = "scoutscene_res";

std::shared_ptr<Sprite> BoxPicture(const char* look, const ScoutBoxData& box) {
  return ResMgr::GetResFormType<Sprite>(look + box.SkinId, kScoutRewardCardsBundle);
}

}  // namespace

REGISTER_COMPONENT(ScoutSettle_BoxCard);
REGISTER_COMPONENT(ScoutSettle_ItemCard);

void ScoutSettle_BoxCard::Bind(Binder& bind) {
  BIND(bind, RtfCardRoot, CvgCardRoot, ImgIcon, RtfIcon, TrfFailMask, TxtCount, TrfTxtRoot, BtnClick);
}

void ScoutSettle_BoxCard::SetData(const ScoutBoxData* box, int count, bool isSuccess) {
  boxData = box;
  // hasAnim follows the box, so both animations skip an empty slot. The card itself stays visible
  // with its icon and count hidden.
  hasAnim = box != nullptr;
  RtfIcon->SetActive(hasAnim);
  TrfTxtRoot->SetActive(hasAnim);
  SetVisible(true);
  if (!box) return;
  nowCount = count;
  TxtCount->SetText(std::to_string(count));
  TrfFailMask->SetActive(!isSuccess);
  ImgIcon->SetSprite(BoxPicture("Scout_Box_SettleClose_", *box));
}

void ScoutSettle_BoxCard::SetData(const ScoutBoxData& box, int count) {
  boxData = &box;
  // A card may be filled again for another box. Clearing the old handler first matters because a
  // new one is set below only when the item exists.
  BtnClick->Clicked.Clear();
  CvgCardRoot->SetAlpha(1);
  RtfCardRoot->SetLocalScale(Vec3(1));
  nowCount = count;
  RtfIcon->SetActive(true);
  TrfTxtRoot->SetActive(true);
  TxtCount->SetText(std::to_string(count));
  TrfFailMask->SetActive(false);
  ImgIcon->SetSprite(BoxPicture("Scout_Box_Knapsack_", box));
  const std::string itemId = "IMSCOUT" + box.SkinId;
  if (Model().ItemData()->GetItem(itemId)) {
    // The lambda keeps its own copy of itemId, since the local string is gone by the time of a
    // tap.
    BtnClick->Clicked.Set(this, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
  }
  SetVisible(true);
}

void ScoutSettle_BoxCard::AddCount(int amount) {
  nowCount += amount;
  TxtCount->SetText(std::to_string(nowCount));
}

void ScoutSettle_BoxCard::PlayAnim(int index, float delay) {
  if (!hasAnim) return;
  // The id depends on the index alone, so cards that animate together need different indices;
  // otherwise the second would stop the first.
  Tween::KillId(AnimId(index));
  CvgCardRoot->SetAlpha(0);
  RtfCardRoot->SetLocalScale(Vec3(1.3f, 1.3f, 1));
  Tween::Sequence(this)
      .Id(AnimId(index))
      .Insert(delay, Tween::Fade(CvgCardRoot, 1, 0.3f))
      .Insert(delay + 0.1f, Tween::Scale(RtfCardRoot, 1, 0.3f));
}

// Swaps the closed picture for the open one while the icon can't be seen. With delay 0 the icon
// grows until 0.3 s, fades out from 0.15 to 0.3, changes picture at 0.33, fades in from 0.35 to
// 0.5 and is back to scale 1 at 0.6.
void ScoutSettle_BoxCard::PlayChangeIconAnim(int index, float delay) {
  if (!hasAnim) return;
  Tween::KillId(ChangeIconId(index));
  Tween::Sequence(this)
      .Id(ChangeIconId(index))
      .Insert(delay, Tween::Scale(RtfIcon, 1.5f, 0.3f))
      .Insert(delay + 0.15f, Tween::Fade(ImgIcon, 0, 0.15f))
      .InsertCallback(delay + 0.33f, this, [this] { ChangeImgIcon(); })
      .Insert(delay + 0.35f, Tween::Fade(ImgIcon, 1, 0.15f))
      .Insert(delay + 0.4f, Tween::Scale(RtfIcon, 1, 0.2f));
}

void ScoutSettle_BoxCard::ChangeImgIcon() {
  if (hasAnim && boxData) ImgIcon->SetSprite(BoxPicture("Scout_Box_SettleOpen_", *boxData));
}

void ScoutSettle_ItemCard::Bind(Binder& bind) { BIND(bind, RtfRoot, CvgRoot, itemSmallBox); }

void ScoutSettle_ItemCard::SetItem(const std::string& itemId, int count) {
  itemSmallBox->BtnCard->Clicked.Clear();
  nowCount = count;
  itemSmallBox->GetNode()->SetLocalScale(Vec3(0.8f, 0.8f, 1));
  itemSmallBox->SetItemData(itemId);
  itemSmallBox->SetCount(count);
  itemSmallBox->BtnCard->Clicked.Set(this, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
}

void ScoutSettle_ItemCard::SetRes(int index, int count) {
  // The previous handler goes first, because the early return below sets none and would otherwise
  // leave the old item's tap in place.
  itemSmallBox->BtnCard->Clicked.Clear();
  nowCount = count;
  itemSmallBox->GetNode()->SetLocalScale(Vec3(0.8f, 0.8f, 1));
  // A key of no resource has no picture: a blank card with its count, not one that looks like oil.
  if (index < 0 || index > 5) return itemSmallBox->SetCustomItem(nullptr, count);
  itemSmallBox->SetRes(index, count, 0.8f);
  itemSmallBox->BtnCard->Clicked.Set(this, [index] { PopItemDesController::Shared()->OpenRes(index); });
}

void ScoutSettle_ItemCard::SetCount(int count) {
  nowCount = count;
  itemSmallBox->SetCount(count);
}

// Goes through SetCount so that nowCount and the displayed number stay equal.
void ScoutSettle_ItemCard::AddCount(int amount) { SetCount(nowCount + amount); }

void ScoutSettle_ItemCard::PlayAnim(int index, float delay, float scrollPosition, ScrollView* list) {
  Tween::KillId(AnimId(index));
  CvgRoot->SetAlpha(0);
  RtfRoot->SetLocalScale(Vec3(1.3f, 1.3f, 1));
  const Ref<ScrollView> scroll = list;
  Tween::Sequence(this)
      .Id(AnimId(index))
      .Insert(delay, Tween::Fade(CvgRoot, 1, 0.3f))
      .Insert(delay + 0.1f, Tween::Scale(RtfRoot, 1, 0.3f))
      .OnComplete(this, [scroll, scrollPosition] {
        if (scroll) scroll->SetVerticalPosition(scrollPosition);
      });
}

}  // namespace velkars
