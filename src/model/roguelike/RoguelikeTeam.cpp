/*
 * Converts a run team between three forms: the packed text, the plain RTeamSimpleData and the
 * RoguelikeTeam that the battle works on. Both SetTeamData forms clear the team before filling it,
 * while TeamID and isCheck stay. Counts and points are kept by doll id in two maps that must hold
 * the same dolls, since the readers look ids up with at().
 */
#include "model/roguelike/RoguelikeTeam.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"

namespace velkars {

namespace {

// Serves both directions. It follows the id lists, so a doll found just in the maps is not carried
// over, and a listed doll without a count or point throws. The target's maps are not cleared here.
template <class From, class To>
void CopyMembers(const From& from, To& to) {
  to.GroundUnitIDList = from.GroundUnitIDList;
  to.AirUnitIDList = from.AirUnitIDList;
  for (const auto* dolls : {&from.GroundUnitIDList, &from.AirUnitIDList}) {
    for (const std::string& doll : *dolls) {
      to.UnitDic[doll] = from.UnitDic.at(doll);
      to.UnitPoint[doll] = from.UnitPoint.at(doll);
    }
  }
}

}  // namespace

void RoguelikeTeam::SetTeamData(std::string_view text) {
  ClearTeamData();
  const auto parts = Split(text, '|');
  const auto members = SplitList(parts[0]);
  // "d1,5,3,d2,4,1|d3" gives d1 count 5 and point 3, d2 count 4 and point 1, and substitute d3.
  // Seven values before the bar would fail.
  if (members.size() % 3 != 0) Fail("\"{}\" is not a list of triples", parts[0]);
  for (size_t i = 0; i < members.size(); i += 3) {
    UnitDic[members[i]] = ParseInt(members[i + 1]);
    UnitPoint[members[i]] = ParseInt(members[i + 2]);
  }
  if (parts.size() > 1) SubstituteIDList = SplitList(parts[1]);
}

void RoguelikeTeam::SetTeamData(const RTeamSimpleData& data) {
  ClearTeamData();
  CopyMembers(data, *this);
}

void RoguelikeTeam::ClearTeamData() {
  AirUnitIDList.clear();
  GroundUnitIDList.clear();
  SubstituteIDList.clear();
  UnitDic.clear();
  UnitPoint.clear();
}

RTeamSimpleData RoguelikeTeam::GetSimpleData() const {
  RTeamSimpleData data;
  data.TeamId = TeamID;
  CopyMembers(*this, data);
  return data;
}

std::string RoguelikeTeam::GetTeamDataStr() const {
  std::vector<std::string> members;
  // Walks the map rather than the id lists, so it also works for a team that was filled from text.
  for (const auto& [doll, count] : UnitDic) members.push_back(fmt::format("{},{},{}", doll, count, UnitPoint.at(doll)));
  return Join(members) + "|" + Join(SubstituteIDList);
}

std::vector<std::string> RoguelikeTeam::GetDollIDList() const {
  std::vector<std::string> dolls = AirUnitIDList;
  dolls.insert(dolls.end(), GroundUnitIDList.begin(), GroundUnitIDList.end());
  return dolls;
}

std::vector<int> RoguelikeTeam::GetDollNumList() const {
  std::vector<int> counts;
  // Takes the order of GetDollIDList, so both results line up index by index.
  for (const std::string& doll : GetDollIDList()) counts.push_back(UnitDic.at(doll));
  return counts;
}

void RStageTeamData::setOtherInfo(std::string charPosSta, std::string_view substituteState) {
  CharPosSta = std::move(charPosSta);
  SubstituteState = row::BracketedInts(substituteState);
}

// TeamId must be 1 or 2, as GetTeamById throws otherwise. The reference returned is to the stored
// team, not a copy.
RoguelikeTeam& RStageTeamData::SetTeamDataToActive(const RTeamSimpleData& data) {
  RoguelikeTeam& team = GetTeamById(data.TeamId);
  team.SetTeamData(data);
  return team;
}

}  // namespace velkars
