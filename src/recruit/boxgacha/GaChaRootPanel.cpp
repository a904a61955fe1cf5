/*
 * Runs a paged screen of reward boxes: a strip of numbered balls picks a box, a scroll view shows
 * its reward slots, and buttons submit draws. OpenView flattens the boxes of the gacha activities
 * into one list, then builds a ball and a page for each, so a single index addresses box, ball and
 * page alike. Paging by arrow, drag, ball or popup meets in the slider controller, which sets the
 * glide target and the panel's CurIndex and has the panel refresh. The refresh works out prices,
 * button states, slots and ball state again from the box data. Balls and pages must exist before
 * the slider is initialised, since its first page turn already refreshes them.
 */
#include "recruit/boxgacha/GaChaRootPanel.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "model/activity/Activity.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {

namespace {

// Slot centres in reward order: rows of 5, 6 and 5, with 115 between columns and 135 between rows.
// The middle row starts half a column further left. With 16 entries, a seventeenth reward gets no
// slot.
constexpr Vec2 kSlots[] = {{-235, 135},  {-120, 135}, {-5, 135},   {110, 135}, {225, 135}, {-290, 0},
                           {-175, 0},    {-60, 0},    {55, 0},     {170, 0},   {285, 0},   {-235, -135},
                           {-120, -135}, {-5, -135},  {110, -135}, {225, -135}};
constexpr float kBallWidth = 40;
// The most balls the strip shows at once; the strip scrolls when the chosen box lies outside them.
constexpr int kBallWindow = 8;

}  // namespace

REGISTER_COMPONENT(RwdItem);
REGISTER_COMPONENT(RewardController);
REGISTER_COMPONENT(ChapterBall);
REGISTER_COMPONENT(GaChaBoxSliderController);
REGISTER_COMPONENT(PopUnlockNextBox);
REGISTER_COMPONENT(GaChaRootPanel);
REGISTER_COMPONENT(GachaSceneController);

// A reward slot.

void RwdItem::Bind(Binder& bind) {
  BIND(bind, ImgDown, ImgUp, ImgIcon, ImgGoal, ImgEmpty, TrfBoxRoot, CvgBoxRoot, TxtRemainNum, TxtNum, ObjItemSmallBox,
       inactiveColor, activeColor, OnBtnDecClick);
}

void RwdItem::SetData(const std::shared_ptr<GachaboxReward>& rwd, int remain, int total) {
  // The wobble plays only when the remainder differs from the last one shown. A stored 0 counts as
  // nothing to compare with, so going from 3 to 2 or from 1 to 0 animates, but any change from 0
  // does not.
  isCost = tmpRemain != 0 && remain != tmpRemain;
  reward = rwd;
  ImgIcon->SetVisible(false);
  TrfBoxRoot->SetActive(false);
  TxtNum->SetVisible(false);
  ImgGoal->SetActive(false);
  RefreshState(remain, total);
}

// Takes the first non-zero entry; its position tells which resource it is. A priceNum of 0
// afterwards means the reward is not a resource, and resIndex then keeps its old value, so test
// priceNum before using it.
void RwdItem::CheckPriceRwd() {
  priceNum = 0;
  for (size_t i = 0; i < reward->PriceReward.size(); ++i) {
    if (reward->PriceReward[i] == 0) continue;
    priceNum = reward->PriceReward[i];
    resIndex = static_cast<int>(i);
    return;
  }
}

void RwdItem::SetResNum(int num) {
  TxtNum->SetVisible(num != 1);
  TxtNum->SetText(fmt::format("X{}", num));
}

// A resource reward takes precedence over items, and of several items only the last is shown. If
// the icon or the item cannot be found, the tint, empty mark and opacity stay as they were, while
// the remaining count and goal mark are still updated.
void RwdItem::RefreshState(int remain, int total) {
  CheckPriceRwd();
  bool shown = false;
  if (priceNum > 0) {
    // Icon names count from 1, so resIndex 0 loads Icon_Res_1.
    const auto icon = ResMgr::GetIcon(fmt::format("Icon_Res_{}", resIndex + 1));
    if (!icon) {
      Log::Error("资源id配置出错");
    } else {
      ImgIcon->GetNode()->SetLocalScale({0.9f, 0.9f, 1});
      ImgIcon->SetSprite(icon);
      ImgIcon->SetNativeSize();
      ImgIcon->SetVisible(true);
      SetResNum(priceNum);
      shown = true;
    }
  } else if (!reward->ItemReward.empty()) {
    const auto& [itemId, count] = reward->ItemReward.EntryAt(reward->ItemReward.size() - 1);
    itemData = Model().ItemData()->GetItem(itemId);
    if (!itemData) {
      Log::Error("角色碎片ID配置错误，错误id：{}", itemId);
    } else {
      const auto* material = dynamic_cast<const ItemMaterial*>(itemData);
      if (itemData->ItemType == ItemType::Item_Skin || (material && material->BlueType == 4)) {
        // The small box is made once and reused, because this runs again on each refresh and would
        // otherwise stack boxes under TrfBoxRoot.
        if (!tmpItemBox) tmpItemBox = ObjItemSmallBox.Instantiate<ItemSmallBox>(TrfBoxRoot.Get());
        tmpItemBox->SetItemData(itemData);
        // The amount is written to TxtNum by SetResNum below, as for the other kinds of reward.
        tmpItemBox->SetCount(0);
        ImgIcon->SetVisible(false);
        TrfBoxRoot->SetActive(true);
      } else {
        ImgIcon->GetNode()->SetLocalScale({0.8f, 0.8f, 1});
        ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + itemData->Icon));
        ImgIcon->SetNativeSize();
        ImgIcon->SetVisible(true);
        TrfBoxRoot->SetActive(false);
      }
      SetResNum(count);
      shown = true;
    }
  }
  if (shown) {
    const Color colour = remain > 0 ? activeColor : inactiveColor;
    for (Graphic* graphic : {static_cast<Graphic*>(ImgUp.Get()), static_cast<Graphic*>(ImgDown.Get()),
                             static_cast<Graphic*>(ImgIcon.Get()), static_cast<Graphic*>(TxtNum.Get())})
      graphic->SetColor(colour);
    ImgEmpty->SetActive(remain == 0);
    CvgBoxRoot->SetAlpha(remain > 0 ? 1 : 0.4f);
  }
  TxtRemainNum->SetText(fmt::format("{}/{}", remain, total));
  ImgGoal->SetActive(reward->Goal == 1);
  if (isCost) CostAnim();
  // Stored last, so that the next SetData compares against what is on screen now.
  tmpRemain = remain;
}

// Swings both halves together: to -20, to 30 and back to 0 within 0.2 seconds, then the same
// again. Each part is inserted at an absolute time, so the two nodes run side by side rather than
// one after the other, and both end upright at 0.4 seconds.
void RwdItem::CostAnim() {
  Tween sequence = Tween::Sequence(this);
  for (Node* node : {ImgUp->GetNode(), ImgDown->GetNode()}) {
    sequence.Insert(0, Tween::LocalRotate(node, {0, 0, -20}, 0.05f))
        .Insert(0.05f, Tween::LocalRotate(node, {0, 0, 30}, 0.1f))
        .Insert(0.15f, Tween::LocalRotate(node, {0, 0, 0}, 0.05f))
        .Insert(0.2f, Tween::LocalRotate(node, {0, 0, -20}, 0.05f))
        .Insert(0.25f, Tween::LocalRotate(node, {0, 0, 30}, 0.1f))
        .Insert(0.35f, Tween::LocalRotate(node, {0, 0, 0}, 0.05f));
  }
}

void RwdItem::OnBtnDecClick() {
  // The resource test comes first, in the same order as RefreshState, so the description matches
  // the icon shown.
  if (priceNum > 0) return PopItemDesController::Shared()->OpenRes(resIndex);
  if (itemData) PopItemDesController::Shared()->OpenView(*itemData);
}

// A box's board.

void RewardController::Bind(Binder& bind) { BIND(bind, ObjRwdItem); }

// Expects a newly made page, as slots are appended to ListRwdItem. The slot at position i belongs
// to rewards[i], which RefreshData relies on.
void RewardController::SetData(const std::vector<std::shared_ptr<GachaboxReward>>& rewards, int index,
                               const std::vector<int>& drawn) {
  Index = index;
  listGaChaRwd = rewards;
  for (size_t i = 0; i < rewards.size() && i < std::size(kSlots); ++i) {
    auto* slot = ObjRwdItem.Instantiate<RwdItem>(GetNode());
    slot->GetNode()->SetAnchoredPosition(kSlots[i]);
    slot->GetNode()->SetLocalScale({1, 1, 1});
    // A reward without an entry in drawn counts as untouched. With a DrawCount of 5 and 2 taken,
    // the slot gets 3 remaining of 5.
    const int taken = i < drawn.size() ? drawn[i] : 0;
    slot->SetData(rewards[i], rewards[i]->DrawCount - taken, rewards[i]->DrawCount);
    ListRwdItem.emplace_back(slot);
  }
}

void RewardController::RefreshData(const std::vector<int>& drawn) {
  for (size_t i = 0; i < ListRwdItem.size(); ++i) {
    const int taken = i < drawn.size() ? drawn[i] : 0;
    ListRwdItem[i]->SetData(listGaChaRwd[i], listGaChaRwd[i]->DrawCount - taken, listGaChaRwd[i]->DrawCount);
  }
}

// A ball.

void ChapterBall::Bind(Binder& bind) { BIND(bind, TglChapter, ImgState, TxtIndex, SptState); }

void ChapterBall::SetData(const Gachabox& box, int index, GaChaRootPanel* panel) {
  Index = index;
  TxtIndex->SetText(std::to_string(index + 1));
  TglChapter->GetNode()->SetName(fmt::format("Ball{}", index));
  // The balls share the strip's group, so that showing one box lets go of the others.
  if (Node* strip = GetNode()->Parent()) TglChapter->group = Ref<ToggleGroup>(strip->Get<ToggleGroup>());
  TglChapter->Changed.Set(this, [this, panel = Ref<GaChaRootPanel>(panel)](bool on) {
    // Only switching on turns the page; the ball being let go is ignored. TglPageTo is used
    // because the toggle is already set and the strip can stay where it is.
    if (on && panel) panel->ScpSliderCtr->TglPageTo(Index);
  });
  RefreshBtm(box);
}

// Picks sprite 0 for a locked box, 1 while draws are left and 2 once the box is used up. With an
// AllCount of 10, an unlocked box shows 1 at 9 drawn and 2 at 10.
void ChapterBall::RefreshBtm(const Gachabox& box) {
  int drawn = 0;
  for (const int count : box.NowRewardCount) drawn += count;
  ImgState->SetSprite(SptState.at(!box.IsUnlock ? 0 : drawn < box.AllCount ? 1 : 2));
}

// The pages.

void GaChaBoxSliderController::Bind(Binder& bind) { BIND(bind, rect); }

// Spreads the page positions evenly over the scroll range 0 to 1, so five boxes give 0, 0.25, 0.5,
// 0.75 and 1. A single box gets 0, which avoids dividing by zero. PageTo comes last because it
// needs the panel, the positions and the toggles.
void GaChaBoxSliderController::Init(int index, const std::vector<Ref<ChapterBall>>& balls, GaChaRootPanel* panel) {
  panel_ = panel;
  const size_t count = balls.size();
  posList.clear();
  for (size_t i = 0; i < count; ++i)
    posList.push_back(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f);
  toggleArray = balls;
  PageTo(index);
}

// Sets only the target; OnFixedStep does the moving. Restarting the clock makes each glide ease in
// afresh, and clearing isDrag lets it run after a drag. An index out of range changes nothing and
// returns false, which callers use to stop.
bool GaChaBoxSliderController::GlideTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) return false;
  curIndex = index;
  targethorizontal = posList[index];
  isDrag = false;
  startTime = 0;
  return true;
}

void GaChaBoxSliderController::PageTo(int index) {
  if (!GlideTo(index)) return;
  panel_->RefreshSmallArrow(index);
  // Must run before CurIndex changes, since it compares the two to learn the direction of travel.
  panel_->ReFreshBallRootPos(index);
  panel_->CurIndex = index;
  panel_->ReFreshData(false);
  // Set silently, or the ball's handler would call TglPageTo and refresh the same page a second
  // time.
  toggleArray[index]->TglChapter->SetOnWithoutNotify(true);
}

void GaChaBoxSliderController::TglPageTo(int index) {
  if (!GlideTo(index)) return;
  panel_->CurIndex = index;
  panel_->RefreshSmallArrow(index);
  panel_->ReFreshData(false);
}

// Covers a growing share of the remaining gap each step. At a share of 0.25, a gap of 0.4 shrinks
// by 0.1; once the share reaches 1 the view lands exactly on the target and is held there until a
// drag or a new target.
void GaChaBoxSliderController::OnFixedStep() {
  if (isDrag || posList.empty()) return;
  startTime += Time::Delta();
  const float position = rect->HorizontalPosition();
  rect->SetHorizontalPosition(position + std::clamp(startTime * kSpeed, 0.0f, 1.0f) * (targethorizontal - position));
}

void GaChaBoxSliderController::OnBeginDrag(PointerEvent&) { isDrag = true; }

void GaChaBoxSliderController::OnEndDrag(PointerEvent&) {
  const float position = rect->HorizontalPosition();
  int nearest = 0;
  for (int i = 0; i < static_cast<int>(posList.size()); ++i) {
    // A strict comparison, so a tie keeps the lower page. With positions 0, 0.5 and 1, letting go
    // at 0.7 picks page 1.
    if (std::fabs(posList[i] - position) < std::fabs(posList[nearest] - position)) nearest = i;
  }
  PageTo(nearest);
}

// The unlock popup.

void PopUnlockNextBox::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RtfThis, TxtDec, TxtDec01, OnBtnConfirmClick, OnBtnCancelClick);
}

void PopUnlockNextBox::OpenPop(int currentIndex) {
  // The index of the next box, counted from 0, while the text counts from 1. From box index 2 this
  // stores 3 and the message says 4.
  index = currentIndex + 1;
  TxtDec01->SetText(CodeText("tarmeln_0078"));
  TxtDec->SetText(CodeText("tarmeln_0079", currentIndex + 2));
  Present({this, &PopUnlockNextBox::OnBtnCancelClick});
  RtfThis->SetLocalScale({0, 0, 1});
  Tween::Scale(RtfThis, 1, 0.2f);
}

void PopUnlockNextBox::ClosePop(std::function<void()> then) {
  Tween::Scale(RtfThis, 0, 0.2f);
  Dismiss(std::move(then));
}

void PopUnlockNextBox::OnBtnConfirmClick() {
  ClosePop(Owned([this] {
    // After the last box, index lies past the end and PageTo does nothing.
    if (auto* root = GameMediator::Shown<GachaSceneController>()) root->Panel()->ScpSliderCtr->PageTo(index);
  }));
}

void PopUnlockNextBox::OnBtnCancelClick() { ClosePop(nullptr); }

// The panel.

void GaChaRootPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ScpSliderCtr, ObjChapterBall, ObjRwdCtr, RtfBallRoot, RtfRwdCtrRoot, TrfBtnRoot, ImgChapter_Right,
       ImgChapter_Left, ImgResIcon, ImgResIcon_BtnOne, ImgResIcon_BtnTen, ImgResIcon_BtnMost, ImgDec, ImgBanner,
       TxtResNum, TxtRwdTotalRemain, TxtNum_BtnOne, TxtNum_BtnTen, TxtNum_BtnMost, TxtBtnOne, TxtBtnTen, TxtBtnMost,
       BtnBuy, BtnRwd_RightArrow, BtnRwd_LeftArrow, BtnOne, BtnTen, BtnMost, SptDec, OnBtnLeftClick, OnBtnRightClick,
       OnBtnOneClick, OnBtnTenClick, OnBtnMostClick);
}

// Gives one count per reward, all zero, for a box that is locked or has no counts yet, so callers
// need no special case for either.
std::vector<int> GaChaRootPanel::DrawnOf(const Gachabox& box) {
  if (box.IsUnlock && !box.NowRewardCount.empty()) return box.NowRewardCount;
  return std::vector<int>(box.GachaboxRewards.size(), 0);
}

void GaChaRootPanel::OpenView() {
  // A cached scene opens its panel again: what an earlier opening made goes first.
  ListActivity.clear();
  ListGaChaBox.clear();
  for (const Ref<ChapterBall>& ball : ListScpChapterBall) {
    if (ball) ball->GetNode()->DestroyNow();
  }
  for (const Ref<RewardController>& page : ListScpRwdCtr) {
    if (page) page->GetNode()->DestroyNow();
  }
  ListScpChapterBall.clear();
  ListScpRwdCtr.clear();
  for (MainActivity* activity : Model().ActivityData()->GetGaChaActivity()) {
    ListActivity.push_back(activity);
    // These are bare pointers to boxes the activity holds, so the list is rebuilt on each opening
    // rather than kept.
    for (const auto& box : activity->Gachaboxs) ListGaChaBox.push_back(box.get());
  }
  SetVisible(true);
  auto* root = GameMediator::Shown<GachaSceneController>();
  if (ListGaChaBox.empty()) {
    // Loading is reported as finished even with nothing to show; the ball, page and slider setup
    // below is skipped.
    ReportLoaded();
    if (root) root->LoadComplete(this);
    return;
  }
  // Opens on the box just before the first locked one. If none is locked that is the last box, and
  // if the very first is locked it is box 0. For unlocked, unlocked, locked, the result is index
  // 1.
  int first = static_cast<int>(ListGaChaBox.size()) - 1;
  for (int i = 0; i < static_cast<int>(ListGaChaBox.size()); ++i) {
    if (ListGaChaBox[i]->IsUnlock) continue;
    first = std::max(i - 1, 0);
    break;
  }
  SetItemReq(*ListGaChaBox[first]);
  GenerateChapterBall();
  GenerateRwdCtr();
  // Needs both lists filled, because its PageTo refreshes the ball and page at this index.
  ScpSliderCtr->Init(first, ListScpChapterBall, this);
  ImgBanner->SetSprite(ResMgr::GetIconOther("GaChaRoot_ImgBanner", "game_icon_drawpanel"));
  if (root) root->LoadComplete(this);
  ReportLoaded();
}

void GaChaRootPanel::GenerateChapterBall() {
  for (int i = 0; i < static_cast<int>(ListGaChaBox.size()); ++i) {
    auto* ball = ObjChapterBall.Instantiate<ChapterBall>(RtfBallRoot.Get());
    ball->SetData(*ListGaChaBox[i], i, this);
    ListScpChapterBall.emplace_back(ball);
  }
  // Sizes the strip's parent to the balls it has to show: 3 boxes give a width of 120, while 12
  // boxes stop at 8 balls and 320.
  const int shown = std::clamp(static_cast<int>(ListGaChaBox.size()), 1, kBallWindow);
  RtfBallRoot->Parent()->SetSize({static_cast<float>(shown) * kBallWidth, kBallWidth});
}

void GaChaRootPanel::GenerateRwdCtr() {
  // A page is as wide as the view, so that paging shows one box's rewards, on a wide screen too.
  const float pageWidth = ScpSliderCtr->GetNode()->Size().x;
  for (int i = 0; i < static_cast<int>(ListGaChaBox.size()); ++i) {
    auto* page = ObjRwdCtr.Instantiate<RewardController>(RtfRwdCtrRoot.Get());
    page->GetNode()->SetLocalScale({1, 1, 1});
    page->GetNode()->SetSize({pageWidth, page->GetNode()->Size().y});
    page->GetNode()->SetName(fmt::format("Page{}", i));
    page->SetData(ListGaChaBox[i]->GachaboxRewards, i, DrawnOf(*ListGaChaBox[i]));
    ListScpRwdCtr.emplace_back(page);
  }
}

void GaChaRootPanel::SetItemReq(const Gachabox& box) {
  const Item* item = Model().ItemData()->GetItem(box.ItemReqID);
  // An unknown item counts as none owned, and its icon is then looked up by the raw id.
  const int owned = item ? item->Spendable() : 0;
  const auto icon = ResMgr::GetIcon("Icon_Item_" + (item ? item->Icon : box.ItemReqID));
  for (Image* image : {ImgResIcon.Get(), ImgResIcon_BtnOne.Get(), ImgResIcon_BtnTen.Get(), ImgResIcon_BtnMost.Get()})
    image->SetSprite(icon);
  TxtResNum->SetNumber(owned);
  BtnBuy->Clicked.Set(this, [itemId = box.ItemReqID] { PoplItemSourceController::Shared()->OpenView(itemId); });

  // Sums the draws still left in the box, which limits the ten and most buttons. A locked box
  // counts as full, yet canDraw keeps its buttons hidden.
  int left = 0;
  const std::vector<int> drawn = DrawnOf(box);
  for (size_t i = 0; i < box.GachaboxRewards.size(); ++i)
    left += box.GachaboxRewards[i]->DrawCount - (box.IsUnlock ? drawn[i] : 0);
  const bool canDraw = box.IsUnlock && left > 0;
  TrfBtnRoot->SetActive(canDraw);
  ImgDec->SetVisible(!canDraw);
  if (!canDraw) ImgDec->SetSprite(SptDec.at(box.IsUnlock ? 1 : 0));

  const int price = box.ItemReqNum;
  // The buttons' own captions and prices grey with their faces, or a button that cannot be used reads as one that can.
  for (const auto& [button, caption, count] :
       {std::tuple(BtnOne, TxtBtnOne, TxtNum_BtnOne), std::tuple(BtnTen, TxtBtnTen, TxtNum_BtnTen),
        std::tuple(BtnMost, TxtBtnMost, TxtNum_BtnMost)}) {
    button->GreyWithLook(*caption);
    button->GreyWithLook(*count);
  }
  BtnOne->SetInteractable(owned >= price);
  TxtNum_BtnOne->SetNumber(price);
  BtnTen->SetInteractable(owned >= 10 * price && left > 9);
  TxtNum_BtnTen->SetNumber(10 * price);
  // Offers as many draws as both stock and box allow. At a price of 2 with 7 owned and 10 left,
  // that is 3 draws for 6. A price of 0 is taken by this first case, so the division below is
  // never by zero.
  if (owned >= left * price) {
    mostNum = left;
    TxtNum_BtnMost->SetNumber(left * price);
  } else if (owned >= price && owned > 0) {
    mostNum = owned / price;
    TxtNum_BtnMost->SetNumber(mostNum * price);
  } else {
    // Not even one draw is affordable, so the price of one is shown; mostNum keeps its old value.
    TxtNum_BtnMost->SetNumber(price);
  }
  BtnMost->SetInteractable(owned >= price);
  TxtRwdTotalRemain->SetText(fmt::format("{}  {}/{}", CodeText("tarmeln_0080"), left, box.AllCount));
}

void GaChaRootPanel::ReFreshData(bool unlocked) {
  if (CurIndex < 0 || CurIndex >= BoxCount()) return;
  const Gachabox& box = *ListGaChaBox[CurIndex];
  SetItemReq(box);
  // The popup names the box after CurIndex, so CurIndex must still point at the box just played
  // when unlocked is true.
  if (auto* root = GameMediator::Shown<GachaSceneController>(); root && unlocked) root->PopUnlock()->OpenPop(CurIndex);
  ListScpRwdCtr.at(CurIndex)->RefreshData(DrawnOf(box));
  ListScpChapterBall.at(CurIndex)->RefreshBtm(box);
}

// Takes the index as a parameter because PageTo calls this before CurIndex is updated. Of 3 boxes,
// index 0 shows only the right arrow and index 2 only the left.
void GaChaRootPanel::RefreshSmallArrow(int index) {
  const bool left = index >= 1, right = index <= BoxCount() - 2;
  ImgChapter_Left->SetActive(left);
  BtnRwd_LeftArrow->SetVisible(left);
  ImgChapter_Right->SetActive(right);
  BtnRwd_RightArrow->SetVisible(right);
}

// Scrolls the strip just far enough to show the chosen ball. Moving right past the window makes it
// the last one visible: from ball 0, index 9 gives a first ball of 2 and a targetX of -80. Moving
// left past the window makes it the first. Otherwise the strip stays put.
void GaChaRootPanel::ReFreshBallRootPos(int index) {
  // Read from the tween's destination rather than the node's position, so a call in the middle of
  // a scroll still gets whole balls.
  const int left = std::abs(targetX) / static_cast<int>(kBallWidth), right = left + kBallWindow - 1;
  int first = left;
  if (index > CurIndex) {
    first = index >= right ? index - (kBallWindow - 1) : left;
  } else if (index == CurIndex) {
    first = tmpDir;
  } else {
    first = left < index ? left : index;
  }
  tmpDir = first;
  targetX = -first * static_cast<int>(kBallWidth);
  Tween::AnchorPosX(RtfBallRoot, static_cast<float>(targetX), 0.2f);
}

// Only sends the request; counts and stock on screen do not change here.
void GaChaRootPanel::Draw(int count) {
  if (CurIndex < 0 || CurIndex >= BoxCount() || count < 1) return;
  NotificationHandler::Send("GachaboxSubmit", {ListGaChaBox[CurIndex]->GachaID, count});
}

void GaChaRootPanel::OnBtnLeftClick() {
  if (CurIndex > 0) ScpSliderCtr->PageTo(CurIndex - 1);
}

void GaChaRootPanel::OnBtnRightClick() {
  if (CurIndex <= BoxCount() - 2) ScpSliderCtr->PageTo(CurIndex + 1);
}

// Merely hides the panel; the balls and pages stay until OpenView or the scene's exit removes
// them.
void GaChaRootPanel::CloseView() { SetVisible(false); }

void GaChaRootPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
  isClosing = false;
}

// The root.

void GachaSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfNormalCanvas, TrfPopCanvas);
}

GaChaRootPanel* GachaSceneController::Panel() { return scpGaChaPanel.Under(TrfNormalCanvas); }

PopUnlockNextBox* GachaSceneController::PopUnlock() { return scpPopUnlockNextBox.Under(TrfPopCanvas); }

void GachaSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // The base class handles the load first, then the panel is filled; other panel names need
  // nothing more here.
  if (name == GaChaRootPanel::kName) Panel()->OpenView();
}

void GachaSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  // The panel may not exist when the scene is left, hence the check.
  if (GaChaRootPanel* panel = scpGaChaPanel.Find()) panel->GetNode()->DestroyNow();
}

}  // namespace velkars
