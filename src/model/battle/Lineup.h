#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velkars {

struct Team;

// A team as it is edited: a ground row and a sky row, each filled from the left. Places count from 1.
class Lineup {
 public:
  static constexpr int kRowSize = 4;

  Lineup() = default;
  explicit Lineup(const Team& team);

  // Doll::kGround or Doll::kSky.
  static int RowOf(const std::string& dollId);

  const std::vector<std::string>& Row(int row) const { return rows_.at(row - 1); }
  // The ground row, then the sky row.
  std::vector<std::string> Members() const;
  int Count() const;
  bool IsFull() const;
  bool Holds(const std::string& dollId) const;
  int ReformDegree() const;

  // These two answer whether anything changed. A member of the same row swaps places.
  bool Add(const std::string& dollId);
  bool Put(int row, int place, const std::string& dollId);
  void Remove(int row, int place);

  // The member in the last box of a row stands in front. Members are listed in the order they were added while nothing
  // else has changed the lineup since it was made empty, as a chosen team is; otherwise the ground row comes first.
  std::shared_ptr<Team> ToTeam(int teamId, int isDefault = 0) const;

 private:
  bool Place(int row, int place, const std::string& dollId);

  std::array<std::vector<std::string>, 2> rows_;
  std::vector<std::string> added_;
  bool isInAddedOrder_ = true;
};

}  // namespace velkars
