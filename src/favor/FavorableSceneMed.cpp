#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarManager.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableView.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

constexpr int kCollectionDrawSettlement = 10;

// Turns the favor and marriage replies, and those of the story collections that the scene hosts, into calls on the
// favor scene's views.
class FavorableSceneMed : public GameMediator {
 public:
  static constexpr char NAME[] = "FavorableSceneMed";

  FavorableSceneMed() : GameMediator(NAME) {
    On("FavorableScene",
       [](const Notification& note) { FavorableSceneMedState::CharId = note.Count() == 1 ? note.Text() : ""; });
    OnReply("InFavorableScene");
    // The home screen's secretary sends the same touch; its reply is the home scene's there.
    OnReplyIn<FavorableSceneController>("FavoriteTouthNameBack",
                                        [](FavorableSceneController& root, const Notification& note) {
                                          if (auto* view = root.FindView())
                                            view->OnTouchBack(note.Succeeded(), note.Int(1));
                                          ToastNewLevel(note);
                                        });
    OnReply("FavoriteByGiftNameBack", [](const Notification& note) {
      if (auto* view = View(); view && note.Succeeded()) view->OnGiftBack(note.Int(1));
      ToastNewLevel(note);
    });
    // A reward that lands once the player has left the view is counted and shown all the same.
    OnSuccess("FavoriteGetRewardBack", [](const Notification& note) {
      const auto& settlement = note.Get<std::shared_ptr<Settlement>>(1);
      if (auto* view = View()) return view->OnRewardBack(settlement);
      FavorableView::CountReward(*settlement);
      PopGetItemController::Shared()->OpenView(settlement, {nullptr, [] { TopBarManager::Instance().UpdateTopBar(); }});
    });
    OnReply("FavoritePlotReadBack");
    OnSuccess("MarryADollCallBack", [](const Notification&) {
      if (auto* view = View()) view->OnMarried();
    });
    // A jump asks for the collections as the scene starts, before its arrival has reached this mediator.
    OnSuccess<FavorableSceneController>(
        "GetCollecteStoryInfoBack",
        [](FavorableSceneController& root, const Notification&) { root.GetCollectedStroyInfoBack(); });
    OnSuccess<FavorableSceneController>("UnlockStoryAvgBack",
                                        [](FavorableSceneController& root, const Notification& note) {
                                          const auto& hooks = FavorableSceneController::CollectionHooks();
                                          if (hooks.StoryUnlocked) hooks.StoryUnlocked(root, note.Text(1));
                                        });
    OnReply("UnlockUserStoryCollectionCampaignEventsBack", [this](const Notification& note) {
      if (note.Succeeded()) return NotificationHandler::Send("ChangeSetBattleScene");
      Model().ActiveStageData()->ActiveEventID.clear();
      ShowRefusal(note.Code());
    });
    OnSuccess("CSGachaboxSubmitBack", &FavorableSceneMed::OnCollectionDrawn);
  }

 private:
  static FavorableView* View() {
    auto* root = Shown<FavorableSceneController>();
    return root ? root->FindView() : nullptr;
  }

  // The command answers the doll's new favor level, if she reached one, after the points.
  static void ToastNewLevel(const Notification& note) {
    if (note.Has(2) && !note.Text(2).empty()) Toast(note.Text(2));
  }

  static void OnCollectionDrawn(const Notification& note) {
    const auto* drawn = note.Find<std::shared_ptr<Settlement>>(1);
    auto settlement = drawn && *drawn ? *drawn : std::make_shared<Settlement>();
    PopGetItemController::Shared()->OpenView(settlement,
                                             {nullptr, [settlement] {
                                                Model().UpdateUserSettlement(*settlement, kCollectionDrawSettlement);
                                                const auto& hooks = FavorableSceneController::CollectionHooks();
                                                auto* root = Shown<FavorableSceneController>();
                                                if (root && hooks.GachaDrawn) hooks.GachaDrawn(*root);
                                              }});
  }
};

}  // namespace

REGISTER_MEDIATOR(FavorableSceneMed);

}  // namespace velkars
