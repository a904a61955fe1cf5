#pragma once

#include <string>

namespace velkars {

class Json;

// One member of the team that an event keeps for repeating its battle.
struct BattleTeam {
  std::string Charid;
  std::string Armsid;
  int Jobid = 0;
  int Point = 0;
  int Stack = 0;
  std::string Suit;

  static BattleTeam NewInfoFromJson(const Json& member);
};

}  // namespace velkars
