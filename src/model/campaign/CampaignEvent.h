#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

struct Enemy;

// One enemy entry of a stage.
struct MobData {
  // "arms,count,slot|arms,count,slot".
  static std::vector<MobData> NewDataArrayFromJson(std::string_view text);
  // The same, each entry completed from the enemy table, which must hold it.
  static std::vector<MobData> KnownArrayFromJson(std::string_view text);
  void SetData(std::string_view text);
  void SetExtraData(const Enemy& enemy);

  std::string ArmsId;
  int Num = 0, Point = 0;
  std::string Name, Dec, SkinID;
  int CharType = 0, CharClass = 0, Variant = 0, Rare = 0, IsBoss = 0, BaseShield = 0, BaseHp = 0, Resistancestr = 0;
};

// A stage's progress in a reply.
struct CampaignEventSimpleData {
  void SetData(const Json& json);
  static std::vector<CampaignEventSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string CampaignId, EventId, Charid, EventSetID = "0", BattleCmd, TeamInfo;
  int Grade = 0, State = 0, GatherStack = 0, Count = 0, ResetCount = 0;
  std::array<int, 2> IsFirstPass{};
};

// A stage or spot on a map, with the player's progress on it.
struct CampaignEvent {
  enum Category { kMainLine = 1, kRandom = 2, kFeeder = 4 };
  enum States { kLocked, kOpen, kCleared, kGathering };
  // The type of a stage that is fought with its own NPC team.
  static constexpr int kScriptedType = 6;

  virtual ~CampaignEvent() = default;
  void SetData(const CampaignEventSimpleData& data);
  void ReSet() { SetData({}); }

  std::string EventID, EventName, EventTypeCN, CampaignID, Describe, EventPoint, LvRec, Bgm;
  int EventType = 0, BoomAir = 0, EventCategory = 0;
  std::vector<std::string> CharSetUp, CharDrop, EventDrop;
  bool IsGetData = false;

  std::string EventSetID = "0", Charid;
  // GradeId is 0 for none and 1 for S; larger numbers are worse.
  int MaxGatherStack = 0, GradeId = 0, State = kLocked, Count = 0, ResetCount = 0;
  std::array<int, 2> IsFirstPass{};

 protected:
  void ReadCommonKeys(const Json& json);
};

// A stage that is fought.
struct CampaignCombatEvent : CampaignEvent {
  void SetBaseDataFromJson(const Json& json);
  void ReadAdditionalDataFromJson(const Json& json);
  void ReadAdditionalDataFromJsonDaily(const Json& json);
  void SetStageData(std::vector<MobData> mobs, std::vector<MobData> targets, std::string weather, std::string ground);

  std::string FollowEventId = kNoId, WinFactor, EventDay, UnlockDescribe, UnlockType, EpisodeID, Card, NpcList;
  int Level = 0, CampaignProgressReq = 0, DailyEventType = 0, DailyLabelType = 0;
  std::vector<int> GoldRewardStr;
  std::vector<std::string> DropAmount;
  // Index 0 is the first clear, index 1 the first clear with grade S.
  std::array<ResourceAmounts, 2> FirstPassPriceReward{};
  std::array<CountMap, 2> FirstPassItemReward;
  std::array<std::string, 2> FirstPassCharReward;
  int RecommendDegree = 0, Costtime = 0, CountLimit = 0, StaminaCount = 0;
  // Battles a day; below 1 there is no limit.
  int SettlecountLimit = 0;
  std::vector<MobData> MobDataArray, TarMobDataArray;
  std::string WeatherID = kNoId, GroundID = kNoId, DropPod = "001122", LandEsid;

 protected:
  enum class UnknownEnemy { Refuse, Keep };

  // A mob list completed from the enemy table.
  static std::vector<MobData> ReadMobs(std::string_view text, UnknownEnemy unknown);
  void ReadFirstPassRewards(const Json& json);
};

// A spot where an expedition gathers resources.
struct CampaignResEvent : CampaignEvent {
  void SetBaseDataFromJson(const Json& json, const std::string& campaignId);
  void SetEventDrop(const Json& json);

  int ExploreTime = 0, GatherStack = 0, ResourceType = 0;
};

}  // namespace velkars
