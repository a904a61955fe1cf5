#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace velkars {

namespace standin {
class Account;
class Server;
}  // namespace standin

// The stand-in that this run started. Throws when --server named another one.
standin::Server& DriverServer();
// For use inside Server::With. Throws when the server has no such account.
standin::Account& ServedAccount(const std::string& uid);

// The client's side of one member of the server's snapshot, for `expect synced`. Answers true, so that a file can
// register itself.
bool AddSyncedMember(std::string name, std::function<Json()> describe);
// What a member answers while the client has not loaded that state (or dropped it after a refused reply): the client
// asks for it again before it shows it, so the server's side is not compared.
Json NotLoaded();

}  // namespace velkars
