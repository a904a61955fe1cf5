/*
 * Fills a quest card from the quest's state and its table entry, then gives it one of three faces:
 * in progress, claimable or claimed. SetQuestData has to come first, because the buttons and the
 * reward cards read the state it stores. It rebuilds the rewards and resets what an earlier face
 * hid, so one card can show different quests in turn. Claiming only sends a notification, and the
 * face changes with the next SetQuestData.
 */
#include "ui/quest/QuestCardScript.h"

#include "app/Game.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/quest/QuestDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

// The values index BGColors, so their order has to match that list.
enum Face { kInProgress, kClaimable, kClaimed };
constexpr int kKinds = 4;
constexpr size_t kCardsInView = 4;
constexpr float kRewardScale = 0.8f;
// The resource of each reward index. Index 6 is a second kind of token.
constexpr Currency kResources[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond, Currency::IntenCoin,
                                   Currency::BuildCoin, Currency::Token, Currency::Token};

// A list that is too short gives white instead of a read past its end.
Color Entry(const std::vector<Color>& colors, size_t index) {
  return index < colors.size() ? colors[index] : Color(1, 1, 1, 1);
}

}  // namespace

REGISTER_COMPONENT(QuestCardScript);

void QuestCardScript::Bind(Binder& bind) {
  BIND(bind, ProgressRoot, ArrRoot, Content, ProgressBar, BG, ImgType, QuestInfo, ProgressText, TxtType, BtnGet);
  BIND(bind, BtnGo, srect, BGColors, TypeColors, CompleteColor, ProgColor, ItCard, Completemask, OnBtnGet, OnBtnGo);
}

// "MAPDAY" can always be reached, while "MAP*12" needs an event 12 that exists and is not locked.
// A bare "MAP" leads nowhere.
bool QuestCardScript::CanGo(const Quest& quest) {
  if (quest.Position.empty()) return false;
  const std::vector<std::string> parts = Split(quest.Position, '*');
  if (parts[0] == "MAPDAY") return true;
  if (parts[0] != "MAP" || parts.size() < 2) return false;
  const CampaignEvent* event = Model().CampaignData()->GetEvent(parts[1]);
  return event && event->State != CampaignEvent::kLocked;
}

void QuestCardScript::SetQuestData(std::shared_ptr<QuestSimpleData> state) {
  qSimpleData = std::move(state);
  qData = Model().QuestData()->GetQuestDataByID(qSimpleData->QuestID);
  GetNode()->SetName("Quest" + qSimpleData->QuestID);
  // Cleared before the table entry is checked, so that a reused card never keeps the rewards of
  // its last quest.
  Content->DestroyChildren();
  if (!qData) {
    Log::Error("The quest {} is not in the quest table", qSimpleData->QuestID);
    GetNode()->SetActive(false);
    return;
  }
  if (qData->Charid.size() > 3) GenerateCharCard(qData->Charid);
  QuestInfo->SetText(qData->Content);
  size_t cards = 0;
  for (size_t index = 0; index < qData->PriceReward.size(); ++index) {
    // The position in the list names the resource, so zeros are skipped without closing the gap:
    // {0, 50} gives 50 Iron.
    if (qData->PriceReward[index] <= 0) continue;
    GenerateResCard(static_cast<int>(index), qData->PriceReward[index]);
    ++cards;
  }
  for (const auto& [itemId, count] : qData->ItemReward) {
    GenerateItemCard(itemId, count);
    ++cards;
  }
  const bool scrolls = cards >= kCardsInView;
  srect->SetEnabled(scrolls);
  // A reused card may have been left scrolled to the side.
  srect->SetHorizontalPosition(0);
  ArrRoot->SetActive(scrolls);

  ProgressText->SetText(qSimpleData->CompleteDetail);
  const bool hasKind = qData->Type >= 1 && qData->Type <= kKinds;
  ImgType->SetVisible(hasKind);
  // Without a kind the title takes the pill's place, so no gap opens at the card's left.
  Node& info = *QuestInfo->GetNode();
  // Remembered only once, before the first shift, because later calls may find the title already
  // moved.
  if (!infoLeft_) infoLeft_ = info.OffsetMin().x;
  // Measured from where the title stands now, so repeated calls do not add up. With the pill at 10
  // and the title at 90, a quest without a kind moves it by -80, a second one by 0, and one with a
  // kind by 80.
  const Vec2 shift{(hasKind ? *infoLeft_ : ImgType->GetNode()->OffsetMin().x) - info.OffsetMin().x, 0};
  info.SetOffsets(info.OffsetMin() + shift, info.OffsetMax() + shift);
  if (hasKind) {
    ImgType->SetColor(Entry(TypeColors, qData->Type - 1));
    TxtType->SetText(CodeText(fmt::format("quest.kind{}", qData->Type)));
  }
  const float progress = qSimpleData->Progress();
  // Progress may exceed 1, and only the bar is capped.
  ProgressBar->SetFillAmount(std::min(progress, 1.0f));
  // The claimed face hides both of these, so they are shown again before a face is picked.
  ProgressRoot->SetActive(true);
  ProgressText->SetVisible(true);

  // Progress is tested before the claim flag, so the flag matters only from full progress on.
  if (progress < 1) {
    BG->SetColor(Entry(BGColors, kInProgress));
    ProgressText->SetColor(Color(1, 1, 1, 1));
    ProgressBar->SetColor(ProgColor);
    BtnGet->SetVisible(false);
    BtnGo->SetVisible(true);
    BtnGo->SetInteractable(CanGo(*qData));
  } else if (qSimpleData->CompleteFlag == 1) {
    BG->SetColor(Entry(BGColors, kClaimed));
    ProgressRoot->SetActive(false);
    ProgressText->SetVisible(false);
    BtnGo->SetVisible(false);
    BtnGet->SetVisible(true);
    BtnGet->SetInteractable(false);
    BtnGet->SetText(CodeText("quest.claimed"));
  } else {
    BG->SetColor(Entry(BGColors, kClaimable));
    ProgressText->SetColor(ProgColor);
    ProgressBar->SetColor(CompleteColor);
    BtnGo->SetVisible(false);
    BtnGet->SetVisible(true);
    BtnGet->SetInteractable(true);
    BtnGet->SetText(CodeText("quest.claim"));
  }
}

ItemSmallBox& QuestCardScript::NewRewardCard() {
  auto* card = ItCard.Instantiate<ItemSmallBox>(Content);
  card->GetNode()->SetLocalPosition({0, 0, 0});
  card->GetNode()->SetLocalScale({kRewardScale, kRewardScale, 1});
  // The mask is added when the card is made, so qSimpleData has to be set before any reward is
  // generated.
  if (qSimpleData && qSimpleData->CompleteFlag == 1) Completemask.Instantiate(card->GetNode());
  return *card;
}

void QuestCardScript::GenerateCharCard(const std::string& dollId) {
  ItemSmallBox& card = NewRewardCard();
  card.SetDoll(dollId);
  card.DescribeOnTap();
}

void QuestCardScript::GenerateResCard(int index, int count) {
  ItemSmallBox& card = NewRewardCard();
  // An index beyond the table falls back to its last entry: 9 is read as 6 and shows a token.
  card.SetCurrency(kResources[std::clamp(index, 0, static_cast<int>(std::size(kResources)) - 1)], count);
  card.DescribeOnTap();
}

void QuestCardScript::GenerateItemCard(const std::string& itemId, int count) {
  ItemSmallBox& card = NewRewardCard();
  card.SetItemData(itemId);
  card.SetCount(count);
  card.DescribeOnTap();
}

void QuestCardScript::OnBtnGet() { NotificationHandler::Send("SubmitQuest", {qSimpleData->QuestID}); }

void QuestCardScript::OnBtnGo() {
  // A quest missing from the table leaves qData null, and the button then does nothing.
  if (qData) GameManager::Instance->Jump(qData->Position);
}

}  // namespace velkars
