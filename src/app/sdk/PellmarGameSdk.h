#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velkars {

enum class FirstClick;
struct Shop;

// Calls into the maker's SDK, which lives in the app's activity. Its answers reach PellmarCallBackListerner.
class PellmarGameSdk {
 public:
  // Whether the build is on the maker's channel.
  static bool IsChannel();

  static void Init();
  static bool HasWriteStorage();
  static bool InstallAPK(const std::string& path);
  static void exit();
  static void exitLumoWebView();

  static void TwitterLogin();
  static void AppleMigrate();
  static void BindTwitter();
  static void UnbindTwitter();
  static void LoginOut();

  static void RequstProduct(const std::string& productIds);
  // Looks for unfinished purchases; when there is none, the order for `shop` follows.
  static void CheckIsPayInfoLeft(std::shared_ptr<Shop> shop = nullptr);
  // `billingPara` is the game server's order id.
  static void PurchaseItem(const std::string& productId, const std::string& billingPara);
  // Lets the SDK drop the purchases that the server has confirmed.
  static void ClearPayInfo();

  static void OpenTwitterPageUrl();
  static void OpenHomePageUrl();
  static void OpenStoreUrl();
  static void OpenCSMail();
  static void ShareImgToTwitter(const std::string& text1, const std::string& text2, const std::string& imgPath);

  // An attribution event by its name under the setting "attribution", such as "GetCard". Other channels ignore it.
  static void ReportEvent(std::string_view event);
  // The same, only while the first-click flag is unset; the flag is then set on every channel.
  static void ReportFirstTime(FirstClick flag, std::string_view event);

  static inline std::shared_ptr<Shop> WillShop;
};

}  // namespace velkars
