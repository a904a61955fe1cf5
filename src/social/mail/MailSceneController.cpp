/*
 * Opens the panels of the mail scene by name and holds what they are opened on. OpenMailPanel only
 * sends a notification; the mediator answers it by calling LoadPanel, which passes ActiveMail or
 * Records to the panel. Whoever asks for a panel must therefore have set that value before its
 * turn comes.
 */
#include "social/mail/MailSceneController.h"

#include "app/Game.h"
#include "social/mail/MailDialogs.h"
#include "social/mail/MailHistoryPanel.h"
#include "social/mail/MailListView.h"

namespace velkars {

REGISTER_COMPONENT(MailSceneController);

void OpenMailPanel(const std::string& name) { NotificationHandler::Send("OpenMailPanels", {name}); }

void MailSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  ForgetPanelsOfEarlierLoad();
}

void MailSceneController::LoadPanel(const std::string& name, const Body& values) {
  // A mail deleted, claimed away or left behind before its dialog's turn came leaves nothing to show.
  const bool isDialog = name == "MailDialogPanel" || name == "MailDialogAltPanel";
  // Tested before the base class starts on the panel, so a dialog without a mail leaves nothing
  // half open.
  if (isDialog && !ActiveMail) return Log::Info("the mail scene has no mail to open \"{}\" on", name);
  SceneRoot::LoadPanel(name, values);
  if (name == "MailListPanel") return MailListView()->LoadPanel();
  if (name == "MailDialogPanel") return MailDialog()->LoadPanel(ActiveMail);
  if (name == "MailDialogAltPanel") return MailDialogAlt()->LoadPanel(ActiveMail);
  if (name == "MailHistoryPanel") return HistoryPanel()->LoadPanel(Records);
  Log::Error("the mail scene has no panel \"{}\"", name);
  // An unknown name gets here. No panel will report itself loaded, so the player's input is
  // released by hand.
  IgnoreUserAction(false);
}

void MailSceneController::OnExitScene() {
  // Drops only the scene's hold on the mail; a dialog that still shows it has its own pointer.
  ActiveMail.reset();
  Records.clear();
}

MailListViewController* MailSceneController::MailListView() { return Panel<MailListViewController>("MailListPanel"); }
MailDialogAltController* MailSceneController::MailDialogAlt() {
  return Panel<MailDialogAltController>("MailDialogAltPanel");
}
MailDialogController* MailSceneController::MailDialog() { return Panel<MailDialogController>("MailDialogPanel"); }
MailHistoryPanel* MailSceneController::HistoryPanel() { return Panel<MailHistoryPanel>("MailHistoryPanel"); }

}  // namespace velkars
