/*
 * Connects the home scene to the rest of the game in two ways. Free functions hang on the global
 * hooks and do nothing unless the home scene is the one shown; the mediator answers named replies,
 * from entering the scene to gaining favor or changing the background. Both pass the work on to
 * the controllers held by the scene root and keep no state of their own.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/sdk/SDKMgr.h"
#include "home/BackgroundConfigWindow.h"
#include "home/HomeViewController.h"
#include "home/MainSceneController.h"
#include "home/MainSceneResourceLoader.h"
#include "home/TrainPanel.h"
#include "home/popups/MainScenePopWins.h"
#include "home/secretary/MainSceneDialogController.h"
#include "home/secretary/SupportDollLoader.h"
#include "model/GameDataCache.h"
#include "ui/NoticeBar.h"

namespace velkars {

namespace {

void OnRefreshed(const std::vector<std::string>& finishedMopUps) {
  MainSceneController* scene = GameMediator::Shown<MainSceneController>();
  if (!scene) return;
  scene->HomeController().CheckNewQuestsAndMails();
  scene->HomeController().CheckFriendRedIcon();
  scene->NoticeGroup->UpdateNoticeBar(finishedMopUps);
}

void OnMenu(HomeMenu menu) {
  MainSceneController* scene = GameMediator::Shown<MainSceneController>();
  if (!scene) return;
  if (menu == HomeMenu::FullScreen) scene->HomeController().OnBtnFullScreenClick();
  if (menu == HomeMenu::Switch) scene->DollLoader->SwitchForm();
  if (menu == HomeMenu::Announce) scene->PopwinController->OnBtnNoticeClick();
  if (menu == HomeMenu::Mail) NotificationHandler::Send("ChangeMailScene");
  if (menu == HomeMenu::Background) scene->BGConfigWindow().OpenView();
}

void OnSceneLeft(const std::string& scene) {
  // The hook runs while the scene left is still the one shown.
  if (auto* root = GameMediator::Shown<MainSceneController>(); root && scene == "MainScene")
    root->DollLoader->dialogController->Reset();
}

void OnFriendsRefreshed() {
  if (auto* scene = GameMediator::Shown<MainSceneController>()) scene->HomeController().CheckFriendRedIcon();
}

// The initializer itself does the registering, as the program starts, so nothing has to call it.
// The && chain stops at the first Add that answers false, and the hooks after it would then not be
// added.
const bool kMainSceneHooked = Hooks().PlayerDataRefreshed.Add(OnRefreshed) && Hooks().HomeMenuTapped.Add(OnMenu) &&
                              Hooks().SceneLeft.Add(OnSceneLeft) && Hooks().FriendsRefreshed.Add(OnFriendsRefreshed);

}  // namespace

// Opens the home panel, and answers the requests that it and its popups start.
class MainSceneMed : public GameMediator {
 public:
  MainSceneMed() : GameMediator("MainSceneMed") {
    OnReply("InMainScene", &MainSceneMed::OnSceneEntered);
    OnReply("NoticesCallBack", [](const Notification& note) {
      // A failed reply leaves the earlier list in the cache, and the cached list is what the
      // notice board opens with.
      if (note.Succeeded()) GameDataCache::Instance().SetNoticeList(note.Get<std::vector<std::shared_ptr<Notice>>>(1));
    });
    OnReply("GetActiveHomeBannersCallBack", [](const Notification&) { SDKMgr::Instance->Bridge().NotifyZoneLocal(); });
    OnReply<MainSceneController>("UnlockTrainExpeditionCallBack", [](MainSceneController& root, const Notification&) {
      root.Panel<TrainPanel>("TrainPanel")->OpenPanel();
    });
    OnReply<MainSceneController>("FavoriteTouthNameBack", &MainSceneMed::OnFavorGained);
    OnSuccess("ChangeBGCallBack", &MainSceneMed::OnBackgroundChanged);
    OnSuccess<MainSceneController>("ChangeArmsSkinByBgCallBack", &MainSceneMed::OnSkinChanged);
  }

 private:
  // The greeting does not wait for the background: unless that is already playing, LoadPanel
  // returns first and the home panel fills itself on a later frame.
  static void OnSceneEntered(const Notification& note) {
    MainSceneController& root = *RootOf<MainSceneController>(note);
    root.LoadPanel("HomePanel");
    root.PopwinController->Greet();
    NotificationHandler::Send("RefreshPlayerData", {true});
    GameManager::Instance->IsBtweenScene = false;
  }

  // The end of a touch on the doll: the dialog controller sent the request, and the amount in the
  // reply becomes the floating "+N". A failed reply shows nothing.
  static void OnFavorGained(MainSceneController& root, const Notification& note) {
    if (!note.Succeeded()) return;
    root.DollLoader->dialogController->OnTouchBack(note.Int(1));
    // The doll's new favor level, if the touch brought one.
    if (note.Has(2) && !note.Text(2).empty()) Toast(note.Text(2));
    root.HomeController().CheckFinishedWork();
  }

  // The change is told wherever it lands; home loads its background afresh whenever it comes back.
  static void OnBackgroundChanged(const Notification&) {
    if (auto* root = Shown<MainSceneController>()) {
      // No callback, as only the background changes here. If the chosen one is already playing,
      // the loader lets it run on.
      root->ResourceLoader->LoadResource();
      root->BGConfigWindow().CheckState();
    }
    Toast(ResMgr::GetStringTable("BG", "0"));
  }

  static void OnSkinChanged(MainSceneController& root, const Notification&) {
    root.BGConfigWindow().ChangeSkinCallBack();
    root.DollLoader->LoadDoll();
  }
};
REGISTER_MEDIATOR(MainSceneMed);

}  // namespace velkars
