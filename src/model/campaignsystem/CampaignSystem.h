#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/campaign/CampaignEvent.h"

namespace velkars {

class Json;

// A stage of a campaign system; its id begins "CSE".
struct CampaignSystemEvent : CampaignCombatEvent {
  void SetBaseDataFromJson(const Json& row);

  std::string EventIDCondition;  // Events that must be cleared first, joined by ",".
  std::string ItemCost;
  std::string DollsId;
  int Type = 0;
  int BattlefieldLevelCondition = 0;
  int64_t TimeCondition = 0;
  int FirstTokenReward = 0;
  std::vector<std::string> ItemRewardSet;
};

// A group of campaigns with its battlefield, quests and exchange office.
struct CampaignSystem {
  void SetDataFromJson(const Json& row);

  std::string CampaignSystemID;
  std::string BattlefieldID;
  std::string CampaignSystemItemID;
  std::string Icon1;
  std::string Icon2;
  std::string Title;
  std::string BattlefieldBg;
  std::string ExchangeOfficeId;
  std::string BattlefieldItemID;  // Its held count is the battlefield experience.
  int Orderid = 0;
  int BattleFieldItemNumMax = 0;
  int QuestTypeId = 0;
};

// One map of events within a system.
struct CampaignSystemCampaign {
  void SetDataFromJson(const Json& row);

  std::string CampaignSystemID;
  std::string CampaignID;
  std::string Icon1;
  std::string Icon2;
  std::string CampaignName;
  int Orderid = 0;
  int BattlefieldLevelCondition = 0;
  int64_t TimeCondition = 0;
};

// One battlefield level from 2 upward, and its reward.
struct CampaignSystemBattleField {
  void SetDataFromJson(const Json& row);

  std::string BattlefieldID;
  std::string ItemReward;
  std::string ResourceReward;
  std::string Icon;
  int BattlefieldLevel = 0;
  int LevelItemNum = 0;
  int Bonus = 0;
};

// The covers and banner of the sortie hub.
struct CampaignSystemConfig {
  void SetDataFromJson(const Json& row);

  OrderedMap<std::string, std::string> mainStoryChapterCover;  // By zone.
  std::string latestCampaignCover;
  std::string latestStoryCollectionCover;
  std::string reengravedEventCover;
  std::string BannerIcon;
  std::string storyPos;
  std::string overflowItemId;
};

// A note that can be read once its item is held.
struct CampaignSystemNoteData {
  void SetDataFromJson(const Json& row);

  std::string CampaignSystemId;
  std::string Id;
  std::string ItemId;
  std::string Title;
  std::string Value;
  std::string Icon;
};

// A photo that opens when its event is cleared.
struct CampaignSystemPhotoData {
  void SetDataFromJson(const Json& row);

  std::string CampaignSystemId;
  std::string AlbumName;
  std::string AlbumIcon;
  std::string EventId;
};

// The wording of one win or lose condition.
struct MoblistTriggerData {
  void SetBaseDataFromJson(const Json& row);

  std::string triggerId;
  std::string triggerName;
};

// The player's claims in one system; a flag of "0" is unclaimed.
struct UserCampaignSystem {
  void SetDataFromJson(const Json& row);
  void SetReward(std::string_view flags);
  void SetExchange(const Json& flags, int total);
  void SetExchange(std::string_view flags);
  void SetExchangeTotal(int total) { exchangeTotal = total; }

  std::string CampaignSystemId;
  int CampaignSystemNum = 0;
  int exchangeTotal = 0;
  std::vector<std::string> BattlefieldRewardGet;
  std::vector<std::string> exchangeReward;
};

}  // namespace velkars
