/*
 * Shows the regions as cards beside the routes of the selected one, and sends the requests to
 * collect or cancel a train. UpdatePanelData redraws from the expedition data: without a selected
 * region it builds the region cards and picks one, otherwise it reloads the routes of the current
 * one. A route card turns its track's State into one of five looks and, while its train runs,
 * counts along each frame until it finishes. Its go button stores the track id in
 * TrainSceneRoot::SelectedRouteID and opens the setup panel, which reads it there and shares
 * ShowTrackRewards with these cards.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "base/train/TrainViews.h"
#include "engine/core/Strings.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/ScrollView.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/campaign/Campaign.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(RegionCard);
REGISTER_COMPONENT(RouteCard);
REGISTER_COMPONENT(RegionSelectPanel);

namespace {

constexpr float kRegionFade = 0.3f;
constexpr float kBoxScale = 0.7f, kResourceIconScale = 0.8f;
// A route with a CountMax above this does not show its count of runs.
constexpr int kLimitShownUpTo = 9;
constexpr size_t kBoxesWithoutArrows = 4;

// Null when another scene is shown, so callers test it before use.
TrainSceneRoot* ShownTrain() { return GameMediator::Shown<TrainSceneRoot>(); }

TrainExpeditionDataProxy& RegionTrains() { return *Model().TrainExpeditionData(); }

// The new box belongs under parent; callers keep it in their list so that the next refresh can
// destroy it.
ItemSmallBox& NewBox(const Template& pattern, Node& parent) {
  auto* box = pattern.Instantiate<ItemSmallBox>(&parent);
  box->GetNode()->SetLocalScale(kBoxScale);
  box->GetNode()->SetActive(true);
  return *box;
}

void ShowResource(ItemSmallBox& box, int index, int count) {
  box.SetRes(index, count, kResourceIconScale);
  // The index is captured by value, as the tap comes long after this call has returned.
  box.BtnCard->Clicked.Set(&box, [index] { PopItemDesController::Shared()->OpenRes(index); });
}

void ShowItem(ItemSmallBox& box, const std::string& itemId, int count) {
  box.SetItemData(itemId);
  box.SetCount(count);
  box.BtnCard->Clicked.Set(&box, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
}

}  // namespace

// Fills the one chance box and rebuilds the row of sure rewards: experience first, then resources,
// then items. The boxes vector must hold the row from the last call, since those boxes are
// destroyed here.
void ShowTrackRewards(const ExpeditionTrack& track, const Template& boxTemplate, Node& parent, ItemSmallBox& chance,
                      std::vector<Ref<ItemSmallBox>>& boxes, ScrollRectArrow& arrows) {
  // There is a single chance box, so each entry found overwrites the one before. ExPriceReward {0,
  // 30, 0, 5} leaves index 3 with a count of 5, and any ExItemReward then replaces that.
  bool hasChance = false;
  for (int index = 0; index < static_cast<int>(track.ExPriceReward.size()); ++index) {
    if (track.ExPriceReward[index] <= 0) continue;
    ShowResource(chance, index, track.ExPriceReward[index]);
    hasChance = true;
  }
  for (const auto& [itemId, count] : track.ExItemReward) {
    ShowItem(chance, itemId, count);
    hasChance = true;
  }
  chance.GetNode()->SetActive(hasChance);

  for (const auto& box : boxes) box->GetNode()->Destroy();
  boxes.clear();
  if (track.CharExpReward >= 1) {
    ItemSmallBox& box = NewBox(boxTemplate, parent);
    box.SetExp(track.CharExpReward);
    box.BtnCard->Clicked.Set(&box, [] { PopItemDesController::Shared()->OpenExp(); });
    boxes.emplace_back(&box);
  }
  for (int index = 0; index < static_cast<int>(track.PriceReward.size()); ++index) {
    // The place in the list is the resource's index, so zero entries are skipped here rather than
    // left out of the data.
    if (track.PriceReward[index] <= 0) continue;
    ItemSmallBox& box = NewBox(boxTemplate, parent);
    ShowResource(box, index, track.PriceReward[index]);
    boxes.emplace_back(&box);
  }
  for (const auto& [itemId, count] : track.ItemReward) {
    ItemSmallBox& box = NewBox(boxTemplate, parent);
    ShowItem(box, itemId, count);
    boxes.emplace_back(&box);
  }
  // Four boxes or fewer count as fitting without scrolling, so the arrows are hidden.
  arrows.HideArrows(boxes.size() <= kBoxesWithoutArrows);
  arrows.OnValueChanged({0, 0});
}

// A region card.

void RegionCard::Bind(Binder& bind) { BIND(bind, ImgIcon, ImgBG, LockRoot, NoticeRoot, BtnCard, BGSprites, OnBtnLock); }

// A locked region cannot be tapped as a card and shows no notice; its lock has a tap of its own,
// OnBtnLock, which gives the reason.
void RegionCard::SetData(const std::string& regionId) {
  RegionData = RegionTrains().GetExpeditionRegion(regionId);
  if (!RegionData) return;
  GetNode()->SetName(regionId);
  const bool open = RegionData->IsUnlock;
  LockRoot->SetActive(!open);
  BtnCard->SetInteractable(open);
  BtnCard->Clicked.Set(this, &RegionCard::OnBtnCard);
  NoticeRoot->SetActive(false);
  if (open) ShowNotice();
  ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Train_RegionText_" + regionId));
}

// Sprite 0 is the selected look and sprite 1 the plain one.
void RegionCard::SetSelect(bool selected) { ImgBG->SetSprite(BGSprites.at(selected ? 0 : 1)); }

// Marks the region if one of its trains has been out for at least its TimeReq. CharTrackDic has an
// entry per doll, so the same track may be looked at several times, which does not change the
// answer.
void RegionCard::ShowNotice() {
  const auto& waiting = RegionTrains().CharTrackDic;
  NoticeRoot->SetActive(RegionData && std::ranges::any_of(waiting, [this](const auto& entry) {
                          const ExpeditionTrack& track = *entry.second;
                          return track.RegionID == RegionData->RegionID && track.GetSecond() >= track.TimeReq;
                        }));
}

// A train that comes in while the list is shown marks its region then, as its card does, not at the next reply; the
// mark goes with the reply that collects it.
void RegionCard::OnFrame() {
  // Once the mark is on, the search is skipped; turning it off is left to UpdatePanelData, which
  // calls ShowNotice for all cards.
  if (RegionData && RegionData->IsUnlock && !NoticeRoot->IsActive()) ShowNotice();
}

void RegionCard::OnBtnCard() {
  if (auto* root = ShownTrain()) root->Regions()->OnSelectRegion(*this);
}

// The two conditions are tested apart, so a region that fails both shows two messages. The event
// is named by its campaign, or by its own name if the campaign is not found.
void RegionCard::OnBtnLock() {
  if (!RegionData) return;
  CampaignDataProxy& campaigns = *Model().CampaignData();
  if (const CampaignEvent* event = campaigns.GetEvent(RegionData->UnlockCampaignEventID);
      event && event->State < CampaignEvent::kCleared) {
    const Campaign* campaign = campaigns.GetCampaign(event->CampaignID);
    Toast(CodeText("TRAIN13", campaign ? campaign->CampaignName : event->EventName));
  }
  if (Model().PlayerData()->Lv < RegionData->UnlockPlayerLevel)
    Toast(CodeText("TRAIN14", RegionData->UnlockPlayerLevel));
}

// A route card.

void RouteCard::Bind(Binder& bind) {
  BIND(bind, RouteIcon, ImgBG, ImgProgress, DropRoot, CostRoot, ProgressRoot, ImgComplete, CompleteEff, LockMask,
       LimitMask, LimitRoot, ChanceItem, DropIndicators, TxtCostCount, TxtProgress, TxtLimit, TxtName, TxtTime, BtnGO,
       BtnCancel, BtnGet, BGSprites, ProgressSprites, ProgressColors, BoxObj, OnBtnGo, OnBtnGet, OnBtnCancel,
       OnBtnLimit, OnBtnBusy);
}

// Switches every part of the card that depends on the state, so a card can go from one state to
// another without a reset in between. The cost shows while no train of this route is out, the
// progress while one runs or has finished.
void RouteCard::ChangeState(int next) {
  state = next;
  const bool limitShown = RouteData && RouteData->CountMax <= kLimitShownUpTo;
  LockMask->SetActive(next == kBusy);
  LimitMask->SetActive(next == kLimit);
  CompleteEff->SetActive(next == kFinished);
  ProgressRoot->SetActive(next == kRunning || next == kFinished);
  CostRoot->SetActive(next == kBusy || next == kReady || next == kLimit);
  ImgComplete->SetActive(next == kBusy || next == kLimit);
  BtnGO->GetNode()->SetActive(next == kReady);
  BtnCancel->GetNode()->SetActive(next == kRunning);
  BtnGet->GetNode()->SetActive(next == kFinished);
  LimitRoot->SetActive(limitShown && (next == kBusy || next == kReady || next == kLimit));
  if (next == kReady) ImgBG->SetSprite(ResMgr::GetIcon("Icon_Train_RouteBG_" + RouteData->RegionID));
  if (next == kRunning || next == kFinished) {
    // One index picks the progress sprite, its colour and the background alike: 0 for running, 1
    // for finished.
    const int look = next == kRunning ? 0 : 1;
    ImgProgress->SetSprite(ProgressSprites.at(look));
    TxtProgress->SetColor(ProgressColors.at(look));
    ImgBG->SetSprite(BGSprites.at(look));
  }
  // OnFrame stops writing once progress reaches 1, so the closing figures are set here.
  if (next == kFinished) {
    ImgProgress->SetFillAmount(1);
    SetTime(0);
    TxtProgress->SetText("100%");
  }
}

void RouteCard::SetBasicInfo(const std::string& trackId) {
  // Turned off first, so that a card whose route no longer runs stops counting; only the running
  // case turns it on again.
  enableupdate = false;
  RouteData = RegionTrains().GetExpeditionTrack(trackId);
  if (!RouteData) return;
  const ExpeditionTrack& track = *RouteData;
  GetNode()->SetName(trackId);
  TxtName->SetText(track.TrackName);
  TxtCostCount->SetNumber(track.SupplyCost.empty() ? 0 : track.SupplyCost[0]);
  // Runs left out of the total: a CountMax of 3 with a NowCount of 1 gives "2/3".
  TxtLimit->SetText(fmt::format("{}/{}", track.CountMax - track.NowCount, track.CountMax));
  SetTime(track.TimeReq);
  // Busy and limited cards keep this background; ChangeState replaces it for running and finished
  // ones.
  ImgBG->SetSprite(ResMgr::GetIcon("Icon_Train_RouteBG_" + track.RegionID));
  switch (track.State) {
    case 0:
      ChangeState(track.NowCount < track.CountMax ? kReady : kLimit);
      break;
    case 1:
      ChangeState(kBusy);
      break;
    case 2:
      // The train may have come in before the card was drawn, so the time is compared here and the
      // finished look is set without counting.
      if (track.GetSecond() >= track.TimeReq) {
        ChangeState(kFinished);
      } else {
        ChangeState(kRunning);
        enableupdate = true;
        // Called directly so that the bar and the time are right at once and not a frame later. It
        // has an effect only because enableupdate was set just before.
        OnFrame();
      }
      break;
    default:
      break;
  }
}

void RouteCard::SetDrop() {
  if (!RouteData) return;
  ShowTrackRewards(*RouteData, BoxObj, *DropRoot, *ChanceItem, boxes_, *DropIndicators);
}

void RouteCard::SetData(const std::string& trackId) {
  SetBasicInfo(trackId);
  SetDrop();
}

// Refreshes state, time and count but leaves the reward boxes as they are.
void RouteCard::UpdateData() {
  if (RouteData) SetBasicInfo(RouteData->TrackID);
}

void RouteCard::SetTime(int seconds) {
  // One text per digit, up to the shorter of the two lists.
  const auto digits = TrainTimeDigits(seconds);
  for (size_t i = 0; i < digits.size() && i < TxtTime.size(); ++i) TxtTime[i]->SetText(digits[i]);
}

// Held at 0 once the train is overdue.
int RouteCard::GetTimeLeft() const { return RouteData ? std::max(0, RouteData->TimeReq - RouteData->GetSecond()) : 0; }

float RouteCard::GetProgress() const {
  if (!RouteData) return 0;
  const ExpeditionTrack& track = *RouteData;
  // The cast keeps the fraction: 1800 of 3600 seconds gives 0.5 where whole numbers would give 0.
  // A TimeReq of 0 counts as done, which also avoids dividing by it.
  return track.TimeReq > 0 ? std::min(static_cast<float>(track.GetSecond()) / track.TimeReq, 1.0f) : 1.0f;
}

void RouteCard::OnFrame() {
  if (!enableupdate) return;
  const float progress = GetProgress();
  if (progress < 1) {
    ImgProgress->SetFillAmount(progress);
    SetTime(GetTimeLeft());
    // The cast cuts off the fraction, so 0.999 reads "99%"; "100%" comes from the finished state
    // alone.
    TxtProgress->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
  } else {
    ChangeState(kFinished);
    // Ends the counting, so the change to finished happens once.
    enableupdate = false;
  }
}

void RouteCard::OnBtnGo() {
  if (!RouteData) return;
  // With all trains in use the setup panel is not opened at all.
  if (RegionTrains().getCurrentUsedTrainNum() >= RegionTrains().TrainNum) return Toast(CodeText("TRAIN03"));
  auto* root = ShownTrain();
  if (!root) return;
  // Must be set before LoadPanel, as the setup panel looks up its track by this id.
  TrainSceneRoot::SelectedRouteID = RouteData->TrackID;
  root->LoadPanel(CabinSetupPanel::kName);
}

void RouteCard::OnBtnGet() {
  if (RouteData) NotificationHandler::Send("SubmitTrainExpedition", {RouteData->RegionID, RouteData->TrackID});
}

void RouteCard::OnBtnCancel() {
  if (!RouteData) return;
  // The ids are copied, and the callback holds no pointer to the card, because a reload may
  // destroy this card before the question is answered.
  const std::string regionId = RouteData->RegionID, trackId = RouteData->TrackID;
  ShowConfirm(CodeText("K022"), CodeText("TRAIN01"),
              [regionId, trackId] { NotificationHandler::Send("CancelTrainExpedition", {regionId, trackId}); });
}

void RouteCard::OnBtnLimit() { Toast(CodeText("TRAIN04")); }

void RouteCard::OnBtnBusy() { Toast(CodeText("TRAIN05")); }

// The panel.

void RegionSelectPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RegionRoot, RouteRoot, RootCG, ImgRoute, TxtTrainCount, RouteScroll, RegionObj, RouteObj);
}

void RegionSelectPanel::LoadPanel() {
  // Makes the next UpdatePanelData report the panel as loaded. It is set before the request goes
  // out, so an update that follows from it finds the flag in place.
  firstload = true;
  NotificationHandler::Send("UnlockTrainExpedition");
  SetVisible(true);
  Tween::Fade(RootCG, 1, kRegionFade);
}

void RegionSelectPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  Tween::Fade(RootCG, 0, kRegionFade).OnComplete(this, [this] {
    SetVisible(false);
    isClosing = false;
  });
}

// Counts the trains in use, then redraws the regions or the current region's routes, and last
// brings all notices up to date.
void RegionSelectPanel::UpdatePanelData() {
  routeinuse.clear();
  for (const auto& [dollId, track] : RegionTrains().CharTrackDic) {
    // The map has an entry per doll, so each track is counted once: three dolls on one track and
    // two on another make two trains in use.
    if (std::ranges::count(routeinuse, track->TrackID) == 0) routeinuse.push_back(track->TrackID);
  }
  TxtTrainCount->SetText(fmt::format("{}/{}", routeinuse.size(), RegionTrains().TrainNum));
  if (!NowSelectRegion) {
    LoadRegionList();
    // A reference, so that clearing it below also clears the request in the data. A region that is
    // not found stays requested, and with nothing selected the next update rebuilds the list and
    // tries again.
    std::string& wanted = RegionTrains().AutoRegionID;
    if (!wanted.empty()) {
      const auto found = std::ranges::find_if(
          RegionCardList, [&](const Ref<RegionCard>& card) { return card->Region()->RegionID == wanted; });
      if (found != RegionCardList.end()) {
        ForceLoadRegion(**found);
        wanted.clear();
      }
    } else if (!RegionCardList.empty()) {
      OnSelectRegion(*RegionCardList.front());
    }
  } else {
    ForceLoadRegion(*NowSelectRegion);
  }
  // Reads and resets the flag in one step, so later updates do not report loading again.
  if (std::exchange(firstload, false)) ReportLoaded();
  for (const auto& card : RegionCardList) card->ShowNotice();
}

void RegionSelectPanel::LoadRegionList() {
  for (const auto& card : RegionCardList) card->GetNode()->Destroy();
  RegionCardList.clear();
  for (const std::string& id : RegionTrains().ExpeditionRegionIdList) {
    auto* card = RegionObj.Instantiate<RegionCard>(RegionRoot.Get());
    card->GetNode()->SetActive(true);
    card->SetData(id);
    card->SetSelect(false);
    RegionCardList.emplace_back(card);
  }
}

// The selection has to be stored before LoadRouteList, which takes its region from it.
void RegionSelectPanel::SelectCard(RegionCard& card) {
  NowSelectRegion = &card;
  card.SetSelect(true);
  LoadRouteList();
}

void RegionSelectPanel::OnSelectRegion(RegionCard& card) {
  // A tap on the current region just scrolls the routes back; the cards are not rebuilt.
  if (NowSelectRegion.Get() == &card) return RouteScroll->SetVerticalPosition(1);
  if (NowSelectRegion) NowSelectRegion->SetSelect(false);
  SelectCard(card);
  RouteScroll->SetVerticalPosition(1);
}

// Reloads the routes even if the card is already selected, where OnSelectRegion would just scroll,
// and leaves the scroll position alone. It does not unmark another card, so it is used with no
// selection or with the current one.
void RegionSelectPanel::ForceLoadRegion(RegionCard& card) { SelectCard(card); }

// Destroys the route cards and builds them anew from the selected region; without a region the old
// ones stay.
void RegionSelectPanel::LoadRouteList() {
  if (!NowSelectRegion || !NowSelectRegion->Region()) return;
  for (const auto& card : RouteCardList) card->GetNode()->Destroy();
  RouteCardList.clear();
  const ExpeditionRegion& region = *NowSelectRegion->Region();
  int i = 0;
  for (const auto& track : region.ExpeditionTrack) {
    auto* card = RouteObj.Instantiate<RouteCard>(RouteRoot.Get());
    card->GetNode()->SetActive(true);
    card->SetBasicInfo(track->TrackID);
    card->SetDrop();
    // The station icon goes by the route's place in the region, starting at 0, and not by its id.
    card->RouteIcon->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Train_Station_{}", i++)));
    RouteCardList.emplace_back(card);
  }
  ImgRoute->SetSprite(ResMgr::GetIcon("Icon_Train_RouteIcon_" + region.RegionID));
  ImgRoute->SetNativeSize();
  ImgRoute->GetNode()->SetActive(true);
}

// Updates the cards in place, without destroying them as LoadRouteList does.
void RegionSelectPanel::UpdateRouteCards() {
  for (const auto& card : RouteCardList) card->UpdateData();
}

}  // namespace velkars
