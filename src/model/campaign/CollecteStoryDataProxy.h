#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/campaign/CampaignEvent.h"

namespace velkars {

struct GachaboxSimpleData;
struct STGachabox;

// A battle of a story collection, with what must be true before it can be fought.
struct CampaignCollecteStoryEvent : CampaignCombatEvent {
  void SetBaseDataFromJson(const Json& json);

  std::string EventCondition, AVGCondition, DollId, UpgradeLevelCondition, IsMarried;
  std::string MobList, StoryCollectionItemReward, CampaignDescription;
  int LevelCondition = 0, FavoriteLevelCondition = 0, FirstTokenReward = 0;
};

// The stories, battles and gacha boxes of a pair of dolls.
struct CollecteStoryMainData {
  void SetBaseDataFromJson(const Json& json);

  int OrderId = 0;
  std::string StoryCollectionId, StoryItemId, ShowItemID, DollsId, DollsIdA, DollsIdB;
  std::string StoryBg, StoryMaskBg, StoryTitle, StoryBanner, StoryHead, StoryName;
  std::vector<std::string> ShowItemGachaBoxIds, ItemIds, AddPercentA, AddPercentB, EventList;
  int64_t OpenTime = 0;
};

// One story of a collection.
struct CollecteStoryAvgData {
  void SetBaseDataFromJson(const Json& json);

  std::string AvgId, StoryCollectionId, AvgCondition, EventCondition;
  int OrderId = 0;
};

// When the collections open, pay double and are offered as fast entries, in milliseconds since 1970.
struct CollecteStoryConfig {
  void SetBaseDataFromJson(const Json& json);

  int64_t DoubleOpenTime = 0, DoubleCloseTime = 0, FastEntryOpenTime = 0, FastEntryCloseTime = 0, OpenTime = 0;
  std::vector<std::string> FastEntryStoryId;
};

// Owns the story collections, with the stories read, the battles won and the boxes drawn.
class CollecteStoryDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "CollecteStoryDataProxy";

  CollecteStoryDataProxy() : Proxy(NAME) {}

  void InstConfigDataFromJson(const Json& json) { CollecteStoryConfig.SetBaseDataFromJson(json); }
  void InstBaseDataFromJson(const Json& json);
  void ResetUserState() {
    ReSetAll();
    IsLoaded = false;
  }
  void ReSetAll();
  void UpdateCampaignData(const Json& rows);
  void SetEventDatas(const std::vector<CampaignEventSimpleData>& rows);
  void SetAvgData(const Json& texts);
  void UpdateAvgData(const std::string& avgId);
  void SetGachaData(const GachaboxSimpleData& data);

  STGachabox* GetGachabox(const std::string& gachaId) const;
  CampaignCollecteStoryEvent* GetEvent(const std::string& eventId) const;

  OrderedMap<std::string, std::shared_ptr<CollecteStoryMainData>> CollecteStoryMainDataDic;
  OrderedMap<std::string, std::shared_ptr<CollecteStoryMainData>> CollecteStoryMainDataDicByChar;
  OrderedMap<std::string, std::vector<CollecteStoryAvgData>> CollecteStoryAvgDataDic;
  velkars::CollecteStoryConfig CollecteStoryConfig;
  OrderedMap<std::string, std::shared_ptr<CampaignCollecteStoryEvent>> CampaignCollecteStoryEventDic;
  OrderedMap<std::string, std::shared_ptr<STGachabox>> GachaboxDic;
  std::vector<std::string> ReadedAVGList;
  // The copy is the server's: read afresh each time the collections open, and unknown while a change awaits its reply.
  bool IsLoaded = false;
};

}  // namespace velkars
