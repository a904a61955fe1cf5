/*
 * Draws one build slot of the factory and runs its buttons. A slot is empty, choosing, building or
 * built, and SetOrderData redraws it from an order record. Choosing starts in
 * SelectedCharItemCallBack, the slider feeds OnCountChanged, and EnterCreate sends the request.
 * While an order runs, a countdown in tenths of a second finishes the unit places one by one;
 * PutInCallBack plays the collecting before the box is redrawn. Several buttons ignore clicks
 * while the box's InEffect flag is set, so a path that sets it must also lead to a place that
 * clears it.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "base/factory/OrderRules.h"
#include "base/factory/OrderViews.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/UITimer.h"
#include "ui/dolls/CharacterCard.h"

namespace velkars {

REGISTER_COMPONENT(OrderBuildItem);
REGISTER_COMPONENT(OrderBoxItem);

namespace {

constexpr float kEffect = 0.3f;
constexpr float kFrameSeconds = 0.5f;
constexpr int kStockFigures = 30;
constexpr float kFigureY = 1.6f;
constexpr float kRise = 30;

void SetAlpha(Image& image, float alpha) { image.SetAlpha(alpha); }

void Show(const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); }
void Show(const Ref<Image>& image, bool shown) { image->GetNode()->SetActive(shown); }

// The two-frame loop of the arms' little figure.
int NextFrame(int shown, int first) { return shown == first ? first + 1 : first; }

// Can be null, so each caller here tests it before use.
OrderSceneController* OrderBoxRoot() { return GameMediator::Shown<OrderSceneController>(); }

}  // namespace

// One unit place.

void OrderBuildItem::Bind(Binder& bind) {
  BIND(bind, ImageWaitAdd, ImageAdded, ImageCharQ, ImageWaitBuildIcon, ImageRoundFill, ImageBuildFinish, spriteIndex);
}

// A tween left running would go on changing the alpha, scale or height that the next look has just
// set.
void OrderBuildItem::StopTweens() {
  Tween::KillAll(this);
  Tween::KillAll(ImageCharQ->GetNode());
}

// Resetting effectState lets the next InEffect or OutEffect call through instead of skipping it as
// a repeat. ShowLook doesn't reset it, which is why SelectedCharItemCallBack calls SetNull before
// SetWaitBuild.
void OrderBuildItem::SetNull() {
  StopTweens();
  for (const auto& image : {ImageWaitAdd, ImageAdded, ImageCharQ, ImageWaitBuildIcon, ImageRoundFill, ImageBuildFinish})
    Show(image, false);
  currState = kNull;
  effectState = 0;
}

// A waiting place keeps ImageCharQ active at alpha 0, so InEffect only has to fade it in. Position
// and scale are put back because UpMove leaves the figure raised and InEffect can be cut short at
// a scale above 1.
void OrderBuildItem::ShowLook(int state) {
  StopTweens();
  Show(ImageWaitAdd, state == kWaitBuild);
  Show(ImageAdded, state == kBuilding);
  Show(ImageCharQ, true);
  SetAlpha(*ImageCharQ, state == kWaitBuild ? 0 : 1);
  ImageCharQ->GetNode()->SetLocalPosition({0, kFigureY, 0});
  ImageCharQ->GetNode()->SetLocalScale(1);
  Show(ImageWaitBuildIcon, false);
  Show(ImageRoundFill, state == kBuilding);
  ImageRoundFill->SetFillAmount(1);
  Show(ImageBuildFinish, state == kBuilded);
  currState = state;
}

void OrderBuildItem::SetWaitBuild() { ShowLook(kWaitBuild); }
void OrderBuildItem::SetBuilding() { ShowLook(kBuilding); }
void OrderBuildItem::SetBuiled() { ShowLook(kBuilded); }

void OrderBuildItem::SetRing(float fill) { ImageRoundFill->SetFillAmount(fill); }

// The loop shows frames spriteIndex and spriteIndex + 1, so both must be valid entries. A null
// first frame switches the loop off.
void OrderBuildItem::SetCharQ(const OrderFrames& frames) {
  SpriteArray = frames;
  hasFrames = frames[0] != nullptr;
  nowSpriteIndex = spriteIndex;
  ImageCharQ->SetSprite(SpriteArray[spriteIndex]);
}

// OnCountChanged calls this for every place below the count at each slider change; the early
// return keeps a place that is already chosen from starting its fade again.
void OrderBuildItem::InEffect() {
  if (effectState == 1) return;
  StopTweens();
  SetAlpha(*ImageCharQ, 0);
  Show(ImageWaitAdd, false);
  Show(ImageAdded, true);
  ImageCharQ->GetNode()->SetLocalScale(1.5f);
  Tween::Fade(ImageCharQ, 1, 0.2f);
  Tween::Scale(ImageCharQ, 1.0f, 0.2f);
  effectState = 1;
}

// The figure vanishes at once instead of fading. effectState is 2 for a place left out and 1 for a
// chosen one; the 0 from SetNull matches neither, so the first call after it gets through.
void OrderBuildItem::OutEffect() {
  if (effectState == 2) return;
  StopTweens();
  SetAlpha(*ImageCharQ, 0);
  Show(ImageWaitAdd, true);
  Show(ImageAdded, false);
  effectState = 2;
}

// Nothing here brings the figure back down; that is left to the next ShowLook.
void OrderBuildItem::UpMove() {
  Tween::LocalMoveY(ImageCharQ, kRise, kEffect);
  Tween::Fade(ImageCharQ, 0, kEffect);
}

void OrderBuildItem::OnFixedStep() {
  if (!hasFrames || !ImageCharQ->GetNode()->IsActive()) return;
  timer += Time::Delta();
  if (timer < kFrameSeconds) return;
  timer = 0;
  nowSpriteIndex = NextFrame(nowSpriteIndex, spriteIndex);
  ImageCharQ->SetSprite(SpriteArray[nowSpriteIndex]);
}

// The box.

void OrderBoxItem::Bind(Binder& bind) {
  BIND(bind, TrfCharacterRoot, TrfCountRoot, TrfGroupRoot, TrfGetOneRoot, CharCGRoot, BtnCreateNewOrder,
       BtnCancelCreateNewOrder, BtnEnterCreate, BtnQuickBuild, BtnGetBuildedChar, BtnCancelBuild, Slider, TextTime4,
       TextTime3, TextTime2, TextTime1, TextH, TextT, TextO, TextRes1, ImageWaitChoiceCountIcon, ImageNullRes,
       OrderBuildItemArray, HasImageCharQArray, GetImageArray, Timer, HasCountRootCGRoot, BuildItemGroupCGRoot,
       CountRootCGRoot, TimeCGRoot, ResRootCGRoot, spriteIndex);
}

void OrderBoxItem::OnWake() {
  BtnCreateNewOrder->Clicked.Connect(this, &OrderBoxItem::CreateNewOrder);
  BtnCancelCreateNewOrder->Clicked.Connect(this, &OrderBoxItem::CancelCreateNewOrder);
  BtnEnterCreate->Clicked.Connect(this, &OrderBoxItem::EnterCreate);
  BtnQuickBuild->Clicked.Connect(this, &OrderBoxItem::QuickBuild);
  BtnGetBuildedChar->Clicked.Connect(this, &OrderBoxItem::GetBuildedChar);
  BtnCancelBuild->Clicked.Connect(this, &OrderBoxItem::CancelBuild);
  Slider->Changed.Connect(this, &OrderBoxItem::OnCountChanged);
}

void OrderBoxItem::ShowStockDigits(int stock) {
  const auto digits = OrderStockDigits(stock);
  TextH->SetText(digits[0]);
  TextT->SetText(digits[1]);
  TextO->SetText(digits[2]);
}

void OrderBoxItem::ShowTime(const std::array<std::string, 4>& digits) {
  TextTime4->SetText(digits[0]);
  TextTime3->SetText(digits[1]);
  TextTime2->SetText(digits[2]);
  TextTime1->SetText(digits[3]);
}

void OrderBoxItem::ShowTime(const std::string& all) { ShowTime({all, all, all, all}); }

// Loads the arms and all that is drawn from them: card, frames, stock digits and stock figures. An
// unknown id leaves nowArm null and the rest as it was, which is why later uses of nowArm test it
// first.
void OrderBoxItem::SetDoll(const std::string& armsId) {
  nowArm = Model().DollData()->GetArmsData(armsId);
  if (!nowArm) return;
  d = &Model().DollData()->getDolls(nowArm->CharID);
  characterCard.Under(TrfCharacterRoot, [this](CharacterCard& made) {
    made.BtnCard->Clicked.Connect(this, &OrderBoxItem::OnBtnChangeCharClick);
  });
  characterCard->Init(std::make_shared<TempDollWithArms>(d, nowArm), 0, CharacterCard::kShowUnitType);
  SpriteCharQArray = ResMgr::GetAnimTextue(nowArm->Skinid());
  hasFrames = SpriteCharQArray[0] != nullptr;
  for (const auto& unit : OrderBuildItemArray) unit->SetCharQ(SpriteCharQArray);
  ShowStockDigits(nowArm->StockCount);
  nowSpriteIndex = spriteIndex;
  for (int i = 0; i < kStockFigures; ++i) {
    Image& figure = *HasImageCharQArray.at(i);
    figure.SetSprite(SpriteCharQArray[spriteIndex]);
    // Figures are hidden by alpha, not by switching their nodes off, so CollectEffect can fade in
    // the next one. With a stock of 12, figures 0 to 11 show; from 30 up all of them do.
    figure.SetAlpha(nowArm->StockCount >= kStockFigures || i < nowArm->StockCount ? 1 : 0);
  }
}

// Does nothing unless a collect is running, so a redraw doesn't clear an InEffect that
// SelectedCharItemCallBack or DropEffect has set.
void OrderBoxItem::StopCollect() {
  if (!collect_.IsRunning()) return;
  collect_.Stop();
  // Only the effect's end cleared the flag, so a redraw during a collect left the box deaf to its buttons.
  InEffect = false;
}

// State 2 is an order and State 1 a free slot; for other values the look stays as it was. The
// countdown and the collect are stopped first, since both would go on changing the unit places
// drawn below.
void OrderBoxItem::SetOrderData(const OrderSimpleData& data, int position) {
  index = position;
  OrderData = data;
  Timer->StopTimer();
  StopCollect();
  if (data.State == 2) {
    SetDoll(data.Armsid);
    if (data.TotalTimeNeed > 0 && static_cast<float>(data.BuildSumSecond) / data.TotalTimeNeed < 1) {
      CurrState = kBuilding;
      // BuildSumSecond covers the collected units too, so CompleteNum is taken off to get the
      // finished units still in the box. With 130 seconds done at 60 a unit and one unit
      // collected, 130 / 60 - 1 = 1. In an order of 5 that leaves 4 places in use, one built and
      // three building. The max avoids a division by zero when the build time is 0.
      CompleteCount = std::min(data.SumNum, data.BuildSumSecond / std::max(1, data.BuildSecond) - data.CompleteNum);
      const auto looks = OrderUnitLooks(CompleteCount, data.SumNum - data.CompleteNum);
      for (size_t i = 0; i < looks.size(); ++i) {
        OrderBuildItem& unit = *OrderBuildItemArray.at(i);
        if (looks[i] == OrderBuildItem::kBuilded) unit.SetBuiled();
        if (looks[i] == OrderBuildItem::kNull) unit.SetNull();
        if (looks[i] == OrderBuildItem::kBuilding) unit.SetBuilding();
      }
      const int left = data.TotalTimeNeed - data.BuildSumSecond;
      // The countdown runs in tenths of a second, so 170 seconds left start it at 1700.
      Timer->SetCountDown(
          left * 10, 0.1f, [this](int tenths) { OnTotalTimerUpdate(tenths); }, [this] { OnTotalTimerFinish(); });
      ShowTime(OrderTimeDigits(left));
      Timer->StartCountDown();
    } else {
      CurrState = kBuilt;
      ShowTime("0");
      CompleteCount = data.SumNum - data.CompleteNum;
      for (int i = 0; i < static_cast<int>(OrderBuildItemArray.size()); ++i) {
        if (i < CompleteCount) {
          OrderBuildItemArray[i]->SetBuiled();
        } else {
          OrderBuildItemArray[i]->SetNull();
        }
      }
    }
    // ChangeBuilding reads CurrState to decide on BtnQuickBuild, so both branches above must have
    // set it by now.
    ChangeBuilding();
    if (nowArm) TextRes1->SetNumber(nowArm->BuildOilCost * (data.SumNum - data.CompleteNum));
  } else if (data.State == 1) {
    ChangeNullOrder();
    for (const auto& unit : OrderBuildItemArray) unit->SetNull();
    // This also halts the figure loop in OnFixedStep.
    CurrState = kEmpty;
  }
}

// t is the time left in tenths and w the tenths one unit takes, so r is what the current unit
// still needs. At 60 seconds a unit, t = 1700 gives w = 600, r = 500 and a ring filled to 500 / 60
// / 10 = 0.83. At t = 1200 r is 0, so that unit turns built and CompleteCount moves on to the
// next. This relies on TotalTimeNeed being a whole multiple of BuildSecond.
void OrderBoxItem::OnTotalTimerUpdate(int t) {
  if (t % 10 == 0) ShowTime(OrderTimeDigitsOfTenths(t));
  const int w = std::max(1, OrderData.BuildSecond) * 10;
  const int r = t - w * (t / w);
  if (r == 0) {
    if (CompleteCount < static_cast<int>(OrderBuildItemArray.size())) {
      OrderBuildItemArray[CompleteCount]->SetBuiled();
      OrderBuildItemArray[CompleteCount]->SetRing(1);
    }
    // Goes up even when there is no place left to redraw, as GetBuildedChar and the cancel tip
    // read it.
    ++CompleteCount;
  } else if (CompleteCount >= 0 && CompleteCount < static_cast<int>(OrderBuildItemArray.size())) {
    OrderBuildItemArray[CompleteCount]->SetRing(static_cast<float>(r) / OrderData.BuildSecond / 10);
  }
}

// Only the quick build button has to change here, since ChangeBuilding shows the other controls
// alike for a building and a built order.
void OrderBoxItem::OnTotalTimerFinish() {
  CurrState = kBuilt;
  Show(BtnQuickBuild, false);
  Timer->StopTimer();
}

// Leaves the card's alpha at 0, where the fade in ChangeWaidBuild starts. With the count cleared,
// EnterCreate sends nothing until the slider has moved again.
void OrderBoxItem::ChangeNullOrder() {
  TrfCountRoot->SetActive(false);
  CharCGRoot->SetActive(false);
  CharCGRoot->Require<CanvasGroup>()->SetAlpha(0);
  ShowTime("-");
  Show(BtnCreateNewOrder, true);
  TextRes1->GetNode()->SetActive(false);
  ResRootCGRoot->GetNode()->SetActive(false);
  Slider->GetNode()->SetActive(false);
  TrfGroupRoot->SetActive(false);
  Show(ImageNullRes, true);
  for (const auto& button : {BtnCancelBuild, BtnEnterCreate, BtnQuickBuild, BtnGetBuildedChar, BtnCancelCreateNewOrder})
    Show(button, false);
  Show(ImageWaitChoiceCountIcon, false);
  HasCountRootCGRoot->GetNode()->SetActive(false);
  TrfGetOneRoot->SetActive(false);
  currWaitCreateCount = 0;
  d = nullptr;
}

// The counter is switched on at alpha 0 because HintEffect slides it in later. BtnEnterCreate
// stays hidden until the slider leaves 0, as EnterCreate refuses a count of 0.
void OrderBoxItem::ChangeWaidBuild() {
  TrfCountRoot->SetActive(true);
  CharCGRoot->SetActive(true);
  Tween::Fade(CharCGRoot->Require<CanvasGroup>(), 1, kEffect);
  ShowTime("0");
  Show(BtnCreateNewOrder, false);
  TextRes1->GetNode()->SetActive(true);
  ResRootCGRoot->GetNode()->SetActive(true);
  TextRes1->SetText("0");
  Slider->GetNode()->SetActive(true);
  TrfGroupRoot->SetActive(true);
  Show(ImageNullRes, false);
  Show(BtnCancelBuild, false);
  Show(BtnEnterCreate, false);
  Show(BtnQuickBuild, false);
  Show(BtnGetBuildedChar, false);
  Show(BtnCancelCreateNewOrder, true);
  HasCountRootCGRoot->GetNode()->SetActive(true);
  HasCountRootCGRoot->SetAlpha(0);
  TrfGetOneRoot->SetActive(false);
}

// Sets the counter's alpha and position outright, because HintEffect starts it transparent and 150
// to the left while a redraw shows it without animation.
void OrderBoxItem::ChangeBuilding() {
  TrfCountRoot->SetActive(true);
  CharCGRoot->SetActive(true);
  CharCGRoot->Require<CanvasGroup>()->SetAlpha(1);
  Show(BtnCreateNewOrder, false);
  TextRes1->GetNode()->SetActive(true);
  ResRootCGRoot->GetNode()->SetActive(true);
  Slider->GetNode()->SetActive(false);
  TrfGroupRoot->SetActive(true);
  Show(ImageNullRes, false);
  Show(BtnCancelBuild, true);
  Show(BtnEnterCreate, false);
  Show(BtnQuickBuild, CurrState != kBuilt);
  Show(BtnGetBuildedChar, true);
  Show(BtnCancelCreateNewOrder, false);
  Show(ImageWaitChoiceCountIcon, false);
  HasCountRootCGRoot->GetNode()->SetActive(true);
  HasCountRootCGRoot->SetAlpha(1);
  HasCountRootCGRoot->GetNode()->SetAnchoredPosition({0, 0});
  TrfGetOneRoot->SetActive(false);
}

// The order matters: SetNull clears each place's effectState, SetDoll then loads nowArm and the
// frames, and only after that can the places wait with the new figure. InEffect stays set until
// HintEffect clears it.
void OrderBoxItem::SelectedCharItemCallBack(const std::shared_ptr<TempDollWithArms>& pair) {
  InEffect = true;
  d = pair->Doll;
  for (const auto& unit : OrderBuildItemArray) unit->SetNull();
  SetDoll(pair->Arms->ArmsID);
  CurrState = kChoosing;
  currWaitCreateCount = 0;
  ShowTime("0");
  if (nowArm) ShowStockDigits(nowArm->StockCount);
  ChangeWaidBuild();
  for (const auto& unit : OrderBuildItemArray) {
    unit->SetWaitBuild();
    unit->SetCharQ(SpriteCharQArray);
  }
  TextRes1->SetText("0");
  lastValue = 0;
  // Set silently, since a notification would run OnCountChanged and play its return to zero over
  // the hint that is about to start.
  Slider->SetValueWithoutNotify(0);
  // Another doll can be chosen while the last hint is still waiting; stopping it keeps two from
  // running at once.
  hint_.Stop();
  hint_ = StartRoutine(HintEffect());
}

// Waits out the card's fade, then shrinks the icon from 1.5 to 1 and slides the counter in.
// InEffect is cleared as the tweens start, not when they end. The slider may move while they run,
// so the icon's two are kept in members for StopHintTweens.
Routine OrderBoxItem::HintEffect() {
  co_await Seconds(kEffect);
  Image& icon = *ImageWaitChoiceCountIcon;
  icon.SetAlpha(0);
  icon.GetNode()->SetLocalScale({1.5f, 1.5f, 1});
  icon.GetNode()->SetActive(true);
  Node& counter = *HasCountRootCGRoot->GetNode();
  counter.SetAnchoredPosition({-150, 0});
  HasCountRootCGRoot->SetAlpha(0);
  counter.SetActive(true);
  TweenScaleWaitChoiceCount = Tween::Scale(ImageWaitChoiceCountIcon, 1.0f, kEffect);
  TweenFadeWaitChoiceCount = Tween::Fade(ImageWaitChoiceCountIcon, 1, kEffect);
  Tween::AnchorPosX(HasCountRootCGRoot, 0, kEffect);
  Tween::Fade(HasCountRootCGRoot, 1, kEffect);
  InEffect = false;
}

// Each direction of the swap between icon and confirm button stores its sequence in one of these
// members. Killing all four ends whichever is running together with its callback, which could
// otherwise show or hide a control against the newer choice.
void OrderBoxItem::StopHintTweens() {
  for (Tween* tween :
       {&TweenFadeWaitChoiceCount, &TweenScaleWaitChoiceCount, &TweenFadeBtnEnterCreate, &TweenScaleBtnEnterCreate}) {
    tween->Kill();
  }
}

void OrderBoxItem::OnCountChanged(float value) {
  int count = 0;
  Image& icon = *ImageWaitChoiceCountIcon;
  Node& confirm = *BtnEnterCreate->GetNode();
  if (value == 0) {
    StopHintTweens();
    confirm.SetActive(true);
    confirm.SetLocalScale(1);
    BtnEnterCreate->Background()->SetAlpha(1);
    icon.GetNode()->SetActive(false);
    icon.GetNode()->SetLocalScale({1.5f, 1.5f, 1});
    icon.SetAlpha(0);
    // The button fades out first and Insert starts the icon at 0.3 seconds, so the two don't
    // overlap.
    TweenFadeBtnEnterCreate = Tween::Sequence(this)
                                  .Append(Tween::Fade(BtnEnterCreate->Background(), 0, kEffect))
                                  .AppendCallback(this,
                                                  [this] {
                                                    Show(BtnEnterCreate, false);
                                                    Show(ImageWaitChoiceCountIcon, true);
                                                  })
                                  .Insert(kEffect, Tween::Scale(ImageWaitChoiceCountIcon, 1.0f, kEffect))
                                  .Insert(kEffect, Tween::Fade(ImageWaitChoiceCountIcon, 1, kEffect));
    lastValue = 0;
  } else {
    // Only the step away from 0 swaps the icon for the button; between other values lastValue
    // isn't 0 and a running swap is left to finish.
    if (lastValue == 0) {
      StopHintTweens();
      confirm.SetActive(false);
      BtnEnterCreate->Background()->SetAlpha(0);
      confirm.SetLocalScale({1.5f, 1.5f, 1});
      icon.GetNode()->SetActive(true);
      icon.SetAlpha(1);
      icon.GetNode()->SetLocalScale(1);
      TweenFadeWaitChoiceCount = Tween::Sequence(this)
                                     .Append(Tween::Fade(ImageWaitChoiceCountIcon, 0, kEffect))
                                     .AppendCallback(this,
                                                     [this] {
                                                       Show(ImageWaitChoiceCountIcon, false);
                                                       Show(BtnEnterCreate, true);
                                                     })
                                     .Insert(kEffect, Tween::Fade(BtnEnterCreate->Background(), 1, kEffect))
                                     .Insert(kEffect, Tween::Scale(BtnEnterCreate, 1.0f, kEffect));
    }
    lastValue = value;
    count = OrderCountOfSlider(value);
  }
  currWaitCreateCount = count;
  if (nowArm) {
    TextRes1->SetNumber(count * nowArm->BuildOilCost);
    ShowTime(OrderTimeDigits(count * nowArm->BuildSecond));
  }
  for (int i = 0; i < static_cast<int>(OrderBuildItemArray.size()); ++i) {
    if (i < count) {
      OrderBuildItemArray[i]->InEffect();
    } else {
      OrderBuildItemArray[i]->OutEffect();
    }
  }
}

void OrderBoxItem::SlideTo(float value) { Slider->SetValue(value); }

// Drops a choice: its parts fade out while ImageNullRes fades in, and only after the wait are the
// nodes switched off. InEffect blocks the create, cancel and confirm buttons meanwhile.
Routine OrderBoxItem::DropEffect() {
  InEffect = true;
  Slider->GetNode()->SetActive(false);
  CanvasGroup& card = *CharCGRoot->Require<CanvasGroup>();
  for (CanvasGroup* group : {HasCountRootCGRoot.Get(), BuildItemGroupCGRoot.Get(), CountRootCGRoot.Get(), &card,
                             TimeCGRoot.Get(), ResRootCGRoot.Get()}) {
    Tween::Fade(group, 0, kEffect);
  }
  Tween::Fade(BtnCancelCreateNewOrder->Background(), 0, kEffect);
  Tween::Fade(BtnEnterCreate->Background(), 0, kEffect);
  Tween::Fade(ImageWaitChoiceCountIcon, 0, kEffect);
  ImageNullRes->SetAlpha(0);
  Show(ImageNullRes, true);
  Tween::Fade(ImageNullRes, 1, kEffect);
  co_await Seconds(kEffect);
  // Each node is switched off before its alpha returns to 1, so nothing flashes up and the group
  // is visible when next switched on. ChangeNullOrder below sets the card's alpha back to 0.
  for (CanvasGroup* group : {CountRootCGRoot.Get(), &card, BuildItemGroupCGRoot.Get()}) {
    group->GetNode()->SetActive(false);
    group->SetAlpha(1);
  }
  for (const auto& button : {BtnCancelCreateNewOrder, BtnEnterCreate}) {
    Show(button, false);
    button->Background()->SetAlpha(1);
  }
  Show(ImageWaitChoiceCountIcon, false);
  ShowTime("-");
  Tween::Fade(TimeCGRoot, 1, kEffect);
  for (const auto& unit : OrderBuildItemArray) unit->SetNull();
  CountRootCGRoot->GetNode()->SetActive(true);
  BuildItemGroupCGRoot->GetNode()->SetActive(true);
  ChangeNullOrder();
  ResRootCGRoot->SetAlpha(1);
  CurrState = kEmpty;
  InEffect = false;
}

// Counts from the stock on screen, read back from the three digit texts, up to the stock the arms
// now hold. With 0, 2, 8 shown and a stock of 31, three rounds start 0.2 seconds apart: the first
// two fade in figures 28 and 29, the third finds all 30 in use and adds none.
Routine OrderBoxItem::CollectEffect() {
  int shown = std::stoi(TextH->GetText()) * 100 + std::stoi(TextT->GetText()) * 10 + std::stoi(TextO->GetText());
  // StockCount must already be raised at this point; if it equals the digits shown, no round runs
  // and the box is just redrawn.
  const int gained = nowArm ? nowArm->StockCount - shown : 0;
  for (const auto& marker : GetImageArray) {
    marker->SetAnchoredPosition({0, 0});
    marker->Require<CanvasGroup>()->SetAlpha(1);
    marker->SetActive(false);
  }
  TrfGetOneRoot->SetActive(true);
  for (int i = 0; i < gained; ++i) {
    if (i < static_cast<int>(OrderBuildItemArray.size())) OrderBuildItemArray[i]->UpMove();
    if (i < static_cast<int>(GetImageArray.size())) {
      Node& marker = *GetImageArray[i];
      marker.SetActive(true);
      Tween::AnchorPosY(&marker, 48, kEffect);
      Tween::Fade(marker.Require<CanvasGroup>(), 0, kEffect);
    }
    if (shown <= kStockFigures - 1) Tween::Fade(HasImageCharQArray.at(shown), 1, kEffect);
    ++shown;
    ShowStockDigits(shown);
    co_await Seconds(0.2f);
  }
  const OrderSimpleData data = OrderData;
  // The handle is emptied first because SetOrderData calls StopCollect, which would otherwise find
  // this very routine running and stop it.
  collect_ = {};
  SetOrderData(data, index);
  InEffect = false;
}

// Stops the countdown so that OnTotalTimerUpdate can't mark places as built while their figures
// fly up; the redraw that ends CollectEffect starts it again if the order is still building. That
// redraw uses the record stored here.
void OrderBoxItem::PutInCallBack(const OrderSimpleData& data) {
  Timer->StopTimer();
  OrderData = data;
  InEffect = true;
  if (d) CVManager::Instance->PlayCVSound(d->NowArmsID, "Order");
  collect_.Stop();
  collect_ = StartRoutine(CollectEffect());
}

void OrderBoxItem::OnFixedStep() {
  if (!hasFrames || CurrState == kEmpty) return;
  timer += Time::Delta();
  if (timer < kFrameSeconds) return;
  timer = 0;
  nowSpriteIndex = NextFrame(nowSpriteIndex, spriteIndex);
  for (const auto& figure : HasImageCharQArray) figure->SetSprite(SpriteCharQArray[nowSpriteIndex]);
}

// Buttons.

void OrderBoxItem::CreateNewOrder() {
  if (InEffect) return;
  if (auto* root = OrderBoxRoot()) root->SelePopView()->OpenView(index);
}

void OrderBoxItem::OnBtnChangeCharClick() {
  auto* root = OrderBoxRoot();
  // The card also shows during a build, when its doll must not change, hence the test for
  // kChoosing.
  if (root && CurrState == kChoosing) root->SelePopView()->OpenView(index);
}

void OrderBoxItem::CancelCreateNewOrder() {
  if (InEffect) return;
  drop_.Stop();
  drop_ = StartRoutine(DropEffect());
}

// Slot numbers in requests start at 1 and index at 0, so box 0 sends "1".
void OrderBoxItem::EnterCreate() {
  if (InEffect || currWaitCreateCount == 0 || !nowArm) return;
  const PlayerDataProxy& player = *Model().PlayerData();
  // Iron is tested too, although TextRes1 shows the oil alone.
  if (player.OilCount < currWaitCreateCount * nowArm->BuildOilCost ||
      player.IronCount < currWaitCreateCount * nowArm->BuildIronCost) {
    return ShowMessage(CodeText("85"), CodeText("86"));
  }
  // Tells InitOrderList which single box to redraw from the new record.
  if (auto* root = OrderBoxRoot()) root->OrderView()->OtherIndex = index;
  NotificationHandler::Send("NewOrder",
                            {std::to_string(index + 1), nowArm->ArmsID, std::to_string(currWaitCreateCount)});
}

void OrderBoxItem::QuickBuild() {
  if (auto* root = OrderBoxRoot()) root->QuickUsePop()->OpenView(index);
}

// Sends the order's OrderId, not the slot number that EnterCreate and CancelBuild send. A stock of
// 299 is refused, while 298 goes through whatever the number of finished units.
void OrderBoxItem::GetBuildedChar() {
  if (InEffect || CompleteCount < 1 || !nowArm) return;
  if (nowArm->StockCount >= kOrderMostStock) return ShowMessage(CodeText("83"), CodeText("84"));
  // OrderViewController::PutInCallBack finds the box to animate by this index.
  if (auto* root = OrderBoxRoot()) root->OrderView()->GetOrderIndex = index;
  NotificationHandler::Send("OrderSubmit", {std::to_string(OrderData.OrderId)});
}

void OrderBoxItem::CancelBuild() {
  if (InEffect) return;
  ShowConfirm(CodeText("278"), CodeText("279"), Owned([this] {
                // Units can finish while the question is open, so the tip is worked out from the
                // counts at the time of the answer. With a stock of 298 and 3 finished units, 301
                // is over 299 and the key is "88".
                if (!nowArm) return;
                if (auto* root = OrderBoxRoot()) root->OrderView()->OtherIndex = index;
                const std::string key = OrderCancelTipKey(nowArm->StockCount, CompleteCount, CurrState == kBuilt);
                Toast("<color=red>" + nowArm->ArmsName + "</color>" + CodeText(key));
                NotificationHandler::Send("OrderCancel", {std::to_string(index + 1)});
              }));
}

}  // namespace velkars
