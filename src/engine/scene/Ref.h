#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace velkars {

// Tells whether an object still exists. It is plain data, so it may be copied on any thread.
struct Lifetime {
  const std::uint64_t* slot = nullptr;
  std::uint64_t id = 0;

  bool IsAlive() const { return slot && *slot == id; }
  bool operator==(const Lifetime&) const = default;
};

// Base of whatever can be held by a Ref or own a callback. Made and destroyed on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Lifetime GetLifetime() const { return {slot_, id_}; }
  bool IsAlive() const { return *slot_ == id_; }
  std::uint64_t InstanceId() const { return id_; }

  // Wraps a function so that it does nothing once this object is gone.
  template <class Function>
  auto Owned(Function function) const {
    return [lifetime = GetLifetime(), function = std::move(function)]<class... Args>(Args&&... args) mutable
      requires std::invocable<Function&, Args...>
    {
      if (lifetime.IsAlive()) function(std::forward<Args>(args)...);
    };
  }

 protected:
  // Makes every Ref read as none ahead of the destructor.
  void EndLifetime();

 private:
  std::uint64_t* slot_;
  std::uint64_t id_;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

// A weak handle: reads as none once its target is destroyed, and throws when followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime{}) {}
  // Also to an interface that an object implements: the object's lifetime is the one kept.
  template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T> && requires(const U& u) { u.GetLifetime(); })
  Ref(U* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime{}) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.GetLifetime()) {}

  // None once the target is gone. Pointers are not kept: hand them on for the call at hand only.
  T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  T* operator->() const {
    if (!lifetime_.IsAlive()) ThrowDeadRef(typeid(T*), lifetime_.slot != nullptr);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // None when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }
  Lifetime GetLifetime() const { return lifetime_; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace velkars
