#include "account/login/LoginReply.h"
#include "app/Game.h"
#include "app/RequestCommand.h"
#include "app/net/NetFunc.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/StoredAccount.h"
#include "engine/core/Error.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/Notice.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Carries the state, the maintenance text and the notice or none.
class ServerStatusCommand : public RequestCommand {
  static constexpr char kReply[] = "ServerStatusCallBack";

  void Execute(const Notification&) override {
    Post("VelkarsLogin/getServerStatus",
         {{"channelid", "ROVEDORIROR"}, {"version", GameManager::Instance->GAME_VERSION}}, kReply);
  }

  void updateData(const std::string& code, const Json& reply) override {
    if (code != "1") return Explain(code, reply);
    NetFunc::REAL_IP = Split(reply.Text("serverurl"), '|');
    if (NetFunc::REAL_IP.size() == 1 && AppSettings::GetString("serverSwitch") == "UseLocalhost") {
      NetFunc::REAL_IP[0] = AppSettings::GetString("localGameServer", NetFunc::REAL_IP[0]);
    }
    NetFunc::SERVER_INDEX = 0;
    std::shared_ptr<Notice> notice;
    if (const Json* json = reply.FindFilled("notice")) (notice = std::make_shared<Notice>())->SetDataFromJson(*json);
    SendNotification(kReply, {reply.Text("state"), reply.TextOr("allcontent"), notice});
  }

  static void Explain(const std::string& code, const Json& reply) {
    NotificationHandler::RecievedNotification("ServerStatus");
    const auto giveUp = [] { SendNotification(kReply); };
    if (code == "102") {
      ShowMessage(CodeText("203"), CodeText("204"), [url = reply.TextOr("url")] {
        if (url.empty() || !Device::OpenUrl(url)) Application::Quit();
      });
    } else if (code == "999") {
      ShowMessage(CodeText("400"), CodeText("401"), giveUp);
    } else {
      ShowRequestError(code, giveUp);
    }
  }
};

// The requests that fetch an account's key and password for this device.
class AccountCommand : public RequestCommand {
 protected:
  struct Claim {
    std::string account, password, twitterId, appleId;
    bool mayCreate = true;
  };

  static Claim StoredClaim() {
    const auto account = StoredAccount::Account(), password = StoredAccount::Password();
    return account && password ? Claim{.account = *account, .password = *password} : Claim{};
  }

  void Ask(const Claim& claim) {
    Post("logi/generateGuest",
         {{"u", claim.account},
          {"key", claim.password},
          {"c", claim.mayCreate},
          {"tw", claim.twitterId},
          {"ap", claim.appleId},
          {"cid", SDKMgr::Instance->CHANNAL_ID}},
         Request().Name() + "CallBack");
  }

  void OnSuccess(const Json& reply) override {
    StoredAccount::Store(StoredAccount::SecretOf(reply, "channelKey"), StoredAccount::SecretOf(reply, "password"));
    Prefs::SetString("uid", reply.Text("uid"));
  }
};

// A stored account that the server does not take is refused, never replaced by a new one that would orphan it. Body:
// none for a new account; the stored account and password; or those and true once the player, told that the account
// has been deleted, asks for a new one in its place. The server never makes one in place of an account still there.
class GuestLoginCommand : public AccountCommand {
  void Execute(const Notification& note) override {
    if (note.Count() < 2) return Ask({});
    Ask({.account = note.Text(0), .password = note.Text(1), .mayCreate = InPlaceOfDeleted()});
  }
  // The server hands a stored account back as it was claimed: other credentials were spoilt on the way, unless they
  // are a new account's, with a uid of its own, in place of a deleted one.
  void OnSuccess(const Json& reply) override {
    if (Request().Count() >= 2 && !IsClaimed(reply) &&
        !(InPlaceOfDeleted() && reply.Text("uid") != Prefs::GetString("uid"))) {
      Fail("the reply names other credentials than the stored ones");
    }
    AccountCommand::OnSuccess(reply);
  }
  bool IsClaimed(const Json& reply) const {
    return StoredAccount::SecretOf(reply, "channelKey") == Request().Text(0) &&
           StoredAccount::SecretOf(reply, "password") == Request().Text(1);
  }
  bool InPlaceOfDeleted() const { return Request().Count() == 3; }
};

class MigrateLoginCommand : public AccountCommand {
  void Execute(const Notification& note) override {
    Ask({.account = note.Text(0), .password = note.Text(1), .mayCreate = false});
  }
};

class TwitterLoginCommand : public AccountCommand {
  void Execute(const Notification& note) override {
    Claim claim = StoredClaim();
    claim.twitterId = note.Text();
    Ask(claim);
  }
};

class AppleLoginCommand : public AccountCommand {
  void Execute(const Notification& note) override {
    Claim claim = StoredClaim();
    claim.appleId = note.Text();
    Ask(claim);
  }
};

// Body: the account, its password. Code "100" carries an address, "201" a text.
class LoginCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    NetFunc::Session = NetFunc::kNoSession;
    NetFunc::Uid = "-1";
    const GameManager& game = *GameManager::Instance;
    Post("logi/login",
         {{"u", note.Text(0)},
          {"key", note.Text(1)},
          {"cid", SDKMgr::Instance->CHANNAL_ID},
          {"ct", ""},
          {"si", ""},
          {"v", game.GAME_VERSION},
          {"dc", game.DeviceCode},
          {"rv", game.GAME_RESVERSION}},
         "LoginCallBack");
  }
  void OnSuccess(const Json& reply) override { ApplyLoginReply(reply); }
  void OnFailure(const std::string& code, const Json& reply) override {
    if (code == "100") Carry(reply.TextOr("url"));
    if (code == "201") Carry(reply.TextOr("content"));
  }
};

// Body: the user name, the password, the registration code.
class RegisterCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    NetFunc::Uid = "-1";
    Post("logi/register",
         {{"u", note.Text(0)},
          {"key", note.Text(1)},
          {"regiskey", note.Text(2)},
          {"dc", GameManager::Instance->DeviceCode}},
         "RegisterCallBack");
  }
  void OnSuccess(const Json&) override {
    Carry(Request().Text(0));
    Carry(Request().Text(1));
  }
};

// Body: the name, the icon.
class PlayerInitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/init", {{"n", note.Text(0)}, {"i", note.Text(1)}}, "PlayerInitCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Model().PlayerData()->SetPlayerDataByJson(reply["userresources"]);
    Model().PlayerData()->InitToken -= kNeedsProfile;
  }
};

class AcademyInitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/initAcademy", {{"a", note.Text()}}, "AcademyInitCallBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const Json* rows = reply.FindFilled("userchars"); rows && !rows->empty()) {
      Model().DollData()->ReSetUnLockDollData(DollSimpleData::NewDataArrayFromJson(*rows));
      Model().PlayerData()->SupportDollId = rows->Items().front().Text("charid");
      if (const Json* arms = reply.FindFilled("userarmss")) Model().DollData()->ReSetUnLockArmsData(*arms);
    }
    Model().PlayerData()->InitToken -= kNeedsDoll;
  }
};

}  // namespace

REGISTER_COMMAND("ServerStatus", ServerStatusCommand);
REGISTER_COMMAND("GuestLogin", GuestLoginCommand);
REGISTER_COMMAND("MigrateLogin", MigrateLoginCommand);
REGISTER_COMMAND("TwitterLogin", TwitterLoginCommand);
REGISTER_COMMAND("AppleLogin", AppleLoginCommand);
REGISTER_COMMAND("Login", LoginCommand);
REGISTER_COMMAND("Register", RegisterCommand);
REGISTER_COMMAND("PlayerInit", PlayerInitCommand);
REGISTER_COMMAND("AcademyInit", AcademyInitCommand);

}  // namespace velkars
