#pragma once

#include "sample/server/core/Account.h"

// Today's battles on daily stages and on limited main stages. `stage` is a static row; any other kind has no limit.
namespace velkars::standin {

// Refuses when the stage has fewer battles left today.
void RequireAttempts(Account& account, const Json& stage, int runs);
// A negative number gives battles back.
void CountAttempts(Account& account, const Json& stage, int runs);
Json DailyCountRows(Account& account);
Json MainCountRows(Account& account);

}  // namespace velkars::standin
