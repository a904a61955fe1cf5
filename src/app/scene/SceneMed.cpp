/*
 * Turns notifications that ask for a scene into LoadScene() calls and, once the load is over,
 * sends the scene's arrival message with the new root. Both halves meet in nextSceneName_: a
 * change request or "SetNextScene" must store the name before "LoadisOver" comes, because that
 * handler looks the arrival up by it.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/scene/SceneTable.h"

namespace velkars {

namespace {

// Turns a request for a scene into a load, and the end of the load into the scene's arrival notification.
class SceneMed : public GameMediator {
 public:
  SceneMed() : GameMediator("SceneMed") {
    for (const SceneEntry& entry : SceneTable()) {
      OnReply(entry.change, [this, &entry](const Notification&) {
        // For example, "ChangeStoreScene" while StoreScene is shown ends here, as its row sets
        // answersInPlace.
        if (entry.answersInPlace && OrvSceneManager::NowScene() == entry.scene) return;
        Change(std::string(entry.scene));
      });
    }
    OnReply("BackToPrevScene", [](const Notification&) { OrvSceneManager::Instance->BackToPreviousScene(); });
    On("SetNextScene", [this](const Notification& note) { nextSceneName_ = note.Text(); });
    On("LoadisOver", &SceneMed::OnLoadIsOver);
  }

 private:
  void Change(const std::string& scene) {
    // SceneRoot::InitializeScene() clears this flag when the scene becomes the current one.
    GameManager::Instance->IsBtweenScene = true;
    nextSceneName_ = scene;
    Hooks().SceneRequested(scene);
    AudioManager::LoadOtherAcb(scene == "BattleScene" ? MyAcb::Battle : MyAcb::Main);
    OrvSceneManager::Instance->LoadScene(scene, true);
  }

  void OnLoadIsOver(const Notification&) {
    if (nextSceneName_ == "BattleScene") OrvSceneManager::Instance->RemoveOpenedScene();
    const SceneEntry* entry = FindSceneEntry(nextSceneName_);
    if (entry && !entry->arrival.empty()) {
      NotificationHandler::Send(entry->arrival, {OrvSceneManager::RootObj()});
    }
  }

  std::string nextSceneName_;
};

}  // namespace

REGISTER_MEDIATOR(SceneMed);

}  // namespace velkars
