#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

// The plain values of a team, as views get them.
struct TeamSimpleData {
  int TeamId = 0;
  int LeaderSlot = 0;
  int Lock = 0;
  int Default = 0;
  std::string Formation;
  std::string Name;
  std::vector<std::string> AirUnitIDList;
  std::vector<std::string> GroundUnitIDList;
  OrderedMap<std::string, int> UnitDic;
  OrderedMap<std::string, int> UnitPoint;
};

// A saved team, or a scratch team with a number outside 1 to 6.
struct Team {
  static constexpr int MaxTeamMemberNum = 6;

  explicit Team(int teamId) : TeamID(teamId) {}

  // An empty text leaves the team without dolls; an empty name keeps the old one.
  void SetTeamData(std::string_view text, std::string_view name);
  std::string GetTeamDataStr() const;
  TeamSimpleData GetSimpleData() const;

  int TeamID;
  // The team text does not say which dolls fly, so it leaves these two empty.
  std::vector<std::string> AirUnitIDList;
  std::vector<std::string> GroundUnitIDList;
  OrderedMap<std::string, int> UnitDic;
  OrderedMap<std::string, int> UnitPoint;
  int LeaderSlot = 1;
  int Lock = 0;
  int Default = 0;
  std::string Formation = "000000";
  std::string Name = "initName";
};

// The player's six saved teams.
struct StageTeamData {
  std::array<Team, 6> Teams{Team(1), Team(2), Team(3), Team(4), Team(5), Team(6)};

  // Throws outside 1 to 6.
  Team& GetTeamById(int teamId);
  Team* GetDefaultTeam();
};

}  // namespace velkars
