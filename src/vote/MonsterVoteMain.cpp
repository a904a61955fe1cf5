/*
 * Shows the event's distance along a milestone bar and one boss track per vote group, and passes
 * taps on to the server, a story, a popup or another panel. OpenView sets the pictures and asks
 * for the event's state, but the view turns visible only when GetInfoCallBack has filled it from
 * GameDataCache. That callback gives each track its group and votes, lets the track place its own
 * marker, then rebuilds the milestones and the bar from one quest list. Which stories were read is
 * shared through the cache's VoteMark, written by the tracks and read on each fill.
 */
#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/Quest.h"
#include "model/vote/Vote.h"
#include "vote/MonsterVoteScene.h"
#include "vote/VoteState.h"

namespace velkars {

REGISTER_COMPONENT(MonsterVoteMainView);
REGISTER_COMPONENT(MonsterVoteTrackItem);
REGISTER_COMPONENT(MonsterVoteRewardItem);

namespace {

constexpr int kStoryPoints = 3;
constexpr float kBossStart = 220, kSegment = 120, kSecondFrom = 350, kThirdFrom = 470, kBossEnd = 617;

// Gives null when the controller is not shown, so callers test the result before using it.
MonsterVoteController* MonsterVoteMainRoot() { return GameMediator::Shown<MonsterVoteController>(); }

std::string Distance(int64_t km) { return fmt::format("遠征距離：{}km", km); }

// A whole number of kilometres prints without decimals.
std::string Kilometres(double km) {
  return std::floor(km) == km ? fmt::format("{}km", static_cast<int64_t>(km)) : fmt::format("{}km", km);
}

// An empty groupId adds up all groups, which gives the total of the whole event; a cache without
// votes gives 0.
int64_t VotesOf(const std::string& groupId) {
  const auto& cache = GameDataCache::Instance().VoteDic;
  int64_t sum = 0;
  if (!cache) return sum;
  for (const auto& [dollId, count] : *cache) {
    if (groupId.empty() || count->GroupId == groupId) sum += count->Counts;
  }
  return sum;
}

// The amount needed, after the "/" of "done/needed".
int Needed(const QuestSimpleData& quest) {
  // "120/500" has its slash at 3, so the text after it gives 500. A detail without a slash, or
  // with text there that is no number, gives 0.
  const size_t slash = quest.CompleteDetail.find('/');
  return slash == std::string::npos ? 0 : TryParseInt(quest.CompleteDetail.substr(slash + 1)).value_or(0);
}

}  // namespace

std::string MonsterVotePlayerLine() {
  const PlayerDataProxy& player = *Model().PlayerData();
  return fmt::format("UID:{} {}", player.Uid, player.Nick);
}

// The track.

void MonsterVoteTrackItem::Bind(Binder& bind) {
  BIND(bind, TextSpeedTime, TextMi, TextTotalMi, TextAvgMi1, TextAvgMi2, TextAvgMi3, RectBoss, TrfAvgRead1, TrfAvgRead2,
       TrfAvgRead3, TrfAvgLock1, TrfAvgLock2, TrfAvgLock3, ImageBossIcon, ImageType, ImageBg, ImageGo, BtnGo,
       OnBtnAvgClick, OnBtnGoClick);
}

// An index other than 0 or 1 means the third point, here and in Lock.
Ref<Node> MonsterVoteTrackItem::Read(int index) const {
  return index == 0 ? TrfAvgRead1 : index == 1 ? TrfAvgRead2 : TrfAvgRead3;
}

Ref<Node> MonsterVoteTrackItem::Lock(int index) const {
  return index == 0 ? TrfAvgLock1 : index == 1 ? TrfAvgLock2 : TrfAvgLock3;
}

void MonsterVoteTrackItem::OnEnable() {
  const std::string& name = GetNode()->Name();
  // The picture set follows from the node's name in the scene: "TrackItem (1)" gives 2, and a name
  // not listed gives 4. Renaming a track node therefore changes its pictures.
  const int kind = name == "TrackItem" ? 1 : name == "TrackItem (1)" ? 2 : name == "TrackItem (2)" ? 3 : 4;
  ImageType->SetSprite(ResMgr::GetIconOther(fmt::format("MonsterVoteType{}", kind)));
  ImageType->SetNativeSize();
  ImageType->GetNode()->SetAnchoredPosition({-260.6f, 62});
  ImageBg->SetSprite(ResMgr::GetIconOther(fmt::format("MonsterVoteTypeBg{}", kind)));
  ImageGo->SetSprite(ResMgr::GetIconOther("MonsterVoteGo"));
  ImageGo->SetNativeSize();
  if (VoteGroupData) ComputerPos();
}

// Places the boss marker and the locks from VoteGroupData, VoteCount and the Read nodes, so these
// three must be up to date before the call. With fewer than three story points the marker and
// locks stay as they were.
void MonsterVoteTrackItem::ComputerPos() {
  TextMi->SetText("遠征距離");
  if (!VoteGroupData || VoteGroupData->AvgPosArray.size() < kStoryPoints) return;
  const auto& points = VoteGroupData->AvgPosArray;
  const double p1 = points[0].AvgPos, p2 = points[1].AvgPos, p3 = points[2].AvgPos;
  // The group's starting position counts towards the story points, while the track's total label
  // shows the votes alone.
  const double a = static_cast<double>(VoteGroupData->InitPos) + static_cast<double>(VoteCount);
  // The points already passed; a point stays unlocked once read.
  int passed = 3;
  double x = kBossEnd;
  // The distance is scaled within the stretch it falls in. With points at 1000, 2000 and 3000, a
  // distance of 500 gives 220 + 120 * 0.5 = 280, and 1500 gives 350 + 120 * 0.5 = 410. Exactly
  // 1000 still belongs to the first stretch, so the first point is not yet passed. Beyond the
  // third point the marker rests at 617.
  if (a <= p1) {
    passed = 0;
    x = kBossStart + kSegment * a / p1;
  } else if (a <= p2) {
    passed = 1;
    x = kSecondFrom + kSegment * (a - p1) / (p2 - p1);
  } else if (a <= p3) {
    passed = 2;
    x = kThirdFrom + kSegment * (a - p2) / (p3 - p2);
  }
  for (int k = 0; k < kStoryPoints; ++k) Lock(k)->SetActive(k >= passed && !Read(k)->IsActive());
  RectBoss->SetAnchoredPosition({static_cast<float>(x), 0});
}

// Plays the story of an unlocked point. The first reading also adds the story's id to the mark and
// reports it; later taps only play it again.
void MonsterVoteTrackItem::OnBtnAvgClick(int index) {
  if (!VoteGroupData || VoteGroupData->AvgPosArray.size() < kStoryPoints) return;
  const int point = index == 0 ? 0 : index == 1 ? 1 : 2;
  if (Lock(point)->IsActive()) return;
  const std::string& story = VoteGroupData->AvgPosArray[point].AvgId;
  if (!Read(point)->IsActive()) {
    Read(point)->SetActive(true);
    // The id goes into the shared cache at once, so the next GetInfoCallBack finds the point read
    // without waiting for a reply.
    GameDataCache::Instance().VoteMark += "," + story;
    if (auto* root = MonsterVoteMainRoot()) NotificationHandler::Send("UpdateMonsterVoteMark", {root->ActityId});
  }
  Story().PlayStory(story, nullptr);
}

void MonsterVoteRewardItem::Bind(Binder& bind) { BIND(bind, TrfRewarded, TrfLock, TextMi, BtnReward); }

// The view.

void MonsterVoteMainView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ImageBg, ImageLeftDoll, ImageTitle, ImageTotalSlider, TextTopInfo, TextTotalSliderValue, TrfRedIcon,
       RewardItemRoot, MonsterVoteTrackItemArray, MonsterVoteRewardItem, OnBtnDollRankClick, OnBtnDesClick,
       OnBtnDollHisRankClick, OnBtnUserRankClick, OnBtnQuestClick, OnBtnDollClick);
}

void MonsterVoteMainView::OpenView() {
  ImageTotalSlider->SetSprite(ResMgr::GetIconOther("MonsterVoteAllSlider"));
  if (auto* back = ImageTotalSlider->GetNode()->Parent()->Get<Image>())
    back->SetSprite(ResMgr::GetIconOther("MonsterVoteAllSliderBg"));
  NotificationHandler::Send("GetMonsterVoteInfo", {MonsterVoteSceneState::ActityId});
  for (int i = 0; i < std::ssize(MonsterVoteTrackItemArray); ++i) {
    MonsterVoteTrackItem& track = *MonsterVoteTrackItemArray[i];
    track.GetNode()->SetSize({MonsterVoteTrackItem::kWidth, MonsterVoteTrackItem::kHeight});
    if (auto* frame = track.ImageBossIcon->GetNode()->Parent()->Get<Image>()) frame->SetEnabled(false);
    // Tracks 0 to 3 take icons 1 to 4; a further track would share icon 4.
    track.ImageBossIcon->SetSprite(ResMgr::GetIconOther(fmt::format("MonsterVoteBossIcon{}", std::min(i, 3) + 1)));
    track.ImageBossIcon->SetNativeSize();
    track.ImageBossIcon->GetNode()->SetLocalScale(1);
    // The tap is handled here because the view has to close and the next panel load; the track's
    // own OnBtnGoClick does nothing.
    track.BtnGo->Clicked.Set(this, [this, item = &track] { OnBtnGoGroup(item); });
  }
  ImageBg->SetSprite(ResMgr::GetIconOther("MonsterVoteMainBg"));
  ImageLeftDoll->SetSprite(ResMgr::GetIconOther("MonsterVoteDoll"));
  ImageTitle->SetSprite(ResMgr::GetIconOther("MonsterVoteTitle"));
  Image* subtitle = GetNode()->Require("ImageTitle")->Require<Image>();
  subtitle->SetSprite(ResMgr::GetIconOther("MonsterVoteTitle2"));
  for (Image* image : {ImageLeftDoll.Get(), ImageTitle.Get(), subtitle}) image->SetNativeSize();
}

// Finds the first mark whose target is not below the total and interpolates from the mark before
// it. With targets 100, 200 and 400 the marks stand at 324, 505 and 686; a total of 150 lies
// halfway between the first two, so the fill is 414.5 / 843, about 0.49. A total past the last
// target, or an empty list, fills the bar.
float MonsterVoteMainView::TotalFill(int64_t total, const std::vector<int>& targets) {
  const int n = std::ssize(targets);
  float prevX = 0, prevTarget = 0;
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(kMarkSpan / n * i + kFirstMark);
    const auto target = static_cast<float>(targets[i]);
    if (static_cast<float>(total) <= target) {
      // A first target of 0 equals the starting prevTarget, and the share of 1 avoids dividing by
      // zero.
      const float share = target == prevTarget ? 1 : (static_cast<float>(total) - prevTarget) / (target - prevTarget);
      return (prevX + share * (x - prevX)) / kBarLength;
    }
    prevX = x;
    prevTarget = target;
  }
  return 1;
}

void MonsterVoteMainView::GetInfoCallBack() {
  TrfRedIcon->SetActive(MonsterVoteState::RedIcon == "1");
  TextTopInfo->SetText(MonsterVotePlayerLine());
  // This callback runs again after a milestone is claimed, so the old items go before new ones are
  // made.
  DestroyNodes(MonsterVoteRewardItemList);
  const int64_t total = VotesOf("");
  TextTotalSliderValue->SetText(Distance(total));

  const auto& groups = BaseDataLibrary::Instance().VoteGroupDataList;
  const std::string& mark = GameDataCache::Instance().VoteMark;
  for (int i = 0; i < std::ssize(MonsterVoteTrackItemArray); ++i) {
    MonsterVoteTrackItem& track = *MonsterVoteTrackItemArray[i];
    // Tracks without a group are hidden; groups beyond the last track are not shown.
    if (i >= std::ssize(groups)) {
      track.SetVisible(false);
      continue;
    }
    const auto& group = groups[i];
    track.VoteCount = VotesOf(group->GroupId);
    track.TextTotalMi->SetText(Distance(track.VoteCount));
    track.Index = i;
    const Ref<Text> texts[] = {track.TextAvgMi1, track.TextAvgMi2, track.TextAvgMi3};
    const Ref<Node> reads[] = {track.TrfAvgRead1, track.TrfAvgRead2, track.TrfAvgRead3};
    // The read marks are set before ComputerPos, which leaves a read point unlocked whatever the
    // distance. A point the group lacks gets an empty label and no read mark.
    for (int k = 0; k < kStoryPoints; ++k) {
      const bool has = k < std::ssize(group->AvgPosArray);
      texts[k]->SetText(has ? Kilometres(group->AvgPosArray[k].AvgPos) : "");
      reads[k]->SetActive(has && mark.find(group->AvgPosArray[k].AvgId) != std::string::npos);
    }
    track.VoteGroupData = group;
    track.ComputerPos();
    track.SetVisible(true);
  }

  const std::vector<QuestSimpleData>& quests = GameDataCache::Instance().VoteQuestList;
  std::vector<int> targets;
  const int n = std::ssize(quests);
  for (int i = 0; i < n; ++i) {
    const QuestSimpleData& quest = quests[i];
    // Inside this class the plain name MonsterVoteRewardItem is the template member, so the type
    // needs its namespace.
    auto* item = MonsterVoteRewardItem.Instantiate<velkars::MonsterVoteRewardItem>(RewardItemRoot);
    const int target = Needed(quest);
    targets.push_back(target);
    item->GetNode()->SetName("Reward" + quest.QuestID);
    // The same formula as in TotalFill, so that the bar's end meets a mark exactly when its target
    // is reached. Changing one means changing the other.
    item->GetNode()->SetAnchoredPosition({static_cast<float>(kMarkSpan / n * i + kFirstMark), 0});
    item->TextMi->SetText(fmt::format("{}km", target));
    // A milestone that is complete but not yet flagged 1 shows neither node, and that is the state
    // in which OnBtnGetRewardClick accepts a tap.
    item->TrfLock->SetActive(!quest.Complete);
    item->TrfRewarded->SetActive(quest.Complete && quest.CompleteFlag == 1);
    item->QuestId = quest.QuestID;
    item->BtnReward->Clicked.Set(this, [this, item] { OnBtnGetRewardClick(item); });
    item->SetVisible(true);
    MonsterVoteRewardItemList.emplace_back(item);
  }
  ImageTotalSlider->SetFillAmount(TotalFill(total, targets));
  SetVisible(true);
  ReportLoaded();
}

// The end of the activity shown decides, as the plain vote's does; its last millisecond still votes.
bool MonsterVoteMainView::HasEnded() {
  const auto& activities = Model().ActivityData()->MainActivityDic;
  const std::string& id = MonsterVoteSceneState::ActityId;
  return activities.contains(id) && ServerTime() > activities.at(id)->EndDatetimeT;
}

void MonsterVoteMainView::OnBtnGoGroup(MonsterVoteTrackItem* item) {
  // Both checks come before CloseView, so a refused tap leaves this view on screen.
  if (HasEnded()) return Toast("アクティビティが終了しました！");
  if (!item || !item->VoteGroupData) return;
  CloseView();
  if (auto* root = MonsterVoteMainRoot())
    root->LoadPanel("MonsterVoteDollView", {item->VoteGroupData->GroupId, item->Index});
}

void MonsterVoteMainView::OnBtnDollRankClick() {
  if (auto* root = MonsterVoteMainRoot()) root->DollRankPop()->Open();
}

void MonsterVoteMainView::OnBtnDesClick() {
  if (auto* root = MonsterVoteMainRoot()) root->DesPop()->Open();
}

void MonsterVoteMainView::OnBtnDollHisRankClick() {
  CloseView();
  if (auto* root = MonsterVoteMainRoot()) root->LoadPanel("MonsterVoteRankView");
}

// Only asks for the ranking; the popup opens when the reply arrives, and this view stays open
// beneath it.
void MonsterVoteMainView::OnBtnUserRankClick() {
  NotificationHandler::Send("GetUserMonsterRank", {MonsterVoteSceneState::ActityId});
}

// Ignores locked and already rewarded milestones. The item itself is not changed here: the reply
// to the claim fetches the event's state again, and that rebuilds the milestones.
void MonsterVoteMainView::OnBtnGetRewardClick(velkars::MonsterVoteRewardItem* item) {
  if (!item || item->TrfLock->IsActive() || item->TrfRewarded->IsActive()) return;
  NotificationHandler::Send("SubmitMonsterVoteQuest", {item->QuestId});
}

// The view closes at once, while the quest panel is loaded only when the list's reply comes in.
void MonsterVoteMainView::OnBtnQuestClick() {
  CloseView();
  if (auto* root = MonsterVoteMainRoot()) NotificationHandler::Send("RefresgVoteActivityList", {root->QuestTypeId});
}

// Hides the view without destroying it; its node lives until the controller's OnExitScene.
void MonsterVoteMainView::CloseView() { SetVisible(false); }

void MonsterVoteMainView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

}  // namespace velkars
