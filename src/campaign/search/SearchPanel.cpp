/*
 * Shows the campaign map in its random mode and leads the scouting figure through a search.
 * LoadPanel picks where to join in: the idle view, the departure, the patrol or the waiting pose.
 * While time is left, OnFrame moves the bar, the clock and the figure, and it hands over to
 * EndPatrol when the count reaches zero. The figure's sequences run as one routine held in
 * figure_, so starting another replaces it. state_ decides whether the main button opens the
 * detail panel or sends SearchOver.
 */
#include "campaign/search/SearchPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/rewards/CampaignRewards.h"
#include "campaign/search/SearchDetailPanel.h"
#include "campaign/search/SearchOptions.h"
#include "engine/anim/SkeletonView.h"
#include "engine/media/Resources.h"
#include "model/GameDataCache.h"

namespace velkars {

namespace {

constexpr int kTrack = 1;
constexpr int kMinute = 60, kHour = 3600;

MapSceneController* SearchMap() { return GameMediator::Shown<MapSceneController>(); }
void OpenDetail() { NotificationHandler::Send("OpenMapPanels", {"SearchDetailPanel"}); }

}  // namespace

REGISTER_COMPONENT(SearchPanel);

void SearchPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, rewardPanel, BtnStop, BtnSearchRoot, BtnFastSearch, TxtCampName, TxtOption, TxtTime, Indicator, Track);
  BIND(bind, StartRoot, PatrolRoot, EndRoot, BaseRoot, ImgProgressbar, ImgComplete, Figure, PatrolLength);
  BIND(bind, OnBtn, OnBtnFast, OnBtnStopSearch);
}

void SearchPanel::LoadPanel() {
  MapSceneController* map = SearchMap();
  if (!map) return;
  if (GameManager::Instance->GetFirstClickStatus(FirstClick::MapBtnRandom)) {
    GameManager::Instance->SetFirstClickStatus(FirstClick::MapBtnRandom);
  }
  // A running search overrides whichever campaign was active, because the title and the map below
  // are loaded from this id.
  if (IsSearching()) ActiveStage().ActiveCampaignID = Searches().CampaignID;
  CampaignID = ActiveStage().ActiveCampaignID;
  figure_.Stop();
  SetVisible(true);
  rewardPanel->SetRandomData();
  TxtCampName->SetText(RequireCampaign(CampaignID).CampaignName);
  map->CampLoader->LoadCampMap(CampaignID, MapMode::Random);
  BtnStop->SetVisible(false);
  BtnSearchRoot->SetVisible(true);
  Track->SetActive(IsSearching());
  ShowIndicator();
  ReportLoaded();

  if (!IsSearching()) return ShowIdle();
  LoadFigure();
  // The request is cleared as it is read, so reopening the panel does not replay the departure.
  // The next branch relies on ShowIndicator having set updateEnabled above.
  if (std::exchange(map->NeedStartSearch, false)) {
    Direct(OnStartSearch());
  } else if (updateEnabled) {
    StartPatrol();
  } else {
    SetWaiting();
  }
}

void SearchPanel::OnPanelClose() {
  HidePanel();
  if (auto* map = SearchMap()) map->CampLoader->firstLoadRandom = true;
}

void SearchPanel::ShowIdle() {
  ChangeState(State::Idle);
  const bool hasFinds = !Campaigns().GetActiveCampaign().empty();
  BtnStop->SetVisible(hasFinds);
  BtnSearchRoot->SetVisible(!hasFinds);
  // The exchange marks the search as entered, so the detail panel opens by itself only the first
  // time. With finds present the flag is not touched.
  if (!hasFinds && !std::exchange(GameDataCache::Instance().EnterSearch, true)) OpenDetail();
}

void SearchPanel::ChangeState(State state) {
  state_ = state;
  // The number of the state is part of the text key: Idle reads search.state0 and TimeUp
  // search.state2, so reordering the enum would swap the labels.
  BtnSearchRoot->SetText(CodeText(fmt::format("search.state{}", static_cast<int>(state))));
  // Each change of state unlocks the button, so a caller that wants it locked must do that after
  // ChangeState.
  BtnSearchRoot->SetInteractable(true);
}

void SearchPanel::ShowIndicator() {
  updateEnabled = Searches().GetSearchLeftSecondReal() > 0;
  Indicator->SetActive(updateEnabled);
  if (!updateEnabled) return;
  ImgComplete->SetAlpha(0);
  BtnFastSearch->SetInteractable(true);
  TxtOption->SetText(CodeText(fmt::format("search.name{}", Searches().SearchID)));
}

void SearchPanel::OnFrame() {
  if (!updateEnabled || !IsSearching()) return;
  const int left = Searches().GetSearchLeftSecondReal();
  // At least 1, to avoid dividing by zero, and at least the time left, so that fill cannot go
  // negative. With a timeCost of 3600 and 900 seconds left, fill is 0.75.
  const int duration = std::max({1, left, SearchOption(Searches().SearchID).timeCost});
  const float fill = 1 - static_cast<float>(left) / static_cast<float>(duration);
  ImgProgressbar->SetFillAmount(fill);
  // Seconds are dropped: 5430 seconds left reads 01:30, and the last minute reads 00:00.
  TxtTime->SetText(fmt::format("{:02}:{:02}", left / kHour, left % kHour / kMinute));
  // The figure finishes its departure first.
  if (!BtnSearchRoot->IsInteractable()) return;
  if (left == 0) {
    // Cleared first, or the next frame would start EndPatrol again.
    updateEnabled = false;
    Direct(EndPatrol());
    return;
  }
  PatrolRoot->SetAnchoredPosition(StartRoot->AnchoredPosition() + Vec2(fill * PatrolLength, 0));
  Stand(PatrolRoot.Get());
}

void SearchPanel::LoadFigure() {
  Figure->SetData(Resources::Load<SkeletonData>(fmt::format("Search/Scout{}", Searches().SearchID)));
}

void SearchPanel::Stand(Node* place) { Figure->GetNode()->SetAnchoredPosition(place->AnchoredPosition()); }

Routine SearchPanel::Act(std::string animation) {
  if (animation != "2Act")
    AudioManager::PlayerSoundEffects(fmt::format("Search_{}_{}", Searches().SearchID, animation));
  co_await Figure->Play(kTrack, animation);
}

void SearchPanel::Direct(Routine routine) {
  figure_.Stop();
  figure_ = StartRoutine(std::move(routine));
}

Routine SearchPanel::OnStartSearch() {
  ChangeState(State::UnderWay);
  // OnFrame takes the locked button as the sign that the departure is still playing. StartPatrol
  // unlocks it through ChangeState.
  BtnSearchRoot->SetInteractable(false);
  auto* map = SearchMap();
  const bool isFast = map && std::exchange(map->IsFastSearch, false);
  BtnFastSearch->SetInteractable(!isFast);
  if (isFast) NotificationHandler::Send("SearchFast");
  Stand(BaseRoot.Get());
  co_await Act("1End");
  Stand(StartRoot.Get());
  co_await Act("2Act");
  StartPatrol();
}

void SearchPanel::StartPatrol() {
  ChangeState(State::UnderWay);
  Figure->Play(kTrack, "march", Repeat::Loop);
}

// The figure walks to EndRoot while the completion image fades in over the same time. The button
// stays locked through the closing animations until SetWaiting changes the state again.
Routine SearchPanel::EndPatrol() {
  ChangeState(State::TimeUp);
  BtnSearchRoot->SetInteractable(false);
  BtnFastSearch->SetInteractable(false);
  Tween::Fade(ImgComplete, 1, kMapFadeSeconds);
  co_await Tween::AnchorPos(Figure, EndRoot->AnchoredPosition(), kMapFadeSeconds);
  Indicator->SetActive(false);
  co_await Act("2End");
  Stand(BaseRoot.Get());
  co_await Act("3Act");
  SetWaiting();
}

void SearchPanel::SetWaiting() {
  Stand(BaseRoot.Get());
  ChangeState(State::TimeUp);
  Figure->Play(kTrack, "3Loop", Repeat::Loop);
}

void SearchPanel::OnBtn() {
  if (state_ != State::TimeUp) return OpenDetail();
  Direct(Act("3End"));
  NotificationHandler::Send("SearchOver");
}

void SearchPanel::OnBtnFast() {
  if (auto* map = SearchMap()) map->IsFastSearch = false;
  FastSearchPanel::Open();
}

void SearchPanel::OnBtnStopSearch() {
  // The id is copied into the callback, which therefore does not need the panel when the player
  // confirms.
  ShowConfirm(CodeText("K022"), CodeText("K021"),
              [id = CampaignID] { NotificationHandler::Send("ClearSearch", {id}); });
}

}  // namespace velkars
