#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/mvc/Facade.h"

namespace velkars {

class Json;

// The player's standing in the current battle pass season.
struct BattlePassState {
  std::string PassItemId;
  std::string QusetType;
  std::string ShopId;
  std::string PassId;
  std::string QuestsRedPoint;  // Claimable quests per cycle, joined by ",".
  std::string IsDouble = "0";
  // Per level position (0 for level 1), 1 when claimed.
  std::map<int, int> RewardH;
  std::map<int, int> RewardL;
  std::map<int, int> RewardS;
  int ShopFlag = 0;  // 0 no pass, 1 the high pass, 2 or more the special track too.
  int64_t EndTime = 0;
  int CurrTopValue = 0;
  int CurrBuyTopValue = 0;
};

// Keeps the battle pass state between replies.
class UserBattlePassRewardProxy : public Proxy, public BattlePassState {
 public:
  static constexpr char NAME[] = "UserBattlePassRewardProxy";

  UserBattlePassRewardProxy() : Proxy(NAME) {}

  void ResetUserState();
  void setBaseData(const Json& data);
  void setBattlePassShop(const std::string& passItemId);
  // Rewrites the count of one cycle, counted from 1, when the server has listed that cycle.
  void SetCycleRedPoint(int cycle, int claimable);
};

}  // namespace velkars
