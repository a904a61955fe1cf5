/*
 * Reads the user's favor state of one doll and the touch count from the server's rows; a doll's
 * own TouchToday is not in its row and comes through SetTouchToday.
 */
#include "model/favor/UserFavorite.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {

void UserFavorite::SetBaseDataFromJson(const Json& row) {
  Dollid = row.Text("dollId");
  FavoriteNum = row.Int("favoriteNum");
  FavoriteLevel = row.Int("favoriteLevel");
  PlotUnlock = Split(row.Text("plotUnlock"), ',');
  SkillUnlock = row.Int("skillUnlock");
  GetReward = Split(row.Text("getReward"), ',');
  LikeGiftIsUsed = SplitList(row.TextOr("likeGiftIsUsed"));
}

void UserFavoriteCount::SetBaseDataFromJson(const Json& object) {
  UpdateTime = object.Long("updateTime");
  TouchToday = object.Int("touchtoday");
}

}  // namespace velkars
