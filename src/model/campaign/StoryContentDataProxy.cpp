/*
 * Turns nested rows of chapters, episodes and stages into flat maps keyed by id, then lays the
 * player's progress over them. The table has to be loaded first, because a progress row whose id
 * is not in the maps is logged and dropped. Progress rows are merged one at a time, so whatever a
 * reply leaves out keeps its earlier state until one of the resets runs. The resets touch player
 * state and leave the table in place.
 */
#include "model/campaign/StoryContentDataProxy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/RowReading.h"

namespace velkars {

void EpisodeSimpleData::SetData(const Json& json) {
  EpisodeID = json.Text("episodeID");
  ChapterID = json.Text("chapterID");
  Progress = json.Int("progress");
}

std::vector<EpisodeSimpleData> EpisodeSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<EpisodeSimpleData>(rows);
}

void Episode::SetBaseDataFromJson(const Json& json) {
  EpisodeID = json.Text("episodeID");
  ChapterID = json.Text("chapterID");
  EpName = json.Text("epName");
  EpisodeUnlock = json.Text("episodeUnlock");
  Label = json.Text("label");
  AvgId = json.Text("avgId");
  Level = json.Int("level");
  PlayerLevelReq = json.Int("playerLevelReq");
  StartTimeT = json.Long("startTimeT");
  EndTimeT = json.Long("endTimeT");
}

// The arrival of a row is what unlocks the episode, even with a progress of 0. The ids in the row
// are not compared here, so the caller must already have found the matching episode.
void Episode::SetData(const EpisodeSimpleData& data) {
  IsUnlock = true;
  progress = data.Progress;
}

void Episode::ReSet() {
  IsUnlock = false;
  progress = 0;
}

void StoryContent::SetBaseDataFromJson(const Json& json) {
  ChapterID = json.Text("chapterID");
  Item = json.Text("item");
  Bgm = json.Text("bgm");
  State = json.Int("state");
  QuestType = json.Int("questType");
  MaxLevel = json.Int("maxLevel");
  ShopType = json.Int("shopType");
  StartTimeT = json.Long("startTimeT");
  EndTimeT = json.Long("endTimeT");
  ButtonIndex = json.IntOr("buttonIndex");
  position = json.TextOr("position");
}

// Assigning a fresh proxy first empties the maps and id lists together, so a second load does not
// mix with the first. Pointers taken from the getters before a reload must not be used after it.
void StoryContentDataProxy::InstStoryContentBaseDataFromJson(const Json& rows) {
  *this = StoryContentDataProxy();
  ForEachRow(rows, [this](const Json& json) {
    const auto chapter = ReadShared<StoryContent>(json);
    StoryContentDic.Add(chapter->ChapterID, chapter);
    StoryContentIdList.push_back(chapter->ChapterID);
    ForEachRowOf(json, "episodes", [&](const Json& episode) { ReadEpisode(*chapter, episode); });
  });
}

void StoryContentDataProxy::ReadEpisode(StoryContent& chapter, const Json& json) {
  const auto episode = ReadShared<Episode>(json);
  EpisodeDic.Add(episode->EpisodeID, episode);
  EpisodeIdList.push_back(episode->EpisodeID);
  // The chapter gets a plain pointer filed under the difficulty level; the shared pointer in the
  // proxy's own EpisodeDic keeps the episode alive.
  chapter.EpisodeDic[episode->Level].push_back(episode.get());
  ForEachRowOf(json, "episodeEvents", [&](const Json& eventRow) {
    const auto stage = ReadShared<CampaignCombatEvent>(eventRow);
    EpisodeCampaignEventDic.Add(stage->EventID, stage);
    episode->EpisodeEvents.push_back(stage.get());
  });
  // Sorting waits until the stages are all in. Ids compare as text, so one ending in "10" comes
  // before one ending in "2".
  std::ranges::stable_sort(episode->EpisodeEvents, {}, &CampaignEvent::EventID);
}

void StoryContentDataProxy::ResetUserState() {
  ReSetAllEpisodes();
  ReSetAllEvents();
}

// Nothing is reset here, so for a full refresh call ReSetAllEpisodes beforehand, or episodes
// missing from the rows stay unlocked.
void StoryContentDataProxy::SetEpisodeDatas(const std::vector<EpisodeSimpleData>& rows) {
  for (const EpisodeSimpleData& data : rows) SetEpisodeData(data);
}

void StoryContentDataProxy::SetEpisodeData(const EpisodeSimpleData& data) {
  // Returning the void call leaves the method, so the log line is reached only for an unknown id.
  if (Episode* episode = GetEpisode(data.EpisodeID)) return episode->SetData(data);
  Log::Debug("无此ID活动关卡：{}", data.EpisodeID);
}

void StoryContentDataProxy::ReSetAllEpisodes() {
  for (const auto& [id, episode] : EpisodeDic) episode->ReSet();
}

void StoryContentDataProxy::SetEventDatas(const std::vector<CampaignEventSimpleData>& rows) {
  for (const CampaignEventSimpleData& data : rows) SetEventData(data);
}

void StoryContentDataProxy::SetEventData(const CampaignEventSimpleData& data) {
  if (CampaignCombatEvent* stage = GetEvent(data.EventId)) return stage->SetData(data);
  Log::Debug("无此ID事件:{}", data.EventId);
}

void StoryContentDataProxy::ReSetAllEvents() {
  for (const auto& [id, stage] : EpisodeCampaignEventDic) stage->ReSet();
}

// Gives null for an unknown id, which SetEventData relies on to tell a miss from a hit.
CampaignCombatEvent* StoryContentDataProxy::GetEvent(const std::string& eventId) const {
  return EpisodeCampaignEventDic.ValueOr(eventId).get();
}

StoryContent* StoryContentDataProxy::GetChapter(const std::string& chapterId) const {
  return StoryContentDic.ValueOr(chapterId).get();
}

Episode* StoryContentDataProxy::GetEpisode(const std::string& episodeId) const {
  return EpisodeDic.ValueOr(episodeId).get();
}

}  // namespace velkars
