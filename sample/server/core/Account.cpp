/*
 * Reads prices and item lists from text and applies them to one player's state. Resources are kept
 * in the profile and items in state_, and changes are written straight into that JSON. Input that
 * does not fit, such as a negative amount or an unknown doll, is refused through Require. A new
 * doll gets her arms first, and her levels go through SetDollLevel, which resets her exp as well.
 */
#include "sample/server/core/Account.h"

#include <algorithm>

#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

// Indexed by Resource, so the order must match that enum, with one key for each of the
// kResourceCount values.
constexpr const char* kResourceKeys[] = {"baseStamina", "highStamina", "gold",      "intenCoin",
                                         "bulidCoin",   "token",       "tokenmoney"};
constexpr int kTopLevel = 100;
constexpr int64_t kMostOfAnything = 999'999'999;

// Takes 64 bits so that callers can add and multiply before the cut. Negative amounts pass
// through, so the sign has to be checked beforehand.
int Capped(int64_t amount) { return static_cast<int>(std::min(amount, kMostOfAnything)); }

// 0 at the level cap.
int DollExpToLeave(int level) {
  if (level >= Config().Int("maxCharLevel")) return 0;
  // The curve of type 0 comes first in the table.
  const Json* row = FindRow("CharLevelSet", "charLevel", std::to_string(level));
  // A level without a row gives 0 as well, which AddDollExp treats like the cap.
  return row ? row->Int("charLevelupExp") : 0;
}

}  // namespace

Price ParsePrice(std::string_view text) {
  const std::vector<int> amounts = SplitInts(RemoveChars(text, "[] "));
  // Amounts go by position: "[10,20]" sets the first two resources and leaves the rest at 0.
  // Amounts beyond the last resource are dropped.
  Price price{};
  std::copy_n(amounts.begin(), std::min(amounts.size(), price.size()), price.begin());
  return price;
}

int FullUnitCount(const Json& armsInfo) {
  // Rounds down: a cmdValue of 100 with 30 per unit gives 3. A divisor of 0 gives no units instead
  // of a division by zero.
  const int divisor = armsInfo.Int("charReinforcement");
  return divisor > 0 ? armsInfo.Int("cmdValue") / divisor : 0;
}

ItemCounts ParseNamedCounts(const std::string& text) {
  ItemCounts pairs;
  if (text.size() <= 3) return pairs;
  for (const std::string& entry : SplitList(text)) {
    const size_t colon = entry.find(':');
    const auto count = colon == std::string::npos ? std::nullopt : TryParseInt(entry.substr(colon + 1));
    Require(count.has_value(), kBadRequest);
    pairs.emplace_back(entry.substr(0, colon), *count);
  }
  return pairs;
}

Resource ResourceNamed(std::string_view key) {
  static constexpr std::pair<std::string_view, Resource> kNames[] = {
      {"baseStamina", kOil},     {"oil", kOil},     {"highStamina", kIron},
      {"iron", kIron},           {"gold", kGold},   {"intenCoin", kIntenCoin},
      {"bulidCoin", kBuildCoin}, {"token", kToken}, {"tokenMoney", kTokenMoney}};
  for (const auto& [name, resource] : kNames) {
    if (name == key) return resource;
  }
  Refuse(kBadRequest);
}

Price ParseNamedPrice(const std::string& text) {
  Price price{};
  // Adds instead of assigning, because two names can stand for one resource: "oil:5,baseStamina:3"
  // gives 8 of kOil.
  for (const auto& [key, count] : ParseNamedCounts(text)) price[ResourceNamed(key)] += count;
  return price;
}

Price PriceOf(Resource resource, int amount) {
  Price price{};
  price[resource] = amount;
  return price;
}

ItemCounts ParseItems(std::string_view text) {
  // With both separators as commas, "[a,2|b,3]" becomes a, 2, b, 3 and is read in pairs. An id
  // without a number after it is refused.
  const std::vector<std::string> parts = SplitList(Replace(RemoveChars(text, "[] "), "|", ","));
  ItemCounts items;
  for (size_t index = 0; index < parts.size(); index += 2) {
    const auto count = index + 1 < parts.size() ? TryParseInt(parts[index + 1]) : std::nullopt;
    Require(count.has_value(), kBadRequest);
    items.emplace_back(parts[index], *count);
  }
  return items;
}

void Account::Announce(std::string_view event, const Json& detail) { Modules::Announce(*this, event, detail); }

Json Account::UserResources() {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : state_["playerdata"].Members()) pairs.push_back(key + "," + value.Text());
  Json row = Profile();
  row["playerdata"] = Join(pairs);
  return row;
}

void Account::SetLevel(int level) {
  Profile()["level"] = level;
  Profile()["upexp"] = 80 + 40 * level;
}

void Account::AddExp(int exp) {
  if (Level() >= kTopLevel) return;
  // Read before SetLevel replaces upexp. With 100 exp held, 50 added and 120 needed, the level
  // rises and 30 remain.
  const int needed = Profile().Int("upexp");
  if (Increase(Profile(), "exp", exp) < needed) return;
  Increase(Profile(), "exp", -needed);
  SetLevel(Level() + 1);
}

int Account::Amount(Resource resource) { return Profile().IntOr(kResourceKeys[resource]); }

void Account::Earn(const Price& amounts, int times) {
  for (int index = 0; index < kResourceCount; ++index) {
    Require(amounts[index] >= 0 && times >= 0, kBadRequest);
    // The product is formed in 64 bits: 3,000,000 times 1,000 would not fit an int, and is stored
    // as 999,999,999.
    Profile()[kResourceKeys[index]] = Capped(Amount(Resource(index)) + int64_t{amounts[index]} * times);
  }
}

void Account::Pay(const Price& price, int times) {
  // All balances are worked out here before the profile is touched, so a price that cannot be met
  // changes nothing.
  std::array<int64_t, kResourceCount> left{};
  for (int index = 0; index < kResourceCount; ++index) {
    Require(price[index] >= 0 && times >= 0, kBadRequest);
    left[index] = Amount(Resource(index)) - int64_t{price[index]} * times;
  }
  // Missing tokens are taken from the token money: 30 tokens against a price of 50 leave -20,
  // which moves over to kTokenMoney while kToken becomes 0. This has to come before the check for
  // negative balances.
  if (left[kToken] < 0) left[kTokenMoney] += std::exchange(left[kToken], 0);
  Require(std::ranges::min(left) >= 0, kNotEnough);
  for (int index = 0; index < kResourceCount; ++index) Profile()[kResourceKeys[index]] = left[index];
}

int Account::ItemCount(std::string_view itemId) { return state_["items"].IntOr(itemId); }

bool Account::Holds(const Price& price, const ItemCounts& items) {
  for (int index = 0; index < kResourceCount; ++index) {
    if (Amount(Resource(index)) < price[index]) return false;
  }
  return std::ranges::all_of(items, [this](const auto& item) { return ItemCount(item.first) >= item.second; });
}

// Reads the stock as it is now, so callers change it first. `added` carries a sign: -3 after three
// were taken.
Json Account::ItemRow(std::string_view itemId, int added) {
  return Json::Object({{"itemid", itemId},
                       {"number", ItemCount(itemId)},
                       {"lockCount", state_["lockedItems"].IntOr(itemId)},
                       {"addnumber", added}});
}

Json Account::AddItem(std::string_view itemId, int count) {
  ItemInfo(itemId);
  Require(count >= 0, kBadRequest);
  state_["items"][itemId] = Capped(int64_t{ItemCount(itemId)} + count);
  return ItemRow(itemId, count);
}

Json Account::TakeItem(std::string_view itemId, int count) {
  ItemInfo(itemId);
  // A negative count would pass the stock check below and add items.
  Require(count >= 0, kBadRequest);
  Require(count <= ItemCount(itemId), kNotEnough);
  Increase(state_["items"], itemId, -count);
  return ItemRow(itemId, -count);
}

Json Account::TakeItems(const ItemCounts& items, int times) {
  Json rows = Json::Array();
  // Entries are taken in turn, so an id that is listed twice is checked the second time against
  // what the first has left.
  for (const auto& [itemId, count] : items) {
    Require(count >= 0 && times >= 0, kBadRequest);
    rows.Append(TakeItem(itemId, Capped(int64_t{count} * times)));
  }
  return rows;
}

Json Account::ExtendPremium(std::string_view itemId, int days) {
  Json& row = state_["premiums"][itemId];
  // A premium that has run out starts again from now, and the new row has no deadline yet, so the
  // next line falls back to Now(). One that still runs is extended from its deadline: 3 days left
  // and 30 more make 33.
  if (row.LongOr("deadlineT") < Now()) row = Json::Object({{"itemid", itemId}, {"getDateTimeT", Now()}});
  row["deadlineT"] = row.LongOr("deadlineT", Now()) + days * kDayMs;
  return row;
}

Json& Account::Doll(std::string_view dollId) {
  // Checked first because indexing with a new id is how AddDoll creates an entry.
  Require(HasDoll(dollId), kUnknownId);
  return Dolls()[dollId];
}

Json& Account::Arms(std::string_view armsId) {
  Require(AllArms().Has(armsId), kUnknownId);
  return AllArms()[armsId];
}

Json& Account::AddDoll(std::string_view dollId, int level) {
  Require(!HasDoll(dollId));
  const Json& arms = UnlockArms(Row("CharacterSet", "charid", dollId).Text("armsid"));
  Json& doll = Dolls()[dollId] = Json::Object({{"charid", dollId}, {"armsid", arms["armsid"]}, {"date", Now()}});
  for (const char* key : {"addexp", "isMarried", "marryTime", "upgradeLevel", "cmdLevel", "bossRushNum"}) doll[key] = 0;
  doll["armsCount"] = arms["armsCount"];
  doll["state"] = 1;
  doll["allState"] = "[1,1,1,1]";
  doll["equipids"] = doll["randomSkin"] = "";
  // Needs the row to be stored already, since it finds the doll again by her id. The announcement
  // comes last, so that it carries the complete row.
  SetDollLevel(dollId, level);
  Announce("doll", doll);
  return doll;
}

Json& Account::UnlockArms(std::string_view armsId) {
  // Arms that are already unlocked are returned as they stand, with their skin and improvements
  // untouched.
  if (AllArms().Has(armsId)) return Arms(armsId);
  const Json& info = Row("ArmsSet", "armsid", armsId);
  Json& arms = AllArms()[armsId] = Json::Object({{"armsid", armsId},
                                                 {"skinid", info["initialSkinid"]},
                                                 {"jobid", info["initialJobid"]},
                                                 {"armsCount", FullUnitCount(info)},
                                                 {"stockCount", 0},
                                                 {"classSuit", ""},
                                                 {"nationChoice", ""},
                                                 {"improvementaids", info["initialImprovementStr"]},
                                                 {"upgradeids", ""}});
  state_["items"][info.Text("initialSkinid")] = 1;
  // The initial improvements are listed in slot order.
  std::vector<std::string> fitted = SplitList(info.Text("initialImprovementStr"));
  // Brings the list to exactly three slots: "a,b" becomes a, b, NONE, and a fourth entry is
  // dropped.
  fitted.resize(3, "NONE");
  arms["impida"] = fitted[0];
  arms["impidb"] = fitted[1];
  arms["impidc"] = fitted[2];
  return arms;
}

void Account::SetDollLevel(std::string_view dollId, int level) {
  Json& doll = Doll(dollId);
  level = std::min(level, Config().Int("maxCharLevel"));
  doll["level"] = level;
  doll["exp"] = 0;
  doll["upexp"] = DollExpToLeave(level);
}

Json Account::AddDollExp(std::string_view dollId, int exp) {
  Json& doll = Doll(dollId);
  // Kept outside the row, because SetDollLevel sets exp to 0 at each step.
  int64_t held = int64_t{doll.Int("exp")} + exp;
  // `needed` keeps the old level's demand until it is subtracted, although the body has already
  // replaced upexp. With 230 held and levels that need 100 and then 120, two levels are gained and
  // 10 remain.
  for (int needed; (needed = doll.Int("upexp")) > 0 && held >= needed; held -= needed) {
    SetDollLevel(dollId, doll.Int("level") + 1);
  }
  // At the level cap upexp is 0, and what is left over is discarded.
  doll["exp"] = doll.Int("upexp") > 0 ? held : 0;
  Json row = doll;
  row["addexp"] = exp;
  return row;
}

int Account::DollState(std::string_view dollId, int entry) {
  return SplitInts(RemoveChars(Doll(dollId).Text("allState"), "[]")).at(entry);
}

void Account::SetDollState(std::string_view dollId, int entry, int value) {
  std::vector<int> states = SplitInts(RemoveChars(Doll(dollId).Text("allState"), "[]"));
  // An entry outside the list throws instead of growing it. Setting entry 2 of "[1,1,1,1]" to 0
  // gives "[1,1,0,1]", in the brackets that DollState strips again.
  states.at(entry) = value;
  Doll(dollId)["allState"] = "[" + Join(states) + "]";
}

}  // namespace velkars::standin
