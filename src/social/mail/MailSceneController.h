#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene/SceneRoot.h"
#include "model/social/Email.h"

namespace velkars {

class MailDialogAltController;
class MailDialogController;
class MailHistoryPanel;
class MailListViewController;

// The mail scene: the list, the two dialogs of a mail and the claim history, opened by name.
class MailSceneController : public SceneRoot {
 public:
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  MailListViewController* MailListView();
  MailDialogAltController* MailDialogAlt();
  MailDialogController* MailDialog();
  MailHistoryPanel* HistoryPanel();

  std::shared_ptr<Email> ActiveMail;  // The mail whose dialog is open or opening.
  std::vector<EmailRecord> Records;   // The history to show.
};

// Opening a mail panel waits its turn behind the requests already queued.
void OpenMailPanel(const std::string& name);

}  // namespace velkars
