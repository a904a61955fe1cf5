/*
 * Fetches the shared quit dialog from GameManager and binds its two actions, closing the window
 * and quitting the application, after the base window's own bindings.
 */
#include "ui/popup/QuitGameDialogController.h"

#include "app/GameManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(QuitGameDialogController);

QuitGameDialogController* QuitGameDialogController::Shared() {
  return GameManager::SharedPopup<QuitGameDialogController>("QuitGameDialog");
}

void QuitGameDialogController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CloseView, QuitGame);
}

void QuitGameDialogController::QuitGame() { Application::Quit(); }

}  // namespace velkars
