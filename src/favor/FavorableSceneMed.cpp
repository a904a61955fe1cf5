#include "app/Game.h"
#include "app/GameMediator.h"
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
    OnReply("InFavorableScene", [this](const Notification& note) {
      if (note.Has(0)) SceneController = RootOf<FavorableSceneController>(note);
    });
    // The home screen's secretary sends the same touch; its reply is the home scene's there.
    OnReplyIn<FavorableSceneController>("FavoriteTouthNameBack",
                                        [](FavorableSceneController& root, const Notification& note) {
                                          if (auto* view = root.FindView())
                                            view->OnTouchBack(note.Succeeded(), note.Int(1));
                                          ToastNewLevel(note);
                                        });
    OnReply("FavoriteByGiftNameBack", [this](const Notification& note) {
      if (auto* view = View(); view && note.Succeeded()) view->OnGiftBack(note.Int(1));
      ToastNewLevel(note);
    });
    OnSuccess("FavoriteGetRewardBack", [this](const Notification& note) {
      if (auto* view = View()) view->OnRewardBack(note.Get<std::shared_ptr<Settlement>>(1));
    });
    OnReply("FavoritePlotReadBack");
    OnSuccess("MarryADollCallBack", [this](const Notification&) {
      if (auto* view = View()) view->OnMarried();
    });
    // A jump asks for the collections as the scene starts, before its arrival has reached this mediator.
    OnSuccess<FavorableSceneController>(
        "GetCollecteStoryInfoBack",
        [](FavorableSceneController& root, const Notification&) { root.GetCollectedStroyInfoBack(); });
    OnSuccess("UnlockStoryAvgBack", [this](const Notification& note) {
      const auto& hooks = FavorableSceneController::CollectionHooks();
      if (SceneController && hooks.StoryUnlocked) hooks.StoryUnlocked(*SceneController, note.Text(1));
    });
    OnReply("UnlockUserStoryCollectionCampaignEventsBack", [this](const Notification& note) {
      if (note.Succeeded()) return NotificationHandler::Send("ChangeSetBattleScene");
      Model().ActiveStageData()->ActiveEventID.clear();
      ShowRefusal(note.Code());
    });
    OnSuccess("CSGachaboxSubmitBack", &FavorableSceneMed::OnCollectionDrawn);
  }

 private:
  FavorableView* View() const { return SceneController ? SceneController->FindView() : nullptr; }

  // The command answers the doll's new favor level, if she reached one, after the points.
  static void ToastNewLevel(const Notification& note) {
    if (note.Has(2) && !note.Text(2).empty()) Toast(note.Text(2));
  }

  void OnCollectionDrawn(const Notification& note) {
    const auto* drawn = note.Find<std::shared_ptr<Settlement>>(1);
    auto settlement = drawn && *drawn ? *drawn : std::make_shared<Settlement>();
    PopGetItemController::Shared()->OpenView(settlement,
                                             {nullptr, [this, settlement] {
                                                Model().UpdateUserSettlement(*settlement, kCollectionDrawSettlement);
                                                const auto& hooks = FavorableSceneController::CollectionHooks();
                                                if (SceneController && hooks.GachaDrawn) {
                                                  hooks.GachaDrawn(*SceneController);
                                                }
                                              }});
  }

  Ref<FavorableSceneController> SceneController;
};

}  // namespace

REGISTER_MEDIATOR(FavorableSceneMed);

}  // namespace velkars
