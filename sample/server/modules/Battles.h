#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sample/server/battle/Referee.h"
#include "sample/server/core/Account.h"

// An account's member "battle" holds its running battle as its start, its seed and the orders given so far.
namespace velkars::standin {

// Answers the whole "battledata". The mode's own settlement route finds `context` in "battle" again.
Json StartBattle(Account& account, Json start, Json context);
// The running battle as it stands. Refuses when there is none.
Referee RunningBattle(Account& account);
// Keeps the squads that the player's dolls have left after the battle, and answers the dolls who fought.
std::vector<std::string> BookLosses(Account& account, const Referee& referee);
// Pays what `runs` wins of a stage bring each time, as one settlement.
Json PayForStage(Account& account, const Json& stage, int grade, const std::vector<std::string>& dollIds, int runs = 1);
// Clears a stage and pays for it. Answers the settlements, the battle's own first.
Json WinStage(Account& account, std::string_view eventId, int grade, const std::vector<std::string>& dollIds);

}  // namespace velkars::standin
