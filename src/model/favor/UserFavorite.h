#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkars {

class Json;

// The user's favor state of one doll.
struct UserFavorite {
  std::string Dollid;
  // Points gathered towards the next level.
  int FavoriteNum = 0;
  int FavoriteLevel = 0;
  // One flag for each favor story; "0" is still locked.
  std::vector<std::string> PlotUnlock;
  int SkillUnlock = 0;
  // One flag for each level; "1" has been claimed.
  std::vector<std::string> GetReward;
  std::vector<std::string> LikeGiftIsUsed;
  int TouchToday = 0;

  void SetBaseDataFromJson(const Json& row);
  void SetTouchToday(int count) { TouchToday = count; }
};

// How often the user has touched dolls for favor today.
struct UserFavoriteCount {
  std::int64_t UpdateTime = 0;
  int TouchToday = 0;

  void SetBaseDataFromJson(const Json& object);
  int Count() const { return TouchToday; }
  void SetCountZero() { TouchToday = 0; }
};

}  // namespace velkars
