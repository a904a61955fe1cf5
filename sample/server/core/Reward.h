#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sample/server/core/Account.h"

namespace velkars::standin {

// Grants things at once and words them as a settlement, so that the account and the client gain the same:
// `reply["settlement"] = Reward(account).Resources(price).Item("IM1001", 3).Settlement();`
class Reward {
 public:
  explicit Reward(Account& account) : account_(account) {}

  Reward& Resources(const Price& amounts, int times = 1);
  Reward& Exp(int exp);
  // A premium good is prolonged instead of counted.
  Reward& Item(std::string_view itemId, int count = 1);
  Reward& Items(const ItemCounts& items, int times = 1);
  // A doll that is already owned turns into her pieces.
  Reward& Doll(std::string_view dollId);
  Reward& DollExp(const std::vector<std::string>& dollIds, int exp);

  // Only words what has been paid already, for replies whose settlement the client subtracts.
  Reward& Bill(const Price& price, const ItemCounts& items = {});
  // Pays the price and takes the items, then words them as Bill does.
  Reward& Spend(const Price& price, const ItemCounts& items);
  // Spends a level row's "upgradeResources" and "upgradeItem", refused with `cannotPay` unless the account holds them.
  Reward& SpendUpgrade(const Json& level, const std::string& cannotPay);

  // Set "gradeid" or add "userFavorites" on the result where they matter.
  Json Settlement() const;
  // One entry for each Doll(), in order, as "settlementChar" holds it.
  const Json& GainedDolls() const { return gainedDolls_; }

 private:
  Account& account_;
  Price resources_{};
  int exp_ = 0;
  int dollExp_ = 0;
  Json addedItems_, premiums_, addedDollExp_;
  Json gainedDolls_ = Json::Array();
};

}  // namespace velkars::standin
