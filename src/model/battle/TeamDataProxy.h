#pragma once

#include <string_view>

#include "engine/mvc/Facade.h"
#include "model/battle/Team.h"

namespace velkars {

// Holds the player's saved teams.
class TeamDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "TeamDataProxy";

  TeamDataProxy() : Proxy(NAME) {}

  // A malformed text throws and leaves all teams as they were.
  void SetTeamData(std::string_view teamsText, std::string_view namesText);
  StageTeamData& GetStageTeamData() { return teams_; }
  void ResetUserState() { teams_ = {}; }

 private:
  StageTeamData teams_;
};

}  // namespace velkars
