#pragma once

#include "sample/server/core/Account.h"

// Teams that repeat a stage by themselves.
namespace velkars::standin {

// The running mop-ups and today's runs, as the replies that change them carry them.
void AddMopups(Account& account, Json& reply);

}  // namespace velkars::standin
