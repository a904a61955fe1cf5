#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

// The operator's global settings.
struct GameConfig {
  void SetBaseDataFromJson(const Json& json);

  std::string OpenScreenAd, OpenScreenTxt, OpenScreenOpenTime, OpenScreenCloseTime;
  // Both are indexed by a doll's command level.
  std::vector<std::string> CharCmdCampaigneventReq;
  std::vector<int> CharCmdLevelReq;
  int MaxCharLevel = 0, BaseCriticalDB = 0;
  std::vector<int> ModuleSwitch, BlindBoxScore, LevelDescription;
  int TouchFavoriteNum = 0, TouchLimit = 0;
  int ConstructionTime = 0, MaxExpectionValue = 0, MinExpectionValue = 0, ConstructionNum = 0;
  int BossRushCosrtStamina = 0;
  std::string FastBuildItemId, ExerciseCost, FriendItem, ChangeNameItemID, SpyConfig;
  std::map<std::string, std::string> AgentSkinDic;
  std::vector<std::string> AgentSkin;
  int MaxGiftNum = 0, FriendAppLimit = 0, MaxFriendCount = 0, MaxFriendRecieve = 0, FriendItemAdd = 0;
  int ClassSuitConsume = 0, PassQuestItemNumMax = 0, PassPayItemNumMax = 0;
  ResourceAmounts BattlePassItemPrice{};
};

// When a game system is open. Times are milliseconds since 1970 as text, empty when not given.
struct FixedTime {
  void setBaseData(const Json& json);

  std::string ConstructionName, OpenTime, CloseTime;
};

// A starting choice of dolls.
struct Academy {
  void SetBaseDataFromJson(const Json& json);

  std::string AcademyID, AcademyName;
  std::vector<std::string> InitCharIDs;
};

}  // namespace velkars
