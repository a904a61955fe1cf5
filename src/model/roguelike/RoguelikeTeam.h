#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

// A run team in the plain form that passes to and from the battle.
struct RTeamSimpleData {
  int TeamId = 0;
  std::vector<std::string> AirUnitIDList;
  std::vector<std::string> GroundUnitIDList;
  CountMap UnitDic;
  CountMap UnitPoint;
};

// A run team as the battle holds it.
struct RoguelikeTeam {
  static constexpr int MaxTeamMemberNum = 6;

  explicit RoguelikeTeam(int teamId) : TeamID(teamId) {}
  // "doll,count,point,...|substitute,...". This form fills neither id list.
  void SetTeamData(std::string_view text);
  void SetTeamData(const RTeamSimpleData& data);
  void ClearTeamData();
  RTeamSimpleData GetSimpleData() const;
  std::string GetTeamDataStr() const;
  // Sky dolls first.
  std::vector<std::string> GetDollIDList() const;
  std::vector<int> GetDollNumList() const;

  int TeamID = 0;
  std::vector<std::string> AirUnitIDList;
  std::vector<std::string> GroundUnitIDList;
  std::vector<std::string> SubstituteIDList;
  CountMap UnitDic;
  CountMap UnitPoint;
  bool isCheck = false;
};

// The two run teams of the battle side.
struct RStageTeamData {
  void setOtherInfo(std::string charPosSta, std::string_view substituteState);
  RoguelikeTeam& GetTeamById(int id) { return Teams.at(id - 1); }
  std::array<RoguelikeTeam, 2>& GetAllTeam() { return Teams; }
  RoguelikeTeam& SetTeamDataToActive(const RTeamSimpleData& data);

  std::array<RoguelikeTeam, 2> Teams{RoguelikeTeam(1), RoguelikeTeam(2)};
  std::string CharPosSta;
  std::vector<int> SubstituteState{0, 0};
};

}  // namespace velkars
