/*
 * Runs the home panel: its buttons, locks, red marks and full view. LoadPanel makes the panel
 * visible, sets what depends on unlocks and first taps, and starts the "In" animation.
 * CheckNewQuestsAndMails fills in the rest from the player's state; a call that comes while the
 * panel is inactive is remembered in isRefreshOwed_ and made up for by LoadPanel. GameDataCache
 * carries what is not the panel's own, such as the greetings still due and the state of the pass.
 */
#include "home/HomeViewController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarController.h"
#include "engine/anim/Animator.h"
#include "home/HomeActivityScroll.h"
#include "home/MainSceneController.h"
#include "home/secretary/MainSceneDialogController.h"
#include "home/secretary/SupportDollLoader.h"
#include "model/GameDataCache.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/FriendDataProxy.h"
#include "social/profile/PlayerInfoController.h"
#include "ui/RedIconCtrl.h"
#include "ui/locks/ModuleLock.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

constexpr float kWideAspect = 1.9f, kWideMargin = 40;
constexpr int kPassSeason = 99;

const PlayerState& State() { return Model().PlayerData()->PlayerState; }
bool IsNew(FirstClick mark) { return GameManager::Instance->GetFirstClickStatus(mark); }

// Taps after the first leave the mark alone. CityNew and OrderNew follow their marks at the next
// LoadPanel.
void Enter(std::string_view request, FirstClick mark) {
  if (IsNew(mark)) GameManager::Instance->SetFirstClickStatus(mark);
  NotificationHandler::Send(request);
}

// Adding the handler as the initialiser of a constant registers it once, during static
// initialisation; the value itself is not read.
[[maybe_unused]] const bool kHooked = PlayerInfoController::SecretaryChanged().Add([] {
  // A home not shown loads its secretary at its next arrival.
  if (auto* root = GameMediator::Shown<MainSceneController>()) root->DollLoader->LoadDoll();
});

}  // namespace

REGISTER_COMPONENT(HomeViewController);

void HomeViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RootCG, Margins, CityNew, OrderNew, FriendNew, FriendLock, BtnBuildEnable, BtnBuildLock, ActivityScroll);
  BIND(bind, NewQuest, NewTrain, NewBuild, NewPass, WorkshopNew, OrderFinishGo, BuildFinishGo, BtnBuild, BtnPass,
       BtnFullscreenReturn);
  BIND(bind, OnBtnScene, OnBtnMainCityClick, OnBtnItem, OnBtnFactory, OnBtnDailyClick, OnBtnChurchClick, OnBtnFriend);
  BIND(bind, OnBtnPassClick, OnBtnTrainLock, OnBtnBuildTimeLock, OnBtnFullScreenReturnClick);
}

void HomeViewController::LoadPanel() {
  SetVisible(true);
  // A 2400 by 1080 screen has a ratio of 2.22 and gets a margin of 40 on both sides; 1920 by 1080
  // is 1.78 and gets none.
  const float margin = Screen::Size().x / Screen::Size().y > kWideAspect ? kWideMargin : 0;
  Margins->SetOffsets(Vec2(margin, 0), Vec2(-margin, 0));
  Model().ActiveStageData()->ClearData();
  GameDataCache::Instance().IsInQuest = false;
  BtnFullscreenReturn->SetVisible(false);
  ActivityScroll->LoadActivities();
  Secretary->ChooseForVisit();

  for (ModuleLock* lock : GetNode()->GetAllInChildren<ModuleLock>()) lock->UpdateState();
  CityNew->SetActive(UnlockEvent::IsCleared(UnlockEvent::UnlockMainCity) && IsNew(FirstClick::HomeBtnCity));
  OrderNew->SetActive(UnlockEvent::IsCleared(UnlockEvent::UnlockFactory) && IsNew(FirstClick::HomeBtnFactory));
  CheckFriendRedIcon();
  CheckConstruction();
  ShowAgain();
  // Comes after SetVisible, because the refresh puts itself off again while the panel is inactive.
  if (isRefreshOwed_) CheckNewQuestsAndMails();
  ReportLoaded();
}

void HomeViewController::ShowAgain() {
  // HidePanel leaves RootCG at alpha 0, and nothing here but the clip can bring it back.
  Get<Animator>()->Play("In");
  Secretary->SetVisible(true);
}

// The panel itself stays active, so ShowAgain is enough to return; OnPanelClose also turns it off.
void HomeViewController::HidePanel() {
  Get<Animator>()->Stop();
  RootCG->SetAlpha(0);
  Secretary->SetVisible(false);
}

void HomeViewController::OnPanelClose() {
  HidePanel();
  SetVisible(false);
  isClosing = false;
}

void HomeViewController::CheckNewQuestsAndMails() {
  // The first refresh can be quicker than the background.
  isRefreshOwed_ = !IsActiveAndEnabled();
  if (isRefreshOwed_) return;
  Greet();
  GameManager::Instance->TopBar->HomeModule->MailIcon->SetActive(State().EmailNumber > 0);
  // A locked button carries its lock and nothing that asks to be tapped.
  NewQuest->SetActive(State().QuestsComplete > 0 && UnlockEvent::IsCleared(UnlockEvent::UnlockQuest));
  NewTrain->SetActive(State().IsCopTE && UnlockEvent::IsCleared(UnlockEvent::UnlockTrain));
  WorkshopNew->SetActive(State().IsWorkshopComplete);
  CheckConstruction();
  CheckFinishedWork();
  CheckPass();
}

void HomeViewController::Greet() {
  GameDataCache& cache = GameDataCache::Instance();
  MainSceneDialogController& dialog = *Secretary->dialogController;
  // Each flag is cleared as it is read, so its line is asked for once.
  if (std::exchange(cache.isFirstLogin, false)) dialog.FirstLogin();
  if (std::exchange(cache.isRTB, false)) dialog.ReturnToBase();
  // The mail count is tested first, so newMail stays set until there is mail to speak of.
  if (State().EmailNumber > 0 && std::exchange(cache.newMail, false)) dialog.NewMail();
}

void HomeViewController::CheckFriendRedIcon() {
  const bool isOpen = UnlockEvent::IsCleared(UnlockEvent::UnlockFriend);
  FriendLock->SetActive(!isOpen);
  FriendNew->SetActive(isOpen && Model().FriendData()->CheckRedIcon());
}

void HomeViewController::CheckFinishedWork() {
  BuildFinishGo->SetActive(UnlockEvent::IsCleared(UnlockEvent::UnlockMainCity) && RedIconCtrl::CheckMainCityRedIcon());
  OrderFinishGo->SetActive(UnlockEvent::IsCleared(UnlockEvent::UnlockFactory) && RedIconCtrl::CheckOrderRedIcon());
}

void HomeViewController::CheckConstruction() {
  // Three states: not begun shows BtnBuildEnable, begun with the city locked shows BtnBuildLock,
  // and begun with the city unlocked shows neither and makes the button usable.
  const bool hasBegun = CheckConstructionEnable(),
             isOpen = hasBegun && UnlockEvent::IsCleared(UnlockEvent::UnlockMainCity);
  BtnBuildEnable->SetActive(!hasBegun);
  BtnBuildLock->SetActive(hasBegun && !isOpen);
  BtnBuild->SetInteractable(isOpen);
  NewBuild->SetActive(isOpen && RedIconCtrl::CheckBuildRedIcon());
}

void HomeViewController::CheckPass() {
  int& passState = GameDataCache::Instance().PassState;
  // -1 means not worked out yet. passState refers to the cache, so the 0 or 1 found here is kept
  // for later calls, and a season that starts or ends meanwhile is not noticed until the value is
  // -1 again.
  if (passState == -1) {
    passState =
        std::ranges::any_of(Model().ActivityData()->GetMainActivityByType(kPassSeason), [](const MainActivity* season) {
          return season->StartDatetimeT < ServerTime() && ServerTime() < season->EndDatetimeT;
        });
  }
  NewPass->SetActive(passState == 1 && State().BattlePassRewardNumber > 0);
  BtnPass->Icon()->SetSprite(ResMgr::GetIcon(passState == 1 ? "HOME_BTNPASS" : "HOME_BTNPASS_LOCK"));
}

void HomeViewController::OnBtnScene(const std::string& request) { NotificationHandler::Send(request); }
void HomeViewController::OnBtnItem() { Enter("ChangeKnapsackScene", FirstClick::HomeBtnWarehouse); }
void HomeViewController::OnBtnDailyClick() { Enter("ChangeDailyNewScene", FirstClick::HomeBtnTraining); }
void HomeViewController::OnBtnMainCityClick() { Enter("ChangeMainCityScene", FirstClick::HomeBtnCity); }
void HomeViewController::OnBtnFactory() { Enter("ChangeOrderScene", FirstClick::HomeBtnFactory); }
void HomeViewController::OnBtnBuildTimeLock() { Toast(CodeText("PASS_LOCK")); }

void HomeViewController::OnBtnChurchClick(int panel) {
  GameDataCache::Instance().buildIndex = panel;
  NotificationHandler::Send("ChangeChurchScene");
}

void HomeViewController::OnBtnFriend() {
  if (!UnlockEvent::IsCleared(UnlockEvent::UnlockFriend)) return UnlockEvent::ToastLocked(UnlockEvent::UnlockFriend);
  HidePanel();
  NotificationHandler::Send("ChangeFriendScene");
}

void HomeViewController::OnBtnPassClick() {
  // A state of -1, before CheckPass has worked it out, counts as closed too.
  if (GameDataCache::Instance().PassState != 1) return Toast(CodeText("PASS_LOCK"));
  HidePanel();
  NotificationHandler::Send("ChangePassScene");
}

void HomeViewController::OnBtnTrainLock() {
  // Without data for the event no toast is shown.
  if (const auto* event = Model().CampaignData()->GetEvent(UnlockEvent::UnlockTrain))
    Toast(CodeText("TRAIN12", event->EventName));
}

void HomeViewController::OnBtnFullScreenClick() {
  Get<Animator>()->Play("Out");
  TopBarManager::Instance().HideTopBar();
  // The way back is offered only once the movement is complete, by the button and by fullViewKey_
  // alike, so the return cannot start halfway through.
  Secretary->Centre(true).OnComplete(this, [this] {
    BtnFullscreenReturn->SetVisible(true);
    fullViewKey_.Take({this, &HomeViewController::OnBtnFullScreenReturnClick});
  });
}

void HomeViewController::OnBtnFullScreenReturnClick() {
  fullViewKey_.GiveBack();
  BtnFullscreenReturn->SetVisible(false);
  Get<Animator>()->Play("In");
  // The top bar waits until the secretary has finished moving back.
  Secretary->Centre(false).OnComplete(this, [] { TopBarManager::Instance().ShowTopBar(); });
}

}  // namespace velkars
