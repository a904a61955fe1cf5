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
    OnReply("BindSNSCallBack", [](const Notification& note) { ShowAccountResult(note, "13", "14"); });
    OnReply("UnBindSNSCallBack", [](const Notification& note) { ShowAccountResult(note, "15", "16"); });
    OnReply("SetMigratePasswordCallBack", [](const Notification& note) { ShowAccountResult(note, "11", "12"); });
    OnReply("DeleteAccCallBack", OnAccountDeleted);
  }

 private:
  void OnSceneEntered(const Notification& note) {
    SceneController = RootOf<MainSceneController>(note);
    SceneController->LoadPanel("HomePanel");
    NotificationHandler::Send("RefreshPlayerData", {true});
    GameManager::Instance->IsBtweenScene = false;
  }

  static void ShowAccountResult(const Notification& note, const char* successKey, const char* failureKey) {
    if (note.Succeeded()) return ShowMessage("", CodeText(successKey));
    ShowMessage(CodeText("1") + note.Code(), CodeText(failureKey));
  }

  static void OnAccountDeleted(const Notification& note) {
    if (note.Succeeded()) return OrvSceneManager::Instance->OnLogOut(true);
    note.Code() == "301" ? Toast(CodeText("DeleAccTip")) : ShowRequestError(note.Code());
  }

  Ref<MainSceneController> SceneController;
};

}  // namespace

REGISTER_MEDIATOR(MainSceneMed);

}  // namespace velkars
