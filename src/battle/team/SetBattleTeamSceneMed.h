#pragma once

#include "app/GameMediator.h"

namespace velkars {

// Answers the replies of the team set-up, and opens the battle scene when a battle has started.
class SetBattleTeamSceneMed : public GameMediator {
 public:
  SetBattleTeamSceneMed();

 private:
  void OnBattleStarted(const Notification& note);
};

}  // namespace velkars
