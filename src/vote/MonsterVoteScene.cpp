/*
 * Connects the server's replies to the event's views and popups, and runs the scene that holds
 * them. Entering the scene stores the event's id and quest type in MonsterVoteSceneState;
 * InitializeScene then copies them to the controller and loads the main view. From there the views
 * send requests, and the mediator's handlers update the shared data and open or refresh what the
 * reply concerns. LoadPanel is the single way into the four panels, and OnExitScene removes them
 * together with the popups.
 */
#include "vote/MonsterVoteScene.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "model/GameDataCache.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "model/vote/Vote.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

constexpr int kRewardSource = 2;

void GoHome() { NotificationHandler::Send("ChangeMainScene"); }

// The settlement is applied to the player's data before the popup shows it. The popup receives the
// follow-up step, which may be null.
void ApplyReward(const Notification& note, std::function<void()> afterwards) {
  const auto& reward = note.Get<std::shared_ptr<QuestReward>>(1);
  Model().UpdateUserSettlement(*reward->settlement, kRewardSource);
  PopGetItemController::Shared()->OpenView(reward->settlement, {nullptr, std::move(afterwards)});
}

// The event's state comes from the server alone: a failed fetch, vote or list sends the player home.
class MonsterVoteSceneMed : public GameMediator {
  using Root = MonsterVoteController;

 public:
  MonsterVoteSceneMed() : GameMediator("MonsterVoteSceneMed") {
    OnReply("InMonsterVoteScene");
    // The scene loader releases the queue once the scene is in.
    On("ChangeMonsterVoteScene", [](const Notification& note) {
      if (note.Count() == 0) return;
      MonsterVoteSceneState::ActityId = note.Text(0);
      const auto& activities = Model().ActivityData()->MainActivityDic;
      MonsterVoteSceneState::QuestTypeId =
          activities.contains(note.Text(0)) ? std::to_string(activities.at(note.Text(0))->Votes.QuestType) : "";
    });
    OnSuccess<Root>(
        "GetMonsterVoteInfoCallBack", [](Root& root, const Notification&) { root.MainView()->GetInfoCallBack(); },
        GoHome);
    // The cache takes the new votes even if the controller is no longer shown; only the animation
    // needs it.
    OnSuccess(
        "DoMonsterVoteCallBack",
        [](const Notification& note) {
          GameDataCache::Instance().UpdateAoteInfo(note.Text(1), note.Int(2));
          if (auto* root = Shown<Root>()) root->ToDollPop()->ShowAnim();
        },
        GoHome);
    OnSuccess<Root>(
        "GetUserMonsterRankCallBack",
        [](Root& root, const Notification& note) { root.UserRankPop()->Open(note.Get<std::vector<VoteUserRank>>(1)); },
        GoHome);
    OnSuccess<Root>(
        "getUserMonsterVoteInfoCallBack",
        [](Root& root, const Notification& note) { root.HisPop()->Open(note.Get<std::vector<Vote>>(1)); }, GoHome);
    // The milestones are read again with the event's state.
    OnSuccess("SubmitMonsterVoteQuestCallBack", [](const Notification& note) {
      ApplyReward(note, [] { TopBarManager::Instance().UpdateTopBar(); });
      NotificationHandler::Send("GetMonsterVoteInfo", {MonsterVoteSceneState::ActityId});
    });
    // The plain vote's scene answers these when it is the one open.
    OnSuccessIn<Root>("RefresgVoteActivityListCallBack", [](Root& root, const Notification&) {
      MonsterVoteQuestView* quests = root.FoundQuestView();
      if (quests && quests->IsVisible()) return quests->OpenView();
      root.LoadPanel("MonsterVoteQuestView");
    });
    // Asking for the list again leads to the handler above, which redraws the open quest view with
    // the claimed quest's new state.
    OnSuccessIn<Root>("SubmitQuestCallBack", [](Root& root, const Notification& note) {
      ApplyReward(note, nullptr);
      NotificationHandler::Send("RefresgVoteActivityList", {root.QuestTypeId});
    });
    // Nothing is left to do: the track added the story to the cached mark before sending the
    // request.
    OnReply("UpdateMonsterVoteMarkCallBack", [](const Notification&) {});
  }
};
REGISTER_MEDIATOR(MonsterVoteSceneMed);

}  // namespace

REGISTER_COMPONENT(MonsterVoteController);
REGISTER_COMPONENT(MonsterVoteInfoView);

void MonsterVoteController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, RectCanvas, RectPopCanvas);
}

void MonsterVoteController::InitializeScene() {
  SceneRoot::InitializeScene();
  ActityId = MonsterVoteSceneState::ActityId;
  QuestTypeId = MonsterVoteSceneState::QuestTypeId;
  LoadPanel("MonsterVoteMainView");
}

// After the base class has handled the panel, its view is filled by its own OpenView. A name
// outside these four gets the base handling alone.
void MonsterVoteController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == "MonsterVoteMainView") return MainView()->OpenView();
  if (name == "MonsterVoteDollView") {
    // The panel stack reloads it without values: the group shown last stays.
    const std::string* group = values.size() > 1 ? values.at(0).FindText() : nullptr;
    const std::string* index = values.size() > 1 ? values.at(1).FindText() : nullptr;
    MonsterVoteDollView* view = DollView();
    // Without a group in the values, OpenView receives a reference to the view's own groupId. An
    // index that is missing or no number keeps the current trackIndex.
    return view->OpenView(group ? *group : view->groupId,
                          index ? TryParseInt(*index).value_or(view->trackIndex) : view->trackIndex);
  }
  if (name == "MonsterVoteRankView") return RankView()->OpenView();
  if (name == "MonsterVoteQuestView") return QuestView()->OpenView();
}

void MonsterVoteController::LoadComplete(UIPanel* panel) { SceneRoot::LoadComplete(panel); }

void MonsterVoteController::OnExitScene() {
  SceneRoot::OnExitScene();
  toDollPop_.Destroy();
  dollRankPop_.Destroy();
  desPop_.Destroy();
  userRankPop_.Destroy();
  hisPop_.Destroy();
  // FindPanel gives null for a panel that was never made, so leaving the scene does not create
  // views only to destroy them.
  for (const char* name :
       {"MonsterVoteMainView", "MonsterVoteDollView", "MonsterVoteRankView", "MonsterVoteQuestView"}) {
    if (auto* view = FindPanel<UIPanel>(name)) view->GetNode()->Destroy();
  }
}

}  // namespace velkars
