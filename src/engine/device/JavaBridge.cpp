/*
 * Passes calls to Java through the installed runtime, and brings messages back through a queue.
 * Post, on whatever thread, only adds to the inbox under its mutex; DeliverMessages empties it and
 * runs the receivers on the thread of its caller. The runtime and the receivers have no lock, so
 * Install, Listen and the calls must not overlap with each other or with delivery.
 */
#include "engine/device/JavaBridge.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace velkars {
namespace {

std::shared_ptr<JavaRuntime> installedRuntime;
std::map<std::string, JavaBridge::Receiver> receivers;
std::mutex inboxMutex;
std::vector<std::pair<std::string, std::string>> inbox;

auto TakeInbox() {
  const std::lock_guard lock(inboxMutex);
  // Taking the whole queue frees the lock before receivers run, so one of them can call Post, and
  // that message waits for the next delivery.
  return std::exchange(inbox, {});
}

JavaValue Call(JavaTarget target, const std::string& className, const std::string& method,
               const JavaArguments& arguments) {
  if (!installedRuntime) throw JavaError("No Java side for " + className + "." + method);
  return installedRuntime->Call(target, className, method, arguments);
}

}  // namespace

void JavaBridge::Install(std::shared_ptr<JavaRuntime> runtime) {
  installedRuntime = std::move(runtime);
  // Replacing one runtime with another keeps the receivers and the waiting messages.
  if (installedRuntime) return;
  receivers.clear();
  TakeInbox();
}

bool JavaBridge::IsAvailable() { return installedRuntime != nullptr; }

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments) {
  return Call(JavaTarget::Class, className, method, arguments);
}

JavaValue JavaBridge::CallActivity(const std::string& className, const std::string& method,
                                   const JavaArguments& arguments) {
  return Call(JavaTarget::CurrentActivity, className, method, arguments);
}

void JavaBridge::Listen(const std::string& message, Receiver receiver) { receivers[message] = std::move(receiver); }

void JavaBridge::Post(std::string message, std::string text) {
  const std::lock_guard lock(inboxMutex);
  inbox.emplace_back(std::move(message), std::move(text));
}

void JavaBridge::DeliverMessages() {
  // Looking up an unknown name leaves an empty receiver in the map, which tests false just as a
  // removed one does.
  for (const auto& entry : TakeInbox()) {
    // A copy, since a receiver may replace itself.
    if (const Receiver receiver = receivers[entry.first]) {
      Guard(entry.first, [&] { receiver(entry.second); });
    } else {
      Log::Error("Nothing receives the Java message {}", entry.first);
    }
  }
}

}  // namespace velkars
