#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "sample/server/core/Account.h"

// What routes and hooks can reach of the server that is running them.
namespace velkars::standin {

class Peer;
struct ServerOptions;

inline constexpr int64_t kZoneOffsetMs = 9 * kHourMs;
inline constexpr int64_t kDayChangeMs = 5 * kHourMs;
// The first account, and with it the first of the other players, who are made before anyone signs in.
inline constexpr int kFirstUid = 100001;

// Milliseconds since 1970 on the movable clock.
int64_t Now();
// The number of the game day, which begins at 05:00; the instant at which a day begins; its date.
int64_t Today();
int64_t StartOfDay(int64_t day);
// The number of the week of a game day; weeks begin on Monday, and day 0 was a Thursday.
inline int64_t WeekOf(int64_t day) { return (day + 3) / 7; }
DateTime TodaysDate();
Random& Dice();

// A packed data file, or with "ItemSet/itemskins" a member of one. Null when there is none.
const Json& Table(std::string_view name);
// The first row whose `key` holds `id`. Row refuses the request when there is none.
const Json* FindRow(std::string_view table, std::string_view key, std::string_view id);
const Json& Row(std::string_view table, std::string_view key, std::string_view id);
// The row of an item of any kind, with the name of its array added as "array". Refuses an unknown id.
const Json& ItemInfo(std::string_view itemId);
const Json& Config();

// Seeds a new account through every module.
Account& CreateAccount(AccountKind kind);
Account* FindAccount(int uid);
// The accounts, by uid, whose `member` holds `value` as its `key`, such as a name in "profile" and "gamename". An index
// finds them, so that a lookup reaches no other account. An empty value finds none.
std::vector<Account*> AccountsWith(std::string_view member, std::string_view key, std::string_view value);
// State that belongs to no one account. It is kept and undone like theirs.
Json& Shared(std::string_view module);

// Answers the new session, which ends the account's earlier one.
std::string OpenSession(Account& account);
Account* FindSignedIn(int uid, std::string_view session);

std::vector<Peer*> Peers(std::string_view path);
const ServerOptions& Options();
// "127.0.0.1:port"
std::string Authority();

// Adds to a counter that may be absent, and answers its new value.
int Increase(Json& object, std::string_view key, int amount = 1);
// The values of an object as an array: state is kept by id, and replies want rows.
Json Rows(const Json& byId);

}  // namespace velkars::standin
