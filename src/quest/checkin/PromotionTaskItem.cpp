/*
 * Shows one task as a row with its text, progress, state and reward card, and sends the claim when
 * the button is tapped. SetUI takes the task's state, looks up the matching quest record and keeps
 * both; the tap handlers read those two later, so they act on what the row last showed. The card
 * is created on first use through SmallBox, which also records the size that the tap's dip returns
 * to.
 */
#include "quest/checkin/PromotionTaskItem.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "model/quest/QuestDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

// These are positions in SpriteArray; the first three also index StateColors, so their values must
// stay 0 to 2.
enum Sprites { kInProgress, kClaimable, kClaimed, kBar, kStill = 5, kClaim = 6, kGo = 7 };
// Currencies in the slot order of PriceReward: a first reward in slot 2 is shown as Diamond.
constexpr Currency kPromotionTaskItemSlots[] = {Currency::Oil,       Currency::Iron,      Currency::Diamond,
                                                Currency::IntenCoin, Currency::BuildCoin, Currency::Token};

std::optional<size_t> FirstResource(const Quest& quest) {
  for (size_t slot = 0; slot < quest.PriceReward.size(); ++slot) {
    if (quest.PriceReward[slot] > 0) return slot;
  }
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(PromotionTaskItem);

void PromotionTaskItem::Bind(Binder& bind) {
  BIND(bind, TextDes, TextCount, ImageState, ImageSlider, ImageBtnState, ImageItemMask, BtnClick, TrfRoot, SpriteArray);
  BIND(bind, OnBtnClick);
  BIND_OPTIONAL(bind, BtnJump, StateColors, ClickDip);
}

ItemSmallBox& PromotionTaskItem::SmallBox() {
  // What the tap's dip returns to is the size before the card first lands in the slot.
  if (!mSmallBox) restScale_ = TrfRoot->LocalScale().x;
  return *mSmallBox.Under(
      TrfRoot, [this](ItemSmallBox& made) { made.BtnCard->Clicked.Set(this, [this] { OnBtnItemClick(); }); });
}

void PromotionTaskItem::SetUI(std::shared_ptr<QuestSimpleData> state) {
  questSimpleData = std::move(state);
  GetNode()->SetName("Task" + questSimpleData->QuestID);
  q = Model().QuestData()->GetQuestDataByID(questSimpleData->QuestID);
  // Non-breaking spaces keep the text from wrapping at the gaps between words; an unknown quest
  // gets an empty text.
  TextDes->SetText(q ? Replace(q->Content, " ", "\u00A0") : "");
  TextCount->SetText(questSimpleData->CompleteDetail);
  const bool isDone = questSimpleData->Complete, isTaken = questSimpleData->CompleteFlag == 1;
  BtnClick->SetVisible(!(isDone && isTaken));
  ImageItemMask->SetVisible(isDone && isTaken);
  ImageState->SetSprite(SpriteArray.at(isDone ? (isTaken ? kClaimed : kClaimable) : kInProgress));
  ImageSlider->SetFillAmount(isDone ? 1 : std::min(questSimpleData->Progress(), 1.0f));
  if (!isDone) ImageBtnState->SetSprite(SpriteArray.at(q && q->Position.empty() ? kStill : kGo));
  if (isDone && !isTaken) ImageBtnState->SetSprite(SpriteArray.at(kClaim));
  BtnClick->SetInteractable(isDone && !isTaken);
  if (StateColors.size() > kClaimed) {
    const Color colour = StateColors[isDone ? (isTaken ? kClaimed : kClaimable) : kInProgress];
    ImageSlider->SetColor(colour);
    TextCount->SetColor(colour);
  }
  // A row with a go-to button leads to where its task is done.
  if (BtnJump) {
    const bool goes = !isDone && q && !q->Position.empty();
    BtnJump->SetVisible(goes);
    if (goes) BtnClick->SetVisible(false);
    // The handler reads q at the moment of the tap, so a row that SetUI has filled again jumps to
    // its present quest.
    BtnJump->Clicked.Set(this, [this] {
      if (q) GameManager::Instance->Jump(q->Position);
    });
  }
  BtnClick->SetText(CodeText(isDone ? "quest.claim" : "quest.underway"));
  if (!q) return;
  if (!q->ItemReward.empty()) {
    SmallBox().SetItemData(q->ItemReward.begin()->first);
    SmallBox().SetCount(q->ItemReward.begin()->second);
  } else if (!q->Charid.empty()) {
    SmallBox().SetDoll(q->Charid);
    // The box is kept between calls, so a count left by an earlier item has to be overwritten.
    SmallBox().SetCount(0);
  } else if (const auto slot = FirstResource(*q)) {
    SmallBox().SetCurrency(kPromotionTaskItemSlots[*slot], q->PriceReward[*slot]);
  }
}

void PromotionTaskItem::OnBtnClick() {
  if (questSimpleData && questSimpleData->IsClaimable())
    NotificationHandler::Send("SubmitQuest", {questSimpleData->QuestID});
}

void PromotionTaskItem::ClickEffct() {
  // It dips and comes back to the size the row gives it.
  Node* parent = SmallBox().GetNode()->Parent();
  // A second tap during the dip ends the running one first. The way back aims at the stored
  // restScale_, not the current scale, so repeated taps do not shrink the card: with a rest of 0.9
  // and the default ClickDip it goes to 0.8 and back to 0.9.
  Tween::KillAll(parent);
  const float dipped = restScale_ * ClickDip;
  Tween::Sequence(parent)
      .Append(Tween::Scale(parent, Vec3(dipped, dipped, 1), 0.1f))
      .Append(Tween::Scale(parent, Vec3(restScale_, restScale_, 1), 0.1f));
}

// The doll comes first here, though the card shows the items first.
void PromotionTaskItem::OnBtnItemClick() {
  if (!q) return;
  ClickEffct();
  auto* description = PopItemDesController::Shared();
  if (!q->Charid.empty()) return description->OpenChar(q->Charid);
  if (!q->ItemReward.empty()) return description->OpenView(q->ItemReward.begin()->first);
  if (const auto slot = FirstResource(*q)) description->OpenCurrency(kPromotionTaskItemSlots[*slot]);
}

}  // namespace velkars
