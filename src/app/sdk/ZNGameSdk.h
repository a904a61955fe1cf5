/*
 * Wraps each method of the SDK's static Java class in a typed C++ function. All of them end in
 * callSdkApi, which finds the Java method by its name at run time, so a misspelt name or a changed
 * argument order still compiles and shows up only when called. Results other than the channel id
 * are dropped.
 */
#pragma once

#include <string>

#include "engine/device/JavaBridge.h"

namespace velkars {

// Calls into the ZN SDK. A failure reaches the caller.
class ZNGameSdk {
 public:
  using Text = const std::string&;

  // The Java method has to return an int; std::get throws std::bad_variant_access for another
  // type.
  static int GetChannelID() { return std::get<int>(callSdkApi("getchannelid")); }
  static void HasWriteStorage() { callSdkApi("HasWriteStorage"); }
  static void GoToAppSettting() { callSdkApi("goToAppSetting"); }
  static void exit() { callSdkApi("exit"); }

  static void login() { callSdkApi("login"); }
  static void QQlogin() { callSdkApi("QQlogin"); }
  static void WXlogin() { callSdkApi("WXlogin"); }
  static void logout(bool needCallBack) { callSdkApi("logout", {needCallBack}); }
  static void logOutDataSdk() { callSdkApi("logOutDataSdk"); }

  static void notifyZone(Text uid, Text roleId, Text roleName, int level) {
    callSdkApi("notifyZone", {uid, roleId, roleName, level});
  }
  static void notifyZoneLocal(Text uid, Text roleId, Text roleName, int level) {
    callSdkApi("notifyZoneLocal", {uid, roleId, roleName, level});
  }
  static void createRole(Text roleId, Text roleName, int level) { callSdkApi("createRole", {roleId, roleName, level}); }
  static void levelUp(Text roleId, Text roleName, int level) { callSdkApi("levelUp", {roleId, roleName, level}); }
  // `gameMoney` and `fee` are both int, and the last four are all text, so the compiler notices no
  // swap among them.
  static void pay(Text roleId, int gameMoney, int fee, Text outTradeNo, Text subject, Text notifyUrl, Text orderSign) {
    callSdkApi("pay", {roleId, gameMoney, fee, outTradeNo, subject, notifyUrl, orderSign});
  }

  static void ShowAgreementWithLicence() { callSdkApi("showUserProtocol"); }
  static void ShowAgreementWithPrivacy() { callSdkApi("showPrivacyProtocol"); }

 private:
  static JavaValue callSdkApi(Text apiName, const JavaArguments& arguments = {}) {
    return JavaBridge::CallStatic("com.velkardolls.zngamesdk.ZNGameSdkCenter", apiName, arguments);
  }
};

}  // namespace velkars
