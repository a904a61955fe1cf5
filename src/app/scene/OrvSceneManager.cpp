/*
 * Moves the game between scenes, keeping recently loaded ones hidden in memory. OprStack is the
 * path that the back step follows, while SceneQueue lists the cached scenes in load order.
 * LoadScene leaves the current scene, then either wakes the wanted one from the cache or starts
 * the LoadAfresh routine. Arriving home drops the other cached scenes and the path, and logging
 * out clears everything but the loading scene.
 */
#include "app/scene/OrvSceneManager.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/VideoPlayerManager.h"
#include "app/WaitEffectManager.h"
#include "app/audio/CVManager.h"
#include "app/popup/GeneralPopups.h"
#include "app/scene/SceneRoot.h"
#include "app/scene/SceneTable.h"
#include "app/sdk/SDKMgr.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {

namespace {

constexpr char kHome[] = "MainScene";
constexpr char kBattle[] = "BattleScene";
constexpr char kLogin[] = "LoginScene";
constexpr char kLoading[] = "LoadingScene";
constexpr char kToBattle[] = "SetTeamScene";

// Empty for a scene that is not loaded, so loops over it do nothing.
std::vector<Node*> RootsOf(std::string_view name) {
  const Scene* scene = Scenes::Find(name);
  return scene ? scene->Roots() : std::vector<Node*>();
}

// The stack must not be empty.
std::string Pop(std::vector<std::string>& stack) {
  std::string top = std::move(stack.back());
  stack.pop_back();
  return top;
}

}  // namespace

REGISTER_COMPONENT(OrvSceneManager);

void OrvSceneManager::Bind(Binder& bind) { BIND(bind, SceneCacheCount); }

void OrvSceneManager::InitSceneManager() {
  // The loading scene never enters SceneQueue here, so the cache limit does not unload it and the
  // waiting effect stays.
  NodeArg(Scenes::Load(kLoading)->FindRoot("CanvasRoot"))->Require<WaitEffectManager>()->InitWaitingEffect();
}

void OrvSceneManager::ReInitSceneManager() {
  OprStack.clear();
  SceneQueue.clear();
}

void OrvSceneManager::LoadScene(std::string name, bool isNew) {
  CVPlayer::Instance->ClearVoiceQueue();
  // A repeated battle adds no step, so one back step still leaves the whole series.
  if (!GameDataCache::Instance().RepeatBattle) OprStack.push_back(name);
  TopBarManager::Instance().LoadTopBar(name, "Default");
  LeaveCurrentScene();

  // Being queued is not enough: a battle is unloaded when it is left, while its name may stay in
  // the queue.
  const bool isCached = std::ranges::count(SceneQueue, name) && Scenes::Find(name);
  lastScene_ = name == kHome ? "" : nowScene_;
  nowScene_ = name;
  if (!isCached) {
    // A stale entry goes first, so the name is queued once, as the newest.
    std::erase(SceneQueue, name);
    if (name != kLogin) SceneQueue.push_back(name);
    SendNotification("SetNextScene", {name});
    load_ = StartRoutine(LoadAfresh(name));
    // With a SceneCacheCount of 2 and A, B queued, loading C makes three, so A is unloaded and B,
    // C remain. The minimum of 1 keeps the scene just queued from being dropped. Waking a scene
    // does not move it, so the oldest load goes, not the least used.
    if (std::ssize(SceneQueue) > std::max(SceneCacheCount, 1)) {
      UnloadScene(SceneQueue.front());
      SceneQueue.erase(SceneQueue.begin());
    }
  } else {
    Reenter(name, isNew);
  }
  if (name == kHome) KeepOnlyHome();
  CVManager::Instance->ReleaseClipCache();
}

void OrvSceneManager::LeaveCurrentScene() {
  // A load still under way would make its scene current after the one asked for now.
  load_.Stop();
  Hooks().SceneLeft(nowScene_);
  // The back step must not close a panel of the scene that was left.
  PanelManager::Instance().ActivePanel = nullptr;
  if (nowScene_ == kBattle) return UnloadScene(kBattle);
  // What its tweens would do at their end, such as a request, waits until the player comes back.
  Tween::HoldIn(Scenes::Find(nowScene_), true);
  for (Node* root : RootsOf(nowScene_)) root->SetActive(false);
}

void OrvSceneManager::Activate(const std::string& name) {
  Scenes::SetActive(Scenes::Find(name));
  Tween::HoldIn(Scenes::Find(name), false);
  rootObj_ = nullptr;
  // Stops at the first root tagged "Root": of A, B and C with B tagged, A and B are switched on
  // and C is not touched.
  for (Node* root : RootsOf(name)) {
    if (root->Tag() == "Root") rootObj_ = root;
    root->SetActive(true);
    if (rootObj_) break;
  }
  if (auto* root = ShownRoot<SceneRoot>()) {
    // Set before InitializeScene, so a panel that the scene chooses there is not overwritten.
    PanelManager::Instance().ActivePanel = root->ActivePanel();
    Guard(name, [&] { root->InitializeScene(); });
  }
}

void OrvSceneManager::Reenter(const std::string& name, bool isNew) {
  Activate(name);
  // A back step restores the panels and skips the arrival notice. Home goes on to it either way.
  if (!isNew && name != kHome) return PanelManager::Instance().LoadSceneBackPanel(name);
  if (isNew) {
    GameManager::Instance->LastEscTime = Time::Now() - 0.5;
    Hooks().SceneReentered(name);
  }
  const SceneEntry* entry = FindSceneEntry(name);
  if (entry && entry->arrivesFromCache) NotificationHandler::Send(entry->arrival, {rootObj_});
}

// The name is taken by value, because the routine outlives the call that started it.
Routine OrvSceneManager::LoadAfresh(std::string name) {
  UnloadScene(name);
  co_await NextFrame();
  co_await Scenes::LoadInSteps(name);
  Scenes::SetActive(Scenes::Find(name));
  // Its components start before the scene is initialised.
  co_await NextFrame();
  // Read before Activate, so that panels opened while the scene initialises do not count as left
  // from an earlier visit.
  const bool hadPanels = !PanelManager::Instance().isStackEmpty(name);
  Activate(name);
  if (hadPanels) PanelManager::Instance().LoadSceneBackPanel(name);
  SendNotification("LoadisOver");
}

void OrvSceneManager::KeepOnlyHome() {
  // The queue already holds only home while the old list is being unloaded.
  for (const std::string& scene : std::exchange(SceneQueue, {kHome})) {
    if (scene != kHome) UnloadScene(scene);
  }
  // With a single entry left, BackToPreviousScene does nothing at home.
  OprStack = {kHome};
  PanelManager::Instance().ClearAllStacks();
}

void OrvSceneManager::UnloadScene(const std::string& name) {
  if (!Scenes::Find(name)) return;
  lastUnloadScene = name;
  for (Node* node : RootsOf(name)) {
    // The scene's exit code runs while its nodes are still active.
    if (auto* root = node->Get<SceneRoot>()) Guard(name, [&] { root->OnExitScene(); });
  }
  for (Node* node : RootsOf(name)) node->SetActive(false);
  Scenes::UnloadAsync(name);
}

void OrvSceneManager::RemoveOpenedScene() {
  for (const std::string& scene : std::exchange(SceneQueue, {})) {
    // A battle leaves the queue but stays loaded.
    if (scene != kBattle) UnloadScene(scene);
  }
}

void OrvSceneManager::BackToPreviousScene() {
  // Cleared first, or LoadScene would not put the previous scene back on the stack popped below.
  GameDataCache::Instance().RepeatBattle = false;
  if (OprStack.size() <= 1) return;
  Pop(OprStack);
  std::string previous = Pop(OprStack);
  // A battle without a stage skips the set-up scene that started it.
  PanelManager& panels = PanelManager::Instance();
  // From MainScene, SetTeamScene, BattleScene the two pops give SetTeamScene. Without an active
  // event the third gives MainScene, which LoadScene then pushes again.
  if (previous == kToBattle && nowScene_ == kBattle && Model().ActiveStageData()->ActiveEventID.empty() &&
      panels.PanelStack.contains(kToBattle) && !OprStack.empty()) {
    previous = Pop(OprStack);
    panels.ClearStack(kToBattle);
  }
  std::erase(SceneQueue, nowScene_);
  UnloadScene(nowScene_);
  // Its panels go with it, also one that opened after the back was asked for: a later visit starts afresh.
  panels.ClearStack(nowScene_);
  LoadScene(previous, false);
}

void OrvSceneManager::OnLogOut(bool logOutOfSdk) {
  // A series or a mop-up's result that the session ends in goes with it: the next battle's result is its own.
  GameDataCache& cache = GameDataCache::Instance();
  cache.BreakOffSeries();
  cache.MopResult = false;
  GameManager::Instance->StopUpdateCoroutine();
  NotificationHandler::CancelQueue();
  // Without a login the scenes stay loaded, and just the login view is asked for.
  if (!IsLoggedin) return SendNotification("BackToLoginView", {false});

  // Stopped first, so that no scene finishes loading after the others are gone.
  load_.Stop();
  CloseAllPop();
  for (const Scene* scene : Scenes::Loaded()) {
    if (scene->Name() != kLoading) UnloadScene(std::string(scene->Name()));
  }
  ReInitSceneManager();
  PanelManager::Instance().ClearAllStacks();
  // A battle may have been running at its own speed.
  Time::SetScale(1);
  if (logOutOfSdk) SDKMgr::Instance->LoginOut();
  SendNotification("ChangeLoginScenes", {false});
  // Cleared last, so whatever the calls above run at once still sees a logged-in player.
  IsLoggedin = false;
}

void OrvSceneManager::CloseAllPop() {
  GameManager& game = *GameManager::Instance;
  GameDataCache::Instance().PassState = -1;
  TopBarManager::Instance().HideTopBar();
  // Comes before the popups close, since a waiting failure would otherwise open once they are
  // gone.
  GeneralDialog::ForgetWaiting();
  PopupWindow::CloseAll();
  Hooks().CloseAll();
  game.TrfTopMask->SetActive(false);
  Model().CampaignData()->cleardvBattleTeam();
  // Ends the blur even when no popup was holding it.
  game.EndBlurEffect();
  IgnoreUserAction(false);
  GameDataCache::Instance().VoteDic.reset();
  VideoPlayerManager::Instance->KillVideo();
  Model().RoguelikeData()->ResetAllUserData();
}

}  // namespace velkars
