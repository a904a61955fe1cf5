/*
 * Starts the game from the first scene and then serves it as a shared root. On waking it reads the
 * settings and picks the login server; on start the SDK channel decides whether InitGame runs at
 * once or waits for a message from the Java side. InitGame sets up the scene manager, sound,
 * mediators and network in a fixed order, guarded by a flag. Afterwards each frame polls the back
 * key, a routine asks for fresh player data, and callers use the blur, the first-click bits, the
 * clocks and one script environment shared by the hot fix and the code patch.
 */
#include "app/GameManager.h"

#include "app/ApplicationFacade.h"
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/WaitEffectManager.h"
#include "app/audio/CVManager.h"
#include "app/loading/PreLoadingView.h"
#include "app/net/MaBuSB.h"
#include "app/net/NetFunc.h"
#include "app/popup/GeneralPopups.h"
#include "app/popup/MaintainceWinController.h"
#include "app/popup/QuitGameDialogController.h"
#include "app/sdk/SDKMgr.h"
#include "app/topbar/TopBarController.h"
#include "engine/core/Crypto.h"
#include "engine/core/DamagedFiles.h"
#include "engine/core/Files.h"
#include "engine/device/AppSettings.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Device.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Scripts.h"
#include "engine/device/Storage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/NamedChild.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Input.h"
#include "model/GameDataCache.h"
#include "model/player/PlayerDataProxy.h"
#include "resources/update/Sorn_ResUpdater.h"

namespace velkars {

namespace {

constexpr char kObbName[] = "/main.2.com.pellmar.velkars.obb";
constexpr char kCrashReporterKey[] = "CrashReporterOn";
constexpr int kBlurDivisor = 4;

}  // namespace

REGISTER_COMPONENT(GameManager);

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Bind(Binder& bind) {
  BIND(bind, TopBar, GeneralPopwin, GeneralTipPopWin, OptionPopwin, MaintainceWin, PreLoadingView, Scene_Mgr, cvmanager,
       TrfTopMask, TouchEffect, PopupRoot, BlurRoot, BlurBG);
}

// The order matters: UseResPath has to be set before ChooseLoginServer, which looks for its marker
// file in that folder, and the settings are read before OnStart, where StartChannel passes
// APP_VERSION on and InitGame uses isServerTest.
void GameManager::OnWake() {
  Instance = this;
  TrfTopMask->SetActive(false);
  UseResPath = Storage::PersistentFolder();
  ReadSettings();
  ChooseLoginServer();

  JavaBridge::Listen("InitGame", Owned([this](const std::string&) { InitGame(); }));
  JavaBridge::Listen("OnExitCallback", [](const std::string& answer) {
    if (answer == "1") Application::Quit();
  });
  // The desktop has no exit question of its own. While a battle plays or a lesson runs the back key comes here even
  // with the question open, so a second press must close it, as it would a phone's own question.
  Device::SetQuitQuestion(Owned([] {
    QuitGameDialogController* dialog = QuitGameDialogController::Shared();
    dialog->IsOpen() ? dialog->CloseView() : dialog->OpenView();
  }));
  JavaBridge::Listen("OnExitLumoWebViewCallback", [](const std::string& answer) {
    if (answer == "1") SDKMgr::Instance->HideWebView();
  });
}

// By now every other component of the first scene is awake.
void GameManager::OnStart() {
  GetNode()->MakePersistent();
  StartChannel();
}

void GameManager::ReadSettings() {
  isServerTest = VELKARS_DEVELOPER && AppSettings::GetBool("isServerTest");
  UseLocalRes = AppSettings::GetBool("useLocalRes");
  GAME_VERSION = AppSettings::GetString("gameVersion");
  APP_VERSION = AppSettings::GetString("appVersion");
  // The current value is passed as the fallback, so without a setting the 60 seconds and the zone
  // of +9 from the header stay in force.
  DataRefreshTime = AppSettings::GetFloat("dataRefreshTime", DataRefreshTime);
  TargetTimeZone = AppSettings::GetInt("targetTimeZone", TargetTimeZone);
  GameDataCache::Instance().TargetTimeZone = TargetTimeZone;
}

// Points NetFunc at the login address of the configured server. A marker file in UseResPath
// overrides the setting, but only if the MD5 of its contents equals its own name; a file that
// merely has the right name changes nothing.
void GameManager::ChooseLoginServer() {
  std::string server = AppSettings::GetString("serverSwitch");
  const std::string marker = AppSettings::GetString("testServerMarker");
  const std::string markerPath = Files::Join(UseResPath, marker);
  // The empty test comes first because joining an empty name would not point at a marker file.
  if (!marker.empty() && Files::Exists(markerPath) && Crypto::Md5OfFile(markerPath) == marker) server = "JP_TestServer";
  JP_Server = server == "JP_Server";
  JP_TestServer = server == "JP_TestServer";

  // A development server has an address on the internet and one on the local network.
  std::string setting = "loginServers." + server;
  // The plain key is tried first, and the suffix is added only when that key is absent. A server
  // "X" with isInternet off is thus looked up as "loginServers.X" and then "loginServers.X.local".
  // If neither exists, START_IP keeps what it had.
  if (!AppSettings::Has(setting)) setting += AppSettings::GetBool("isInternet") ? ".internet" : ".local";
  if (!AppSettings::Has(setting)) return;
  NetFunc::START_IP = {AppSettings::GetString(setting)};
  // The list now holds a single address, so an index left from a longer list would point past its
  // end.
  NetFunc::SERVER_STARTINDEX = 0;
}

// Without a channel the game starts at once. Pellmar starts it here too, but only after the data
// file and storage checks pass and the SDK has been initialised. Any other channel initialises the
// SDK and leaves InitGame to the "InitGame" message heard in OnWake.
void GameManager::StartChannel() {
  SDKMgr& sdk = *SDKMgr::Instance;
  if (sdk.mSdkChannel == SDKChannel::None) return InitGame();
  if (sdk.mSdkChannel == SDKChannel::Pellmar) {
    if (AppSettings::GetBool("useGoogleObb") && !CheckObb()) {
      return ShowMessage("Obb Error", CodeText("189"), Application::Quit);
    }
    // Neither the SDK nor the game is started on this path; within this class the "InitGame"
    // message is then what can still start it.
    if (!sdk.Bridge().HasWriteStorage()) return;
  }
  sdk.InitSDK();
  if (sdk.mSdkChannel == SDKChannel::Pellmar) InitGame();
  // The presence of the key is what counts, whatever value is stored under it.
  if (sdk.mSdkChannel == SDKChannel::ZN && Prefs::HasKey(kCrashReporterKey)) CrashReporter::Start(APP_VERSION);
}

// An answer that is not a string, an empty folder, a missing file and a Java exception all give
// false, so the caller has one failure to handle.
bool GameManager::CheckObb() {
  try {
    const JavaValue answer = JavaBridge::CallActivity(kActivityClass, "KeltoGetObbPath");
    const auto* folder = std::get_if<std::string>(&answer);
    return folder && !folder->empty() && Files::Exists(*folder + kObbName);
  } catch (const JavaError&) {
    return false;
  }
}

void GameManager::InitGame() {
  // The exchange sets the flag and returns its old value in one step. The game can be started both
  // directly and by the Java message, and the second call must not register the mediators or build
  // the scene again.
  if (std::exchange(hasStarted_, true)) return;
  using enum FirstClick;
  // "Map_Random" and "Map_BtnRandom" share one flag, so a first click recorded through either
  // counts for both.
  ModuleIDDic = {{"Home_Factory", HomeBtnFactory},
                 {"Home_Gallery", HomeBtnGallery},
                 {"Home_Warehouse", HomeBtnWarehouse},
                 {"Map_Random", MapBtnRandom},
                 {"Home_Training", HomeBtnTraining},
                 {"Map_BtnRandom", MapBtnRandom},
                 {"Daily_1", BtnDaily1},
                 {"Daily_2", BtnDaily2},
                 {"Daily_3", BtnDaily3},
                 {"Daily_4", BtnDaily4}};
  TopBarManager::Instance().SetTopBar(TopBar.Get());
  Application::SetTargetFrameRate(30);
  Screen::SetNeverSleep(true);
  Input::SetMultiTouch(false);
  Scene_Mgr->InitSceneManager();
  cvmanager->Init();

  if (AppSettings::GetBool("showErrorLog")) Instantiate("Prefabs/Common/ErrorLog", this);

  // Registered ahead of the notifications sent below, since a mediator can only answer what is
  // sent once it is listening.
  ApplicationFacade::RegisterDeclaredMediator("PreLoadingMed");
  ApplicationFacade::RegisterDeclaredMediator("GameMainMed");
  Scene_Mgr->ShowRoot(PreLoadingView->GetNode());
  SendNotification("InitDownload");
  Sorn_ResUpdater::Instance().Inst(this);
  SendNotification("InitNetwork");
  NetFunc::Instance().Inst(this);
  ApplicationFacade::StartUp(isServerTest);
}

Node* GameManager::SharedNode(const std::string& name) {
  return FindOrMake(*PopupRoot, name, "Prefabs/Common/" + name);
}

void GameManager::OnFrame() {
  // In developer builds, pressing D while F12 is already held wipes the stored preferences.
  if (VELKARS_DEVELOPER && Input::KeyDown(Key::D) && Input::KeyHeld(Key::F12)) Prefs::DeleteAll();
  if (Input::BackPressed() && !IsBtweenScene && !SDKMgr::Instance->CheckLumoWebViewIsOpen()) OnBackKey();
}

// The newest claim of what is shown answers the key (engine/ui/BackKey.h); with none, the scene decides.
void GameManager::OnBackKey() {
  // Recorded for each press that gets here, even one that is then swallowed.
  LastEscTime = Time::Now();
  // Answers the exit question with no, wherever it was asked: otherwise the key would only ask it again.
  if (QuitGameDialogController* quit = QuitGameDialogController::Shared(); quit->IsOpen()) return quit->CloseView();
  const std::string& scene = OrvSceneManager::NowScene();
  const BackKey::Answer answer = BackKey::Top();
  // Tested before the locks below, so during preloading, in the tutorial or under an Exit claim
  // the player can reach the exit question even while a request is pending.
  if (scene == "PreLoading" || answer == BackKey::Answer::Exit || Prefs::GetInt("isInTutorial") != 0) {
    return CallMainExit();
  }
  // A press during a pending request or a blocking wait is dropped, not kept for later.
  if (NotificationHandler::IsLock() || WaitEffectManager::Instance->IsBlocking()) return;
  if (answer == BackKey::Answer::Action) {
    BackKey::Run();
  } else if (PopupWindow::IsAnyClosing()) {
    // Swallows the press while a popup is still closing; otherwise a quick second press would fall
    // through to the exit question or leave the panel underneath.
    return;
  } else if (scene == "MainScene" || scene == "LoginScene") {
    CallMainExit();
  } else if (TopBar->Root->IsActive()) {
    // In other scenes the key stands in for the top bar's back button, so it does nothing while
    // the bar is hidden.
    OnBtnBack();
  }
}

// Only the platform's own question ends the game; without a channel there is none to ask.
void GameManager::CallMainExit() {
  SDKMgr& sdk = *SDKMgr::Instance;
  if (sdk.mSdkChannel == SDKChannel::None) return;
  // An initialised SDK asks in its own way. Before that, Pellmar's activity is asked directly, and
  // on other channels nothing happens.
  if (sdk.isInit) {
    sdk.Exit();
  } else if (sdk.mSdkChannel == SDKChannel::Pellmar) {
    JavaBridge::CallActivity(kActivityClass, "Exit");
  }
}

void GameManager::OnBtnBack() { PanelManager::Instance().PanelBack(); }
void GameManager::OpenPlayerInfo() { Hooks().OpenPlayerInfo(); }
bool GameManager::Jump(const std::string& code) { return Hooks().Jump(code); }

void GameManager::StartUpdateCoroutine() {
  // Stopping first keeps a second call from leaving two loops running; it also begins the wait
  // afresh.
  StopUpdateCoroutine();
  refresh_ = StartRoutine(UpdatePlayerData());
}

void GameManager::StopUpdateCoroutine() { refresh_.Stop(); }

Routine GameManager::UpdatePlayerData() {
  while (true) {
    // The wait comes first, so nothing is sent at the start. The interval is read again on each
    // round, and a change takes effect with the next wait. A round that falls in a battle is
    // skipped, not made up afterwards.
    co_await Seconds(DataRefreshTime);
    if (OrvSceneManager::NowScene() != "BattleScene") NotificationHandler::Send("RefreshPlayerData");
  }
}

DateTime GameManager::GetTime() const { return GetServerTime(WallClock::NowMs()); }
DateTime GameManager::GetServerTime() const { return GetServerTime(ServerTime()); }
// Shifts the instant by the zone's whole hours, regardless of the device's own zone. With
// TargetTimeZone 9, instant 0 reads as 09:00 on 1 January 1970.
DateTime GameManager::GetServerTime(int64_t instant) const {
  return DateTime::FromUnixMs(instant, TargetTimeZone * kHourMs);
}

// Flags are packed 32 to a word, and the list grows as needed without shrinking. Flag 37 goes to
// word 37 / 32 = 1, bit 5, which adds 32 to that word. The whole list is sent, not just the
// change: with nothing else set, "0|32".
void GameManager::SetFirstClickStatus(FirstClick flag) {
  const auto bit = static_cast<size_t>(flag);
  FirstCheck.resize(std::max(FirstCheck.size(), bit / 32 + 1));
  FirstCheck[bit / 32] |= 1u << bit % 32;
  NotificationHandler::Send("UpdatePlayerData", {"i_FC", fmt::to_string(fmt::join(FirstCheck, "|"))});
}

bool GameManager::GetFirstClickStatus(FirstClick flag) const {
  const auto bit = static_cast<size_t>(flag);
  // A flag beyond the stored words counts as not yet set, so an empty list answers true for every
  // flag. The length test must come first, as it guards the index.
  return bit / 32 >= FirstCheck.size() || !(FirstCheck[bit / 32] >> bit % 32 & 1);
}

void GameManager::StartBlurEffect() {
  // A repeated start keeps the picture already taken. Starts are not counted, so a single
  // EndBlurEffect clears the blur however many popups asked for it.
  if (std::exchange(isBGBlured_, true)) return;
  const Vec2 size(std::max(Screen::Width() / kBlurDivisor, 1), std::max(Screen::Height() / kBlurDivisor, 1));
  // The target is reused until the screen size changes. A 1280x720 screen gives 320x180, a
  // sixteenth of the pixels; the lower bound of 1 avoids an empty texture.
  if (!tex_ || tex_->Size() != size) tex_ = Texture::CreateRenderTarget(TruncateToInt(size.x), TruncateToInt(size.y));
  // Taken before BlurRoot is shown, so that the blur layer does not end up in its own picture.
  Renderer::CaptureBlurred(tex_);
  BlurBG->SetTexture(tex_);
  BlurRoot->SetActive(true);
}

void GameManager::EndBlurEffect() {
  BlurRoot->SetActive(false);
  // Only the image lets go of the texture; tex_ keeps it for the next blur.
  BlurBG->SetTexture(nullptr);
  isBGBlured_ = false;
}

// Created on first use, so HotFixEnvironment returns null until a script file has been found. If
// building the environment throws, scripts_ stays empty, and both callers catch the exception.
ScriptEnvironment& GameManager::Scripts() {
  if (scripts_) return *scripts_;
  scripts_ = std::make_unique<ScriptEnvironment>(AppSettings::Require("publicKey"));
  scripts_->Expose("print", [](const std::vector<std::string>& texts) {
    Log::Info("script: {}", Join(texts, " "));
    return std::nullopt;
  });
  return *scripts_;
}

void GameManager::InitHotFix() {
  const std::string path = Files::Join(UseResPath, AppSettings::GetString("hotFixFile"));
  try {
    const auto file = Files::TryRead(path);
    // Having no hot-fix file is the ordinary case and is not reported.
    if (!file) return;
    // The loader ignores the module name and hands out the same captured bytes for each require,
    // without reading the file again.
    Scripts().SetLoader([bytes = MaBuSB::DESEncrypt(*file)](const std::string&) { return bytes; });
    Scripts().DoString("require 'hotfix'", "chunk");
  } catch (const std::exception& failure) {
    Log::Warning("the hot-fix script did not run: {}", failure.what());
    DamagedFiles::Report(path);
  }
}

// Runs at most one patch. The test name is tried first, and the first file that exists ends the
// search even if it fails, so the other is not run in its place.
void GameManager::LoadCodePatch() {
  for (const char* name : {"VelKarsIFTest", "VelKarsIF"}) {
    const std::string path = Files::Join(UseResPath, name);
    if (!Files::Exists(path)) continue;
    try {
      Scripts().DoSigned(Files::Read(path), name);
      Log::Info("IF Success");
    } catch (const std::exception& failure) {
      Log::Warning("IF Error:{}", failure.what());
      DamagedFiles::Report(path);
    }
    return;
  }
}

void GameManager::setDesignContentScale() {
  constexpr int kDesignWidth = 1280, kDesignHeight = 720;
  // Clears the earlier limit so that the size read next is not one this method set before.
  Screen::LimitHeight(0);
  // Keeps at least 1280x720 units in view. A 2048x1536 screen gives 1280 * 1536 / 2048 = 960, and
  // the width stays 1280. A 2400x1080 screen gives 576, which is raised to 720, and the width
  // becomes 1600.
  Screen::LimitHeight(std::max(kDesignHeight, kDesignWidth * Screen::Height() / std::max(Screen::Width(), 1)));
}

}  // namespace velkars
