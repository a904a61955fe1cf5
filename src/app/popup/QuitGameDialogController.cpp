#include "app/popup/QuitGameDialogController.h"

#include "app/GameManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(QuitGameDialogController);

// With the other dialogs, above stories and movies: the back key asks for it during those too.
QuitGameDialogController* QuitGameDialogController::Shared() {
  return GameManager::Instance->GetNode()->Require("DialogLayer/QuitGameDialog")->Require<QuitGameDialogController>();
}

void QuitGameDialogController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CloseView, QuitGame);
}

void QuitGameDialogController::QuitGame() { Application::Quit(); }

}  // namespace velkars
