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
    Release(note);
    if (handler) handler(note);
  });
}

void GameMediator::OnSuccess(std::string_view name, Handler handler, std::function<void()> afterError) {
  OnReply(name, [this, handler = std::move(handler), afterError = std::move(afterError)](const Notification& note) {
    if (!note.Succeeded()) {
      ShowRefusal(note.Code(), afterError);
    } else if (handler) {
      handler(note);
    }
  });
}

}  // namespace velkars
