/*
 * Fills the skin, advance and store pages of the check-in panel. Each opening begins with the
 * shared OpenTwieen, which removes the rows of the last one, so new rows must be added after it.
 * The skin and advance pages take their tasks from the cached quest lists, while the store page is
 * handed its shop. The buttons only send requests or jump; the view brings the results back to the
 * pages.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/items/ItemsDataProxy.h"
#include "model/quest/QuestDataProxy.h"
#include "model/shop/Shop.h"
#include "quest/checkin/CheckIn.h"
#include "quest/checkin/PromotionTaskItem.h"
#include "ui/banners/AdData.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

CheckInSceneController* PromotionPagesRoot() { return GameMediator::Shown<CheckInSceneController>(); }

constexpr Vec2 kOpenFrom{220, -40};
constexpr float kOpenedX = 167, kOpenSeconds = 0.4f;
constexpr size_t kLeastLines = 3;
// The position in a PriceReward row selects the currency here, so the order matters and a row may
// have at most seven slots.
constexpr Currency kPromotionPagesSlots[] = {Currency::Oil,       Currency::Iron,      Currency::Diamond,
                                             Currency::IntenCoin, Currency::BuildCoin, Currency::Token,
                                             Currency::Token};

std::string Until(int64_t instant) {
  return DateTime::LocalFromUnixMs(instant).Format("yyyy-MM-dd HH:mm") + CodeText("tarmeln_0094");
}

}  // namespace

REGISTER_COMPONENT(SkinPromotionCtrl);
REGISTER_COMPONENT(AdvancePromotionCtrl);
REGISTER_COMPONENT(StorePromotionCtrl);

void PromotionPage::Bind(Binder& bind) {
  BIND(bind, CGRoot, RectRoot, TrfGroup, ImageBanner);
  // Optional because the store page shows no time; the skin and advance pages do write to it.
  BIND_OPTIONAL(bind, TextTime);
}

void PromotionPage::OpenTwieen(const Activity& active, bool fromStart) {
  Tween::KillAll(CGRoot.Get());
  CGRoot->SetAlpha(0);
  // Only x is animated below: the page slides from 220 to 167 while y stays at -40. Without
  // fromStart it starts from its current place.
  if (fromStart) RectRoot->SetAnchoredPosition(kOpenFrom);
  GetNode()->SetActive(true);
  Tween::Fade(CGRoot, 1, kOpenSeconds);
  Tween::AnchorPosX(RectRoot, kOpenedX, kOpenSeconds);
  ClearItem();
  // If no banner is found, the image keeps the one it had.
  if (auto banner = ResMgr::GetIconOther(active.ImgIndex, "game_icon_checkinad")) ImageBanner->SetSprite(banner);
}

void PromotionPage::CloseView() {
  ClearItem();
  CGRoot->SetAlpha(0);
  GetNode()->SetActive(false);
}

QuestStates PromotionPage::Tasks(const Activity& active) const {
  const auto kind = TryParseInt(active.ActivityTypeId);
  QuestStates* list = kind ? Model().QuestData()->GetActivityQuestList(*kind) : nullptr;
  if (!list) return {};
  // As text, "10" comes before "9". The order matters to the skin page, which takes the last task
  // as its overall goal.
  std::ranges::stable_sort(*list, {}, &QuestSimpleData::QuestID);
  return *list;
}

namespace {

void AddRows(const Ref<Node>& parent, const QuestStates& states, const char* row) {
  // The rows follow the claim order, not the order by id that Tasks leaves behind.
  for (const auto& state : InClaimOrder(states)) Instantiate<PromotionTaskItem>(row, parent)->SetUI(state);
}

}  // namespace

// The fraction is cut off, so 0.999 shows as 99 and 100 appears only once the target is reached;
// 1.25 gives 125.
int PromotionPage::GoalPercent(float progress) { return static_cast<int>(progress * 100); }

void SkinPromotionCtrl::Bind(Binder& bind) {
  PromotionPage::Bind(bind);
  BIND(bind, TextCount, ImageSlider, BtnClick);
}

void SkinPromotionCtrl::OpenView(const Activity& activity) {
  OpenTwieen(activity);
  TextTime->SetText(Until(activity.EndDatetimeT));
  QuestStates tasks = Tasks(activity);
  // The goal's widgets are reset first, so that an opening without tasks shows nothing from the
  // one before.
  BtnClick->SetVisible(false);
  TextCount->SetText("");
  ImageSlider->SetFillAmount(0);
  // Without tasks there is no goal to show the progress of: the page is its time and its banner.
  ImageSlider->GetNode()->Parent()->SetActive(!tasks.empty());
  if (tasks.empty()) return total.reset();
  // The last task is the goal and leaves the rows: ids "1", "2" and "3" give two rows under the
  // goal "3".
  total = tasks.back();
  tasks.pop_back();
  ImageSlider->SetFillAmount(total->Progress());
  TextCount->SetText(fmt::format("{}%", GoalPercent(total->Progress())));
  BtnClick->SetVisible(total->Complete && total->CompleteFlag != 1);
  // The goal is read at the tap, so the button submits that of the latest opening. It is hidden
  // while there is none.
  BtnClick->Clicked.Set(this, [this] { NotificationHandler::Send("SubmitQuest", {total->QuestID}); });
  AddRows(TrfGroup, tasks, "Prefabs/CheckInScene/PromotionTaskItem");
}

void AdvancePromotionCtrl::Bind(Binder& bind) {
  PromotionPage::Bind(bind);
  BIND(bind, TextCount1, TextCount2, TrfTextTime, TrfNullTaskItem);
}

void AdvancePromotionCtrl::OpenView(const Activity& active, const std::string& Phase) {
  OpenTwieen(active);
  // A phase such as "3/10" goes to the first text, one without a slash to the second, and only the
  // parent of the one in use is shown.
  const bool isCount = Contains(Phase, "/");
  (isCount ? TextCount1 : TextCount2)->SetText(Phase);
  TextCount1->GetNode()->Parent()->SetActive(isCount);
  TextCount2->GetNode()->Parent()->SetActive(!isCount);
  // Stays 0 if the scene is gone or its list lacks this activity.
  int64_t returnedAt = 0;
  if (const auto* root = PromotionPagesRoot()) {
    if (const auto entry = root->ActivityDic.find(active.ActivityId); entry != root->ActivityDic.end())
      returnedAt = entry->second.ReturnLoginTimeT;
  }
  const auto deadline = DayPromotionCtrl::Deadline(active, returnedAt);
  TrfTextTime->SetActive(deadline.has_value());
  if (deadline) TextTime->SetText(Until(*deadline));
  const QuestStates tasks = Tasks(active);
  AddRows(TrfGroup, tasks, "Prefabs/CheckInScene/AdvanceTaskItem");
  // Blank lines fill the page up to three: one task gets two of them, three or more get none.
  for (size_t line = tasks.size(); line < kLeastLines; ++line) TrfNullTaskItem.Instantiate(TrfGroup);
}

void StorePromotionCtrl::Bind(Binder& bind) {
  PromotionPage::Bind(bind);
  BIND(bind, BtnJump, BtnBuy, OnBtnBuyClick, OnBtnJumpClick);
}

void StorePromotionCtrl::OpenView(const Activity& activity, std::shared_ptr<Shop> shop) {
  // The page slides on from wherever the last opening left it.
  OpenTwieen(activity, false);
  jump = activity.Position;
  activityTypeId = activity.ActivityTypeId;
  // The shop must not be null, as it is read right below; the view drops a reply without one.
  TempShop = std::move(shop);
  const auto card = [this]() -> ItemSmallBox& {
    return *Instantiate<ItemSmallBox>("Prefabs/General/ItemSmallBox", TrfGroup);
  };
  if (!TempShop->Charid.empty()) {
    ItemSmallBox& box = card();
    box.SetDoll(TempShop->Charid);
    box.SetCount(0);
    box.DescribeOnTap();
  }
  // A negative index counts as step 0. A step past the end of either list adds no cards from it.
  const auto step = static_cast<size_t>(std::max(TempShop->Index, 0));
  if (step < TempShop->ItemReward.size()) {
    for (const auto& [itemId, count] : TempShop->ItemReward[step]) {
      // Items unknown to the item data get no card.
      if (!Model().ItemData()->GetItem(itemId)) continue;
      ItemSmallBox& box = card();
      box.SetItemData(itemId);
      box.SetCount(count);
      box.DescribeOnTap();
    }
  }
  if (step < TempShop->PriceReward.size()) {
    for (size_t slot = 0; slot < TempShop->PriceReward[step].size(); ++slot) {
      if (TempShop->PriceReward[step][slot] == 0) continue;
      ItemSmallBox& box = card();
      box.SetCurrency(kPromotionPagesSlots[slot], TempShop->PriceReward[step][slot]);
      box.DescribeOnTap();
    }
  }
  const bool canBuy = TempShop->CanBuy != 0;
  // A good that can be bought but already was shows neither button, since the go-to button is only
  // for goods that cannot be bought here.
  BtnBuy->SetVisible(canBuy && TempShop->BuyCountNow() < 1);
  BtnJump->SetVisible(!canBuy);
}

void StorePromotionCtrl::OnBtnBuyClick() {
  if (TempShop) NotificationHandler::Send("SubmitSingleShop", {TempShop, TempShop->Index, 1});
}

void StorePromotionCtrl::OnBtnJumpClick() {
  // Makes this the tab to open when the player comes back, unless a "ChangeCheckInScene"
  // notification sets another.
  CheckInSceneController::AutoFixPos = activityTypeId;
  GameManager::Instance->Jump(jump);
}

// Runs from the pop-up after a purchase and hides both buttons directly, without requesting the
// shop again.
void StorePromotionCtrl::UpdateCallBack() {
  BtnBuy->SetVisible(false);
  BtnJump->SetVisible(false);
  RetireHomeBanner(GameManager::Instance->UseResPath, [this](const AdData& banner) {
    const std::vector<std::string> parts = Split(banner.Pos, '*');
    // The parts must match exactly: "ACT*12" fits the id "12", but "ACT*123" does not.
    return parts.size() > 1 && parts[0] == "ACT" && parts[1] == activityTypeId;
  });
}

}  // namespace velkars
