/*
 * Declares the side-story records and the proxy that holds them. The proxy's maps own the records
 * through shared pointers, while chapters and episodes refer to their children by plain pointers,
 * so those links last only as long as the proxy's entries. Table fields are filled by the
 * base-data load, and unlock and progress fields by later replies.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/campaign/CampaignEvent.h"

namespace velkars {

// An episode's progress in a reply.
struct EpisodeSimpleData {
  void SetData(const Json& json);
  static std::vector<EpisodeSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string EpisodeID, ChapterID;
  int Progress = 0;
};

// A row of side-story stages on one difficulty level (1 easy, 2 normal, 3 hard).
struct Episode {
  void SetBaseDataFromJson(const Json& json);
  void SetData(const EpisodeSimpleData& data);
  // Locks the episode again and zeroes its progress; the table fields stay.
  void ReSet();

  std::string EpisodeID, ChapterID, EpName, EpisodeUnlock, Label, AvgId;
  int Level = 0, PlayerLevelReq = 0;
  int64_t StartTimeT = 0, EndTimeT = 0;
  // Sorted by event id.
  std::vector<CampaignCombatEvent*> EpisodeEvents;
  // Player state, not read from the table: SetData sets it and ReSet clears it.
  bool IsUnlock = false;
  int progress = 0;
};

// One chapter of side story.
struct StoryContent {
  void SetBaseDataFromJson(const Json& json);

  // Keyed by Episode::Level, with the episodes of a level in row order.
  std::map<int, std::vector<Episode*>> EpisodeDic;
  std::string ChapterID, Item, Bgm, position;
  int State = 0, QuestType = 0, MaxLevel = 0, ShopType = 0, ButtonIndex = 0;
  int64_t StartTimeT = 0, EndTimeT = 0;
};

// Owns the side stories: chapters, episodes and "EPE" stages.
class StoryContentDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "StoryContentDataProxy";

  StoryContentDataProxy() : Proxy(NAME) {}

  void InstStoryContentBaseDataFromJson(const Json& rows);
  void ResetUserState();
  void SetEpisodeDatas(const std::vector<EpisodeSimpleData>& rows);
  void SetEpisodeData(const EpisodeSimpleData& data);
  void ReSetAllEpisodes();
  void SetEventDatas(const std::vector<CampaignEventSimpleData>& rows);
  void SetEventData(const CampaignEventSimpleData& data);
  void ReSetAllEvents();

  CampaignCombatEvent* GetEvent(const std::string& eventId) const;
  StoryContent* GetChapter(const std::string& chapterId) const;
  Episode* GetEpisode(const std::string& episodeId) const;

  // Ids in the order their rows were read; EpisodeIdList runs on through the chapters without a
  // break between them.
  std::vector<std::string> StoryContentIdList, EpisodeIdList;
  OrderedMap<std::string, std::shared_ptr<StoryContent>> StoryContentDic;
  // Holds the episodes of all chapters in one map, so an episode can be found without knowing its
  // chapter.
  OrderedMap<std::string, std::shared_ptr<Episode>> EpisodeDic;
  OrderedMap<std::string, std::shared_ptr<CampaignCombatEvent>> EpisodeCampaignEventDic;

 private:
  void ReadEpisode(StoryContent& chapter, const Json& json);
};

}  // namespace velkars
