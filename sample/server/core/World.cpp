/*
 * Holds one server's state and lets routes and hooks reach it through free functions. Transact
 * points a thread-local at the state, runs the action, and clears it again; World() fails whenever
 * that pointer is null. Before an account or the shared state is handed out for change, a copy of
 * it is put aside, once per transaction. Commit compares these copies with the present state to
 * decide which files to write, and RollBack puts them back when the action throws. Data tables,
 * row indexes and lookups are built at first use and then kept.
 */
#include "sample/server/core/World.h"

#include "engine/core/Crypto.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "sample/server/Module.h"
#include "sample/server/core/WorldState.h"

namespace velkars::standin {
namespace {

constexpr char kSharedFile[] = "shared.json";

// One pointer per thread, so a thread that is not inside Transact finds null even while another
// thread is running an action.
thread_local WorldState* running = nullptr;

// Empty unless the member holds a text or a number there.
std::string HeldText(const Account& account, std::string_view member, std::string_view key) {
  const Json* holder = account.State().Find(member);
  const Json* value = holder ? holder->Find(key) : nullptr;
  return value && (value->IsString() || value->IsNumber()) ? value->Text() : "";
}

WorldState& World() {
  if (!running) Fail("The server's state is reached only from a route, a hook or Server::With");
  return *running;
}

}  // namespace

// The seed is read from options, since serverOptions has already been moved from; this relies on
// options being declared before dice in WorldState.
WorldState::WorldState(ServerOptions serverOptions) : options(std::move(serverOptions)), dice(options.seed) {
  if (!options.stateDirectory.empty()) Load();
}

void WorldState::Load() {
  Files::MakeDirectories(options.stateDirectory);
  for (const std::string& name : Files::List(options.stateDirectory)) {
    if (!name.ends_with(".json")) continue;
    const std::string path = Files::Join(options.stateDirectory, name);
    try {
      Json state = Json::Parse(Files::Read(path));
      if (name == kSharedFile) {
        shared = std::move(state);
      } else {
        // The uid inside the file decides the key, not the file's name. If two files hold the same
        // uid, the first one read stays.
        const int uid = state.Int("uid");
        accounts.try_emplace(uid, std::move(state));
      }
    } catch (const std::exception& error) {
      Fail("{}: {}", path, error.what());
    }
  }
}

// Calls must not nest on a thread: the end of an inner one would clear the copies and the pointer
// that the outer one still needs.
void WorldState::Transact(const std::function<void()>& action) {
  const uint64_t diceBefore = dice.State();
  running = this;
  // The exception is held back rather than passed on at once, so that the lookups, the copies and
  // the pointer are brought in order on both paths.
  std::exception_ptr failure;
  try {
    action();
    // Committing inside the try means that a failed write undoes the changes in memory as well.
    Commit();
  } catch (...) {
    failure = std::current_exception();
    dice.Seed(diceBefore);
    RollBack();
  }
  // Runs after the commit or the rollback, when the accounts have their final state, and before
  // the copies are cleared, because their keys tell which accounts to refresh. An account created
  // and then rolled back is no longer found, so Put gets null and drops it.
  for (auto& [name, lookup] : lookups) {
    for (const auto& [uid, before] : accountsBefore) {
      const auto account = accounts.find(uid);
      lookup.Put(uid, account == accounts.end() ? nullptr : &account->second);
    }
  }
  accountsBefore.clear();
  sharedBefore.reset();
  running = nullptr;
  if (failure) std::rethrow_exception(failure);
}

Account& WorldState::Touch(Account& account) {
  // Only the first touch copies; a later one would put an already changed state in place of the
  // original. An account made in this transaction already has an empty entry, which must stay
  // empty.
  if (!accountsBefore.contains(account.Uid())) accountsBefore[account.Uid()].emplace(account.State());
  return account;
}

// Keeps the two maps mirrored. If 100001 changes from "A" to "B", it leaves the set of "A", which
// is removed once empty, and joins that of "B". With no account or no value, the uid is only taken
// out.
void WorldState::Lookup::Put(int uid, const Account* account) {
  if (const auto old = values.find(uid); old != values.end()) {
    const auto entry = uids.find(old->second);
    entry->second.erase(uid);
    if (entry->second.empty()) uids.erase(entry);
    values.erase(old);
  }
  const std::string value = account ? HeldText(*account, member, key) : "";
  if (value.empty()) return;
  uids[value].insert(uid);
  values[uid] = value;
}

// The first use scans every account as it stands at that moment, even in mid-transaction; those
// changed by then or later are put again when the transaction ends.
WorldState::Lookup& WorldState::LookupOf(std::string_view member, std::string_view key) {
  const auto [entry, isNew] = lookups.try_emplace(fmt::format("{}.{}", member, key));
  Lookup& lookup = entry->second;
  if (isNew) {
    lookup.member = member;
    lookup.key = key;
    for (const auto& [uid, account] : accounts) lookup.Put(uid, &account);
  }
  return lookup;
}

void WorldState::Commit() {
  if (options.stateDirectory.empty()) return;
  const auto save = [this](const std::string& name, const std::optional<Json>& before, const Json& now) {
    // Accounts are touched by mere lookups too, so the comparison spares writing those left
    // unchanged. A new account has no earlier state and is written in any case.
    if (!before || !(*before == now)) Files::WriteAtomically(Files::Join(options.stateDirectory, name), now.Dump());
  };
  for (const auto& [uid, before] : accountsBefore) save(fmt::format("{}.json", uid), before, accounts.at(uid).State());
  if (sharedBefore) save(kSharedFile, sharedBefore, shared);
}

// Restored accounts are new objects, so a pointer or reference obtained during the action must not
// be used afterwards. The states are moved out, but the keys remain for Transact's refresh of the
// lookups.
void WorldState::RollBack() {
  for (auto& [uid, before] : accountsBefore) {
    accounts.erase(uid);
    if (before) accounts.try_emplace(uid, std::move(*before));
  }
  if (sharedBefore) shared = std::move(*sharedBefore);
}

int64_t Now() { return WallClock::NowMs() + World().clockOffset; }

// Nine hours forward and five back make a net shift of four, so the day changes at 20:00 UTC:
// 19:59 UTC on 1 January 1970 is still day 0, and 20:00 is day 1.
int64_t Today() { return (Now() + kZoneOffsetMs - kDayChangeMs) / kDayMs; }

int64_t StartOfDay(int64_t day) { return day * kDayMs + kDayChangeMs - kZoneOffsetMs; }

DateTime TodaysDate() { return DateTime::FromUnixMs(StartOfDay(Today()), kZoneOffsetMs); }

Random& Dice() { return World().dice; }

const Json& Table(std::string_view name) {
  static const Json kNone;
  // Splits at the last slash and resolves the part before it first, so a deeper path is walked one
  // member at a time.
  if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    const Json* member = Table(name.substr(0, slash)).Find(name.substr(slash + 1));
    return member ? *member : kNone;
  }
  Json& tables = World().tables;
  if (!tables.Has(name)) {
    const auto text = Files::TryRead(fmt::format("{}/data/{}.json", Options().packDirectory, name));
    // A missing file is stored as null, so the disk is asked for it only once.
    tables[name] = text ? Json::Parse(*text) : kNone;
  }
  return tables[name];
}

const Json* FindRow(std::string_view table, std::string_view key, std::string_view id) {
  const auto [entry, isNew] = World().indexes.try_emplace(fmt::format("{}.{}", table, key));
  auto& index = entry->second;
  if (isNew) {
    // Of several rows with the same id, try_emplace keeps the first. The index points into the
    // cached tables, whose rows must therefore stay in place as long as it lives.
    for (const Json& row : Table(table).Items()) index.try_emplace(row.TextOr(key), &row);
  }
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

const Json& Row(std::string_view table, std::string_view key, std::string_view id) {
  const Json* row = FindRow(table, key, id);
  Require(row, kUnknownId);
  return *row;
}

const Json& ItemInfo(std::string_view itemId) {
  Json& items = World().items;
  if (items.IsNull()) {
    for (const auto& [array, rows] : Table("ItemSet").Members()) {
      for (const Json& row : rows) {
        // The row is copied before it gets its "array", which leaves the table itself unchanged.
        // An itemid found in several arrays keeps its first row.
        if (!items.Has(row.Text("itemid"))) (items[row.Text("itemid")] = row)["array"] = array;
      }
    }
  }
  Require(items.Has(itemId), kUnknownId);
  return items.at(itemId);
}

const Json& Config() { return Table("GameConfigSet"); }

Account& CreateAccount(AccountKind kind) {
  WorldState& world = World();
  // The map is ordered by uid, so its last key is the highest: after 100001 comes 100002.
  const int uid = world.accounts.empty() ? kFirstUid : world.accounts.rbegin()->first + 1;
  // Noted as not existing before anything is inserted, so that a failure while seeding makes
  // RollBack erase the account.
  world.accountsBefore[uid] = std::nullopt;
  const Json state = Json::Object({{"uid", uid}, {"kind", static_cast<int>(kind)}, {"day", Today()}});
  Account& account = world.accounts.try_emplace(uid, state).first->second;
  try {
    Modules::Seed(account);
  } catch (const Refusal& refusal) {
    // The fault is in a module or the data, so it must not pass as an answer to the player.
    Fail("Seeding an account was {}", refusal.what());
  }
  return account;
}

Account* FindAccount(int uid) {
  const auto found = World().accounts.find(uid);
  // The caller may change what it gets, so the account is put aside even if it is only read.
  return found == World().accounts.end() ? nullptr : &World().Touch(found->second);
}

std::vector<Account*> AccountsWith(std::string_view member, std::string_view key, std::string_view value) {
  if (value.empty()) return {};
  WorldState& world = World();
  const WorldState::Lookup& lookup = world.LookupOf(member, key);
  std::set<int> uids;
  if (const auto found = lookup.uids.find(value); found != lookup.uids.end()) uids = found->second;
  // The index is updated when a transaction ends, so the accounts that this one has reached are read as they are now.
  for (const auto& [uid, before] : world.accountsBefore) uids.insert(uid);
  std::vector<Account*> matches;
  for (const int uid : uids) {
    const auto account = world.accounts.find(uid);
    if (account == world.accounts.end()) continue;
    // The index can still list an account under a value that it lost during this transaction,
    // hence the second look at its present value. Only those that match are touched.
    if (HeldText(account->second, member, key) == value) matches.push_back(&world.Touch(account->second));
  }
  return matches;
}

Json& Shared(std::string_view module) {
  // The first call copies the shared state of all modules, not just of the one asked for.
  if (!World().sharedBefore) World().sharedBefore.emplace(World().shared);
  return World().shared[module];
}

std::string OpenSession(Account& account) {
  WorldState::Session& session = World().sessions[account.Uid()];
  // Sixteen random bytes give a token of 32 hex digits. The one it replaces moves to
  // previousToken, which FindSignedIn does not accept.
  session.previousToken = std::exchange(session.token, Crypto::HexEncode(Crypto::RandomBytes(16)));
  return session.token;
}

Account* FindSignedIn(int uid, std::string_view session) {
  const auto found = World().sessions.find(uid);
  return found != World().sessions.end() && found->second.token == session ? FindAccount(uid) : nullptr;
}

std::vector<Peer*> Peers(std::string_view path) {
  std::vector<Peer*> peers = World().peers;
  std::erase_if(peers, [&](const Peer* peer) { return peer->path != path; });
  return peers;
}

const ServerOptions& Options() { return World().options; }

std::string Authority() { return fmt::format("127.0.0.1:{}", World().port); }

int Increase(Json& object, std::string_view key, int amount) {
  const int sum = object.IntOr(key) + amount;
  object[key] = sum;
  return sum;
}

Json Rows(const Json& byId) {
  Json rows = Json::Array();
  for (const auto& [id, row] : byId.Members()) rows.Append(row);
  return rows;
}

}  // namespace velkars::standin
