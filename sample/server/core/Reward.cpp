/*
 * Changes the account at once and notes each change in running tallies, which Settlement turns
 * into the reply's JSON. Item and doll rows are read from the account only then, so Settlement
 * belongs after the last grant. Bill is the exception: it fills the tallies without touching the
 * account.
 */
#include "sample/server/core/Reward.h"

#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

// Indexed by Resource, so the order must follow that enum.
constexpr const char* kRewardResourceKeys[] = {"baseStamina", "highStamina", "gold",      "intenCoin",
                                               "bulidCoin",   "token",       "tokenMoney"};
constexpr char kWeekCard[] = "IP0002";
constexpr int kPiecesForDuplicate = 10;

}  // namespace

// The tally takes the difference in the account's amounts, not the amounts asked for: gold going
// from 100 to 150 adds -100 and then +150, so 50. Repeated calls add up.
Reward& Reward::Resources(const Price& amounts, int times) {
  for (int index = 0; index < kResourceCount; ++index) resources_[index] -= account_.Amount(Resource(index));
  account_.Earn(amounts, times);
  for (int index = 0; index < kResourceCount; ++index) resources_[index] += account_.Amount(Resource(index));
  return *this;
}

Reward& Reward::Exp(int exp) {
  account_.AddExp(exp);
  exp_ += exp;
  return *this;
}

// For a premium good the count is a number of periods, so two of kWeekCard prolong it by 14 days
// and two of another by 60. The latest row replaces an earlier one for the same good. An ordinary
// item with count 0 leaves no entry.
Reward& Reward::Item(std::string_view itemId, int count) {
  if (ItemInfo(itemId).Text("array") == "itempremiums") {
    premiums_[itemId] = account_.ExtendPremium(itemId, count * (itemId == kWeekCard ? 7 : 30));
  } else if (count != 0) {
    account_.AddItem(itemId, count);
    Increase(addedItems_, itemId, count);
  }
  return *this;
}

Reward& Reward::Items(const ItemCounts& items, int times) {
  for (const auto& [itemId, count] : items) Item(itemId, count * times);
  return *this;
}

Reward& Reward::Doll(std::string_view dollId) {
  Json entry = Json::Object({{"userArms", ""}, {"priceStr", ""}, {"itemReward", ""}});
  if (account_.HasDoll(dollId)) {
    // The client adds these from the entry, so they stay out of "userItems".
    const std::string piece = Split(Row("CharacterSet", "charid", dollId).Text("synthesizePiece"), ',').at(0);
    account_.AddItem(piece, kPiecesForDuplicate);
    entry["itemReward"] = fmt::format("{},{}", piece, kPiecesForDuplicate);
  } else {
    account_.AddDoll(dollId);
    entry["userArms"] = account_.WornArms(dollId);
  }
  // Read after both branches, since a new doll has a row only once AddDoll has run.
  entry["userChar"] = account_.Doll(dollId);
  gainedDolls_.Append(std::move(entry));
  return *this;
}

// Every doll gets the full amount, while the total grows once per call: 50 for three dolls gives
// each 50 and "charexp" 50.
Reward& Reward::DollExp(const std::vector<std::string>& dollIds, int exp) {
  for (const std::string& dollId : dollIds) {
    account_.AddDollExp(dollId, exp);
    Increase(addedDollExp_, dollId, exp);
  }
  dollExp_ += exp;
  return *this;
}

// Overwrites the resource tallies and the counts of the named items instead of adding to them.
Reward& Reward::Bill(const Price& price, const ItemCounts& items) {
  resources_ = price;
  for (const auto& [itemId, count] : items) addedItems_[itemId] = count;
  return *this;
}

// Pays before wording anything, so a refusal leaves the tallies alone. What is spent appears
// negative: a price of 200 gold is worded as -200.
Reward& Reward::Spend(const Price& price, const ItemCounts& items) {
  account_.Pay(price);
  Price spent{};
  for (int index = 0; index < kResourceCount; ++index) spent[index] = -price[index];
  ItemCounts taken;
  for (const auto& [item, count] : items) {
    account_.TakeItem(item, count);
    taken.emplace_back(item, -count);
  }
  return Bill(spent, taken);
}

Reward& Reward::SpendUpgrade(const Json& level, const std::string& cannotPay) {
  const Price price = ParseNamedPrice(level.TextOr("upgradeResources"));
  const ItemCounts items = ParseNamedCounts(level.TextOr("upgradeItem"));
  // Checked up front so that the refusal carries the caller's code and not the one that paying
  // would give.
  Require(account_.Holds(price, items), cannotPay);
  return Spend(price, items);
}

Json Reward::Settlement() const {
  Json settlement = Json::Object({{"code", "1"},
                                  {"gradeid", 0},
                                  {"exp", exp_},
                                  {"charexp", dollExp_},
                                  {"userItems", Json::Array()},
                                  {"userChars", Json::Array()},
                                  {"userPremiums", Rows(premiums_)},
                                  {"settlementChar", ""}});
  for (int index = 0; index < kResourceCount; ++index) settlement[kRewardResourceKeys[index]] = resources_[index];
  for (const auto& [itemId, added] : addedItems_.Members()) {
    settlement["userItems"].Append(account_.ItemRow(itemId, added.Int()));
  }
  for (const auto& [dollId, added] : addedDollExp_.Members()) {
    settlement["userChars"].Append(account_.Doll(dollId))["addexp"] = added;
  }
  // One doll fills "settlementChar"; with several it stays "" and the list carries them all.
  if (gainedDolls_.size() == 1) settlement["settlementChar"] = gainedDolls_.Items().front();
  if (gainedDolls_.size() > 1) settlement["settlementCharList"] = gainedDolls_;
  return settlement;
}

}  // namespace velkars::standin
