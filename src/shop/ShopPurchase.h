#pragma once

#include <memory>
#include <string>

namespace velkars {

struct Settlement;
struct Shop;

// What the player is told of a purchase that went through.
namespace ShopPurchase {

inline constexpr int kPurchaseSource = 1;

// The toasts of what was bought, after the doll reveal when a doll came with it; then the settlement is applied.
// Without a name the first gain is told.
void ShowToasts(Settlement& settlement, const std::string& name, int count);
// Hands a good sold for money to the payment channel of the build; without one the player is told.
void PayWithMoney(const std::shared_ptr<Shop>& good);
// Applies the settlement and refreshes the top bar and the panel shown.
void Apply(Settlement& settlement);

}  // namespace ShopPurchase
}  // namespace velkars
