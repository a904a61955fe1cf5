#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/campaign/CampaignEvent.h"

namespace velkars {

// A group of campaigns on one map.
struct Zone {
  void SetBaseDataFromJson(const Json& json);

  std::string ZoneID, ZoneName, Dec;
  std::vector<std::string> CampaignIDList;
  std::vector<std::vector<std::string>> UnlockCondition;
};

// A campaign's progress in a reply.
struct CampaignSimpleData {
  void SetData(const Json& json);
  static std::vector<CampaignSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string CampaignId;
  int Progress = 0, Campaignlv = 0, SaveLevel = 0;
  std::vector<std::array<int, 2>> IsFirstPass;
};

// One reward of a campaign.
struct CampaignReward {
  ResourceAmounts Price{};
  CountMap Items;
  std::string CharId;
};

// A map of stages on one or more difficulty levels, with the player's progress.
struct Campaign {
  enum RewardKind { kClearAll, kAllGradeS };

  void SetBaseData(const std::string& zoneId, const Json& json);
  void AddEventId(const std::string& eventId, int type, int category);
  void AddMainCampaignEvent(CampaignCombatEvent* event);
  void SetData(const CampaignSimpleData& data);
  void ReSet();

  // Empty when the campaign has no requirement.
  std::string ReqCampId() const;
  int ReqCampLev() const;
  // The highest level that can be chosen; RealLevel is one more once every level is done.
  int Level() const { return level < CampaignLevelMax ? level : CampaignLevelMax - 1; }
  int RealLevel() const { return level < CampaignLevelMax ? level : CampaignLevelMax; }
  int GetProgress() const;
  // False also for a campaign that is locked or whose row has no flags.
  bool IsFirstPassReceived(int difficulty, int kind) const;
  const CampaignReward& FirstPassReward(int difficulty, int kind) const;
  // The search grade runs from 1 to 3.
  const CampaignReward& SearchReward(int difficulty, int grade) const;

  std::string CampaignID = kNoId, CampaignName, ZoneID = kNoId, Dec, Landid;
  int MaxFood = 0, CampaignLevelMax = 0;
  std::vector<std::vector<std::string>> ReqCampIds;
  std::vector<std::vector<int>> ReqCampLevs;
  std::vector<std::string> EventIdList, BatEventIdList, ResEventIdList;
  std::vector<std::string> MainEventIdList, RandomEventIdList, FeederEventIdList;
  std::map<int, std::vector<CampaignCombatEvent*>> MainCampaignEventDic;

  bool IsUnlock = false;
  int maxProgress = 10000, progress = 0, level = 0, saveLevel = 0;

 private:
  using StoreReward = void (*)(CampaignReward&, const std::string&);

  void ReadRequirements(const Json& json);
  void ReadRewards(const Json& json, std::string_view key, char separator, StoreReward store);

  // By level: the two first-pass rewards, then those of the three search grades.
  std::vector<std::array<CampaignReward, 5>> rewards_;
  std::vector<std::array<int, 2>> isFirstPass_;
};

}  // namespace velkars
