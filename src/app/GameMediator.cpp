#include "app/GameMediator.h"

#include "app/NotificationHandler.h"
#include "app/Shortcuts.h"

namespace velkars {

void GameMediator::OnReply(std::string_view name, Handler handler) {
  On(name, [handler = std::move(handler)](const Notification& note) {
    NotificationHandler::RecievedNotification(note.Name());
    if (handler) handler(note);
  });
}

void GameMediator::OnSuccess(std::string_view name, Handler handler, std::function<void()> afterError) {
  OnReply(name, [handler = std::move(handler), afterError = std::move(afterError)](const Notification& note) {
    if (!note.Succeeded()) {
      ShowRequestError(note.Code(), afterError);
    } else if (handler) {
      handler(note);
    }
  });
}

}  // namespace velkars
