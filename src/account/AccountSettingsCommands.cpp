/*
 * Turns account-settings notifications into posts to the server. Execute builds the request from
 * the notification's body, and where OnSuccess is overridden it records the outcome locally,
 * mostly in the listener's static flags. The login reply writes the same flags, so these commands
 * keep them right between logins. The registrations at the end tie the classes to the names under
 * which they are sent.
 */
#include "app/RequestCommand.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/StoredAccount.h"

namespace velkars {

namespace {

using Listener = PellmarCallBackListerner;

class SetMigratePasswordCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/updatePassword", {{"key", note.Text()}}, "SetMigratePasswordCallBack");
  }
  void OnSuccess(const Json&) override {
    // The server sets the password it was sent; the one its reply echoes may have been spoilt on the way.
    StoredAccount::StorePassword(Request().Text());
    Listener::PasswordSet = 1;
  }
};

// Body: the year and month in six digits.
class SetBirthdayCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // migrateId is filled from the login reply, so a login has to come first for the request to
    // name the account.
    Post("logi/setBir", {{"bir", note.Text()}, {"u", Listener::migrateId}}, "SetBirthdayCallBack");
  }
  void OnSuccess(const Json&) override { Listener::IsBirthdaySet = 1; }
};

class BindSNSCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/bindingTwitterId", {{"tw", note.Text()}, {"u", Listener::migrateId}}, "BindSNSCallBack");
  }
  void OnSuccess(const Json&) override { Listener::TwitterBing = 1; }
};

class UnBindSNSCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/unbundleTwitterId", {{"tw", note.Text()}, {"u", Listener::migrateId}}, "UnBindSNSCallBack");
  }
  // Cleared on success alone, so after a refused request the account still counts as bound.
  void OnSuccess(const Json&) override { Listener::TwitterBing = 0; }
};

// Body: the migration id and password.
class DeleteAccCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Id and password both come from the body, and success changes nothing local: deleteTime is
    // set by the next login reply.
    Post("logi/accountCancellation", {{"u", note.Text(0)}, {"key", note.Text(1)}}, "DeleteAccCallBack");
  }
};

class CancelDeleteAccCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("logi/cancelAccountCancellation", {}, "CancelDeleteAccCallBack"); }
};

}  // namespace

REGISTER_COMMAND("SetMigratePassword", SetMigratePasswordCommand);
REGISTER_COMMAND("SetBirthday", SetBirthdayCommand);
REGISTER_COMMAND("BindSNS", BindSNSCommand);
REGISTER_COMMAND("UnBindSNS", UnBindSNSCommand);
REGISTER_COMMAND("DeleteAcc", DeleteAccCommand);
REGISTER_COMMAND("CancelDeleteAcc", CancelDeleteAccCommand);

}  // namespace velkars
