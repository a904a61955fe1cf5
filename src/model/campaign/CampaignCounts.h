#pragma once

#include <cstdint>
#include <string>

namespace velkars {

class Json;

// Today's battles on one group of daily stages.
struct CampaignCombateventCount {
  int eventCategory = 0, dailyEventType = 0, dailyLabelType = 0, eventDay = 0;
  int maxCount = 0, freeCount = 0, count = 0, itemCostNum = 0;
  std::string itemCostId;
};

// What resetting a main stage's battle count costs.
struct CampaignCombateventMainCount {
  int level = 0, freeCount = 0, maxResetCount = 0, itemCostNum = 0, priceCost = 0;
  std::string itemCostId;
};

// Today's battles on one limited main stage.
struct CampaignCombatMaineventCount {
  std::string campaignid, eventid;
  int count = 0;
};

// A mop-up of one stage.
struct CampaignMopup {
  void SetDataFromJson(const Json& json);
  int GetSecond() const;
  int GetSecondLeft() const;

  std::string Campaignid, Eventid, TeamData;
  // State is 0 while it runs or waits to be collected.
  int State = 0, Count = 0, Mopupumsecond = 0;
  int64_t StarttimeT = 0;
  double SignTime = 0;
};

// The player's allowance of mop-ups.
struct CampaignMopupAll {
  void SetDataFromJson(const Json& json);

  int TeamNum = 0, AllCount = 0, MopupLimit = 0, WeekNum = 0;
  int64_t RefreshtimeT = 0;
};

// A period in which one type of stage pays more.
struct CampaignEventRewardMultiple {
  void SetBaseDataFromJson(const Json& json);
  bool IsActiveAt(int64_t time) const { return StartTimeT < time && time < EndTimeT; }

  uint8_t Type = 0;
  int GoldRewardMultiple = 0, ItemRewardMultiple = 0, CharRewardMultiple = 0;
  int64_t StartTimeT = 0, EndTimeT = 0;
};

}  // namespace velkars
