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
    OnReply("InMailScene", [this](const Notification& note) {
      if (!note.Has(0)) return;
      root_ = RootOf<MailSceneController>(note);
      MailSceneController::Instance = root_;
      root_->LoadPanel("MailListPanel");
    });
    OnReply("GetEmailListCallBack", [this](const Notification& note) {
      if (!note.Succeeded() || !root_) return;
      MailLoader& loader = root_->MailListView()->Loader();
      loader.AppendMails(*note.Get<std::shared_ptr<std::vector<Email>>>(1));
      loader.AppendCardList();
    });
    OnReply("GetEmailItemCallBack", &MailSceneMed::OnClaimed);
    OnReply("GetEmailBatchCallBack", &MailSceneMed::OnClaimedAll);
    OnReply("EmailDelReadBack", [this](const Notification& note) {
      if (note.Succeeded()) {
        if (root_) root_->MailListView()->Loader().RequestMail();
      } else {
        ShowClaimError(CodeText("K018") + note.Code());
      }
      AudioManager::PlayerSoundEffects("Button_back");
    });
    OnReply("EmailReadCallBack");
    OnReply("EmailDelSingleBack", [](const Notification& note) {
      if (note.Succeeded()) PanelManager::Instance().PanelBack();
    });
    OnReply("EmailSubmitRecordsBack", [this](const Notification& note) {
      if (!note.Succeeded() || !root_) return;
      root_->Records = *note.Get<std::shared_ptr<std::vector<EmailRecord>>>(1);
      OpenMailPanel("MailHistoryPanel");
    });
    OnReply("OpenMailPanels", [this](const Notification& note) {
      if (root_) root_->LoadPanel(note.Text());
    });
  }

 private:
  static std::shared_ptr<Settlement> SettlementOf(const Notification& note) {
    return note.Get<std::shared_ptr<QuestReward>>(1)->settlement;
  }

  void OnClaimed(const Notification& note) {
    if (!note.Succeeded()) return ShowClaimError(CodeText("K018") + note.Code());
    const std::shared_ptr<Settlement> settlement = SettlementOf(note);
    PopGetItemController::Shared()->OpenView(settlement);
    Model().UpdateUserSettlement(*settlement, 5);
    TopBarManager::Instance().UpdateTopBar();
    if (!root_) return;
    if (auto* dialog = root_->FindPanel<MailDialogAltController>("MailDialogAltPanel")) dialog->GotItem();
    // A claimed mail is read too.
    if (root_->ActiveMail) NotificationHandler::Send("EmailRead", {root_->ActiveMail});
  }

  void OnClaimedAll(const Notification& note) {
    if (note.Code() == "101") return ShowClaimError(CodeText("MAIL101"));
    if (!note.Succeeded()) return ShowClaimError(CodeText("K018") + note.Code());
    const std::shared_ptr<Settlement> settlement = SettlementOf(note);
    PopGetItemController::Shared()->OpenView(settlement);
    Model().UpdateUserSettlement(*settlement, 4);
    TopBarManager::Instance().UpdateTopBar();
    if (root_) root_->MailListView()->Loader().RequestMail();
  }

  Ref<MailSceneController> root_;
};

}  // namespace

REGISTER_MEDIATOR(MailSceneMed);

}  // namespace velkars
