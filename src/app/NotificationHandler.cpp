/*
 * Runs queued notifications one at a time: Send appends, OnFrame dispatches the front one while
 * nothing is in flight, and RecievedNotification opens the lock so that a later frame can take the
 * next. handling_ names the request in flight and startTime_ feeds its time-out. Failures go two
 * ways: a network error or a repeated request keeps queue and lock while a dialog waits for an
 * answer, whereas a server error, a time-out or maintenance drops the whole queue. The static
 * functions reach this state through Instance, so the component must have woken before they are
 * called.
 */
#include "app/NotificationHandler.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/StallWatch.h"
#include "app/WaitEffectManager.h"
#include "app/net/NetFunc.h"
#include "app/popup/GeneralPopups.h"
#include "app/popup/MaintainceWinController.h"

namespace velkars {

namespace {

constexpr std::string_view kRefresh = "RefreshPlayerData";
// Of virtual time: no animation that holds the queue may do without HoldQueue.
constexpr double kReleaseSeconds = 1;
constexpr std::string_view kSavePlayerData = "UpdatePlayerData";

void ShowWaitOverlay(bool show) {
  if (WaitEffectManager* overlay = WaitEffectManager::Instance.Get()) {
    show ? overlay->StartWaitEffect_Note() : overlay->EndWaitEffect_Note();
  }
}

// The arguments are copied into the lambda, so GeneralDialog may run it after this call has
// returned.
void ShowFailure(std::string title, std::string text, std::function<void()> onClose) {
  GeneralDialog::ShowFailure([=] { ShowMessage(title, text, onClose); });
}

void LogOut() { OrvSceneManager::Instance->OnLogOut(true); }
bool IsStartingUp() { return OrvSceneManager::NowScene() == "PreLoading"; }

void ShowStall() {
  NotificationHandler::CancelQueue();
  IgnoreUserAction(false);
  ShowWaitOverlay(false);
  WaitEffectManager::Instance->EndWaitEffect();
  ShowFailure(CodeText("K014"), CodeText("K009") + OrvSceneManager::NowScene(), LogOut);
}

}  // namespace

REGISTER_COMPONENT(NotificationHandler);

void NotificationHandler::Bind(Binder& bind) { BIND(bind, TimeOut); }

// A name alone is enough for a match, except for kSavePlayerData, where the first body values must
// be equal too. An empty body, or a first value without text, gives a null key that matches
// nothing, so such a save is queued again each time. The result points into queue_ and must not be
// kept once the queue changes.
Notification* NotificationHandler::FindWaiting(std::string_view name, const Body& body) {
  const auto keyOf = [](const Body& values) { return values.empty() ? nullptr : values.at(0).FindText(); };
  for (Notification& waiting : queue_) {
    if (waiting.Name() != name) continue;
    const std::string *key = keyOf(body), *waitingKey = keyOf(waiting.GetBody());
    if (name != kSavePlayerData || (key && waitingKey && *key == *waitingKey)) return &waiting;
  }
  return nullptr;
}

// A second save with the same first value replaces the waiting one in place and keeps its turn;
// any other duplicate is dropped, its body included. The request in flight has already left
// queue_, so an equal one sent meanwhile is queued again.
void NotificationHandler::Send(std::string_view name, Body body) {
  NotificationHandler& self = *Instance;
  Notification* waiting = self.FindWaiting(name, body);
  if (!waiting) {
    self.queue_.emplace_back(name, std::move(body));
  } else if (name == kSavePlayerData) {
    *waiting = Notification(name, std::move(body));
  }
  // Behind the background refresh, which shows nothing, a tap would seem lost and later taps would queue up behind it,
  // to run one after another once it answers.
  if (self.isLock_ && name != kRefresh && !std::exchange(self.isWaiting_, true)) ShowWaitOverlay(true);
}

bool NotificationHandler::IsNoteInQueue(std::string_view name, const Body& body) {
  return Instance->FindWaiting(name, body) != nullptr;
}

// With "Foo" in flight, "FooBack" releases the queue and "Fo" does not. Nothing is dispatched
// here, and isWaiting_ stays set, so the overlay remains up between two requests and goes down in
// OnFrame once the queue is empty.
void NotificationHandler::RecievedNotification(std::string_view name) {
  if (!Instance->handling_ || !Contains(name, *Instance->handling_)) return;
  Instance->handling_.reset();
  Instance->isLock_ = false;
  Instance->unreleasedReply_.reset();
}

// The reply name is captured by value because the returned function may outlive this object. Until
// it runs, the queue stays locked.
std::function<void()> QueueHold::For(std::string_view reason) {
  NotificationHandler::HoldQueue(reason);
  kept_ = true;
  return [reply = reply_] { NotificationHandler::RecievedNotification(reply); };
}

// Clearing unreleasedReply_ ends a one-second watch that has begun, and a non-empty holdReason_
// keeps ReplyDelivered from starting one. The general time-out still counts from the dispatch.
void NotificationHandler::HoldQueue(std::string_view reason) {
  if (!Instance->isLock_ || !Instance->handling_) return;
  Instance->holdReason_ = reason;
  Instance->unreleasedReply_.reset();
  Log::Debug("the queue holds \"{}\": {}", *Instance->handling_, reason);
}

// Starts the one-second watch only if the mediators have left the same request locked and gave no
// reason for a hold. A request without a reply name is logged under its own name.
void NotificationHandler::ReplyDelivered(std::string_view request, std::string_view reply) {
  NotificationHandler& self = *Instance;
  if (!self.isLock_ || self.handling_ != request || !self.holdReason_.empty()) return;
  self.unreleasedReply_ = reply.empty() ? request : reply;
  self.repliedAt_ = Time::Unscaled();
}

void NotificationHandler::CancelQueue() {
  Instance->queue_.clear();
  // Nothing is in flight any more: a later failure, or whoever asks, must not take this one for it.
  Instance->handling_.reset();
  Instance->isLock_ = false;
  Instance->unreleasedReply_.reset();
  Hooks().QueueCancelled();
}

void NotificationHandler::OnFrame() {
  GeneralDialog::OpenWaiting();
  if (!isLock_ && !IsStartingUp() && StallWatch::Check()) ShowStall();
  // Taking the name out of unreleasedReply_ makes this error appear once for each reply. The lock
  // stays, so the queue still waits for a release or the time-out.
  if (unreleasedReply_ && Time::Unscaled() - repliedAt_ >= kReleaseSeconds) {
    Log::Error("the reply \"{}\" reached its mediators, which neither released the queue nor held it",
               *std::exchange(unreleasedReply_, std::nullopt));
  }
  if (isLock_) {
    if (!timeLock_ && Time::Real() - startTime_ > TimeOut) OnTimeOut();
  } else if (!queue_.empty()) {
    DispatchNext();
  } else if (std::exchange(isWaiting_, false)) {
    ShowWaitOverlay(false);
  }
}

// The note is moved out first, since its handlers may call Send and change queue_. The lock and
// handling_ must be set before the note goes out: a handler may release the queue before Send
// returns, and setting them afterwards would lock it again with nobody left to release it.
void NotificationHandler::DispatchNext() {
  const Notification note = std::move(queue_.front());
  queue_.pop_front();
  handling_ = note.Name();
  holdReason_.clear();
  unreleasedReply_.reset();
  isLock_ = true;
  startTime_ = Time::Real();
  timeLock_ = false;
  if (note.Name() != kRefresh && !std::exchange(isWaiting_, true)) ShowWaitOverlay(true);

  if (Hooks().InterceptQueued && Hooks().InterceptQueued(note)) return RecievedNotification(note.Name());
  if (!Facade::Instance().HasSubscriber(note.Name())) {
    Log::Error("nothing handles the queued notification \"{}\"", note.Name());
  } else if (Facade::Instance().Send(note)) {
    return;
  }
  // No reply will come, and the error is logged: the player should not have to sit out the time-out as well.
  RecievedNotification(note.Name());
  IgnoreUserAction(false);
}

// timeLock_ stops the time-out while the player reads the dialog. Only the next DispatchNext
// clears it, so a request that is sent again after the dialog is not timed here either.
void NotificationHandler::PauseForAnswer() {
  ShowWaitOverlay(false);
  IgnoreUserAction(false);
  timeLock_ = true;
}

void NotificationHandler::Abandon() {
  CancelQueue();
  PauseForAnswer();
}

// The queue and its lock survive this, so nothing else is dispatched before the player answers.
// During start-up the dialog offers only the retry; later, declining it logs the player out.
void NotificationHandler::OnNetError(const std::string& textKey) {
  PauseForAnswer();
  const auto retry = [this] { OnNetErrorT(true); };
  if (IsStartingUp()) return ShowFailure(CodeText("K005"), CodeText(textKey), retry);
  Hooks().NetworkErrorShown();
  GeneralDialog::ShowFailure(
      [=, this] { ShowConfirm(CodeText("K005"), CodeText(textKey), retry, [this] { OnNetErrorT(false); }); });
}

void NotificationHandler::OnNetErrorT(bool retry) {
  if (!retry) return LogOut();
  // Before the login the request was not queued, so nothing would take the overlay down again.
  ShowWaitOverlay(isLock_);
  NetFunc::Instance().relink(true);
}

void NotificationHandler::OnInHandleRepeat() {
  PauseForAnswer();
  ShowFailure(CodeText("398"), CodeText("399"), [this] { OnInHandleRepeatT(); });
}

void NotificationHandler::OnInHandleRepeatT() {
  ShowWaitOverlay(isLock_);
  NetFunc::Instance().relink(false);
}

void NotificationHandler::OnServerError() {
  Abandon();
  // During start-up there is no login view to return to.
  ShowFailure(CodeText("K008"), CodeText("K008"), [this] { OnNetErrorT(IsStartingUp()); });
}

// The name has to be read before Abandon clears handling_. A "RefreshPlayerData" that times out
// shows no dialog, but the notifications waiting behind it are dropped all the same.
void NotificationHandler::OnTimeOut() {
  const std::string request = HandlingNotification();
  Abandon();
  if (request != kRefresh) ShowFailure(CodeText("K014"), CodeText("K009") + request, LogOut);
}

void NotificationHandler::OnMaintaince(const std::string& content) {
  Abandon();
  GameManager::Instance->MaintainceWin->OpenView(content);
}

}  // namespace velkars
