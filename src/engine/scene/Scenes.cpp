/*
 * Keeps the list of loaded scenes and moves scenes in and out of it. Both the immediate and the
 * stepped load get an expanded template, add an empty scene to the list, place the built nodes in
 * it and then emit sceneLoaded; if placing throws, the scene is removed again. Unloading ends in
 * Remove, which takes the scene off the list before its nodes are destroyed, so that their
 * callbacks no longer find it. Asynchronous loads and unloads are timers on one shared object,
 * which IsBusy asks about.
 */
#include "engine/scene/Scenes.h"

#include <chrono>

#include "engine/core/Error.h"
#include "engine/media/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace velkars {
namespace {

// What a frame may spend on building a scene, so that a scene change does not stall the picture.
constexpr auto kBuildBudget = std::chrono::milliseconds(8);

struct SceneList {
  std::vector<Scene*> loaded;
  // A scene listed here is still in loaded too, until Remove erases it from both.
  std::vector<Scene*> unloading;
  Scene persistent{"Persistent"};
  Ref<Scene> active;
  Signal<Scene*> sceneLoaded;
  Signal<> sceneUnloaded;
  Object work;  // Owns the asynchronous loads and unloads.
};

// Never deleted, so code that runs during static destruction can still reach it.
SceneList& List() {
  static auto* list = new SceneList;
  return *list;
}

// The index only moves past roots that survive. With A, B and C, where B is already being
// destroyed: A goes and the index stays 0, B stays and the index becomes 1, C goes, and size 1
// ends the loop.
void DestroyRoots(const Scene& scene) {
  // A root that is being destroyed already stays listed until its callbacks have returned.
  for (std::size_t stuck = 0; stuck < scene.Roots().size();) {
    const Ref<Node> root = scene.Roots()[stuck];
    root->DestroyNow();
    if (root) ++stuck;
  }
}

void DecodePicturesAhead(const Blueprint& blueprint) {
  for (const Attribute& attribute : blueprint.attributes) {
    if (attribute.name != "sprite" || attribute.value.empty()) continue;
    try {
      if (const SpritePtr sprite = Resources::Load<Sprite>(attribute.value); sprite && sprite->texture)
        sprite->texture->DecodeAhead();
    } catch (const std::exception&) {
      // Building the scene reports the picture that cannot be loaded.
    }
  }
  for (const Blueprint& child : blueprint.children) DecodePicturesAhead(child);
}

}  // namespace

Node* Scene::FindRoot(std::string_view name) const {
  const auto found = std::ranges::find(roots_, name, &Node::Name);
  return found == roots_.end() ? nullptr : *found;
}

void Scene::Adopt(Node& node) { node.MoveTo(nullptr, this, Keep::World); }

Scene* Scenes::Load(const std::string& name) {
  // Comes before the scene is made, so an unknown name throws with nothing to undo.
  const Template source = Template::Load("Scenes/" + name);
  const Ref<Scene> scene = CreateEmpty(name);
  try {
    source.InstantiateInto(*scene);
  } catch (const std::exception&) {
    Remove(scene.Get());
    throw;
  }
  // The reference reads as none if the scene was removed while its nodes were being placed; then
  // nothing is emitted and the caller gets null.
  if (scene) List().sceneLoaded.Emit(scene.Get());
  return scene.Get();
}

Routine Scenes::PrepareInSteps(std::string name, bool decodePictures) {
  Template source;
  source.path_ = "Scenes/" + name;
  if (CachedTemplate(source.path_)) co_return;
  const Element* root = FindTemplateFile(source.path_);
  if (!root) Fail("unknown template \"{}\"", source.path_);
  SceneExpansion expansion(*root, source.path_);
  while (!expansion.Step()) co_await NextFrame();
  source.blueprint_ = std::make_shared<Blueprint>(expansion.Take());
  // Cached only when complete, so a routine stopped part-way leaves no half-expanded template to
  // be found.
  CacheTemplate(source);
  // A run that draws nothing would only hold the pixels.
  if (!decodePictures || !Window::IsOpen()) co_return;
  const Resources::Scope scope(source.bundle_.get());
  DecodePicturesAhead(*source.blueprint_);
}

Routine Scenes::LoadInSteps(std::string name) {
  Template source = CachedTemplate("Scenes/" + name);
  if (!source) {
    // The first time, the template is expanded a root a frame.
    co_await PrepareInSteps(name, false);
    source = CachedTemplate("Scenes/" + name);
    co_await NextFrame();
  }
  BlueprintBuild build(*source.blueprint_, 0);
  // The bundle's scope is opened for one step at a time, because other code runs between the
  // frames.
  const auto step = [&] {
    const Resources::Scope scope(source.bundle_.get());
    return build.Step(FrameBudget(kBuildBudget));
  };
  while (!step()) co_await NextFrame();

  // Only now does the scene join the list, so stopping the routine during the build leaves no
  // empty scene in it.
  Node* holder = build.Take();
  const Ref<Scene> scene = CreateEmpty(std::move(name));
  try {
    // A named root is a node of its own and is placed whole. A nameless one only holds the roots
    // and is dropped once they have moved out.
    if (!source.blueprint_->name.empty()) {
      World::Place(*holder, nullptr, scene.Get());
    } else {
      World::PlaceRoots(std::vector(holder->Children()), *scene);
      holder->DestroyNow();
    }
  } catch (const std::exception&) {
    Remove(scene.Get());
    throw;
  }
  if (scene) List().sceneLoaded.Emit(scene.Get());
}

RoutineHandle Scenes::LoadAsync(std::string name) {
  return Routines::After(&List().work, 0, [name] { Load(name); });
}

Scene* Scenes::CreateEmpty(std::string name) { return List().loaded.emplace_back(new Scene(std::move(name))); }

void Scenes::Unload(std::string_view name) { Remove(Find(name)); }

RoutineHandle Scenes::UnloadAsync(std::string_view name) {
  // If the scene is removed before the timer fires, this reads as none and Remove ignores it.
  const Ref<Scene> scene = Find(name);
  if (!scene) return {};
  List().unloading.push_back(scene.Get());
  Tween::EndIn(scene.Get());
  return Routines::After(&List().work, 0, [scene] { Remove(scene.Get()); });
}

bool Scenes::IsBusy() { return Routines::IsRunning(&List().work, Routines::Kind::Timer); }

void Scenes::Remove(Scene* scene) {
  // The count also stops a second removal of the same scene, and the persistent scene, which is
  // never in the list.
  if (!scene || std::erase(List().loaded, scene) == 0) return;
  std::erase(List().unloading, scene);
  if (List().active == scene) List().active = nullptr;
  DestroyRoots(*scene);
  scene->EndLifetime();
  World::FreeLater(scene);
  List().sceneUnloaded.Emit();
}

Scene* Scenes::Find(std::string_view name) {
  for (Scene* scene : Loaded()) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

std::vector<Scene*> Scenes::Loaded() {
  std::vector<Scene*> scenes = List().loaded;
  for (Scene* leaving : List().unloading) std::erase(scenes, leaving);
  return scenes;
}

Scene* Scenes::Active() {
  if (List().active) return List().active.Get();
  const std::vector<Scene*> scenes = Loaded();
  return scenes.empty() ? Persistent() : scenes.front();
}

void Scenes::SetActive(Scene* scene) { List().active = scene; }
Scene* Scenes::Persistent() { return &List().persistent; }

std::vector<Node*> Scenes::AllRoots() {
  std::vector<Node*> roots;
  // Reads the list itself and not Loaded(), so scenes waiting to be unloaded still contribute
  // their roots.
  for (const Scene* scene : List().loaded) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  std::ranges::copy(Persistent()->Roots(), std::back_inserter(roots));
  return roots;
}

Signal<Scene*>& Scenes::SceneLoaded() { return List().sceneLoaded; }
Signal<>& Scenes::SceneUnloaded() { return List().sceneUnloaded; }

void Scenes::Clear() {
  while (!List().loaded.empty()) Remove(List().loaded.back());
  DestroyRoots(*Persistent());
  // Cleared last, so listeners still hear of each scene removed above.
  List().sceneLoaded.Clear();
  List().sceneUnloaded.Clear();
}

}  // namespace velkars
