/*
 * Receives the replies to the mail requests and passes their results to the list, the dialogs and
 * the player's data. The constructor ties each notification to its handler; payloads are read from
 * index 1 on, in the types that the mail commands carried. Claimed rewards are applied here even
 * if the mail scene has been left by then, and only the updates of its panels depend on the scene
 * being shown.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "social/mail/MailDialogs.h"
#include "social/mail/MailListView.h"
#include "social/mail/MailSceneController.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

void ShowClaimError(const std::string& content) { ShowMessage(CodeText("K017"), content); }

// Turns the mail replies into calls on the mail scene's panels.
class MailSceneMed : public GameMediator {
 public:
  MailSceneMed() : GameMediator("MailSceneMed") {
    OnReply("InMailScene", [](const Notification& note) {
      if (note.Has(0)) RootOf<MailSceneController>(note)->LoadPanel("MailListPanel");
    });
    OnReply<MailSceneController>("GetEmailListCallBack", [](MailSceneController& root, const Notification& note) {
      if (!note.Succeeded()) return;
      MailLoader& loader = root.MailListView()->Loader();
      loader.AppendMails(*note.Get<std::shared_ptr<std::vector<Email>>>(1));
      // Shows what AppendMails has just gathered, so the two calls cannot be swapped.
      loader.AppendCardList();
    });
    OnReply("GetEmailItemCallBack", &MailSceneMed::OnClaimed);
    OnReply("GetEmailBatchCallBack", &MailSceneMed::OnClaimedAll);
    OnReply("EmailDelReadBack", [](const Notification& note) {
      if (note.Succeeded()) {
        // The list is fetched anew instead of removing cards one by one; the delete button comes
        // back when that list is shown.
        if (auto* root = Shown<MailSceneController>()) root->MailListView()->Loader().RequestMail();
      } else {
        // No new list follows a refusal, so the button has to be released here.
        if (auto* root = Shown<MailSceneController>()) root->MailListView()->Loader().DeleteRefused();
        ShowClaimError(CodeText("K018") + note.Code());
      }
      AudioManager::PlayerSoundEffects("Button_back");
    });
    // Nothing is left to do when a mail has been marked as read, so the reply has no handler.
    OnReply("EmailReadCallBack");
    OnReply("EmailDelSingleBack", [](const Notification& note) {
      // Going back closes the dialog of the deleted mail; after a failure it stays open.
      if (note.Succeeded()) PanelManager::Instance().PanelBack();
    });
    OnReply<MailSceneController>("EmailSubmitRecordsBack", [](MailSceneController& root, const Notification& note) {
      if (!note.Succeeded()) return;
      // Stored before the panel is requested, because LoadPanel reads Records when the queued
      // request gets its turn.
      root.Records = *note.Get<std::shared_ptr<std::vector<EmailRecord>>>(1);
      OpenMailPanel("MailHistoryPanel");
    });
    OnReply<MailSceneController>(
        "OpenMailPanels", [](MailSceneController& root, const Notification& note) { root.LoadPanel(note.Text()); });
  }

 private:
  static std::shared_ptr<Settlement> SettlementOf(const Notification& note) {
    return note.Get<std::shared_ptr<QuestReward>>(1)->settlement;
  }

  static void OnClaimed(const Notification& note) {
    if (!note.Succeeded()) return ShowClaimError(CodeText("K018") + note.Code());
    const std::shared_ptr<Settlement> settlement = SettlementOf(note);
    PopGetItemController::Shared()->OpenView(settlement);
    // The rewards enter the player's data before the top bar is updated, or the bar would still
    // show the old amounts.
    Model().UpdateUserSettlement(*settlement, 5);
    TopBarManager::Instance().UpdateTopBar();
    auto* root = Shown<MailSceneController>();
    // Leaving the scene early skips only the panel work below; the rewards have been applied by
    // now.
    if (!root) return;
    // A claim can be answered when there is no reward dialog to update, so the panel is looked up
    // and tested.
    if (auto* dialog = root->FindPanel<MailDialogAltController>("MailDialogAltPanel")) dialog->GotItem();
    // A claimed mail is read too.
    if (root->ActiveMail) NotificationHandler::Send("EmailRead", {root->ActiveMail});
  }

  static void OnClaimedAll(const Notification& note) {
    // Tested before the general failure, which would otherwise catch this code and show the common
    // message with the bare number.
    if (note.Code() == "101") return ShowClaimError(CodeText("MAIL101"));
    if (!note.Succeeded()) return ShowClaimError(CodeText("K018") + note.Code());
    const std::shared_ptr<Settlement> settlement = SettlementOf(note);
    PopGetItemController::Shared()->OpenView(settlement);
    Model().UpdateUserSettlement(*settlement, 4);
    TopBarManager::Instance().UpdateTopBar();
    // A batch can change many mails at once, so the whole list is asked for again rather than
    // marking each mail as GotItem does.
    if (auto* root = Shown<MailSceneController>()) root->MailListView()->Loader().RequestMail();
  }
};

}  // namespace

REGISTER_MEDIATOR(MailSceneMed);

}  // namespace velkars
