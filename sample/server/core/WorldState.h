#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sample/server/Server.h"
#include "sample/server/core/World.h"

namespace velkars::standin {

// All that one server knows. The functions of World.h reach it during a transaction.
struct WorldState {
  struct Session {
    std::string token, previousToken;
  };

  explicit WorldState(ServerOptions serverOptions);

  // Keeps and saves what the action changed or, when it throws, undoes all of it.
  void Transact(const std::function<void()>& action);
  // Remembers the account as it is now, for the undoing.
  Account& Touch(Account& account);

  const ServerOptions options;
  int port = 0;
  int64_t clockOffset = 0;
  Random dice;
  std::map<int, Account> accounts;
  std::map<int, Session> sessions;
  Json shared = Json::Object();
  std::vector<Peer*> peers;

  Json tables;
  // Rows by table and key, then by id.
  std::map<std::string, std::map<std::string, const Json*, std::less<>>> indexes;
  Json items;

  // None stands for an account that did not exist.
  std::map<int, std::optional<Json>> accountsBefore;
  std::optional<Json> sharedBefore;

  // Accounts by the text of one member of a member of their state, as of the end of the last transaction.
  struct Lookup {
    std::string member, key;
    std::map<std::string, std::set<int>, std::less<>> uids;
    std::map<int, std::string> values;

    void Put(int uid, const Account* account);
  };
  Lookup& LookupOf(std::string_view member, std::string_view key);
  // By "member.key", each built at its first use.
  std::map<std::string, Lookup, std::less<>> lookups;

 private:
  void Load();
  void Commit();
  void RollBack();
};

}  // namespace velkars::standin
