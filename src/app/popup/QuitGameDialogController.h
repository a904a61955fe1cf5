#pragma once

#include "app/popup/PopupWindow.h"

namespace velkars {

// Asks whether to leave the game.
class QuitGameDialogController : public PopupWindow {
 public:
  static QuitGameDialogController* Shared();

  void OpenView() { Present({this, &QuitGameDialogController::CloseView}); }
  void CloseView() { Dismiss(); }
  void QuitGame();

  void Bind(Binder& bind) override;
};

}  // namespace velkars
