#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "app/GameHooks.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Json;

// One purchase as the device's store reports it, in two messages.
struct PayInfo {
  static constexpr char kUnknown[] = "NONE";

  bool IsComplete() const;

  std::string receipt = kUnknown, signature = kUnknown, purchaseToken = kUnknown, googleOrderId = kUnknown;
  std::string productId = kUnknown;
  std::string para = kUnknown;  // The game server's order id.
};

// Hears the maker's SDK. It also keeps the account's flags, which every channel's login fills.
class PellmarCallBackListerner : public Component {
 public:
  static inline int64_t deleteTime = 0;  // Seconds until the account is deleted.
  static inline std::string migrateId = "NONE", migratePw = "NONE";
  static inline int TwitterBing = 0, PasswordSet = 0, IsBirthdaySet = 0;

  static inline PayInfo payInfo;
  // Unfinished purchases by order id. Whoever handles the submit reply erases the order, then calls PayHisInfo while
  // any is left and PellmarGameSdk::ClearPayInfo when none is.
  static inline OrderedMap<std::string, PayInfo> PayInfoDic;
  static inline int InfoCount = -1;
  // Orders that the server has refused to the account signed in. The SDK keeps them, since a purchase that one account
  // made is refused to another that signs in on the same device and is delivered when its own signs in again; until
  // then the recovery passes them by, so that they keep no one from buying. Another account's sign-in forgets them.
  static inline std::set<std::string> RefusedOrders;
  // This recovery has left such an order with the SDK, which is then not told to drop what it keeps.
  static inline bool KeepsRefused = false;

  // A purchase has ended without a receipt: the screen that started it drops its mask and its selection.
  static Hook<>& PurchaseAbandoned();

  // While the store has a purchase the key may only ask to leave the game.
  static void BeginPurchase();
  static void EndPurchase();
  static void PayHisInfo();
  static void ClearPayInfo() { payInfo = {}; }
  static void ClearHisPayInfo();
  // Starts the recovery table afresh, and gives the SDK a while to fill it.
  static void AwaitRecovery();
  static void ErrorCode(int code);

 private:
  void OnWake() override;
  void OnSdkCallback(const std::string& text);
  void OnPurchaseItemBefore(const Json& message);
  void OnPurchaseItem(const Json& message);
  void OnCheckIsPayInfoLeft(const Json& message);
  void CheckDicFull();
  void GiveUpRecovery();

  static inline Ref<PellmarCallBackListerner> instance_;
  bool isRecovering_ = false;
  BackKeyHold purchaseKey_{this};
};

}  // namespace velkars
