/*
 * Wraps the Java side of the SDK: the public methods name a static Java method, and callSdkApi()
 * forwards that name with its arguments through JavaBridge. Apart from InstallAPK(), they drop the
 * Java return value; DorvdorvBridge's listener hears the SDK's answers separately, as messages.
 */
#pragma once

#include <string>

#include "engine/device/JavaBridge.h"

namespace velkars {

// What a payment call of the Dorvdorv SDK is told.
struct KPPayment {
  std::string username, role, serverId;
  int total_fee = 0, game_money = 0;
  std::string out_trade_no, subject, body, extension_info, notify_url, order_sign;
};

// Calls into the Dorvdorv SDK, on its own channel and in its cloud-play service. A failure reaches the caller.
class KPGameSdk {
 public:
  using Text = const std::string&;

  static void init() { callSdkApi("init"); }
  static void exit() { callSdkApi("exit"); }
  static void login() { callSdkApi("login"); }
  static void logout(bool needCallBack) { callSdkApi("logout", {needCallBack}); }
  static void checkLogin() { callSdkApi("checkLogin"); }
  static void isRealNameAuth() { callSdkApi("isRealNameAuth"); }
  static void getUserInfo() { callSdkApi("getUserInfo"); }

  static void createRole(Text roleName, Text roleId) { callSdkApi("createRole", {roleName, roleId}); }
  static void notifyZone(Text uid, Text serverId, Text serverName, Text roleId, Text roleName) {
    callSdkApi("notifyZone", {uid, serverId, serverName, roleId, roleName});
  }
  static void notifyZoneLocal(Text uid, Text serverId, Text serverName, Text roleId, Text roleName) {
    callSdkApi("notifyZoneLocal", {uid, serverId, serverName, roleId, roleName});
  }
  static void pay(Text uid, const KPPayment& payment) { Pay(uid, payment); }

  static void showToast(Text content) { callSdkApi("showToast", {content}); }
  static void HasWriteStorage() { callSdkApi("HasWriteStorage"); }
  static void GoToAppSettting() { callSdkApi("goToAppSetting"); }
  // Compares with a JavaValue that holds true, so a result that does not equal it reads as false.
  static bool InstallAPK(Text path) { return callSdkApi("installAPK", {path}) == JavaValue(true); }
  static void ShowAgreementWithLicence() { callSdkApi("ShowAgreementWithLicence"); }
  static void ShowAgreementWithPrivacy() { callSdkApi("ShowAgreementWithPrivacy"); }
  static void ShareDorv(Text value, Text imgPath) { callSdkApi("ShareDorv", {value, imgPath}); }

 protected:
  // The Java class is named only here. `apiName` must match a method of that class, which the C++
  // compiler cannot check.
  static JavaValue callSdkApi(Text apiName, const JavaArguments& arguments = {}) {
    return JavaBridge::CallStatic("com.velkardolls.kpgamesdk.KPGameSdkCenter", apiName, arguments);
  }
  // Sends twelve values by position: the uid, then the KPPayment fields in their declared order.
  // Moving one changes what the Java side receives in that place.
  static void Pay(const JavaValue& uid, const KPPayment& order) {
    callSdkApi("pay",
               {uid, order.username, order.role, order.serverId, order.total_fee, order.game_money, order.out_trade_no,
                order.subject, order.body, order.extension_info, order.notify_url, order.order_sign});
  }
};

// What the cloud-play variant takes otherwise.
class KPCloudGameSdk : public KPGameSdk {
 public:
  static void Register() { callSdkApi("register"); }
  // Hides the base's pay(): called on KPCloudGameSdk, the uid is an int and is passed on as a
  // number, while KPGameSdk::pay() passes it as text.
  static void pay(int uid, const KPPayment& payment) { Pay(uid, payment); }
};

}  // namespace velkars
