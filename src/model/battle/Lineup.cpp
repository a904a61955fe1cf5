/*
 * Edits a team as two rows of doll ids and turns the result into a Team. Add and Put both go
 * through Place, which holds the rules on size and duplicates. A flag tracks whether the order of
 * adding still describes the rows, and ToTeam picks its listing order by it.
 */
#include "model/battle/Lineup.h"

#include <algorithm>

#include "model/battle/Team.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"

namespace velkars {

// The saved points are not read; ToTeam works them out again from the rows.
Lineup::Lineup(const Team& team) {
  for (const auto& [dollId, point] : team.UnitPoint) Add(dollId);
  isInAddedOrder_ = false;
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

bool Lineup::Add(const std::string& dollId) {
  // Place 5 lies past the end of even a full row, so this can append but never replace or swap.
  if (!Place(RowOf(dollId), kRowSize + 1, dollId)) return false;
  added_.push_back(dollId);
  return true;
}

bool Lineup::Put(int row, int place, const std::string& dollId) {
  const bool changed = Place(row, place, dollId);
  // A Put that changes nothing keeps the order; after a real change added_ no longer matches the
  // rows.
  isInAddedOrder_ &= !changed;
  return changed;
}

bool Lineup::Place(int row, int place, const std::string& dollId) {
  std::vector<std::string>& members = rows_.at(row - 1);
  if (place > std::ssize(members)) {
    // A new member goes to the next free box, whatever higher place was asked for.
    if (Holds(dollId) || IsFull() || members.size() == kRowSize) return false;
    members.push_back(dollId);
    return true;
  }
  std::string& target = members.at(place - 1);
  // Replacing a member leaves the count as it was, so a full team allows it.
  if (!Holds(dollId)) {
    target = dollId;
    return true;
  }
  const auto found = std::ranges::find(members, dollId);
  // A doll that stands in the other row is refused, as is a swap with itself.
  if (found == members.end() || target == dollId) return false;
  std::swap(*found, target);
  return true;
}

void Lineup::Remove(int row, int place) {
  std::vector<std::string>& members = rows_.at(row - 1);
  if (place < 1 || place > std::ssize(members)) return;
  members.erase(members.begin() + (place - 1));
  isInAddedOrder_ = false;
}

std::shared_ptr<Team> Lineup::ToTeam(int teamId, int isDefault) const {
  auto team = std::make_shared<Team>(teamId);
  team->Default = isDefault;
  for (const std::string& dollId : isInAddedOrder_ ? added_ : Members()) {
    const std::vector<std::string>& row = std::ranges::count(rows_[0], dollId) > 0 ? rows_[0] : rows_[1];
    team->UnitDic[dollId] = 0;
    // With a row of A, B, C, D, D gets 1 and the others 0; in a row of three all get 0.
    team->UnitPoint[dollId] = row.size() == kRowSize && row.back() == dollId;
  }
  return team;
}

}  // namespace velkars
