/*
 * Edits a team as two packed lists of doll ids, one for each row, and converts it from and to a
 * saved Team. Add and Put share one insertion path, which keeps a doll from standing in the team
 * twice and holds the row and team limits. Rows and places count from 1 for callers.
 */
#include "team/slots/Lineup.h"

#include <algorithm>

#include "model/battle/Team.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"

namespace velkars {

Lineup::Lineup(const Team& team) {
  // The stored point is not read: Add finds the row from the doll itself, and drops a doll that no
  // longer fits.
  for (const auto& [dollId, point] : team.UnitPoint) Add(dollId);
}

int Lineup::RowOf(const std::string& dollId) {
  return OwnedDoll(dollId).CharType == Doll::kGround ? Doll::kGround : Doll::kSky;
}

std::vector<std::string> Lineup::Members() const {
  std::vector<std::string> members = rows_[0];
  members.insert(members.end(), rows_[1].begin(), rows_[1].end());
  return members;
}

int Lineup::Count() const { return static_cast<int>(rows_[0].size() + rows_[1].size()); }

bool Lineup::IsFull() const { return Count() >= Team::MaxTeamMemberNum; }

bool Lineup::Holds(const std::string& dollId) const { return std::ranges::count(Members(), dollId) > 0; }

int Lineup::ReformDegree() const {
  int sum = 0;
  for (const std::string& dollId : Members()) sum += OwnedDoll(dollId).getDollInfo().ReformDegree;
  return sum;
}

// kRowSize + 1 lies past the end of even a full row, so Put appends.
bool Lineup::Add(const std::string& dollId) { return Put(RowOf(dollId), kRowSize + 1, dollId); }

// A place past the row's end appends, so no gap forms: with two dolls in the row, place 4 ends up
// as place 3. On a taken place a new doll replaces the old one, and a doll of the same row swaps
// with it; one from the other row is refused. False means nothing changed.
bool Lineup::Put(int row, int place, const std::string& dollId) {
  std::vector<std::string>& members = rows_.at(row - 1);
  if (place > std::ssize(members)) {
    if (Holds(dollId) || IsFull() || members.size() == kRowSize) return false;
    members.push_back(dollId);
    return true;
  }
  std::string& target = members.at(place - 1);
  if (!Holds(dollId)) {
    target = dollId;
    return true;
  }
  const auto found = std::ranges::find(members, dollId);
  if (found == members.end() || target == dollId) return false;
  std::swap(*found, target);
  return true;
}

void Lineup::Remove(int row, int place) {
  std::vector<std::string>& members = rows_.at(row - 1);
  if (place >= 1 && place <= std::ssize(members)) members.erase(members.begin() + (place - 1));
}

std::shared_ptr<Team> Lineup::ToTeam(int teamId, int isDefault) const {
  auto team = std::make_shared<Team>(teamId);
  team->Default = isDefault;
  for (const std::vector<std::string>& members : rows_) {
    for (int place = 1; const std::string& dollId : members) {
      team->UnitDic[dollId] = 0;
      // Marks with 1 the doll standing in a row's last place, kRowSize, and the others with 0.
      team->UnitPoint[dollId] = place++ == kRowSize;
    }
  }
  return team;
}

}  // namespace velkars
