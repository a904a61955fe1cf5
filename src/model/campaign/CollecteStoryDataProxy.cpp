/*
 * Loads the story collections with their battles, gacha boxes and stories, and keeps the player's
 * progress on them. InstBaseDataFromJson fills the dictionaries and has to run first, because the
 * update methods look up existing events and boxes and never create them. Replies then change
 * those shared objects in place, while the stories read are kept as a plain list of ids. ReSetAll
 * drops the progress but leaves the loaded definitions standing.
 */
#include "model/campaign/CollecteStoryDataProxy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"
#include "model/activity/Gachabox.h"

namespace velkars {

// Replaces the reader of CampaignCombatEvent instead of calling it. Fields that only the other one
// sets, such as BoomAir, Level and the first-pass rewards, therefore keep their defaults.
void CampaignCollecteStoryEvent::SetBaseDataFromJson(const Json& json) {
  ReadCommonKeys(json);
  CampaignID = json.Text("campaignid");
  EventPoint = json.Text("eventPoint");
  LandEsid = json.Text("landEsid");
  NpcList = json.Text("npcList");
  WinFactor = json.Text("winFactorId");
  Bgm = json.TextOr("eventBGM");
  EventCondition = json.Text("eventCondition");
  AVGCondition = json.Text("avgCondition");
  DollId = json.Text("dollId");
  UpgradeLevelCondition = json.Text("upgradeLevelCondition");
  IsMarried = json.Text("isMarried");
  // The raw text is kept beside the parsed list that the last line builds from the same key.
  MobList = json.Text("mobData");
  StoryCollectionItemReward = json.Text("storyCollectionItemReward");
  CampaignDescription = json.Text("campaignDescription");
  StaminaCount = json.Int("staminaCount");
  LevelCondition = json.Int("levelCondition");
  FavoriteLevelCondition = json.Int("favoriteLevelCondition");
  FirstTokenReward = json.Int("firstTokenReward");
  // Keep lets a battle load even if the enemy table lacks one of its mobs, where an ordinary
  // combat stage refuses the row.
  MobDataArray = ParseKey(json, "mobData", [](const std::string& text) { return ReadMobs(text, UnknownEnemy::Keep); });
}

void CollecteStoryMainData::SetBaseDataFromJson(const Json& json) {
  OrderId = json.Int("orderId");
  StoryCollectionId = json.Text("storyCollectionId");
  StoryItemId = json.Text("storyItemId");
  ShowItemID = json.Text("showItemId");
  DollsId = json.Text("dollsId");
  DollsIdA = json.Text("dollsIdA");
  DollsIdB = json.Text("dollsIdB");
  StoryBg = json.Text("storyBg");
  StoryMaskBg = json.Text("storyMaskBg");
  StoryTitle = json.Text("storyTitle");
  StoryBanner = json.Text("storyBanner");
  StoryHead = json.Text("storyHead");
  StoryName = json.Text("storyName");
  ShowItemGachaBoxIds = SplitList(json.Text("showItemGachaBoxId"));
  ItemIds = SplitList(json.Text("itemIds"));
  AddPercentA = SplitList(json.Text("addPercentA"));
  AddPercentB = SplitList(json.Text("addPercentB"));
  EventList = SplitList(json.Text("eventList"));
  OpenTime = json.Long("openTime");
}

void CollecteStoryAvgData::SetBaseDataFromJson(const Json& json) {
  AvgId = json.Text("avgId");
  StoryCollectionId = json.Text("storyCollectionId");
  AvgCondition = json.Text("avgCondition");
  EventCondition = json.Text("eventCondition");
  OrderId = json.Int("orderId");
}

void CollecteStoryConfig::SetBaseDataFromJson(const Json& json) {
  DoubleOpenTime = json.Long("doubleOpenTime");
  DoubleCloseTime = json.Long("doubleCloseTime");
  FastEntryOpenTime = json.Long("fastEntryOpenTime");
  FastEntryCloseTime = json.Long("fastEntryCloseTime");
  OpenTime = json.Long("openTime");
  FastEntryStoryId = SplitList(json.Text("fastEntryStoryId"));
}

// The four tables are read independently: a story or event id named by one is not checked against
// the others.
void CollecteStoryDataProxy::InstBaseDataFromJson(const Json& json) {
  ForEachRowOf(json, "storyCollectionCampaign", [this](const Json& eventRow) {
    const auto event = ReadShared<CampaignCollecteStoryEvent>(eventRow);
    // The row is parsed before this check because its id is known only then. The first event with
    // an id wins; a later one is logged and left out.
    if (GetEvent(event->EventID)) return Log::Error("重复的故事集Event{}", event->EventID);
    CampaignCollecteStoryEventDic.Add(event->EventID, event);
  });
  ForEachRowOf(json, "storyCollectionGachabox", [this](const Json& boxRow) {
    const auto box = ReadShared<STGachabox>(boxRow);
    GachaboxDic.Add(box->GachaID, box);
  });
  ForEachRowOf(json, "storyCollection", [this](const Json& collectionRow) {
    const auto collection = ReadShared<CollecteStoryMainData>(collectionRow);
    const std::string& id = collection->StoryCollectionId;
    if (CollecteStoryMainDataDic.contains(id)) return Log::Error("重复的故事集{}", id);
    CollecteStoryMainDataDic.Add(id, collection);
    // Indexing creates an empty pointer for a new DollsId, which is then filled. If two
    // collections share a DollsId, the first stays reachable by doll, and both stay reachable by
    // their own id.
    if (auto& byDoll = CollecteStoryMainDataDicByChar[collection->DollsId]; !byDoll) byDoll = collection;
  });
  ForEachRowOf(json, "storyCollectionAvg", [this](const Json& storyRow) {
    // Stories gather under their collection in row order, and the list is created on the first
    // one. Running this again on the same rows would append them a second time, as ReSetAll does
    // not empty it.
    CollecteStoryAvgDataDic[storyRow.Text("storyCollectionId")].emplace_back().SetBaseDataFromJson(storyRow);
  });
}

// Works on the objects inside the dictionaries, so pointers handed out by GetEvent and GetGachabox
// stay valid. IsLoaded is left alone here; ResetUserState clears it.
void CollecteStoryDataProxy::ReSetAll() {
  ReadedAVGList.clear();
  for (const auto& [id, event] : CampaignCollecteStoryEventDic) event->ReSet();
  for (const auto& [id, box] : GachaboxDic) box->ReSet();
}

void CollecteStoryDataProxy::UpdateCampaignData(const Json& rows) {
  ForEachRow(rows, [this](const Json& json) {
    CampaignEvent* event = GetEvent(json.Text("eventid"));
    // A reply may name events that are not story battles; those rows are skipped without a log
    // entry.
    if (!event) return;
    CampaignEventSimpleData data;
    data.SetData(json);
    event->SetData(data);
  });
}

// Does the same as UpdateCampaignData for rows that are already parsed.
void CollecteStoryDataProxy::SetEventDatas(const std::vector<CampaignEventSimpleData>& rows) {
  for (const CampaignEventSimpleData& data : rows) {
    if (CampaignEvent* event = GetEvent(data.EventId)) event->SetData(data);
  }
}

void CollecteStoryDataProxy::SetAvgData(const Json& texts) {
  // Each element is itself a list of ids in one text. The ids are added to those already known, so
  // stories read earlier stay read.
  for (const Json& text : texts) {
    for (const std::string& id : SplitList(text.Text())) UpdateAvgData(id);
  }
}

void CollecteStoryDataProxy::UpdateAvgData(const std::string& avgId) {
  // The search keeps each id in the list once, in the order first seen.
  if (std::ranges::find(ReadedAVGList, avgId) == ReadedAVGList.end()) ReadedAVGList.push_back(avgId);
}

void CollecteStoryDataProxy::SetGachaData(const GachaboxSimpleData& data) {
  // An unknown box is no failure: the data is dropped and a debug line written.
  if (STGachabox* box = GetGachabox(data.GachaID)) return box->SetData(data);
  Log::Debug("无此gachabox:{}", data.GachaID);
}

// Gives null for an unknown id. The dictionary still owns the box, so the pointer must not be
// deleted or kept beyond its entry.
STGachabox* CollecteStoryDataProxy::GetGachabox(const std::string& gachaId) const {
  return GachaboxDic.ValueOr(gachaId).get();
}

CampaignCollecteStoryEvent* CollecteStoryDataProxy::GetEvent(const std::string& eventId) const {
  return CampaignCollecteStoryEventDic.ValueOr(eventId).get();
}

}  // namespace velkars
