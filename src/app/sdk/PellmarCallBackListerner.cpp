/*
 * Hears the Pellmar SDK's JSON messages and turns them into sign-in requests, payment receipts and
 * the recovery of unfinished purchases. A new purchase comes as two messages, in either order,
 * which are merged in payInfo and sent on once all six texts are known. A recovery starts with
 * AwaitRecovery(), gathers rows in PayInfoDic by order id, and reaches PayHisInfo() when
 * CheckDicFull() finds them complete; otherwise a timer ends the wait.
 */
#include "app/sdk/PellmarCallBackListerner.h"

#include "app/Game.h"
#include "app/sdk/PellmarGameSdk.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/SdkSupport.h"
#include "engine/core/Json.h"
#include "engine/device/JavaBridge.h"
#include "engine/scene/Application.h"
#include "model/GameDataCache.h"
#include "model/shop/Shop.h"

namespace velkars {

namespace {

using Listener = PellmarCallBackListerner;

// Sign-in and purchase answers mark success differently: status 1 for the one, 200 for the other.
constexpr int kSignedIn = 1;
constexpr int kPaid = 200;
constexpr int kCancelled = 393;
constexpr float kPayRecoverySeconds = 30;

// An answer that names an account of another service, and the request that takes it to the game server.
struct SignIn {
  std::string_view callbackType, idKey, request;
};
// "TwitterLogin" and "BindTwitter" both carry "twitterId", but with status 1 the first sends the
// request "TwitterLogin" and the second "BindSNS".
constexpr SignIn kSignIns[] = {{"TwitterLogin", "twitterId", "TwitterLogin"},
                               {"BindTwitter", "twitterId", "BindSNS"},
                               {"UnbindTwitter", "twitterId", "UnBindSNS"},
                               {"AppleMigrate", "appleId", "AppleLogin"}};

void OnSignIn(const SignIn& signIn, const Json& message) {
  Sdk::EndWait();
  const int status = message.Int("status");
  status == kSignedIn ? NotificationHandler::Send(signIn.request, {message.Text(signIn.idKey)})
                      : Listener::ErrorCode(status);
}

void ReadReceipt(PayInfo& info, const Json& message) {
  info.googleOrderId = message.Text("googleOrderId");
  info.receipt = message.Text("receipt");
}

void ReadProof(PayInfo& info, const Json& message) {
  info.purchaseToken = message.Text("purchaseToken");
  info.signature = message.Text("signature");
  info.productId = message.Text("productId");
  info.para = message.Text("para");
}

void AppendPurchase(Body& body, const PayInfo& info) {
  for (const std::string& text :
       {info.para, info.productId, info.googleOrderId, info.receipt, info.signature, info.purchaseToken}) {
    body.Append(text);
  }
}

// The purchase stays with the SDK if it was paid, and the next recovery check finds it.
void AbandonPurchase() {
  Listener::EndPurchase();
  Listener::PurchaseAbandoned()();
}

// False, and the purchase is over, when the other message has named another order.
bool IsSamePurchase(const Json& message) {
  // "NONE" means that no message has come yet, so the first is accepted whatever order it names.
  // With "A" stored, a second message naming "B" drops both.
  const std::string& known = Listener::payInfo.googleOrderId;
  if (known == PayInfo::kUnknown || known == message.Text("googleOrderId")) return true;
  Log::Debug("the two messages of a purchase name different orders");
  AbandonPurchase();
  return false;
}

void ReportIfComplete() {
  if (!Listener::payInfo.IsComplete()) return;
  Body body;
  // Emptied before the notification goes out, so a handler that begins another purchase starts
  // from a fresh payInfo and a released back key.
  AppendPurchase(body, std::exchange(Listener::payInfo, {}));
  Listener::EndPurchase();
  NotificationHandler::Send(Sdk::InScene("PayCallBackSuccessPl"), std::move(body));
}

void GoOnWithoutRecovery() {
  if (std::exchange(GameDataCache::Instance().isInSupplementSheet, false))
    return NotificationHandler::Send("ChangeMainScene");
  if (const auto shop = PellmarGameSdk::WillShop) Sdk::Order("PelmOrder", shop);
}

// A log-out stops waiting for the store's answer: a paid purchase stays with the SDK for the next recovery check.
[[maybe_unused]] const bool kPurchaseEndsAtClose = Hooks().CloseAll.Add([] { Listener::EndPurchase(); });

}  // namespace

// Counts the fields still at "NONE"; an empty text counts as known.
bool PayInfo::IsComplete() const {
  return std::ranges::count(std::array{receipt, signature, purchaseToken, googleOrderId, productId, para}, kUnknown) ==
         0;
}

Hook<>& Listener::PurchaseAbandoned() {
  // Built on the first call, so code that adds to it during static initialization finds it ready
  // whatever the order of the files.
  static Hook<> hook;
  return hook;
}

void Listener::BeginPurchase() {
  ClearPayInfo();
  if (instance_) instance_->purchaseKey_.TakeForExit();
}

void Listener::EndPurchase() {
  ClearPayInfo();
  if (instance_) instance_->purchaseKey_.GiveBack();
}

void Listener::OnWake() {
  instance_ = this;
  JavaBridge::Listen("OnSdkCallback", Owned([this](const std::string& text) { OnSdkCallback(text); }));
  JavaBridge::Listen("OnLunchStoreErrorCallback",
                     [](const std::string&) { ShowMessage("", CodeText("208"), Application::Quit); });
}

void Listener::OnSdkCallback(const std::string& text) {
  const Json message = Json::Parse(text);
  const std::string& type = message.Text("callbackType");
  if (const auto* signIn = std::ranges::find(kSignIns, type, &SignIn::callbackType); signIn != std::end(kSignIns)) {
    OnSignIn(*signIn, message);
  } else if (type == "GetIOSVersion") {
    Sdk::ReportIosVersion(message);
  } else if (type == "PurchaseItemBefore") {
    OnPurchaseItemBefore(message);
  } else if (type == "PurchaseItem") {
    OnPurchaseItem(message);
  } else if (type == "CheckIsPayInfoLeftBefore" && isRecovering_) {
    // Makes the row if it is new. The receipt half alone does not complete it, so it holds the
    // submit back until its proof comes.
    ReadReceipt(PayInfoDic[message.Text("para")], message);
    CheckDicFull();
  } else if (type == "CheckIsPayInfoLeft" && isRecovering_) {
    OnCheckIsPayInfoLeft(message);
  }
}

void Listener::OnPurchaseItemBefore(const Json& message) {
  if (!IsSamePurchase(message)) return;
  ReadReceipt(payInfo, message);
  ReportIfComplete();
}

void Listener::OnPurchaseItem(const Json& message) {
  if (const int status = message.Int("status"); status != kPaid) {
    AbandonPurchase();
    return status == kCancelled ? ErrorCode(status)
                                : ShowMessage(fmt::format("code: {}", status), message.TextOr("msg"));
  }
  if (!IsSamePurchase(message)) return;
  payInfo.googleOrderId = message.Text("googleOrderId");
  ReadProof(payInfo, message);
  ReportIfComplete();
}

void Listener::AwaitRecovery() {
  ClearHisPayInfo();
  if (!instance_) return;
  instance_->isRecovering_ = true;
  // A timer left from an earlier recovery would otherwise end this one before its 30 seconds are
  // over.
  instance_->CancelTimers();
  instance_->After(kPayRecoverySeconds, [] { instance_->GiveUpRecovery(); });
}

void Listener::GiveUpRecovery() {
  // CheckDicFull() ends a recovery without stopping the timer, which then finds the flag false and
  // does nothing.
  if (!std::exchange(isRecovering_, false)) return;
  ClearHisPayInfo();
  // A purchase that was waiting for the recovery is forgotten, not ordered: the player gets a
  // message instead.
  const bool wasBuying = std::exchange(PellmarGameSdk::WillShop, nullptr) != nullptr;
  if (!wasBuying && !GameDataCache::Instance().isInSupplementSheet) return;
  Sdk::EndWait();
  wasBuying ? ShowMessage("", CodeText("70")) : GoOnWithoutRecovery();
}

void Listener::OnCheckIsPayInfoLeft(const Json& message) {
  SDKMgr::Instance->CloseCheckPayInfoMiss();
  InfoCount = message.Int("infoCount");
  // A count of 0 brings no purchase, so no row is made for it.
  if (InfoCount != 0) ReadProof(PayInfoDic[message.Text("para")], message);
  CheckDicFull();
}

// The SDK is told to drop everything after the last submit, so none may start before every purchase is known.
void Listener::CheckDicFull() {
  int complete = 0;
  for (const auto& [order, info] : PayInfoDic) complete += info.IsComplete();
  // InfoCount is -1 until the SDK has told it. With 2 announced and one of two rows complete, 1 <
  // 2 waits; the second proof makes it 2 of 2 and goes on. A third row with only its receipt would
  // still wait, as 2 < 3. A count of 0 goes straight on.
  if (InfoCount < 0 || (InfoCount > 0 && (complete < InfoCount || complete < std::ssize(PayInfoDic)))) return;
  isRecovering_ = false;
  Sdk::EndWait();
  // erase() stands first so that it runs for each refused order, even after KeepsRefused has
  // become true.
  for (const std::string& order : RefusedOrders) KeepsRefused = PayInfoDic.erase(order) || KeepsRefused;
  InfoCount == 0 || PayInfoDic.empty() ? GoOnWithoutRecovery() : PayHisInfo();
}

void Listener::PayHisInfo() {
  if (PayInfoDic.empty()) return;
  Body body{nullptr, 1, 0};
  // Outside the pass scene one more entry goes in, so the purchase's six texts start at index 4
  // instead of 3.
  if (!Sdk::IsInPassScene()) body.Append("");
  AppendPurchase(body, PayInfoDic.begin()->second);
  NotificationHandler::Send(Sdk::InScene("SubmitShop"), std::move(body));
}

void Listener::ClearHisPayInfo() {
  // -1 stands for "not told yet"; 0 would mean that nothing is left and let CheckDicFull() go on.
  InfoCount = -1;
  PayInfoDic.clear();
  KeepsRefused = false;
}

void Listener::ErrorCode(int code) {
  const std::string title = fmt::format("code: {}", code);
  switch (code) {
    case 354:
    case 355:
      return ShowMessage(title, CodeText("56"));
    case kCancelled:
      return ShowMessage(CodeText("sdk.purchaseCancelled.title"), CodeText("sdk.purchaseCancelled"));
    case 395:
      return ShowMessage(title, CodeText("70"));
    case 400:
      return ShowMessage(title, CodeText("45"));
    default:
      ShowRequestError(std::to_string(code));
  }
}

}  // namespace velkars
