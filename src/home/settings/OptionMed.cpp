/*
 * Turns the server's replies about the linked account, the migration password and the deletion of
 * the account into messages. The first two kinds share OnResult, which also brings the popup up to
 * date; a deletion logs the player out instead.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "home/settings/OptionPop.h"

namespace velkars {

namespace {

// Answers the account requests of the settings popup.
class OptionMed : public GameMediator {
 public:
  OptionMed() : GameMediator("OptionMed") {
    OnResult("BindSNSCallBack", "13", "14", &OptionPop::GetTwitterBingState);
    OnResult("UnBindSNSCallBack", "15", "16", &OptionPop::GetTwitterBingState);
    OnResult("SetMigratePasswordCallBack", "11", "12", &OptionPop::SetMigratePasswordCallBack);
    OnReply("DeleteAccCallBack", &OptionMed::OnAccountDeleted);
  }

 private:
  // The refresh is handed to the message as its callback and is the same for success and failure.
  // A failure puts its code in the title, a success leaves the title empty.
  void OnResult(const char* reply, const char* successKey, const char* failureKey, void (OptionPop::*refresh)()) {
    OnReply(reply, [=](const Notification& note) {
      ShowMessage(note.Succeeded() ? "" : CodeText("1") + note.Code(),
                  CodeText(note.Succeeded() ? successKey : failureKey),
                  [refresh] { (OptionPop::Shared()->*refresh)(); });
    });
  }

  void OnAccountDeleted(const Notification& note) {
    if (note.Succeeded()) return OrvSceneManager::Instance->OnLogOut(true);
    // Only this code has a text of its own here; the others go to the general refusal.
    note.Code() == "301"
        ? Toast(CodeTextOr("DeleAccTip",
                           "引き継ぎコード、あるいはパスワードが間違っています。ご確認の上、再入力をお願いします。"))
        : ShowRefusal(note.Code());
  }
};

}  // namespace

REGISTER_MEDIATOR(OptionMed);

}  // namespace velkars
