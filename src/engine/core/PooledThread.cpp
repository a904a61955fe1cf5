#include "engine/core/PooledThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velkars {

struct PooledThread::Run {
  std::function<void(std::stop_token)> work;
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable ended;
  bool isOver = false;
};

namespace {

using Run = PooledThread::Run;

constexpr auto kIdleTime = std::chrono::seconds(5);

// An idle thread waits at its own mailbox, so that a hand-over wakes only that thread.
struct Mailbox {
  std::condition_variable handed;
  std::shared_ptr<Run> run;
};

struct Pool {
  std::mutex mutex;
  std::vector<Mailbox*> idle;
};

// Never destroyed: idle threads may still wait on it while the process exits.
Pool& ThePool() {
  static auto* pool = new Pool;
  return *pool;
}

void Serve(std::shared_ptr<Run> run) {
  Pool& pool = ThePool();
  Mailbox mailbox;
  while (run) {
    run->work(run->stop.get_token());
    run->work = nullptr;
    std::unique_lock lock(pool.mutex);
    // Idle before the end is told, so that work handed over right after it finds this thread.
    pool.idle.push_back(&mailbox);
    {
      const std::lock_guard ending(run->mutex);
      run->isOver = true;
      run->ended.notify_all();
    }
    run.reset();
    if (!mailbox.handed.wait_for(lock, kIdleTime, [&] { return mailbox.run != nullptr; }))
      std::erase(pool.idle, &mailbox);
    run = std::exchange(mailbox.run, {});
  }
}

void Hand(std::shared_ptr<Run> run) {
  Pool& pool = ThePool();
  {
    const std::lock_guard lock(pool.mutex);
    if (!pool.idle.empty()) {
      Mailbox* mailbox = pool.idle.back();
      pool.idle.pop_back();
      mailbox->run = std::move(run);
      mailbox->handed.notify_one();
      return;
    }
  }
  std::thread(Serve, std::move(run)).detach();
}

}  // namespace

PooledThread::PooledThread(std::function<void(std::stop_token)> work) : run_(std::make_shared<Run>()) {
  run_->work = std::move(work);
  Hand(run_);
}

PooledThread& PooledThread::operator=(PooledThread&& other) noexcept {
  if (this != &other) {
    request_stop();
    join();
    run_ = std::move(other.run_);
  }
  return *this;
}

PooledThread::~PooledThread() {
  request_stop();
  join();
}

void PooledThread::request_stop() {
  if (run_) run_->stop.request_stop();
}

void PooledThread::join() {
  if (!run_) return;
  std::unique_lock lock(run_->mutex);
  run_->ended.wait(lock, [&] { return run_->isOver; });
  lock.unlock();
  run_.reset();
}

}  // namespace velkars
