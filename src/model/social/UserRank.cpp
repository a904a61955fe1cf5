/*
 * Fills one ranking row from JSON, splitting the joined user value and range-checking the score
 * before it becomes an int.
 */
#include "model/social/UserRank.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {

void UserRank::SetUserDataFromJson(const Json& row) {
  Rank = row.Int("rank");
  const std::string user = row.Text("value");
  // Only the first underscore splits: "12_a_b" gives Userid "12" and Name "a_b".
  if (const size_t split = user.find('_'); split != std::string::npos) {
    Userid = user.substr(0, split);
    Name = user.substr(split + 1);
  }
  const double score = ParseDouble(row.Text("score"));
  // Written as a negated test so that NaN fails too.
  if (!(std::abs(score) <= INT32_MAX)) Fail("score out of range");
  Score = static_cast<int>(score);
  if (row.Has("rankPercent")) RankPercent = ParseDouble(row.Text("rankPercent"));
}

}  // namespace velkars
