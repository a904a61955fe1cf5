/*
 * Runs the vote scene through a mediator, which handles the vote's notifications and replies, and
 * a scene root, which owns the panels and popups. Choosing an activity stores its id and quest
 * type in VoteSceneState; the root copies both when it initializes, so the choice has to come
 * first. The root opens the ranking directly if the vote is over or the cached totals are recent
 * enough, and otherwise sends GetVoteInfo and leaves the opening to the reply. Vote totals are
 * written to GameDataCache before any view is touched, because the views read them from there.
 */
#include "vote/VoteScene.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/GameDataCache.h"
#include "model/RunClock.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "model/vote/Vote.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

// Gives null for an unknown id. The activity stays owned by the dictionary, so the pointer is for
// use at once and not for keeping.
const MainActivity* ActivityOf(const std::string& id) {
  const auto& activities = Model().ActivityData()->MainActivityDic;
  return activities.contains(id) ? activities.at(id).get() : nullptr;
}

void VoteSceneGoHome() { NotificationHandler::Send("ChangeMainScene"); }

class VoteSceneMed : public GameMediator {
 public:
  VoteSceneMed() : GameMediator("VoteSceneMed") {
    OnReply("InVoteScene", [](const Notification& note) {
      if (note.Has(0)) RootOf<VoteSceneController>(note);
    });
    OnReply("ChangeVoteScene", [](const Notification& note) {
      // A note without values leaves the last choice in place. One value is taken as the activity
      // id; with more, the default id is used.
      if (note.Count() == 0) return;
      VoteSceneState::ActityId = note.Count() == 1 ? note.Text(0) : "00001";
      const MainActivity* activity = ActivityOf(VoteSceneState::ActityId);
      VoteSceneState::QuestTypeId = activity ? std::to_string(activity->Votes.QuestType) : "";
    });
    OnSuccess(
        "GetVoteInfoCallBack",
        [](const Notification& note) {
          // The values the command carried start at index 1: the counts, then the activity id. The
          // cache has to be filled before LoadPanel, which opens the ranking and builds it from
          // the cache.
          GameDataCache::Instance().InitVoteDic(note.Get<std::vector<VoteCount>>(1), note.Text(2));
          if (auto* root = Shown<VoteSceneController>()) root->LoadPanel(VoteSceneController::kInfoView);
        },
        VoteSceneGoHome);
    OnReply("DoVoteCallBack", [this](const Notification& note) {
      if (note.Succeeded()) {
        GameDataCache::Instance().UpdateAoteInfo(note.Text(1), note.Int(2));
        Toast(CodeText("317"));
      } else {
        ShowRefusal(note.Code());
      }
      // Refused or not, the list shows the counts as they now stand.
      auto* root = Shown<VoteSceneController>();
      if (!root) return;
      VoteInfoViewController* view = root->InfoView();
      // On success the command has already spent the items, so the amount held is read anew here.
      // Passing CurrType back in rebuilds and sorts the list without leaving the player's tab.
      view->UpdateTopRes();
      view->UpdateShowTopState(view->CurrType);
    });
    OnSuccess<VoteSceneController>("getUserVoteInfoCallBack", [](VoteSceneController& root, const Notification& note) {
      root.InfoPop()->OpenView(note.Get<std::vector<Vote>>(1));
    });
    OnSuccessIn<VoteSceneController>(
        "RefresgVoteActivityListCallBack", [](VoteSceneController& root, const Notification&) {
          VoteQuestViewController* quests = root.FindPanel<VoteQuestViewController>(VoteSceneController::kQuestView);
          // A quest panel already on show is only filled again; going through LoadPanel would run
          // its Init as well.
          if (quests && quests->IsVisible()) return quests->OpenView();
          root.LoadPanel(VoteSceneController::kQuestView);
        });
    // The quest scene's mediator releases these.
    On("SubmitQuestCallBack", &VoteSceneMed::OnClaimed);
    On("BatchSubmitQuestBack", &VoteSceneMed::OnClaimed);
  }

 private:
  void OnClaimed(const Notification& note) {
    auto* root = Shown<VoteSceneController>();
    if (!root) return;
    if (!note.Succeeded()) return ShowRefusal(note.Code());
    PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<QuestReward>>(1)->settlement);
    // The claimed quests have changed state, so the list is asked for again; its reply redraws the
    // quest panel.
    NotificationHandler::Send("RefresgVoteActivityList", {root->QuestTypeId});
  }
};
REGISTER_MEDIATOR(VoteSceneMed);

}  // namespace

REGISTER_COMPONENT(VoteSceneController);

void VoteSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, RectPopCanvas);
}

void VoteSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  ActityId = VoteSceneState::ActityId;
  QuestTypeId = VoteSceneState::QuestTypeId;
  const MainActivity* activity = ActivityOf(ActityId);
  // Only the end counts: a vote shown before its start is open.
  ActityIsOpen = activity && ServerTime() < activity->EndDatetimeT;
  // An ended or unknown activity needs no totals, since the ranking then shows a result picture
  // instead of the list.
  if (!ActityIsOpen) return LoadPanel(kInfoView);
  const GameDataCache& cache = GameDataCache::Instance();
  if (cache.HoldsVotesOf(ActityId, VoteSceneState::kReuseSeconds)) {
    return LoadPanel(kInfoView);
  }
  NotificationHandler::Send("GetVoteInfo", {ActityId});
}

void VoteSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // The base class loads the panel first; opening it is left to this override, so callers need
  // only the panel's name.
  if (name == kInfoView) InfoView()->OpenView();
  if (name == kQuestView) {
    QuestView()->Init();
    QuestView()->OpenView();
  }
}

void VoteSceneController::OnExitScene() {
  mVoteInfoPop.Destroy();
  mVoteFaAnPop.Destroy();
  mVoteEnterPop.Destroy();
  if (auto* ranking = FindPanel<VoteInfoViewController>(kInfoView)) ranking->GetNode()->Destroy();
  // The ranking's node is destroyed here, so the flag must fall with it; otherwise InfoView would
  // hand out a new view whose buttons and list source were never set.
  infoViewMade_ = false;
}

VoteInfoViewController* VoteSceneController::InfoView() {
  auto* view = Panel<VoteInfoViewController>(kInfoView);
  // The exchange sets the flag and tests its old value in one step, so Init runs on the first call
  // and is skipped until OnExitScene resets it.
  if (!std::exchange(infoViewMade_, true)) view->Init();
  return view;
}

VoteEnterPop* VoteSceneController::EnterPop() {
  return mVoteEnterPop.Under(RectPopCanvas, [](VoteEnterPop& pop) { pop.Init(); });
}

VoteInfoPop* VoteSceneController::InfoPop() { return mVoteInfoPop.Under(RectPopCanvas); }

VoteFaAnPop* VoteSceneController::FaAnPop() { return mVoteFaAnPop.Under(RectPopCanvas); }

}  // namespace velkars
