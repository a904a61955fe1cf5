#pragma once

#include <string>
#include <vector>

#include "engine/scene/TemplateRegistry.h"

namespace velkars {

// A class's name without namespaces.
std::string ReadableName(const std::type_info& type);

// Runs a coroutine lambda from a frame that holds the lambda.
Routine KeepingCaptures(std::function<Routine()> body);

// A handler that a template attached to a component's event, remembered so that a clone can do the same.
struct EventLink {
  const ComponentType::Event* event;
  Ref<Component> target;
  std::string handler;
  HandlerArguments arguments;

  void Connect(Component& source) const;
};

// The scene graph's own bookkeeping; nothing outside this folder needs it.
class World {
 public:
  // A node outside every scene, in which nothing wakes until it is placed.
  static Node* NewUnplaced(std::string name, int layer);
  static void Place(Node& node, Node* parent, Scene* scene);
  // Places all of them before any wakes.
  static void PlaceRoots(const std::vector<Node*>& roots, Scene& scene);
  static Node* Clone(const Node& original, Node* parent);

  static void Enlist(Component& component);
  static void RunFixedStep();
  static void RunFrame();
  static void RunLateFrame();
  static void SendFocus(bool focused);
  static void SendQuit();

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  // Memory outlives destruction until the frame ends, so that code still running inside an object is safe.
  static void FreeLater(Object* object);
  static void FinishFrame();

  static void Changed() { ++revision; }
  static void HierarchyChanged() {
    ++revision;
    ++hierarchyRevision;
  }

  static inline std::uint64_t revision = 1;
  static inline std::uint64_t hierarchyRevision = 1;

 private:
  using Copies = std::vector<std::pair<Object*, Object*>>;

  static void RunStarts();
  static void RunTick(std::vector<Ref<Component>>& list, Component::Tick tick, void (Component::*hook)(),
                      const char* hookName);
  static Node* CopyTree(const Node& original, Node* parent, Copies& copies);
};

}  // namespace velkars
