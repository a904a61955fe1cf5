#include <filesystem>

#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "app/popup/PopupWindow.h"
#include "battle/core/BattleScene.h"
#include "engine/core/Files.h"
#include "engine/device/Storage.h"
#include "resources/update/ResInfo.h"
#include "resources/update/Sorn_ResUpdater.h"
#include "story/tutorial/TutorialManager.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameVerbs.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

constexpr float kPatienceSeconds = 300;
constexpr float kLookSeconds = 0.1f;
// Long enough for one greeting to fade and the next to open.
constexpr int kQuietLooks = 6;

// What is tapped, when it can be reached, in each scene on the way. The first that fits is taken.
const std::pair<std::string_view, const char*> kWayHome[] = {
    {"PreLoading", "GeneralPopwin/Popup/BtnClose"},
    {"LoginScene", "GeneralPopwin/Popup/BtnClose"},
    {"LoginScene", "TrfRoot/BtnSkip"},
    {"MainScene", "TrfRoot/BtnSkip"},
    {"LoginScene", "BtnAgree"},
    {"LoginScene", "BtnCloseNotice"},
    {"LoginScene", "BtnNext"},
    {"LoginScene", "BtnStartGame"},
    {"LoginScene", "BtnStart"},
    {"MainScene", "BtnCloseNotice"},
    {"MainScene", "BtnConverted"},
    {"MainScene", "BtnCloseAd"},
    // The guided quest's reward, before the guide points home.
    {"QuestScene", "PopGetItem/BtnClose"},
    // A new day's sign-in, on the way from the notice to home.
    {"CheckInScene", "PopGetItem/BtnClose"},
    {"CheckInScene", "BtnHomeRoot"},
    // The recruitment lesson: its story, then the novice pool's draw, skipped through and accepted.
    {"ChurchScene", "TrfRoot/BtnSkip"},
    {"ChurchScene", "PopDrawPanel/Popup/Row/BtnConfirm"},
    {"ChurchScene", "Pop2DCtr3DPanel/BtnNext"},
    {"ChurchScene", "BtnDrawSkip"},
    {"ChurchScene", "BtnNoviceAccept"},
    {"ChurchScene", "PopPreConfirm/Popup/Row/BtnConfirm"},
    {"ChurchScene", "BtnHomeRoot"},
    // The scout's lesson, met again after a login, ends on the scout's team panel.
    {"ScoutScene", "TopBar/Bar/InfoRoot/BtnHomeRoot"},
};

bool TapIfReachable(const char* path) {
  for (Node* node : Driver::FindAll(path)) {
    const auto* control = node->Get<Selectable>();
    const auto point = control && !control->IsInteractable() ? std::nullopt : UiProbe::ReachablePoint(*node);
    if (!point) continue;
    UiProbe::Tap(*point);
    return true;
  }
  return false;
}

void EnterNameIfAsked() {
  for (Node* node : Driver::FindAll("NickName")) {
    auto* input = node->Get<InputField>();
    if (input && input->GetText().empty()) input->SetText("代理人" + NetFunc::Uid);
  }
}

bool IsGuided() { return TutorialManager::CurStep != TutorialManager::kNoStep; }

// Once the guide lets go, the opening's battles are fought out by themselves.
void FightOn() {
  BattleScene& battle = *BattleScene::Instance;
  if (battle.isBattleOver) {
    Driver::RunLine("battle finish");
    Driver::RunLine("battle rewards");
    TutorialManager::ResetBattleSetting();
  } else if (!TutorialManager::Instance->EventMask->IsActive() && !battle.SetAutoMode) {
    TapIfReachable("AutoButton");
  }
}

// False when there was nothing to do.
bool TakeStep(bool closesGreetings) {
  const std::string& scene = OrvSceneManager::NowScene();
  // A back key on the way may have asked whether to leave the game.
  if (TapIfReachable("QuitGameDialog/Popup/BtnCancel")) return true;
  // The error log, where it is switched on, covers every scene with its window for each error, and with its history.
  if (TapIfReachable("ErrorLog/win/BtnClose")) return true;
  if (!Driver::FindAll("ErrorLog/ViewRoot").empty() && TapIfReachable("ErrorLog/BtnLog")) return true;
  // The offer to retry holds the queue.
  if (scene == "LoginScene" && TapIfReachable("OptionPopwin/Popup/BtnConfirm")) return true;
  if (scene != "PreLoading" && (!IsGameIdle() || PopupWindow::IsAnyClosing())) return true;
  if (scene == "MainScene" && !closesGreetings) return false;
  if (TapIfReachable("StepButton")) return true;
  if (scene == "BattleScene" && IsGuided()) FightOn();
  if (scene == "LoginScene") EnterNameIfAsked();
  return std::ranges::any_of(kWayHome,
                             [&](const auto& step) { return step.first == scene && TapIfReachable(step.second); });
}

void GoHome(bool closesGreetings) {
  int quietLooks = 0;
  for (float waited = 0; quietLooks < kQuietLooks; waited += kLookSeconds) {
    if (waited > kPatienceSeconds) {
      Driver::RunLine("texts");
      Fail("the way home ends in {}; the queue holds \"{}\"", OrvSceneManager::NowScene(),
           NotificationHandler::HandlingNotification());
    }
    Driver::Wait(kLookSeconds);
    quietLooks =
        !TakeStep(closesGreetings) && OrvSceneManager::NowScene() == "MainScene" && !IsGuided() ? quietLooks + 1 : 0;
  }
}

// Only a new player's run, or one with a folder of its own, spends time on the download. A folder that the updater
// has used already, as one that a cache clear has emptied, is left as it is.
void InstallReadyFiles() {
  const std::string proofPath = Storage::PersistentPath(Sorn_ResUpdater::LocalProofInfoFileName);
  const bool isNew = Driver::Option("account").value_or("new") == "new";
  const bool isUsed =
      Files::Exists(proofPath) || Files::Exists(Storage::PersistentPath(Sorn_ResUpdater::LocalResInfoFileName));
  if (isNew || !Driver::Option("temporary-dir") || isUsed) return;
  const std::string pack = Files::Parent(Files::Parent(Files::ExecutablePath())) + "/pack";
  ProofList proofs;
  const ResInfoData list = ResInfoData::Parse(Files::Read(pack + "/download/android/DownLoadList.txt"));
  for (const auto& [name, file] : list.ResData) {
    std::filesystem::create_symlink(pack + "/files/" + name, Storage::PersistentPath(name));
    proofs[name] = {name, file.Md5};
  }
  Files::WriteAtomically(proofPath, ProofListText(proofs));
}

[[maybe_unused]] const bool kHomeVerbRegistered =
    Driver::AddStartHook(15, InstallReadyFiles) && Driver::AddVerb("home", [](const DriverLine&) { GoHome(true); }) &&
    Driver::AddVerb("home greeting", [](const DriverLine&) { GoHome(false); });

}  // namespace
}  // namespace velkars
