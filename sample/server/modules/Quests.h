#pragma once

#include "sample/server/Module.h"

namespace velkars::standin {

// The kind of the battle pass's quests; their cycle is the pass tab that lists them.
inline constexpr int kPassQuestType = 20;

// While the operator runs a double week for an account ("passDouble" set), its pass quests give twice the pass item.
inline bool IsPassDouble(const Account& account) { return account.State().Has("passDouble"); }

// Forgets the states of the quests whose row "resets" holds `period`: "day", "week" or "pass week".
void ResetEvery(Account& account, std::string_view period);

// A quest's state as the lists send it: "questsid", "completeDetail" ("done/needed"), "complete", "completeflag".
Json QuestStateRow(Account& account, const Json& quest);

}  // namespace velkars::standin
