/*
 * Loads story files into one shared event table, and into playback lists that hold only events
 * with a cover. ReadJson rebuilds the main story lists on each call, while the other files are
 * read on first demand and noted in filesRead_. All of them feed AVGDateDic, where the first event
 * under an id stays, so the order of reading decides between duplicates. Open comes before any
 * reading, because it names the folder and forgets what was loaded.
 */
#include "model/story/StoryLibrary.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"
#include "model/StaticDataSteps.h"

namespace velkars {

namespace {

TalkData ReadLine(const Json& json) {
  TalkData line;
  line.TalkId = json.TextOr("TalkId");
  line.ShowType = json.TextOr("ShowType");
  line.ShowId = json.TextOr("ShowId");
  line.Option = json.TextOr("Option");
  line.EffectType = json.TextOr("EffectType");
  line.WhichSide = json.TextOr("WhichSide");
  line.TalkName = json.TextOr("TalkName");
  line.TalkValue = json.TextOr("TalkValue");
  line.Time = json.TextOr("Time");
  line.Belong = json.TextOr("Belong");
  line.FinishTo = json.TextOr("FinishTo");
  line.Relation = json.TextOr("Relation");
  line.CoverIcon = json.TextOr("CoverIcon");
  return line;
}

bool HasCover(const AVGData& event) { return !event.TalkDatas.empty() && !event.TalkDatas.front().CoverIcon.empty(); }

// The first line's CoverIcon joins name and icon: "Dawn|icon3" gives Name "Dawn" and CoverIcon
// "icon3". Fewer than two parts give no entry; further parts are ignored.
std::optional<PlayBackData> PlayBackOf(const AVGData& event) {
  if (!HasCover(event)) return std::nullopt;
  const auto cover = Split(event.TalkDatas.front().CoverIcon, '|');
  if (cover.size() < 2) return std::nullopt;
  return PlayBackData{event.EventId, cover[0], cover[1]};
}

}  // namespace

StoryLibrary& StoryLibrary::Instance() {
  static StoryLibrary instance;
  return instance;
}

void StoryLibrary::Open(const std::string& resourceFolder) {
  *this = {};
  // Must follow the reset, which empties folder_ as well.
  folder_ = resourceFolder;
}

// A damaged file costs its stories, not the game.
std::vector<AVGData> StoryLibrary::ReadFile(const std::string& name) const {
  std::vector<AVGData> events;
  const auto readEvent = [&](const Json& json) {
    AVGData& event = events.emplace_back();
    event.EventId = json.Text("EventId");
    ForEachRowOf(json, "TalkDatas", [&](const Json& line) { event.TalkDatas.push_back(ReadLine(line)); });
  };
  const auto readAll = [&] {
    DataFiles(folder_).ReadOptional(name, [&](const Json& rows) { ForEachRow(rows, readEvent); });
  };
  // A failure halfway also drops the events read before it, so callers get a whole file or
  // nothing.
  if (!Guard("reading stories", readAll)) events.clear();
  return events;
}

void StoryLibrary::AddEvent(AVGData event) {
  if (!AVGDateDic.contains(event.EventId)) AVGDateDic.Add(event.EventId, std::move(event.TalkDatas));
}

void StoryLibrary::ReadJson() {
  // Only these three lists are emptied; AVGDateDic keeps the events it already holds.
  PoltPlayBackDic.clear();
  TalkPlayBackDic.clear();
  ChapterDic.clear();
  for (AVGData& event : ReadFile("AVG")) {
    // Listing comes before the move, because it still needs the event's first line.
    ListMainStory(event);
    AddEvent(std::move(event));
  }
}

// Sorts an event by its three-part id: "Scenario_3_1" goes under 3 in PoltPlayBackDic, and
// "Chapter2_5_7" under "7" in ChapterDic. The middle part must be a number for the first two lists
// but not for ChapterDic.
void StoryLibrary::ListMainStory(const AVGData& event) {
  const auto parts = Split(event.EventId, '_');
  const auto entry = PlayBackOf(event);
  if (parts.size() != 3 || !entry) return;
  const auto number = TryParseInt(parts[1]);
  if (parts[0] == "Scenario" && number) PoltPlayBackDic[*number].push_back(*entry);
  if (parts[0] == "CGAside" && number) TalkPlayBackDic[*number].push_back(*entry);
  if (parts[0].starts_with("Chapter")) ChapterDic[parts[2]].push_back(*entry);
}

void StoryLibrary::InitCampaignSystemDic() {
  // The name is entered before the reading, so a missing or damaged file counts as read too and is
  // not tried again until Open.
  if (!filesRead_.insert("SYSAVG").second) return;
  for (AVGData& event : ReadFile("SYSAVG")) {
    const auto parts = Split(event.EventId, '_');
    if (parts.size() != 3 || !HasCover(event)) continue;
    if (const auto entry = PlayBackOf(event)) CampaignSystemDic[parts[1]].push_back(*entry);
    AddEvent(std::move(event));
  }
}

void StoryLibrary::ReadCovered(const std::string& name, OrderedMap<std::string, PlayBackData>& index) {
  if (!filesRead_.insert(name).second) return;
  for (AVGData& event : ReadFile(name)) {
    if (!HasCover(event)) continue;
    // An event whose cover text lacks the second part gets no playback entry, yet its lines still
    // enter the event table below.
    if (const auto entry = PlayBackOf(event); entry && !index.contains(event.EventId)) index.Add(event.EventId, *entry);
    AddEvent(std::move(event));
  }
}

// The result points into the library's own map, so it must not be kept across Open.
const StoryLibrary::PlayBackList* StoryLibrary::GetCampaignSystem(const std::string& id) {
  InitCampaignSystemDic();
  return CampaignSystemDic.Find(id);
}

const PlayBackData* StoryLibrary::GetFavorable(const std::string& eventId) {
  InitFavorableDic();
  return FavorableDic.Find(eventId);
}

const PlayBackData* StoryLibrary::GetCollecteStory(const std::string& eventId) {
  InitCollecteStoryDic();
  return CollecteStoryDic.Find(eventId);
}

}  // namespace velkars
