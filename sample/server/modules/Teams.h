#pragma once

#include <string>
#include <vector>

#include "sample/server/core/Account.h"

// An account's member "teams" holds the six team texts, and "teamNames" their names. "agentTeams" holds, by event id,
// the rows of the team that repeats a stage.
namespace velkars::standin {

inline constexpr int kTeamCount = 6;
inline constexpr int kAgentTeam = 9;

struct TeamMember {
  std::string dollId;
  // 0 is the rear and 1 the front.
  int point;
};

// Of a saved team, or of a stage's agent team. Refuses any other number.
std::vector<TeamMember> TeamMembers(Account& account, int team, std::string_view eventId = {});
// Fills a doll's missing units from her arms' stock, and answers the arms' row.
Json SupplyDoll(Account& account, std::string_view dollId);

}  // namespace velkars::standin
