#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace velkars {

// A function that ends with its owner. Two are equal when one is a copy of the other, or when they name the same
// method of the same object. Calling an empty or ended one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  Callback(const Object* owner, Function function) : owner_(owner ? owner->GetLifetime() : Lifetime{}) {
    std::function<void(Args...)> erased(std::move(function));
    if (erased) function_ = std::make_shared<std::function<void(Args...)>>(std::move(erased));
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* target, Method method)
      : Callback(target, [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {
    static_assert(sizeof method == sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
  }

  explicit operator bool() const { return function_ && (!owner_.slot || owner_.IsAlive()); }
  void operator()(Args... args) const {
    if (!*this) return;
    const auto keptWhileRunning = function_;
    (*keptWhileRunning)(std::forward<Args>(args)...);
  }
  bool operator==(const Callback& other) const {
    return function_ == other.function_ ||
           (method_ != MethodBits{} && method_ == other.method_ && owner_ == other.owner_);
  }
  bool IsOwnedBy(const Object* owner) const { return owner && owner_ == owner->GetLifetime(); }

 private:
  using MethodBits = std::array<std::uintptr_t, 2>;

  std::shared_ptr<std::function<void(Args...)>> function_;
  Lifetime owner_;
  MethodBits method_{};
};

// A Callback that names its owner where it is made, for a call that may come after its caller has gone:
// `{this, &View::OnLoaded}`, `{this, [this](...) {...}}`, or `{nullptr, ...}` for one that touches nothing that can go.
// A bare function does not convert to it.
template <class... Args>
class OwnedCallback : public Callback<Args...> {
 public:
  OwnedCallback() = default;
  OwnedCallback(Callback<Args...> callback) : Callback<Args...>(std::move(callback)) {}
  template <class Owner, class Function>
  OwnedCallback(Owner* owner, Function function) : Callback<Args...>(owner, std::move(function)) {}
  template <class Function>
  OwnedCallback(std::nullptr_t, Function function)
      : Callback<Args...>(static_cast<const Object*>(nullptr), std::move(function)) {}
};

// A list of listeners, each of which ends with its owner. Listeners may connect, disconnect or destroy the signal
// while it is being emitted; an error in one does not keep the others from running.
template <class... Args>
class Signal {
 public:
  void Connect(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& other) { return !other; });
    listeners_.push_back(std::move(listener));
  }
  // The function is a lambda or a method of the owner.
  template <class Owner, class Function>
  void Connect(const Owner& owner, Function function) {
    Connect(Callback<Args...>(&*owner, std::move(function)));
  }
  // Replaces every listener.
  template <class Owner, class Function>
  void Set(const Owner& owner, Function function) {
    Clear();
    Connect(owner, std::move(function));
  }
  void Disconnect(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
  void DisconnectAll(const Object* owner) {
    std::erase_if(listeners_, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const {
    return std::ranges::none_of(listeners_, [](const auto& listener) { return static_cast<bool>(listener); });
  }

  void Emit(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) Guard("event listener", [&] { listener(args...); });
  }
  void operator()(Args... args) const { Emit(args...); }

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace velkars
