#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velkars {

class Notification;
struct Settlement;
struct Shop;

// What the player is told of a purchase that went through.
namespace ShopPurchase {

inline constexpr int kPurchaseSource = 1;
// The server's answer to an order that it has delivered already.
inline constexpr char kOrderRestored[] = "108";

// The toasts of what was bought, after the doll reveal when a doll came with it; then the settlement is applied.
// Without a name the first gain is told.
void ShowToasts(Settlement& settlement, const std::string& name, int count);
// Hands a good sold for money to the payment channel of the build; without one the player is told.
void PayWithMoney(const std::shared_ptr<Shop>& good);
// Applies the settlement and refreshes the top bar and the panel shown.
void Apply(Settlement& settlement);

// A submission's reply carries the order number last: after the settlement on success, after the code otherwise.
inline constexpr size_t kSubmitBodyWithOrder = 5;
std::string OrderOf(const Notification& note);
// Submits the next stored payment, or tells the SDK that there are none left, unless the server refused one with a
// code other than that of an order already delivered. False when none was stored.
bool FinishStoredPayment(const std::string& order, std::string_view refusal = {});
// Goes on to the home scene if the login was waiting for unfinished purchases; false if it was not.
bool EndLoginRecovery();

}  // namespace ShopPurchase
}  // namespace velkars
