/*
 * Runs a job through std::async and its follow-up on the thread that waits, with state shared by
 * all copies of the work.
 */
#include "engine/media/AsyncResult.h"

#include <future>

#include "engine/render/Window.h"
#include "engine/scene/Time.h"

namespace velkars {

struct AsyncWork::State {
  std::int64_t startFrame = Time::Frame();
  std::function<void()> then;
  std::future<void> job;
};

AsyncWork::AsyncWork(std::function<void()> job, std::function<void()> then) : state_(std::make_shared<State>()) {
  state_->then = std::move(then);
  if (job) state_->job = std::async(std::launch::async, std::move(job));
}

bool AsyncWork::IsDone() const {
  if (Time::Frame() == state_->startFrame) return false;
  // Without a window a job may still be running when this says true; Wait then blocks for the
  // rest.
  return !Window::IsOpen() || !state_->job.valid() ||
         state_->job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AsyncWork::Wait() const {
  if (state_->job.valid()) state_->job.wait();
  // Cleared before the call, so later waits do not repeat it.
  if (state_->then) std::exchange(state_->then, nullptr)();
}

}  // namespace velkars
