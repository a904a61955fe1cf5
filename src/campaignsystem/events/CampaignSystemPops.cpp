/*
 * Holds the two popups behind an event on the map: one lists the conditions that keep an event or
 * a shop good closed, the other presents an open event and leads to battle. The condition popup
 * refills a fixed set of text lines at each opening. The sortie popup keeps a pointer to the event
 * it was opened with, which its buttons read later, so OpenPop must come before any of them. Its
 * win tip and its enemy list lie over it, and each takes the back key for itself while open.
 */
#include "campaignsystem/events/CampaignSystemPops.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "campaignsystem/CampaignSystemRules.h"
#include "campaignsystem/events/CampaignSystemEnemyPanel.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/story/StoryLibrary.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/popup/CampaignSystemWinTipPanel.h"

namespace velkars {

namespace {

constexpr Color kMet = Color::Bytes(15, 255, 213), kUnmet = Color::Bytes(174, 174, 174);
constexpr char kRewardTemplate[] = "Prefabs/CampaignSystemScene/CampaignSystemSmallItem";
constexpr int kStoryPlotType = 10, kMainKind = 1, kSideKind = 2;
constexpr float kBodyX = -369, kSeconds = 0.3f;

CampaignDataProxy& CampaignEvents() { return *Model().CampaignData(); }

}  // namespace

REGISTER_COMPONENT(CampaignSystemLockConditionPop);
REGISTER_COMPONENT(CampaignSystemSmallItemCtrl);
REGISTER_COMPONENT(CampaignSystemToBattlePopCtrl);

void CampaignSystemLockConditionPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TextConditionArray, ClosePop);
}

// Hides every line and starts again from the first, so that a popup with fewer conditions shows
// none of the last one's text.
void CampaignSystemLockConditionPop::Begin() {
  for (const Ref<Text>& line : TextConditionArray) line->SetVisible(false);
  next_ = 0;
}

// Lines beyond the template's are left out.
void CampaignSystemLockConditionPop::AddLine(const std::string& text, bool met) {
  if (next_ >= TextConditionArray.size()) return;
  const Ref<Text>& line = TextConditionArray[next_++];
  line->SetText(text);
  line->SetColor(met ? kMet : kUnmet);
  line->SetVisible(true);
}

// Adds met conditions as well as unmet ones; only the colour tells them apart.
void CampaignSystemLockConditionPop::OpenPop(const CampaignSystemEvent& event) {
  Begin();
  for (const std::string& id : SplitList(event.EventIDCondition))
    AddLine(CodeText("SystemEventLockCondition1", CampaignEvents().EventNameOf(id)), CampaignEvents().IsCleared(id));
  // Level 1 or lower counts as no condition. With a condition of 5 and a current level of 3 the
  // line appears in the unmet colour; from level 5 on it is met.
  if (event.BattlefieldLevelCondition > 1) {
    AddLine(CodeText("SystemEventLockCondition2", std::to_string(event.BattlefieldLevelCondition)),
            CurrentBattlefieldLevel() >= event.BattlefieldLevelCondition);
  }
  // Zero means no opening time, and the line is left out.
  if (event.TimeCondition != 0) {
    AddLine(CodeText("SystemEventLockCondition3", ConditionTime(event.TimeCondition)),
            ServerTime() >= event.TimeCondition);
  }
  Present({this, &CampaignSystemLockConditionPop::ClosePop});
}

void CampaignSystemLockConditionPop::OpenPop(const ExchangeOfficeItem& good) {
  Begin();
  CampaignSystemDataProxy& systems = *Model().CampaignSystemDataProxy();
  if (good.openTimeCondition != 0) {
    AddLine(CodeText("SystemShopLock1", ConditionTime(good.openTimeCondition)), ServerTime() >= good.openTimeCondition);
  }
  // The test runs the other way from the opening time: the condition holds before the closing time
  // and fails from that very second on.
  if (good.closeTimeCondition != 0) {
    AddLine(CodeText("SystemShopLock2", ConditionTime(good.closeTimeCondition)),
            ServerTime() < good.closeTimeCondition);
  }
  if (!good.eventCondition.empty())
    AddLine(CodeText("SystemShopLock3", CampaignEvents().EventNameOf(good.eventCondition)),
            CampaignEvents().IsCleared(good.eventCondition));
  if (good.csItemNumCondition != 0) {
    // A player with no record for the current system counts as not having reached the total.
    const UserCampaignSystem* user = Lookup(systems.UserCampaignSystemDic, systems.CampaignSystemID);
    AddLine(CodeText("SystemShopLock4", std::to_string(good.csItemNumCondition)),
            user && user->exchangeTotal >= good.csItemNumCondition);
  }
  if (good.bfLevelCondition != 0) {
    AddLine(CodeText("SystemShopLock5", std::to_string(good.bfLevelCondition)),
            CurrentBattlefieldLevel() >= good.bfLevelCondition);
  }
  if (!good.itemCondition.empty()) {
    // The condition names another good, which must be bought out first. With 2 of 3 bought the
    // line is unmet, with 3 of 3 it is met. If that good is not found, the line still appears,
    // unmet and without a name.
    const ExchangeOfficeItem* before = Lookup(systems.ExchangeOfficeItemDic, good.itemCondition);
    const Item* item = before ? Model().ItemData()->GetItem(before->rewardItemId) : nullptr;
    AddLine(CodeText("SystemShopLock6", item ? item->Name : ""), before && before->itemBuyNum >= before->itemCanBuyNum);
  }
  Present({this, &CampaignSystemLockConditionPop::ClosePop});
}

void CampaignSystemSmallItemCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, Box, TrfFirst);
}

void CampaignSystemToBattlePopCtrl::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RectRoot, ImageEventMain, ImageEventZX, ImageEventSpe, TrfBtnTask, TrfAvg, TrfNormal, TrfGroup, CGRoot);
  BIND(bind, ImageTypeBox, ImageEnemy, ImageAVGCover, TextAvgDes, TextEventName, WinTip, OnBtnToBattleClick);
  BIND(bind, OnBtnWinTipClick, OnBtnHelpClick, CloseWintipPop, ClosePop, EnemyPanel);
}

void CampaignSystemToBattlePopCtrl::ClearRewards() { DestroyNodes(CampaignSystemSmallItemCtrlList); }

// Adds a card with its first-clear mark hidden and keeps it for ClearRewards. The reference is to
// the component, not to the list's entry, so it stays good as the list grows.
CampaignSystemSmallItemCtrl& CampaignSystemToBattlePopCtrl::NewReward() {
  auto* card = Instantiate<CampaignSystemSmallItemCtrl>(kRewardTemplate, TrfGroup);
  card->TrfFirst->SetActive(false);
  CampaignSystemSmallItemCtrlList.emplace_back(card);
  return *card;
}

void CampaignSystemToBattlePopCtrl::OpenPop(const CampaignSystemEvent& event) {
  // Stops an entrance still running from the last opening, which would go on moving the root and
  // fading the body after the reset below.
  entrance_.Kill();
  RectRoot->SetAnchoredPosition({0, 0});
  CGRoot->SetAlpha(0);
  CGRoot->SetVisible(true);
  ClearRewards();
  // Only the address is kept, so the event must outlive the popup's use of it.
  eventData = &event;
  // If there is no such picture, the tile keeps the one it had; the enemy and the story cover
  // below do the same.
  if (auto ground = ResMgr::GetIcon("Camp_Cake_" + event.LandEsid)) ImageTypeBox->SetSprite(std::move(ground));
  TextEventName->SetText(event.EventName);
  // An event without enemies is a story: its cover and description take the place of the enemy and
  // the task button.
  const bool hasEnemies = !event.MobDataArray.empty();
  TrfNormal->SetActive(hasEnemies);
  TrfBtnTask->SetActive(hasEnemies);
  TrfAvg->SetActive(!hasEnemies);
  TextAvgDes->SetVisible(!hasEnemies);
  if (hasEnemies) {
    // The first enemy in the array stands for the whole event.
    if (auto enemy = ResMgr::GetIcon("Icon_Emy_" + event.MobDataArray.front().SkinID)) {
      ImageEnemy->SetSprite(std::move(enemy));
      ImageEnemy->SetNativeSize();
    }
  } else {
    StoryLibrary::Instance().InitCampaignSystemDic();
    const std::string plotKey = Story().GetPlotKey(event.EventID, kStoryPlotType);
    // The story's cover is already the picture's name, the part after the title.
    if (const std::string cover = plotKey.empty() ? "" : Story().GetCover(plotKey); !cover.empty()) {
      if (auto picture = ResMgr::GetRes_AVG(cover + "_Max")) ImageAVGCover->SetSprite(std::move(picture));
    }
    // The text holds a line break as two characters, a backslash and an n; they become a real
    // break here.
    TextAvgDes->SetText(Replace(event.Describe, "\\n", "\n"));
  }
  ImageEventMain->SetActive(event.Type == kMainKind);
  ImageEventZX->SetActive(event.Type == kSideKind);
  // Any kind other than main or side shows the special mark, so exactly one of the three is on.
  ImageEventSpe->SetActive(event.Type != kMainKind && event.Type != kSideKind);

  // The first-clear token is offered only while the event has no grade, and its card comes before
  // the items.
  if (event.GradeId == 0 && event.FirstTokenReward != 0) {
    CampaignSystemSmallItemCtrl& card = NewReward();
    card.Box->SetToken(event.FirstTokenReward);
    card.TrfFirst->SetActive(true);
    card.Box->BtnCard->Clicked.Set(this, [] { PopItemDesController::Shared()->OpenCurrency(Currency::Token); });
  }
  for (const std::string& itemId : event.ItemRewardSet) {
    const Item* item = Model().ItemData()->GetItem(itemId);
    // An ID without an item gets no card; the rest still follow.
    if (!item) continue;
    CampaignSystemSmallItemCtrl& card = NewReward();
    card.Box->SetItemData(item);
    // The ID is captured by value because the click comes after the loop, when only the popup and
    // its cards remain.
    card.Box->BtnCard->Clicked.Set(this, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
  }
  for (const auto& card : CampaignSystemSmallItemCtrlList) card->Box->SetCount(0);

  Present({this, &CampaignSystemToBattlePopCtrl::ClosePop});
  entrance_ = Tween::Sequence(this);
  // The root slides from x 0 to -369 while the body fades in over the same 0.3 seconds.
  entrance_.Insert(0, Tween::AnchorPosX(RectRoot, kBodyX, kSeconds));
  entrance_.Insert(0, Tween::Fade(CGRoot, 1, kSeconds));
}

void CampaignSystemToBattlePopCtrl::OnBtnToBattleClick() {
  // Closing leaves eventData as it is, so the event can still be read after ClosePop. The stage
  // gets the event and its win condition before the request to change scene goes out.
  const CampaignSystemEvent& event = *eventData;
  ClosePop();
  ActiveStageDataProxy& stage = *Model().ActiveStageData();
  stage.ActiveEventID = event.EventID;
  stage.WinFactor = event.WinFactor;
  NotificationHandler::Send("ChangeSetBattleScene", {});
}

void CampaignSystemToBattlePopCtrl::OnBtnWinTipClick() {
  tipKey_.Take({this, &CampaignSystemToBattlePopCtrl::CloseWintipPop});
  WinTip->SetData(eventData->WinFactor);
  WinTip->ShowPanel();
}

void CampaignSystemToBattlePopCtrl::OnBtnHelpClick() {
  std::vector<std::string> ids;
  // Each enemy in the array gives one entry and repeats are kept: enemies A, A and B make three
  // cards.
  for (const MobData& mob : eventData->MobDataArray) ids.push_back(mob.ArmsId);
  EnemyPanel->OpenPanel(ids);
  // Only the body is hidden; the popup stays open beneath the list, and ShowBody brings the body
  // back when the list closes.
  CGRoot->SetVisible(false);
}

std::shared_ptr<Sprite> CampaignSystemToBattlePopCtrl::GroundSprite() const { return ImageTypeBox->GetSprite(); }

void CampaignSystemToBattlePopCtrl::ShowBody() {
  CGRoot->SetAlpha(0);
  CGRoot->SetVisible(true);
  Tween::Fade(CGRoot, 1, kSeconds);
}

void CampaignSystemToBattlePopCtrl::CloseWintipPop() {
  tipKey_.GiveBack();
  WinTip->ClosePanel();
}

void CampaignSystemToBattlePopCtrl::ClosePop() {
  // The tip may be open over the popup, so it is closed and its back key returned first. This runs
  // even when the tip was never opened.
  CloseWintipPop();
  Dismiss();
}

}  // namespace velkars
