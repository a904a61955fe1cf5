#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace velkars {

// A named, ordered list of root nodes.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<Node*>& Roots() const { return roots_; }
  Node* FindRoot(std::string_view name) const;
  // Makes the node the last root of this scene.
  void Adopt(Node& node);

 private:
  friend class Node;
  friend class Scenes;

  std::string name_;
  std::vector<Node*> roots_;
};

// The loaded scenes. Each comes from the template "Scenes/NAME", whose <Scene> element holds the roots.
class Scenes {
 public:
  // Adds the scene beside those already loaded. Throws when its template is missing or broken.
  static Scene* Load(const std::string& name);
  // As Load, but building a few milliseconds of the scene each frame; the scene is found once it is complete.
  // Stopped early, it leaves nothing behind.
  static Routine LoadInSteps(std::string name);
  // Expands the scene's template a root a frame, as the first LoadInSteps would, so that a scene that is certain to
  // come next can be readied while the player waits for something else. Where a window will draw it, the pictures
  // that it names are then decoded ahead too.
  static Routine PrepareInSteps(std::string name, bool decodePictures = true);
  // Loads on the next frame. The handle can be awaited.
  static RoutineHandle LoadAsync(std::string name);
  static Scene* CreateEmpty(std::string name);
  // Does nothing when no such scene is loaded.
  static void Unload(std::string_view name);
  // The scene stops being found, and its tweens end, at once; it is destroyed on the next frame.
  static RoutineHandle UnloadAsync(std::string_view name);
  // True while an asynchronous load or unload is under way.
  static bool IsBusy();

  static Scene* Find(std::string_view name);
  static std::vector<Scene*> Loaded();
  // Where new roots go: the scene last made active, else the first loaded, else the persistent one.
  static Scene* Active();
  static void SetActive(Scene* scene);
  static Scene* Persistent();
  // The roots of every scene in loading order, the persistent ones last.
  static std::vector<Node*> AllRoots();

  static Signal<Scene*>& SceneLoaded();
  // After a scene has been removed; what its nodes held is freed at the end of the frame.
  static Signal<>& SceneUnloaded();

 private:
  friend class Application;
  static void Remove(Scene* scene);
  static void Clear();
};

}  // namespace velkars
