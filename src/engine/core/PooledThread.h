#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stop_token>

namespace velkars {

// Runs work on another thread as a std::jthread does, but on one that earlier work has left idle where there is
// one: on a busy machine the scheduler lets a new thread wait up to a tick before it first runs. Destruction and
// assignment ask the work to stop and wait until it has ended, captures included. Idle threads end after a while.
class PooledThread {
 public:
  PooledThread() = default;
  // The work may hold what cannot be copied.
  template <std::invocable<std::stop_token> Work>
  explicit PooledThread(Work work)
      : PooledThread(std::function<void(std::stop_token)>(
            [held = std::make_shared<Work>(std::move(work))](std::stop_token stop) { (*held)(stop); })) {}
  explicit PooledThread(std::function<void(std::stop_token)> work);
  PooledThread(PooledThread&&) noexcept = default;
  PooledThread& operator=(PooledThread&& other) noexcept;
  ~PooledThread();

  void request_stop();
  void join();

  struct Run;

 private:
  std::shared_ptr<Run> run_;
};

}  // namespace velkars
