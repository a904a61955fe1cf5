/*
 * Connects the game to the Dorvdorv SDK on its normal and its cloud channel. Calls go out through
 * KPGameSdk; answers come back as JSON to KPCallbackListerner, which keeps the account, server and
 * trade number and passes results on as notifications. DorvdorvBridge adds that listener in
 * Start() and later reads the kept account for ReLogin() and the zone report, so Start() must run
 * before those two.
 */
#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "app/sdk/KPGameSdk.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/SdkSupport.h"
#include "engine/core/Json.h"
#include "engine/scene/Application.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

bool IsCloud() { return SDKMgr::Instance->mSdkChannel == SDKChannel::DorvdorvCloud; }

// Hears the Dorvdorv SDK, or its cloud-play variant, and keeps the account that it reports.
class KPCallbackListerner : public PublisherListener {
 public:
  // Sends the kept uid and token without asking the SDK again, which is how ReLogin() repeats a
  // login. NetFunc has the uid before "Login" is sent.
  void LogIn() const {
    NetFunc::PublisherUid = account.uid;
    NotificationHandler::Send("Login", {account.uid, account.access_token});
  }

  struct Account {
    std::string uid, username, access_token, expire_times, refresh_token, nickname;
  } account;
  std::string SERVER_ID, SERVER_NAME, kp_trade_no;

 private:
  // For most types `data` is plain text for a toast, but for "Login", "GetUserInfo" and "Pay" it
  // is itself JSON and is parsed a second time.
  struct Message {
    bool Succeeded() const { return code == Sdk::kSuccess; }
    // With the label "OnIsLoginCallbackError", code 7 and data "expired" this gives
    // "OnIsLoginCallbackError  code: 7 message: +expired".
    std::string Failure(std::string_view label) const {
      return fmt::format("{}  code: {} message: +{}", label, code, data);
    }
    const char* Flag() const { return ParseBool(data) ? "True" : "False"; }

    std::string type;
    int code;
    std::string data;
  };

  void OnWake() override {
    Listen("OnKPGameSdkCallback",
           [this](const Json& json) { Dispatch({json.Text("callbackType"), json.Int("code"), json.TextOr("data")}); });
    // On iOS each kind of answer has an entry of its own.
    Listen("OnIosLogin", [this](const Json& json) {
      // The wait ends before the code is tested, so a failed login does not leave it running.
      Sdk::EndWait();
      if (json.Int("code") != Sdk::kSuccess) return;
      account.uid = json.Text("uid");
      account.access_token = json.Text("accessKey");
      SignIn();
    });
    Listen("OnIosLogout", [this](const Json&) { SignOut(); });
    Listen("OnIosPay", [this](const Json& json) { ReportPayment(json.Int("code"), json); });
  }

  void Listen(const std::string& entry, std::function<void(const Json&)> handler) {
    JavaBridge::Listen(entry, Owned([handler](const std::string& text) { handler(Json::Parse(text)); }));
  }

  void GoToAppSetting() override { KPGameSdk::GoToAppSettting(); }
  void CheckStoragePermission() override { KPGameSdk::HasWriteStorage(); }

  // An unknown type, a failed "AccountInvalid" and, on the cloud channel, the storage tip fall
  // through without effect.
  void Dispatch(const Message& message) {
    const std::string& type = message.type;
    const bool succeeded = message.Succeeded();
    if (type == "Init") return OnInit(message);
    if (type == "Login") return OnLogin(message);
    if (type == "GetUserInfo") return OnUserInfo(message);
    if (type == "Pay") return OnPay(message.code, Json::Parse(message.data));
    if (type == "Logout") {
      KPGameSdk::showToast(succeeded ? "账户登出  logout: " + message.data : message.Failure("账户登出"));
      // A failed log-out still logs out of the game but keeps the account, so ReLogin() has a uid
      // and token to send.
      SignOut(succeeded);
    } else if (type == "AccountInvalid" && succeeded) {
      account.uid.clear();
      KPGameSdk::showToast("OnAccountInvalidCallbackSuccess " + message.data);
      Sdk::LogOutOfGame(true);
    } else if (type == "IsLogin") {
      KPGameSdk::showToast(succeeded ? fmt::format("OnIsLoginCallbackSuccess  isLogin: {}", message.Flag())
                                     : message.Failure("OnIsLoginCallbackError"));
    } else if (type == "IsRealNameAuth") {
      KPGameSdk::showToast(succeeded ? fmt::format("OnIsRealNameAuthCallback  isRealName: {}", message.Flag())
                                     : message.Failure("OnIsRealNameAuthCallback"));
    } else if (type == "Register") {
      KPGameSdk::showToast(succeeded ? "OnRegisterCallbackSuccess  result: " + message.data
                                     : message.Failure("OnRegisterCallbackError"));
    } else if (type == "NotPayExit") {
      KPGameSdk::showToast("OnNotPayExitCallback - message: +" + message.data);
      Application::Quit();
    } else if (type == "Exit") {
      Application::Quit();
    } else if (type == "ShowTipUserGoToAppSettting" && !IsCloud()) {
      AskForStoragePermission();
    }
  }

  // InitGame() waits for this answer. After a failure it is not called, and the message shown has
  // quitting as its action.
  static void OnInit(const Message& message) {
    if (!message.Succeeded()) {
      KPGameSdk::showToast(message.Failure("SDK初始化失败"));
      return ShowMessage("DorvdorvSDK", CodeText("sdk.dorv.initFailed"), Application::Quit);
    }
    if (IsCloud()) KPGameSdk::showToast("SDK初始化成功 " + message.data);
    GameManager::Instance->InitGame();
  }

  // The new value is built in full before it is assigned, so a missing nickname can fall back on
  // the old one: with "Fox" kept and no nickname in the answer, "Fox" stays.
  void ReadAccount(const Json& data) {
    account = {data.Text("uid"),
               data.TextOr("username"),
               data.Text("access_token"),
               data.TextOr("expire_times"),
               data.TextOr("refresh_token"),
               data.TextOr("nickname", account.nickname)};
  }

  void OnLogin(const Message& message) {
    Sdk::EndWait();
    if (!message.Succeeded()) return;
    const Json data = Json::Parse(message.data);
    ReadAccount(data);
    SERVER_ID = data.TextOr("serverid");
    SERVER_NAME = data.TextOr("servername");
    SignIn();
  }

  void OnUserInfo(const Message& message) {
    if (!message.Succeeded()) return KPGameSdk::showToast(message.Failure("OnGetUserInfoCallbackError"));
    ReadAccount(Json::Parse(message.data));
    KPGameSdk::showToast("获取用户信息  uid: " + account.uid);
    LogIn();
  }

  // A fresh sign-in sends "CheckUID" ahead of "Login"; ReLogin() and OnUserInfo() leave it out by
  // calling LogIn() directly.
  void SignIn() const {
    NotificationHandler::Send("CheckUID");
    LogIn();
  }

  void SignOut(bool forgetAccount = true) {
    Sdk::EndWait();
    if (forgetAccount) account = {};
    Sdk::LogOutOfGame(false);
  }

  void OnPay(int code, const Json& data) {
    const std::string order = data.TextOr("out_trade_no");
    const std::string report =
        code == Sdk::kSuccess
            ? fmt::format("OnPayCallbackSuccess  out_trade_no: {} kp_trade_no: {}", order, data.Text("kp_trade_no"))
            : fmt::format("OnPayCallbackError  code: {}out_trade_no{} message: +{}", code, order,
                          data.TextOr("message"));
    IsCloud() ? Log::Debug("{}", report) : KPGameSdk::showToast(report);
    ReportPayment(code, data);
  }

  // OnPay() passes the JSON parsed from the message's data, the iOS entry its whole message. The
  // notification's second value depends on the first: {true, trade number} or {false, SDK code},
  // so a receiver must test the first before reading the second.
  void ReportPayment(int code, const Json& data) {
    const bool isPaid = code == Sdk::kSuccess;
    if (isPaid) kp_trade_no = data.Text("kp_trade_no");
    NotificationHandler::Send(Sdk::InScene("PayCallBackDorv"), {isPaid, isPaid ? Value(kp_trade_no) : Value(code)});
  }
};

class DorvdorvBridge : public ChannelBridge {
  std::string Start(Node& host) override {
    // The listener is added before init() is called, since its OnInit() is what starts the game
    // when the answer arrives.
    listener_ = host.Add<KPCallbackListerner>();
    KPGameSdk::init();
    return "DORV";
  }
  void ReLogin() override { listener_->LogIn(); }
  void CreateRole() override { KPGameSdk::createRole(Model().PlayerData()->Nick, RoleId()); }
  void NotifyZoneLocal() override {
    KPGameSdk::notifyZoneLocal(listener_->account.uid, listener_->SERVER_ID, listener_->SERVER_NAME, RoleId(),
                               Model().PlayerData()->Nick);
  }
  void CheckIsPayInfoLeft(const std::shared_ptr<Shop>& shop) override {
    IsCloud() ? ShowMessage(CodeText("sdk.cloud.noPay.title"), CodeText("sdk.cloud.noPay"))
              : Sdk::Order("DorvOrder", shop);
  }
  // The app does not quit here: Dispatch() does that on an "Exit" or "NotPayExit" message,
  // whatever its code.
  void Exit() override {
    if (!IsCloud()) KPGameSdk::exit();
  }
  bool InstallAPK(const std::string& path) override { return KPGameSdk::InstallAPK(path); }
  // The review request has nothing behind it in the SDK yet.
  void StoreReview() override { Log::Debug("store review asked"); }

  static std::string RoleId() { return std::to_string(Model().PlayerData()->Uid); }

  Ref<KPCallbackListerner> listener_;
};

std::unique_ptr<ChannelBridge> MakeBridge() { return std::make_unique<DorvdorvBridge>(); }

// One factory serves both channels, and IsCloud() tells them apart at run time. The declarations
// run during static initialization, and && makes the second depend on the first returning true.
[[maybe_unused]] const bool kDeclared = SDKMgr::DeclareBridge(SDKChannel::Dorvdorv, MakeBridge) &&
                                        SDKMgr::DeclareBridge(SDKChannel::DorvdorvCloud, MakeBridge);

}  // namespace

}  // namespace velkars
