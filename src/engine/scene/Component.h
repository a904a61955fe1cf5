#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace velkars {

class Binder;
struct EventLink;

// Behaviour attached to a node, which owns it. Constructors run before the node is known: set up in OnWake.
class Component : public Object {
 public:
  Component();
  Component(const Component&) = delete;
  ~Component() override;

  Node* GetNode() const { return node_; }
  const std::string& NodeName() const;
  std::string TypeName() const;
  // Another component of the same node, or none.
  template <class T>
  T* Get() const {
    return node_->Get<T>();
  }

  // The node's active flag.
  void SetVisible(bool visible);
  bool IsVisible() const;
  bool IsVisibleInHierarchy() const;
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  // Both take effect at the end of the frame.
  void DestroyComponent();
  void DestroyNode();

  // Routines end when the node is hidden or destroyed; on a hidden node they do not start.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  RoutineHandle StartRoutine(std::function<Routine()> body, std::string name = {});
  void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Timers run on scaled time, go on while the node is hidden and end with the component.
  RoutineHandle After(float seconds, std::function<void()> call, std::string name = {});
  RoutineHandle Every(float firstDelay, float interval, std::function<void()> call, std::string name = {});
  void CancelTimers(const std::string& name = {});
  bool HasTimer(const std::string& name = {}) const;

  // Lists the fields and handlers that templates fill and call, and that a clone copies.
  virtual void Bind(Binder&) {}

 protected:
  virtual void OnWake() {}  // Once, when the node is first active; fields are bound by then.
  virtual void OnEnable() {}
  virtual void OnStart() {}  // Once, before the first OnFrame.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only if it woke.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // These three reach every component of the node, also a hidden or disabled one.
  virtual void OnRectChanged() {}      // The node's size or pivot.
  virtual void OnParentChanged() {}    // Its own parent or that of an ancestor.
  virtual void OnChildrenChanged() {}  // A child was added, removed, reordered, shown or hidden.

 private:
  friend class Node;
  friend class World;
  friend struct EventLink;

  enum Tick : unsigned char { kFrame = 1, kLateFrame = 2, kFixedStep = 4 };

  // The defaults take the component off that list, so only those that override them cost anything.
  virtual void OnFrame() { ticks_ &= ~kFrame; }
  virtual void OnLateFrame() { ticks_ &= ~kLateFrame; }
  virtual void OnFixedStep() { ticks_ &= ~kFixedStep; }

  void Call(void (Component::*hook)(), const char* hookName);
  void Wake();
  void SyncRunning();
  void TearDown();

  Node* node_ = nullptr;
  ComponentFactory factory_ = nullptr;
  std::vector<std::shared_ptr<const EventLink>> links_;
  unsigned char ticks_ = kFrame | kLateFrame | kFixedStep;
  unsigned char listed_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  bool tornDown_ = false;
  bool hasRoutines_ = false;
};

// The nodes of the list's components that are still there go, and the list is emptied: at the end of the frame, or at
// once so that the parent can be refilled in the same frame.
template <class T>
void DestroyNodes(std::vector<Ref<T>>& components) {
  for (const Ref<T>& component : components) {
    if (component) component->DestroyNode();
  }
  components.clear();
}
template <class T>
void DestroyNodesNow(std::vector<Ref<T>>& components) {
  for (const Ref<T>& component : components) {
    if (component) component->GetNode()->DestroyNow();
  }
  components.clear();
}

}  // namespace velkars
