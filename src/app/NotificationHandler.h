#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/mvc/Notification.h"
#include "engine/scene/Component.h"

namespace velkars {

// The queue as a reply's handler finds it: released when the handler returns, unless the handler keeps it held while
// something plays out (a flight, a walk), with For(reason), which answers the call that releases it at the end.
class QueueHold {
 public:
  explicit QueueHold(std::string reply) : reply_(std::move(reply)) {}
  std::function<void()> For(std::string_view reason);

 private:
  friend class GameMediator;
  std::string reply_;
  bool kept_ = false;
};

// The request queue: lets one notification at a time reach the facade, and shows the dialogs of failed requests.
class NotificationHandler : public Component {
 public:
  static inline Ref<NotificationHandler> Instance;

  // Dropped when one of that name is already waiting.
  static void Send(std::string_view name, Body body = {});
  // Releases the queue when `name` contains the name in flight.
  static void RecievedNotification(std::string_view name);
  // Keeps the queue held on purpose, once the reply is there, until RecievedNotification: while an animation plays
  // out, say. A reply that its mediators neither release nor hold within a second is a logged error naming it.
  static void HoldQueue(std::string_view reason);
  // The request's reply has been handed to its mediators.
  static void ReplyDelivered(std::string_view request, std::string_view reply);
  static bool IsNoteInQueue(std::string_view name, const Body& body = {});
  static bool IsLock() { return Instance->isLock_; }
  static bool IsIdle() { return !IsLock() && Instance->queue_.empty(); }
  static int QueuedCount() { return Instance ? static_cast<int>(Instance->queue_.size()) : 0; }
  static std::string HandlingNotification() { return Instance->handling_.value_or(""); }
  static void CancelQueue();

  // The text is "K006", or what the request layer names for a refused certificate.
  void OnNetError(const std::string& textKey = "K006");
  void OnServerError();
  void OnMaintaince(const std::string& content);
  void OnInHandleRepeat();

  void Bind(Binder& bind) override;

 private:
  void OnWake() override { Instance = this; }
  void OnFrame() override;

  Notification* FindWaiting(std::string_view name, const Body& body);
  void DispatchNext();
  void OnTimeOut();
  void OnNetErrorT(bool retry);
  void OnInHandleRepeatT();
  void PauseForAnswer();
  void Abandon();

  float TimeOut = 0;  // Seconds; longer than the HTTP time-out, so that a silent server offers a retry.
  std::deque<Notification> queue_;
  std::optional<std::string> handling_;
  std::optional<std::string> unreleasedReply_;
  std::string holdReason_;
  double startTime_ = 0;
  double repliedAt_ = 0;
  bool isLock_ = false;
  bool isWaiting_ = false;
  bool timeLock_ = true;
};

}  // namespace velkars
