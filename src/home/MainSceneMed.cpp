#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/sdk/SDKMgr.h"
#include "home/MainSceneController.h"
#include "model/GameDataCache.h"

namespace velkars {

namespace {

// Opens the home panel, and answers the requests that it and its popups start.
class MainSceneMed : public GameMediator {
 public:
  MainSceneMed() : GameMediator("MainSceneMed") {
    OnReply("InMainScene", &MainSceneMed::OnSceneEntered);
    OnReply("NoticesCallBack", [](const Notification& note) {
      if (note.Succeeded()) GameDataCache::Instance().SetNoticeList(note.Get<std::vector<std::shared_ptr<Notice>>>(1));
    });
    OnReply("GetActiveHomeBannersCallBack", [](const Notification&) { SDKMgr::Instance->Bridge().NotifyZoneLocal(); });
  }

 private:
  void OnSceneEntered(const Notification& note) {
    SceneController = RootOf<MainSceneController>(note);
    SceneController->LoadPanel("HomePanel");
    NotificationHandler::Send("RefreshPlayerData", {true});
    GameManager::Instance->IsBtweenScene = false;
  }

  Ref<MainSceneController> SceneController;
};

}  // namespace

REGISTER_MEDIATOR(MainSceneMed);

}  // namespace velkars
