#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/RowFormats.h"
#include "model/quest/BattlePassReward.h"
#include "model/vote/Vote.h"

namespace velkars {

struct Gachabox;
class Json;

// One page of the check-in panel.
struct Activity {
  void SetBaseDataFromJson(const Json& row);

  int ActivityId = 0;
  int Index = 0;
  int ActivityType = 0;  // 1 sign-in, 2 listed, 3 skin, 4 advance, 5 store, 6 returning player.
  std::string ActivityContent;
  std::string ActivityTypeId;
  std::string Position;
  std::string ImgIndex;
  int64_t StartDatetimeT = 0;
  int64_t EndDatetimeT = 0;
  int ReturnNeedTime = 0;
  int ReturnDuration = 0;
};

// When the player came back, for one returning-player promotion.
struct RrturnActivityList {
  void SetBaseDataFromJson(const Json& row);

  int ActivityId = 0;
  int64_t ReturnLoginTimeT = 0;
};

// The reward for reaching one stage of a phased quest event.
struct PhasedQuestReward {
  void SetBaseDataFromJson(const Json& row);

  int QuestType = 0;
  int QuestNum = 0;
  int Special = 0;
  int IsGet = 0;
  CountMap ItemReward;
  std::vector<int> PriceReward;
  std::string CharId;
};

// A large event with its home button, boxes, vote, stage rewards and pass levels.
struct MainActivity {
  void SetBaseDataFromJson(const Json& row);
  void SetPhasedQuestRewards(const std::vector<int>& claimed);

  std::string TypeId;
  std::string HomeButton;
  std::string Position;
  int Type = 0;  // 2 box gacha, 99 battle pass season.
  int State = 0;
  int HomeButtonIndex = 0;
  int Vidrafilm = 0;
  int64_t StartDatetimeT = 0;
  int64_t EndDatetimeT = 0;
  std::vector<std::shared_ptr<Gachabox>> Gachaboxs;
  velkars::Votes Votes;
  std::map<int, PhasedQuestReward> PhasedQuestRewardDic;
  std::map<int, BattlePassReward> BattlePassQuestRewardDic;
};

}  // namespace velkars
