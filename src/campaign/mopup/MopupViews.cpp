/*
 * Shows a mop-up on its stage and asks before it is changed. WipeUIRoot is given an event id, sets
 * its figure once and then reads the mop-up again on each frame, drawing only when the seconds
 * left differ from shownSeconds_. MopInfoWindow keeps a callback from OpenView and runs it on
 * confirmation without closing itself.
 */
#include "campaign/mopup/MopupViews.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "battle/result/SettlementRoot.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapSceneController.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(MapFigure);
REGISTER_COMPONENT(WipeUIRoot);
REGISTER_COMPONENT(MopInfoWindow);

int RunsDone(const CampaignMopup& mopup) {
  // A finished mop-up reports its full count without any division.
  if (mopup.GetSecondLeft() < 1) return mopup.Count;
  // Integer division counts whole runs only: 1500 seconds gone at a Costtime of 600 give 2.
  return mopup.GetSecond() / RequireStage(mopup.Eventid).Costtime;
}

void MapFigure::Show(const std::string& dollId) {
  const DollsDataProxy& dolls = *Model().DollData();
  ResMgr::GetArmSkeleton(dolls.RequireArms(dolls.getDolls(dollId).NowArmsID).Skinid(), {this, &MapFigure::OnSkeleton});
}

void MapFigure::OnSkeleton(std::shared_ptr<SkeletonData> data) {
  if (!data) return;
  auto* view = GetNode()->Require<SkeletonView>();
  view->SetData(std::move(data));
  view->Play(0, "march", Repeat::Loop);
}

void WipeUIRoot::Bind(Binder& bind) {
  BIND(bind, Figure, WipeProgress, WipeIcon, CompleteIcon, TxtRound, TxtTime, Colors, IconSprites);
}

void WipeUIRoot::SetData(const std::string& eventId) {
  eventId_ = eventId;
  // Forgets the last drawn time. Otherwise a 0 left from an earlier mop-up would stop UpdateData
  // from looking up the new one.
  shownSeconds_ = -1;
  UpdateData();
  const std::vector<std::string> team = Campaigns().GetAllChars(eventId);
  const auto degree = [](const std::string& id) { return Model().DollData()->getDolls(id).getDollInfo().ReformDegree; };
  // The figure is the member with the highest ReformDegree, and the first of them on a tie. An
  // empty team leaves the figure alone, since there would be no element to read.
  if (!team.empty()) Figure->Show(*std::ranges::max_element(team, {}, degree));
}

void WipeUIRoot::UpdateData() {
  // After 0 has been drawn the lookup is skipped, so the finished look stays until SetData is
  // called again.
  const CampaignMopup* mopup = shownSeconds_ == 0 ? nullptr : FindRunningMopup(eventId_);
  if (!mopup) return;
  const int left = mopup->GetSecondLeft();
  // Stores the new time and compares the old one in a single step, so several frames within one
  // second draw once.
  if (std::exchange(shownSeconds_, left) == left) return;
  const bool isOver = left < 1;
  TxtRound->SetText(fmt::format("{}/{}", RunsDone(*mopup), mopup->Count));
  TxtRound->SetColor(Colors.at(isOver));
  // With 300 seconds left and 900 gone the bar is 0.75 full. A finished mop-up is set to 1
  // directly.
  WipeProgress->SetFillAmount(isOver ? 1 : 1 - static_cast<float>(left) / (left + mopup->GetSecond()));
  WipeProgress->SetColor(Colors.at(isOver));
  WipeIcon->SetSprite(IconSprites.at(isOver));
  CompleteIcon->SetActive(isOver);
  SetTime(left);
}

void WipeUIRoot::SetTime(int seconds) {
  const int parts[] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
  // Each part fills two texts, tens first: 3725 seconds are 1, 2 and 5, shown as 0 1 0 2 0 5.
  // TxtTime therefore needs six entries in that order.
  for (size_t digit = 0; digit < std::size(parts) * 2; ++digit) {
    TxtTime.at(digit)->SetNumber(digit % 2 ? parts[digit / 2] % 10 : parts[digit / 2] / 10);
    TxtTime.at(digit)->SetColor(seconds < 1 ? Colors.at(2) : Color{1, 1, 1, 1});
  }
}

void MopInfoWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtContent, OnBtnConfirm, CloseVeiw);
}

void MopInfoWindow::OpenView(const std::string& content, std::function<void()> onConfirm) {
  TxtContent->SetText(content);
  onConfirm_ = std::move(onConfirm);
  TopBarManager::Instance().HideTopBar();
  Present({this, &MopInfoWindow::CloseVeiw});
}

void MopInfoWindow::OnBtnConfirm() {
  // Because the window stays open after a tap, this test keeps further taps from running the
  // callback while a notification is still being handled.
  if (!IsClosing() && NotificationHandler::IsIdle()) onConfirm_();
}

void MopInfoWindow::OnHidden() {
  const auto* scene = GameMediator::Shown<MapSceneController>();
  // The top bar stays hidden if the result window is already up, or if the map is no longer shown.
  if (scene && !scene->MopResultWin->IsVisible()) TopBarManager::Instance().ShowTopBar();
}

}  // namespace velkars
