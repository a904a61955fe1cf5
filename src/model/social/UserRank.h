#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkars {

class Json;

// One row of a ranking.
struct UserRank {
  void SetUserDataFromJson(const Json& row);

  std::string Userid;
  std::string Name;
  int Rank = 0;
  int Score = 0;
  double RankPercent = 0;
};

// A whole ranking with the player's own row.
struct UserRankAll {
  std::optional<UserRank> userRank;
  std::vector<UserRank> userRankList;
  int64_t milliseconds = 0;
};

}  // namespace velkars
