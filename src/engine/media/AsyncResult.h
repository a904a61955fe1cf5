#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace velkars {

// Work on another thread. Without a window it is done exactly one frame after it began, so that runs repeat.
class AsyncWork {
 public:
  // The job must not throw. `then` runs on the thread that first waits for it.
  explicit AsyncWork(std::function<void()> job = {}, std::function<void()> then = {});

  bool IsDone() const;
  void Wait() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// auto request = Bundle::OpenAsync(path);
// co_await Until([&] { return request.IsDone(); });
// auto bundle = request.Result();
template <class T>
class AsyncResult : public AsyncWork {
 public:
  AsyncResult(AsyncWork work, std::function<T()> finish) : AsyncWork(std::move(work)), finish_(std::move(finish)) {}

  // Blocks if the work is still going on.
  const T& Result() {
    Wait();
    if (finish_) result_ = std::exchange(finish_, nullptr)();
    return result_;
  }

 private:
  std::function<T()> finish_;
  T result_{};
};

}  // namespace velkars
