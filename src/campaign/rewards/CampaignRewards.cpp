/*
 * Shows the progress towards a campaign's or a search's rewards and opens a window that lists
 * them. CampaignRewardPanel fills its boxes through SetData or SetRandomData, and remembers in
 * showsSearch_ which of the two was last shown. A tap turns that into a Type for
 * CampaignRewardDetailWin, which reads the reward from the active campaign again rather than
 * receiving it from the strip.
 */
#include "campaign/rewards/CampaignRewards.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/rewards/RewardPager.h"
#include "model/campaign/SearchDataProxy.h"

namespace velkars {

namespace {

using Type = CampaignRewardDetailWin::Type;

// Null when the map is not shown, in which case the taps below do nothing.
MapSceneController* RewardsMap() { return GameMediator::Shown<MapSceneController>(); }

std::vector<RewardEntry> Entries(const CampaignReward& reward) {
  return ListRewards(reward.Price, reward.Items, reward.CharId);
}

// The strip's own test of a reward: a campaign's doll counts with any id, a search's only with one of six characters or
// more, whatever the window then lists.
constexpr size_t kShortestCampaignDoll = 1, kShortestSearchDoll = 6;

// Any positive amount or any item is enough. With neither, a four-character id other than kNoId
// makes this true for a campaign and false for a search.
bool HasReward(const CampaignReward& reward, size_t shortestDoll) {
  return std::ranges::any_of(reward.Price, [](int amount) { return amount >= 1; }) || !reward.Items.empty() ||
         (reward.CharId.size() >= shortestDoll && reward.CharId != kNoId);
}

// The search's level and id choose the reward, and the active campaign supplies it.
const CampaignReward& SearchReward() {
  const SearchDataProxy& search = *Model().SearchData();
  return ActiveCampaign().SearchReward(search.CampaignLevel, search.SearchID);
}

}  // namespace

REGISTER_COMPONENT(CampaignRewardBox);
REGISTER_COMPONENT(CampaignRewardPanel);
REGISTER_COMPONENT(CampaignRewardDetailWin);

void CampaignRewardBox::Bind(Binder& bind) { BIND(bind, RewardRoot, EmptyRoot, Clear, BtnRwd, Progress, ProgressBar); }

void CampaignRewardBox::SetData(bool hasReward, int done, int total, bool isReceived) {
  RewardRoot->SetActive(hasReward);
  EmptyRoot->SetActive(!hasReward);
  Clear->SetActive(isReceived);
  // A received reward can no longer be tapped, and its count gives way to the Clear mark.
  BtnRwd->SetInteractable(!isReceived);
  Progress->SetVisible(!isReceived);
  Progress->SetText(fmt::format("{}/{}", done, total));
  // The lower bound of 1 avoids a division by zero when there are no stages. 3 of 4 fill the bar
  // to 0.75.
  ProgressBar->SetFillAmount(static_cast<float>(done) / std::max(total, 1));
}

void CampaignRewardPanel::Bind(Binder& bind) { BIND(bind, Reward1, Reward2, OnBtnClear, OnBtnS); }

void CampaignRewardPanel::SetData(const std::string& campaignId) {
  Campaign& campaign = RequireCampaign(campaignId);
  const int level = campaign.saveLevel;
  const auto& stages = campaign.MainCampaignEventDic[level];
  const auto show = [&](CampaignRewardBox& box, int kind, int done) {
    box.SetData(HasReward(campaign.FirstPassReward(level, kind), kShortestCampaignDoll), done, std::ssize(stages),
                campaign.IsFirstPassReceived(level, kind));
  };
  // Both boxes measure against the same list of stages. The first counts those in the kCleared
  // state, the second those with a GradeId of 1.
  show(*Reward1, Campaign::kClearAll, std::ranges::count(stages, CampaignEvent::kCleared, &CampaignEvent::State));
  show(*Reward2, Campaign::kAllGradeS, std::ranges::count(stages, 1, &CampaignEvent::GradeId));
  // SetRandomData hides the second box, so it has to be shown again when the strip returns to a
  // campaign.
  Reward2->SetVisible(true);
  showsSearch_ = false;
}

void CampaignRewardPanel::SetRandomData() {
  const auto progress = Campaigns().GetRandomEventProgress(ActiveStage().ActiveCampaignID);
  SetVisible(progress.has_value());
  // Without progress the strip is hidden, and the boxes and showsSearch_ keep their last values.
  if (!progress) return;
  // No received flag is read for a search: the reward counts as received once all its events are
  // passed, for example 5 of 5.
  Reward1->SetData(HasReward(SearchReward(), kShortestSearchDoll), progress->passed, progress->total,
                   progress->passed == progress->total);
  Reward2->SetVisible(false);
  showsSearch_ = true;
}

void CampaignRewardPanel::OnBtnClear() {
  // The first box serves two kinds of reward, so the flag from the last fill decides which one
  // opens.
  if (auto* map = RewardsMap()) map->RewardWin->OpenView(showsSearch_ ? Type::Search : Type::ClearAll);
}
void CampaignRewardPanel::OnBtnS() {
  if (auto* map = RewardsMap()) map->RewardWin->OpenView(Type::AllGradeS);
}

void CampaignRewardDetailWin::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtTitle, Pager, CloseView);
}

// Static, so the list can be had without a window. For a campaign the comparison's bool is the
// reward kind, 1 for AllGradeS and 0 for ClearAll.
std::vector<RewardEntry> CampaignRewardDetailWin::Rewards(Type type) {
  const Campaign& campaign = ActiveCampaign();
  // The level chosen on the map, as the strip that opens the window shows it.
  return Entries(type == Type::Search ? SearchReward()
                                      : campaign.FirstPassReward(campaign.saveLevel, type == Type::AllGradeS));
}

void CampaignRewardDetailWin::OpenView(Type type) {
  // A search shares the title of ClearAll.
  TxtTitle->SetText(CodeText(type == Type::AllGradeS ? "K031" : "K030"));
  Pager->Show(Rewards(type));
  TopBarManager::Instance().HideTopBar();
  Present({this, &CampaignRewardDetailWin::CloseView});
}

void CampaignRewardDetailWin::CloseView() {
  // The top bar returns only when Dismiss reports that it closed the window.
  if (Dismiss()) TopBarManager::Instance().ShowTopBar();
}

}  // namespace velkars
