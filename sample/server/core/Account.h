#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace velkars::standin {

enum class AccountKind {
  // Has just registered and has no name yet.
  New,
  // Named, past the tutorials, with the first dolls and little else.
  Novice,
  Veteran,
  // One of the few other players, for friends and rankings.
  Other,
};

enum Resource { kOil, kIron, kGold, kIntenCoin, kBuildCoin, kToken, kTokenMoney, kResourceCount };
using Price = std::array<int, kResourceCount>;
using ItemCounts = std::vector<std::pair<std::string, int>>;

// "10,0,5": missing amounts are 0, and brackets are ignored.
Price ParsePrice(std::string_view text);
Price PriceOf(Resource resource, int amount);
// "IM1,2|IM2,3" or "[IM1,2,IM2,3]".
ItemCounts ParseItems(std::string_view text);
// "gold:200,IM1001:2": an id or a resource's name and a count each; an empty list is at most three characters.
ItemCounts ParseNamedCounts(const std::string& text);
// A resource by the name that the data files give it ("baseStamina", "gold", ...); refuses another name.
Resource ResourceNamed(std::string_view key);
// The resources of a named list, such as "gold:8000,baseStamina:500".
Price ParseNamedPrice(const std::string& text);
// The units of a full stack, from a row of "ArmsSet" or "BattleNpcSet".
int FullUnitCount(const Json& armsInfo);

// One player's state, a JSON object in which each module keeps its own members. Whatever cannot be paid, or is not
// owned, refuses the request. Rows are kept as replies carry them, and are changed in place.
class Account {
 public:
  explicit Account(Json state) : state_(std::move(state)) {}

  int Uid() const { return state_.Int("uid"); }
  AccountKind Kind() const { return static_cast<AccountKind>(state_.Int("kind")); }
  bool Is(AccountKind kind) const { return Kind() == kind; }
  // A member of the state; null until something is put there.
  Json& operator[](std::string_view member) { return state_[member]; }
  const Json& State() const { return state_; }
  // Tells other modules, such as the quests, what has happened.
  void Announce(std::string_view event, const Json& detail = {});

  Json& Profile() { return state_["profile"]; }
  // The profile with the stored key-value pairs: the "userresources" of replies.
  Json UserResources();
  int Level() { return Profile().Int("level"); }
  void SetLevel(int level);
  // Raises one level at most, as the client does.
  void AddExp(int exp);

  int Amount(Resource resource);
  void Earn(const Price& amounts, int times = 1);
  // Bought tokens make up for missing free ones.
  void Pay(const Price& price, int times = 1);
  void Pay(Resource resource, int amount) { Pay(PriceOf(resource, amount)); }
  // Whether it holds the price, each resource by itself, and the items.
  bool Holds(const Price& price, const ItemCounts& items);

  int ItemCount(std::string_view itemId);
  // These three answer the item's count row, for a reply's "useritem".
  Json ItemRow(std::string_view itemId, int added = 0);
  Json AddItem(std::string_view itemId, int count);
  Json TakeItem(std::string_view itemId, int count);
  // Answers an array of count rows.
  Json TakeItems(const ItemCounts& items, int times = 1);
  // Starts or prolongs a timed good and answers its row.
  Json ExtendPremium(std::string_view itemId, int days);

  bool HasDoll(std::string_view dollId) { return Dolls().Has(dollId); }
  // By id.
  Json& Dolls() { return state_["dolls"]; }
  Json& AllArms() { return state_["arms"]; }
  Json& Doll(std::string_view dollId);
  Json& Arms(std::string_view armsId);
  Json& WornArms(std::string_view dollId) { return Arms(Doll(dollId).Text("armsid")); }
  // Adds a doll that is not owned yet, with her base arms. Announces "doll" with her row.
  Json& AddDoll(std::string_view dollId, int level = 1);
  Json& UnlockArms(std::string_view armsId);
  void SetDollLevel(std::string_view dollId, int level);
  // Answers a copy of her row with "addexp" filled in.
  Json AddDollExp(std::string_view dollId, int exp);
  // One entry of her "allState": 1 is the train, 2 the expedition map, 3 a mop-up. The value 2 means busy.
  int DollState(std::string_view dollId, int entry);
  void SetDollState(std::string_view dollId, int entry, int value);

 private:
  Json state_;
};

}  // namespace velkars::standin
