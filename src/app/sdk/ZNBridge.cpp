/*
 * Connects the ZN SDK to the game: ZNBridge turns SDKMgr's calls into SDK calls, and the listener
 * turns the SDK's JSON messages into notifications. Start adds the listener, and the bridge's
 * later calls rely on it. The listener's `account` is the shared state: OnLogin fills it, LogIn
 * and NotifyZoneLocal read it, and OnLogout empties it.
 */
#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "app/sdk/KPGameSdk.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/SdkSupport.h"
#include "app/sdk/ZNGameSdk.h"
#include "engine/core/Json.h"
#include "engine/scene/Application.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr int kExitConfirmed = 1;
// This sub-channel reports the same sign-in again during play.
constexpr char kRepeatingChannel[] = "48";

// Hears the ZN SDK, which may report a sign-in at any time.
class ZNCallbackListerner : public PublisherListener {
 public:
  void LogIn() const {
    // The publisher's uid is stored before "Login" goes out, so that it is in place for whatever
    // handles the notification.
    NetFunc::PublisherUid = account.uid;
    NotificationHandler::Send("Login", {account.uid, "", account.channelToken, account.sessionid});
  }

  struct Account {
    std::string uid, sessionid, channeluid, channelToken;
  } account;
  std::string kp_trade_no;

 private:
  void OnWake() override {
    JavaBridge::Listen("OnZNGameSdkCallback", Owned([this](const std::string& text) {
                         const Json message = Json::Parse(text);
                         Dispatch(message.Text("callbackType"), message.Int("code"), message.TextOr("data"));
                       }));
  }

  void GoToAppSetting() override { ZNGameSdk::GoToAppSettting(); }
  void CheckStoragePermission() override { ZNGameSdk::HasWriteStorage(); }

  void Dispatch(const std::string& type, int code, const std::string& data) {
    // `data` is parsed only where a branch needs JSON: a failed sign-in just ends the wait, and a
    // logout passes its text on raw. Unknown types, and an "Exit" without confirmation, do
    // nothing.
    if (type == "Login") return code == Sdk::kSuccess ? OnLogin(Json::Parse(data)) : Sdk::EndWait();
    if (type == "Logout") return OnLogout(code, data);
    if (type == "Exit" && code == kExitConfirmed) return Application::Quit();
    if (type == "Pay") return OnPay(code, Json::Parse(data));
    if (type == "GetIOSVersion") return Sdk::ReportIosVersion(Json::Parse(data));
    if (type == "ShowTipUserGoToAppSettting") return AskForStoragePermission();
  }

  void OnLogin(const Json& data) {
    // Compared before `account` is overwritten, or the new uid would be compared with itself.
    // After a start or a logout the old uid is empty, so a sign-in with a real uid counts as a
    // different account.
    const bool isSameAccount = data.Text("uid") == account.uid;
    account = {data.Text("uid"), data.TextOr("sessionid"), data.TextOr("channeluid"), data.TextOr("channeltoken")};
    Log::Debug("OnLoginCallback {}", account.uid);
    // Before the login scene the account only waits to be used there.
    if (OrvSceneManager::NowScene() == "PreLoading") return;
    const bool isLoggedIn = OrvSceneManager::Instance->IsLoggedin;
    // In the login scene the sign-in is used at once, unless the game is already logged in under
    // another uid. Elsewhere a logged-in game is logged out, except when channel "48" repeats the
    // same uid. A game not logged in outside the login scene just keeps the account.
    if (OrvSceneManager::NowScene() == "LoginScene" && (!isLoggedIn || isSameAccount)) {
      Sdk::EndWait();
      NotificationHandler::Send("CheckUID");
      LogIn();
    } else if (isLoggedIn && !(isSameAccount && SDKMgr::Instance->CHANNAL_ID == kRepeatingChannel)) {
      // False because the SDK has just signed in; only the game's own session ends.
      Sdk::LogOutOfGame(false);
    }
  }

  void OnLogout(int code, const std::string& data) {
    Sdk::EndWait();
    account = {};
    code == Sdk::kSuccess ? Log::Debug("账户登出  logout: {}", data)
                          : Log::Error("账户登出  code: {} message: +{}", code, data);
    Sdk::LogOutOfGame(false);
  }

  void OnPay(int code, const Json& data) {
    const bool isPaid = code == Sdk::kSuccess;
    // A failed payment leaves the trade number of the last paid one in place.
    if (isPaid) kp_trade_no = data.Text("kp_trade_no");
    Log::Debug("payment {} ended with code {} {}", data.TextOr("out_trade_no"), code, data.TextOr("message"));
    // A paid order sends {true, out_trade_no}, a failed one {false, code}, so receivers must test
    // the first value before they read the second.
    NotificationHandler::Send(Sdk::InScene("PayCallBackZN"),
                              {isPaid, isPaid ? Value(data.Text("out_trade_no")) : Value(code)});
  }
};

class ZNBridge : public ChannelBridge {
  std::string Start(Node& host) override {
    listener_ = host.Add<ZNCallbackListerner>();
    const int channel = ZNGameSdk::GetChannelID();
    // The call returns nothing here; the listener is already in place for what the SDK reports.
    ZNGameSdk::HasWriteStorage();
    return std::to_string(channel);
  }
  void ReLogin() override { listener_->LogIn(); }
  void CreateRole() override { ZNGameSdk::createRole(RoleId(), Player().Nick, Player().Lv); }
  void NotifyZoneLocal() override {
    // Two ids travel together: the publisher's uid from the sign-in, and the game's own player uid
    // as the role id.
    ZNGameSdk::notifyZoneLocal(listener_->account.uid, RoleId(), Player().Nick, Player().Lv);
  }
  void LevelUp(int level) override { ZNGameSdk::levelUp(RoleId(), Player().Nick, level); }
  // No search for unfinished purchases happens on this channel; the order request goes out
  // directly.
  void CheckIsPayInfoLeft(const std::shared_ptr<Shop>& shop) override { Sdk::Order("ZNOrder", shop); }
  bool InstallAPK(const std::string& path) override { return KPGameSdk::InstallAPK(path); }

  static const PlayerDataProxy& Player() { return *Model().PlayerData(); }
  static std::string RoleId() { return std::to_string(Player().Uid); }

  Ref<ZNCallbackListerner> listener_;
};

[[maybe_unused]] const bool kZNBridgeDeclared =
    SDKMgr::DeclareBridge(SDKChannel::ZN, [] { return std::unique_ptr<ChannelBridge>(new ZNBridge); });

}  // namespace

}  // namespace velkars
