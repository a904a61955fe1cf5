#include <limits>

#include "account/login/DeveloperPanels.h"
#include "account/login/InitialPanelController.h"
#include "account/login/LoginMainController.h"
#include "account/login/LoginReply.h"
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "app/net/NetFunc.h"
#include "app/popup/GeneralPopups.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/StoredAccount.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "model/GameDataCache.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr int kFirstTutorialStep = 10;
constexpr char kWrongCredentials[] = "202";
constexpr char kDeleted[] = "205";

// The stored choices that screens and battles read in many places, each as a number in its own range: one that is
// damaged is set back here, before any of them reads it another way. Any repeat count below two means one.
constexpr struct {
  const char* key;
  int lowest, highest, fallback;
} kStoredChoices[] = {
    {"GameQuality", 0, 1, 1},
    {"QuickAnimMode", 0, 1, 0},
    {"CloseAnimMode", 0, 1, 0},
    {"QuickStartBattle", 0, 1, 0},
    {"ControllerMode", 0, 1, 0},
    {"isBattleAutoMode", 0, 2, 1},
    {"BattleDVCount", std::numeric_limits<int>::min(), 20, 1},
    {"Verd2DOnOff", 0, 1, 1},
};

// Leads from the title screen through the account, login and naming requests to the home scene.
class LoginViewMed : public GameMediator {
 public:
  LoginViewMed() : GameMediator("LoginViewMed") {
    OnReply("InLoginScenes", &LoginViewMed::OnSceneOpened);
    OnReply("ServerStatusCallBack", &LoginViewMed::OnServerStatus);
    for (const char* reply : {"GuestLoginCallBack", "TwitterLoginCallBack", "AppleLoginCallBack"}) {
      OnReply(reply, [this](const Notification& note) { OnStoredAccountReply(note); });
    }
    OnSuccess(
        "MigrateLoginCallBack",
        [](const Notification&) {
          if (auto* root = Scene()) root->OpenSelectServer();
        },
        {{kDeleted,
          [](const Notification&) {
            ShowMessage(CodeText("login.deleted.title"), CodeText("login.deleted.other"), BackToStart);
          }}},
        BackToStart);
    OnReply("LoginCallBack", [](const Notification& note) { note.Succeeded() ? OnLoggedIn() : OnLoginRefused(note); });
    OnReply("RegisterCallBack", &LoginViewMed::OnRegistered);
    OnReply("PlayerInitCallBack", &LoginViewMed::OnNamed);
    OnReply("AcademyInitCallBack");
    OnReply("SetBirthdayCallBack");
    OnSuccess("CancelDeleteAccCallBack", [](const Notification&) {
      PellmarCallBackListerner::deleteTime = 0;
      LeaveForHome();
    });
    OnReply<LoginMainController>("GetIOSVersion", [](LoginMainController& root, const Notification& note) {
      root.GetIOSVersionCallBack(note.Text());
    });
    // A late reply of the session that ended may cancel the queue at the title screen, and the title's arrival with
    // it; nothing sends that again, so the title opens here or it would never answer a tap.
    OnReply("BackToLoginView", [](const Notification&) {
      if (auto* root = Scene(); root && !root->IsOpened()) return Open(root);
      BackToStart();
    });
  }

 private:
  // The title screen's root, while it is shown. A reply that comes once the player has gone on leaves the scene be.
  static LoginMainController* Scene() { return Shown<LoginMainController>(); }

  static void BackToStart() {
    if (auto* root = Scene()) root->InitToStart();
  }

  // These send the stored account, whose key or password the server may not know any more.
  void OnStoredAccountReply(const Notification& note) {
    auto* root = Scene();
    if (note.Succeeded()) {
      if (root) root->OpenSelectServer();
      return;
    }
    if (root && note.Code() == kDeleted && StoredAccount::IsStored()) return root->OfferNewStart();
    if (root && note.Code() == kWrongCredentials && StoredAccount::IsStored()) return root->OfferOtherSignIns();
    ShowRefusal(note.Code(), BackToStart);
  }

  static void OnSceneOpened(const Notification& note) {
    Open(note.Has(0) ? RootOf<LoginMainController>(note) : nullptr);
  }

  static void Open(LoginMainController* root) {
    NetFunc::Session = NetFunc::kNoSession;
    if (!Prefs::HasKey("GameQuality")) Prefs::SetInt("GameQuality", 0);
    for (const auto& choice : kStoredChoices) {
      Prefs::GetIntIn(choice.key, choice.lowest, choice.highest, choice.fallback);
    }
    AudioManager::ApplyStoredVolumes();
    CVManager::Instance->PlayTitleCV();
    AudioManager::PlayerMusic("100_Login");
    if (Prefs::GetInt("FinishTutorial") == 1) Prefs::SetInt("FinishTutorial", 0);
    if (root) root->InitScene();
  }

  static void OnServerStatus(const Notification& note) {
    auto* root = Scene();
    if (note.Count() != 3 || !root) return;
    root->EnterSelectedServer(note.Text(0), note.Text(1), note.Get<std::shared_ptr<Notice>>(2).get());
  }

  static void OnLoggedIn() {
    OrvSceneManager::Instance->IsLoggedin = true;
    if (!Prefs::HasKey("TutorialStep")) Prefs::SetInt("TutorialStep", 0);
    GameDataCache& cache = GameDataCache::Instance();
    cache.ReadLastEventDic();
    cache.ReadChapterDic();
    cache.BossRushBattle = -1;

    // The deletion panel and the naming stand on the title screen; a login made elsewhere opens neither, nor goes home.
    auto* root = Scene();
    switch (Model().PlayerData()->InitToken) {
      case kNeedsNothing:
        if (PellmarCallBackListerner::deleteTime == 0) return LeaveForHome();
        if (root) root->OpenDeletePanel();
        return;
      case kNeedsDoll:
        return LeaveWithoutDolls();
      case kNeedsProfile | kNeedsDoll:
        Prefs::SetInt("TutorialStep", kFirstTutorialStep);
        [[fallthrough]];
      case kNeedsProfile:
        if (root) root->OpenNaming();
        return;
      default:
        // No other state is known; the scene stays as it is.
        return;
    }
  }

  static void OnLoginRefused(const Notification& note) {
    const std::string& code = note.Code();
    const std::string failed = CodeText("234");
    auto* root = Scene();
    if (code == "100") {
      ShowMessage(CodeText("203"), CodeText("204"), [url = note.Text(1)] { OfferUpdate(url); });
    } else if (code == "101") {
      ShowMessage(failed, CodeText("235"), Application::Quit);
    } else if (code == kDeleted && root && !root->TypedCredentials) {
      root->OfferNewStart();
    } else if (code == "201") {
      GameManager::Instance->GeneralPopwin->OpenView(failed, Replace(note.Text(1), " ", "\u00A0"), nullptr, true);
    } else {
      const std::string reason = code == "202"   ? CodeText("236")
                                 : code == "301" ? CodeText("237")
                                                 : CodeText("1") + code;
      ShowMessage(failed, reason, BackToStart);
    }
  }

  static void OfferUpdate(const std::string& url) {
    if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar) return SDKMgr::Instance->Bridge().OpenStoreUrl();
    if (url.empty() || !Device::OpenUrl(url)) Application::Quit();
  }

  static void LeaveWithoutDolls() {
    GameDataCache::Instance().LoadMapDic();
    NotificationHandler::Send("Notices");
    NotificationHandler::Send("ChangeMainScene");
    Hooks().UserStateLoaded();
    if (Model().PlayerData()->getPlayerData("i_MES").empty())
      NotificationHandler::Send("UpdatePlayerData", {"i_MES", "0"});
    GameManager::Instance->StartUpdateCoroutine();
  }

  static void LeaveForHome() {
    GameDataCache::Instance().LoadMapDic();
    NotificationHandler::Send("Notices");
    NotificationHandler::Send("GetActiveHomeBanners");
    Hooks().UserStateLoaded();
    OrvSceneManager::Instance->UnloadScene("LoginScene");
    GameManager::Instance->StartUpdateCoroutine();

    // A purchase left unfinished is completed first, and then leads on to the home scene itself.
    SDKMgr& sdk = *SDKMgr::Instance;
    if (!sdk.OrderNo.empty()) {
      GameDataCache::Instance().isInSupplementSheet = true;
      NotificationHandler::Send("SubmitShop", {nullptr, 1, 1, "", sdk.OrderNo});
    } else if (sdk.mSdkChannel == SDKChannel::Pellmar) {
      GameDataCache::Instance().isInSupplementSheet = true;
      sdk.NotifyZone();
    } else {
      NotificationHandler::Send("ChangeMainScene");
    }
  }

  static void OnRegistered(const Notification& note) {
    auto* root = Scene();
    if (!root) return;
    if (!note.Succeeded()) return root->RegPanel->ShowRefusal(note.Code());
    root->LogInAs(note.Text(1), note.Text(2));
  }

  void OnNamed(const Notification& note) {
    const std::string& code = note.Code();
    if (code == "1") {
      SDKMgr::Instance->CreateRole();
      Hooks().UserStateLoaded();
      LogInAgain();
    } else if (code == "213") {
      LogInAgain();
    } else if (code == "211" || code == "212") {
      ShowMessage(CodeText("tarmeln_0018"), CodeText(code == "211" ? "tarmeln_0019" : "tarmeln_0020"));
      if (auto* root = Scene()) {
        root->InitialPanel->ShowPanel();
        root->InitialPanel->ShowSetName();
      }
    } else if (code == "501") {
      ShowRefusal(code);
    } else {
      ShowMessage("ErrorCode", code);
    }
  }

  static void LogInAgain() {
    // An account that was typed in is not the one that the device stores.
    if (auto* root = Scene(); root && root->TypedCredentials)
      return NotificationHandler::Send("Login", *root->TypedCredentials);
    if (SDKMgr::Instance->mSdkChannel != SDKChannel::None) return SDKMgr::Instance->ReLogin();
    NotificationHandler::Send("Login", StoredAccount::Credentials());
  }
};

}  // namespace

REGISTER_MEDIATOR(LoginViewMed);

}  // namespace velkars
