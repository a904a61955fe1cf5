#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

// Loads, caches and unloads scenes, keeps the way back, and ends the session.
class OrvSceneManager : public Component {
 public:
  static inline Ref<OrvSceneManager> Instance;

  static const std::string& NowScene() { return Instance->nowScene_; }
  static const std::string& LastScene() { return Instance->lastScene_; }
  static Ref<Node> RootObj() { return Instance->rootObj_; }
  // The shown scene's root, or none when it is not a `Root`: none from the moment the scene is left, and until the next
  // one has come in.
  template <class Root>
  static Root* ShownRoot() {
    Node* shown = Instance ? Instance->rootObj_.Get() : nullptr;
    return shown && shown->IsActive() ? shown->Get<Root>() : nullptr;
  }

  // A scene that was not loaded here (the first one, which boot loads, or one a test puts together): its root is the
  // one shown.
  void ShowRoot(Node* root) { rootObj_ = root; }
  void InitSceneManager();
  void ReInitSceneManager();
  void LoadScene(std::string name, bool isNew);
  void BackToPreviousScene();
  void UnloadScene(const std::string& name);
  void RemoveOpenedScene();
  void OnLogOut(bool logOutOfSdk);
  void CloseAllPop();
  bool IsLoading() const { return load_.IsRunning(); }

  void Bind(Binder& bind) override;

  std::vector<std::string> OprStack;    // The scenes visited, the current one last.
  std::vector<std::string> SceneQueue;  // The scenes kept loaded, oldest first.
  std::string lastUnloadScene;
  int SceneCacheCount = 3;
  bool IsLoggedin = false;

 private:
  void OnWake() override { Instance = this; }

  void LeaveCurrentScene();
  void Reenter(const std::string& name, bool isNew);
  Routine LoadAfresh(std::string name);
  void Activate(const std::string& name);
  void KeepOnlyHome();

  Ref<Node> rootObj_;
  RoutineHandle load_;
  std::string nowScene_ = "PreLoading";
  std::string lastScene_;
};

}  // namespace velkars
