#pragma once

#include <string>

#include "model/battle/Lineup.h"

namespace velkars {

struct CampaignCombatEvent;

// A mop-up in the making: its team and number of runs, within the limits that held when it was begun.
struct MopupPlan {
  explicit MopupPlan(const CampaignCombatEvent& stage);

  // The strongest free dolls, until their power exceeds what the stage asks.
  Lineup GetAutoTeam() const;
  int LeastCount() const { return MostCount() < 1 ? 0 : 1; }
  int MostCount() const;
  int OilCost() const;
  // Why one more run is refused, and why the start is; empty when it is not.
  std::string LimitText() const;
  std::string RefusalText() const;

  const CampaignCombatEvent& Stage;
  Lineup willTeam;
  int CurrMopCount = 0;
  int MaxMopCount = 0;  // Of one mop-up.
  int DayMopCount = 0, DayLimit = 0;
  int FreeTeams = 0, AllTeams = 0;
  bool isHightEvent = false;  // A stage of a higher level with a daily limit.
};

}  // namespace velkars
