/*
 * Wraps notification handlers so that answering a server reply also releases the request queue.
 * The plain variants release before the handler runs; the held ones release after it, unless the
 * handler has kept the hold. The success variants build on these and turn a refusal into an error
 * popup. The conditional ones return before releasing, which leaves the reply to another mediator.
 */
#include "app/GameMediator.h"

#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"

namespace velkars {

void GameMediator::Release(const Notification& reply) { NotificationHandler::RecievedNotification(reply.Name()); }

void GameMediator::ShowRefusal(const std::string& code, std::function<void()> onClose) const {
  errorPopup_ ? errorPopup_(code, std::move(onClose)) : ShowRequestError(code, std::move(onClose));
}

void GameMediator::OnReply(std::string_view name, Handler handler) {
  On(name, [handler = std::move(handler)](const Notification& note) {
    // Released first, so a handler that throws cannot leave the queue held.
    Release(note);
    if (handler) handler(note);
  });
}

void GameMediator::OnSuccess(std::string_view name, Handler handler, std::function<void()> afterError) {
  OnSuccess(name, std::move(handler), OwnCodes{}, std::move(afterError));
}

void GameMediator::OnSuccess(std::string_view name, Handler handler, OwnCodes codes, std::function<void()> afterError) {
  OnReply(name, [this, handler = std::move(handler), codes = std::move(codes),
                 afterError = std::move(afterError)](const Notification& note) {
    // Checked before success, so a listed code takes precedence even over "1". The first match
    // wins, and afterError does not run for it.
    for (const auto& [code, own] : codes) {
      if (note.Code() != code) continue;
      if (own) own(note);
      return;
    }
    if (!note.Succeeded()) {
      ShowRefusal(note.Code(), afterError);
    } else if (handler) {
      handler(note);
    }
  });
}

void GameMediator::OnReplyWhile(std::string_view name, std::function<bool()> answers, Handler handler) {
  On(name, [answers = std::move(answers), handler = std::move(handler)](const Notification& note) {
    // Asked when the reply arrives, not when the handler is registered.
    if (!answers()) return;
    Release(note);
    if (handler) handler(note);
  });
}

void GameMediator::OnSuccessWhile(std::string_view name, std::function<bool()> answers, Handler handler,
                                  std::function<void()> afterError) {
  OnReplyWhile(name, std::move(answers),
               [this, handler = std::move(handler), afterError = std::move(afterError)](const Notification& note) {
                 if (!note.Succeeded()) {
                   ShowRefusal(note.Code(), afterError);
                 } else if (handler) {
                   handler(note);
                 }
               });
}

void GameMediator::OnReplyHeld(std::string_view name, HeldHandler handler) {
  OnReplyHeld(name, nullptr, std::move(handler));
}

void GameMediator::OnReplyHeld(std::string_view name, std::function<bool()> answers, HeldHandler handler) {
  On(name, [answers = std::move(answers), handler = std::move(handler)](const Notification& note) {
    // An empty function means no condition; calling it would throw.
    if (answers && !answers()) return;
    QueueHold hold(note.Name());
    try {
      handler(note, hold);
    } catch (...) {
      // Without this, an exception would leave the queue locked. If the handler had already kept
      // the hold, releasing it remains the keeper's task.
      if (!hold.kept_) Release(note);
      throw;
    }
    if (!hold.kept_) Release(note);
  });
}

void GameMediator::OnSuccessHeld(std::string_view name, HeldHandler handler, std::function<void()> afterError) {
  OnReplyHeld(name, [this, handler = std::move(handler), afterError = std::move(afterError)](const Notification& note,
                                                                                             QueueHold& hold) {
    // The hold is not kept here, so OnReplyHeld releases the queue once this returns.
    if (!note.Succeeded()) return ShowRefusal(note.Code(), afterError);
    handler(note, hold);
  });
}

}  // namespace velkars
