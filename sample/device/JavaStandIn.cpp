#include "sample/device/JavaStandIn.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/device/Storage.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace velkars::standin {
namespace {

constexpr int kSuccess = 10010;
constexpr int kPaid = 200;

std::string Setting(const std::string& name, std::string_view fallback) {
  return AppSettings::GetString("device." + name, fallback);
}

std::string PurchasesPath() { return Files::Join(Storage::PrivateFolder(), "unfinished-purchases.json"); }

std::string TextOf(const JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  return value == JavaValue(true) ? "true" : "false";
}

void PostAsMaker(std::string_view type, Json message) {
  message["callbackType"] = type;
  JavaBridge::Post("OnSdkCallback", message.Dump());
}

// The store reports a purchase in two halves, and promises no order.
void PostPurchase(const std::string& type, Json purchase) {
  const Json receipt = Json::Object(
      {{"para", purchase["para"]}, {"googleOrderId", purchase["googleOrderId"]}, {"receipt", purchase["receipt"]}});
  purchase.Erase("receipt");
  const bool isReceiptFirst = AppSettings::GetBool("device.receiptFirst", true);
  if (isReceiptFirst) PostAsMaker(type + "Before", receipt);
  PostAsMaker(type, purchase);
  if (!isReceiptFirst) PostAsMaker(type + "Before", receipt);
}

void Purchase(const std::string& productId, const std::string& orderId) {
  const int status = AppSettings::GetInt("device.purchaseStatus", kPaid);
  if (status != kPaid)
    return PostAsMaker("PurchaseItem", Json::Object({{"status", status}, {"msg", "ストアに接続できませんでした"}}));
  Json purchase = JavaStandIn::KeepPurchase(productId, orderId);
  purchase["status"] = status;
  PostPurchase("PurchaseItem", purchase);
}

void ListUnfinished() {
  const Json purchases = JavaStandIn::UnfinishedPurchases();
  if (purchases.empty()) PostAsMaker("CheckIsPayInfoLeft", Json::Object({{"infoCount", 0}}));
  for (Json purchase : purchases) {
    purchase["infoCount"] = purchases.size();
    PostPurchase("CheckIsPayInfoLeft", purchase);
  }
}

Json PublisherAccount() {
  const std::string uid = Setting("publisherUid", "70001");
  const std::string token = Crypto::Sha256(uid + AppSettings::GetString("standIn.publisherSecret"));
  return Json::Object({{"uid", uid},
                       {"username", "player" + uid},
                       {"nickname", "プレイヤー"},
                       {"access_token", token},
                       {"refresh_token", Crypto::Md5(token)},
                       {"expire_times", "86400"},
                       {"serverid", "1"},
                       {"servername", "第一管区"},
                       {"sessionid", Crypto::Sha1(token)},
                       {"channeluid", uid},
                       {"channeltoken", token}});
}

const std::shared_ptr<JavaStandIn> kInstalled = [] {
  auto standIn = std::make_shared<JavaStandIn>();
  JavaBridge::Install(standIn);
  Application::AddHook(Phase::Input, [] { JavaStandIn::Instance().WatchTitleScreen(); });
  return standIn;
}();

}  // namespace

JavaStandIn& JavaStandIn::Instance() { return *kInstalled; }

JavaValue JavaStandIn::Call(JavaTarget target, const std::string& className, const std::string& method,
                            const JavaArguments& arguments) {
  std::vector<std::string> texts;
  std::ranges::transform(arguments, std::back_inserter(texts), TextOf);
  calls_.push_back(fmt::format("{}({})", method, Join(texts)));
  Log::Debug("Java: {}", calls_.back());
  if (method == Setting("ignores", "")) return {};
  if (method == Setting("throws", "")) throw JavaError(method + " threw");
  if (method == "installAPK") return false;
  if (target == JavaTarget::CurrentActivity) return CallActivity(method, arguments);
  publisher_ = Contains(className, "ZNGameSdk") ? Publisher::ZN : Publisher::Dorvdorv;
  return CallPublisher(method, arguments);
}

JavaValue JavaStandIn::CallActivity(const std::string& method, const JavaArguments& arguments) {
  if (method == "HasWriteStorage") return true;
  if (method == "TwitterLogin" || method == "BindTwitter" || method == "UnbindTwitter") {
    PostAsMaker(method, Json::Object({{"status", AppSettings::GetInt("device.signInStatus", 1)},
                                      {"twitterId", Setting("twitterId", "410001")}}));
  } else if (method == "PurchaseItem") {
    Purchase(TextOf(arguments.at(0)), TextOf(arguments.at(1)));
  } else if (method == "CheckIsPayInfoLeft") {
    ListUnfinished();
  } else if (method == "ClearPayInfo") {
    Files::Remove(PurchasesPath());
  } else if (method == "LoginOut") {
    PostAsMaker(method, Json::Object());
  } else if (method == "Exit") {
    if (!Device::AskToQuit()) JavaBridge::Post("OnExitCallback", "1");
  } else if (method == "exitLumoWebView") {
    JavaBridge::Post("OnExitLumoWebViewCallback", "1");
  }
  return {};
}

JavaValue JavaStandIn::CallPublisher(const std::string& method, const JavaArguments& arguments) {
  if (method == "getchannelid") return AppSettings::GetInt("device.subChannel", 12);
  if (method == "init") {
    PostAsPublisher("Init", "ready");
  } else if (method == "HasWriteStorage") {
    AppSettings::GetBool("device.mayWriteStorage", true) ? JavaBridge::Post("InitGame", "")
                                                         : PostAsPublisher("ShowTipUserGoToAppSettting", "");
  } else if (method == "login" || method == "QQlogin" || method == "WXlogin") {
    SignIn();
  } else if (method == "getUserInfo") {
    PostAsPublisher("GetUserInfo", PublisherAccount().Dump());
  } else if (method == "checkLogin" || method == "isRealNameAuth") {
    PostAsPublisher(method == "checkLogin" ? "IsLogin" : "IsRealNameAuth", true);
  } else if (method == "logout" && arguments.at(0) == JavaValue(true)) {
    PostAsPublisher("Logout", "bye");
  } else if (method == "pay") {
    const std::string order = TextOf(arguments.at(publisher_ == Publisher::ZN ? 3 : 6));
    PostAsPublisher("Pay", Json::Object({{"out_trade_no", order}, {"kp_trade_no", "T" + order}}).Dump());
  } else if (method == "exit") {
    PostAsPublisher("Exit", "");
  }
  return {};
}

void JavaStandIn::PostAsPublisher(std::string_view type, const Json& data) const {
  const bool isZN = publisher_ == Publisher::ZN;
  const int code = isZN && type == "Exit" ? 1 : kSuccess;
  JavaBridge::Post(isZN ? "OnZNGameSdkCallback" : "OnKPGameSdkCallback",
                   Json::Object({{"callbackType", type}, {"code", code}, {"data", data}}).Dump());
}

void JavaStandIn::SignIn() { PostAsPublisher("Login", PublisherAccount().Dump()); }

// The game never asks a publisher's SDK to sign in. A player would do so in the SDK's own window, at this point.
void JavaStandIn::WatchTitleScreen() {
  const Scene* scene = publisher_ == Publisher::None ? nullptr : Scenes::Find("LoginScene");
  Node* root = scene ? scene->FindRoot("Root") : nullptr;
  const bool isShown = root && root->FindDeep("PellmarLogin")->IsActive();
  if (!std::exchange(sawTitleScreen_, isShown) && isShown && AppSettings::GetBool("device.signsIn", true)) SignIn();
}

// The receipt is what the store was paid for, behind the store's signature, which the game's server checks.
Json JavaStandIn::KeepPurchase(const std::string& productId, const std::string& orderId) {
  const std::string storeOrder = "STORE." + orderId, paid = productId + ":" + storeOrder;
  const std::string signature =
      Crypto::HexEncode(Crypto::SignEd25519(AppSettings::GetString("standIn.storeKey"), paid));
  const std::string receipt = Crypto::HexEncode(paid) + "." + signature;
  const Json purchase = Json::Object({{"para", orderId},
                                      {"productId", productId},
                                      {"googleOrderId", storeOrder},
                                      {"receipt", receipt},
                                      {"signature", signature},
                                      {"purchaseToken", Crypto::Md5(receipt)}});
  Json purchases = UnfinishedPurchases();
  purchases.Append(purchase);
  Files::WriteAtomically(PurchasesPath(), purchases.Dump());
  return purchase;
}

Json JavaStandIn::UnfinishedPurchases() { return Json::Parse(Files::TryRead(PurchasesPath()).value_or("[]")); }

}  // namespace velkars::standin
