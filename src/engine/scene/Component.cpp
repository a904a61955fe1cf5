#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace velkars {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::NodeName() const { return node_->Name(); }
std::string Component::TypeName() const { return ReadableName(typeid(*this)); }

void Component::SetVisible(bool visible) { node_->SetActive(visible); }
bool Component::IsVisible() const { return node_->IsActive(); }
bool Component::IsVisibleInHierarchy() const { return node_->IsActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && node_) SyncRunning();
}

void Component::DestroyComponent() { World::DestroyLater(*this); }
void Component::DestroyNode() { node_->Destroy(); }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  if (!IsVisibleInHierarchy()) {
    Log::Warning("{} cannot start a routine on the hidden node {}", TypeName(), node_->Path());
    return {};
  }
  hasRoutines_ = true;
  return Routines::Start(this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body, std::string name) {
  return StartRoutine(KeepingCaptures(std::move(body)), std::move(name));
}

void Component::StopRoutine(const std::string& name) { Routines::Stop(this, Routines::Kind::Routine, name); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Routines::Stop(this, Routines::Kind::Routine);
}

RoutineHandle Component::After(float seconds, std::function<void()> call, std::string name) {
  return Routines::After(this, seconds, std::move(call), std::move(name));
}

RoutineHandle Component::Every(float firstDelay, float interval, std::function<void()> call, std::string name) {
  return Routines::Every(this, firstDelay, interval, std::move(call), std::move(name));
}

void Component::CancelTimers(const std::string& name) { Routines::Stop(this, Routines::Kind::Timer, name); }
bool Component::HasTimer(const std::string& name) const {
  return Routines::IsRunning(this, Routines::Kind::Timer, name);
}

void Component::Call(void (Component::*hook)(), const char* hookName) {
  try {
    (this->*hook)();
  } catch (const std::exception& exception) {
    Log::Exception(fmt::format("{}::{} on {}", TypeName(), hookName, node_->Path()), exception);
  }
}

void Component::Wake() {
  if (awake_ || tornDown_ || !IsVisibleInHierarchy()) return;
  awake_ = true;
  Call(&Component::OnWake, "OnWake");
}

void Component::SyncRunning() {
  const bool shouldRun = awake_ && enabled_ && !tornDown_ && IsVisibleInHierarchy();
  if (!IsVisibleInHierarchy()) StopAllRoutines();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  World::HierarchyChanged();
  if (shouldRun) {
    World::Enlist(*this);
    Call(&Component::OnEnable, "OnEnable");
  } else {
    Call(&Component::OnDisable, "OnDisable");
  }
}

void Component::TearDown() {
  if (std::exchange(tornDown_, true)) return;
  SyncRunning();
  if (awake_) Call(&Component::OnDestroy, "OnDestroy");
  StopAllRoutines();
}

}  // namespace velkars
