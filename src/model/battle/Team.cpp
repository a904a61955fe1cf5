/*
 * Converts a team to and from its comma-separated text, makes the plain copy for views and looks
 * up teams by number or default mark. The text has four head items, then three for each doll: id,
 * number and point.
 */
#include "model/battle/Team.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

constexpr size_t kHeadItems = 4;
constexpr size_t kItemsPerDoll = 3;

}  // namespace

void Team::SetTeamData(std::string_view text, std::string_view name) {
  // Read into a copy, so that a malformed text costs the player nothing.
  Team read(TeamID);
  read.Lock = Lock;
  read.Default = Default;
  read.Formation = Formation;
  // Lock, default mark and formation survive an empty text, while the leader slot returns to 1.
  read.Name = name.empty() ? Name : name;
  if (!text.empty()) {
    const std::vector<std::string> items = Split(text, ',');
    // The size is compared first because the unsigned subtraction would wrap below four. A text
    // with one doll has 7 items, and (7 - 4) % 3 is 0.
    if (items.size() < kHeadItems || (items.size() - kHeadItems) % kItemsPerDoll != 0)
      Fail("the team text \"{}\" is cut short", text);
    read.Lock = ParseInt(items[0]);
    read.LeaderSlot = ParseInt(items[1]);
    read.Default = ParseInt(items[2]);
    read.Formation = items[3];
    for (size_t i = kHeadItems; i < items.size(); i += kItemsPerDoll) {
      read.UnitDic.Add(items[i], ParseInt(items[i + 1]));
      read.UnitPoint.Add(items[i], ParseInt(items[i + 2]));
    }
  }
  *this = std::move(read);
}

std::string Team::GetTeamDataStr() const {
  std::string text = fmt::format("{},{},{},{}", Lock, LeaderSlot, Default, Formation);
  // Each doll in UnitDic needs its entry in UnitPoint too.
  for (const auto& [dollId, number] : UnitDic) text += fmt::format(",{},{},{}", dollId, number, UnitPoint.at(dollId));
  return text;
}

TeamSimpleData Team::GetSimpleData() const {
  TeamSimpleData data{TeamID, LeaderSlot, Lock, Default, Formation, Name, AirUnitIDList, GroundUnitIDList, {}, {}};
  // The maps are filled from the two row lists, ground first, so a team fresh from its text gives
  // empty maps here.
  for (const auto* row : {&GroundUnitIDList, &AirUnitIDList}) {
    for (const std::string& dollId : *row) {
      data.UnitDic.Set(dollId, UnitDic.ValueOr(dollId));
      data.UnitPoint.Set(dollId, UnitPoint.ValueOr(dollId));
    }
  }
  return data;
}

Team& StageTeamData::GetTeamById(int teamId) {
  if (teamId < 1 || teamId > std::ssize(Teams)) Fail("there is no team {}", teamId);
  return Teams[teamId - 1];
}

Team* StageTeamData::GetDefaultTeam() {
  const auto found = std::ranges::find(Teams, 1, &Team::Default);
  return found == Teams.end() ? nullptr : &*found;
}

}  // namespace velkars
