/*
 * Finds the story or movie attached to a check point of the active stage, decides whether it is
 * due, and records the ones that play once as bits in MainEventStep. CheckAVG looks up a row in
 * the table, lets TakeIfDue judge and mark it, and hands it to PlayPlot. CheckAVGPlayer reads the
 * same table and bits for a playback list and marks nothing. MainEventStep must hold the player's
 * saved words before a check, because a new mark sends the whole list.
 */
#include "story/tutorial/StoryTriggers.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/VideoPlayerManager.h"
#include "engine/core/Json.h"
#include "model/StaticDataSteps.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "story/player/AVGManager.h"
#include "story/tutorial/TutorialManager.h"

namespace velkars {
namespace {

constexpr int kEpisodeOpened = 9;
// With Index capped at 65535, a mark can grow MainEventStep to 2048 words at most.
constexpr int kWordBits = 32, kMostTriggers = 1 << 16;

const CampaignCombatEvent* StageOf(const PlotData& plot) {
  return plot.EventID.starts_with("EPE") ? Model().StoryContentData()->GetEvent(plot.EventID)
                                         : Model().CampaignData()->GetBatEvent(plot.EventID);
}

std::vector<PlotData> ReadPlotList() {
  std::vector<PlotData> plots;
  const auto read = [&](const Json& row) {
    const int index = row.Int("Index");
    // A negative Index would give a bogus word and shift in IsPlayed, and a huge one would let
    // TakeIfDue resize without bound.
    if (index < 0 || index >= kMostTriggers) throw std::runtime_error(fmt::format("PoltList: bad Index {}", index));
    plots.push_back({index, row.Text("PlotKey"), row.Int("PlotType"), row.Text("EventID"), row.Int("CheckPost"),
                     row.Int("CheckTag")});
  };
  DataFiles(GameManager::Instance->UseResPath).ReadOptional("PoltList", [&](const Json& rows) {
    for (const Json& row : rows) read(row);
  });
  return plots;
}

}  // namespace

std::vector<uint32_t> ParseWords(const std::string& text) {
  std::vector<uint32_t> words;
  if (text.empty()) return words;
  for (const std::string& part : Split(text, '|')) {
    // The wide parse and the cast keep all 32 bits: "-1" and "4294967295" both give 0xFFFFFFFF.
    words.push_back(static_cast<uint32_t>(std::strtoll(part.c_str(), nullptr, 10)));
  }
  return words;
}

const std::vector<PlotData>& StoryTriggers::Rows() {
  // A damaged file must not keep a battle waiting for its callback.
  if (PlotDataList.empty()) Guard("PoltList", [this] { PlotDataList = ReadPlotList(); });
  return PlotDataList;
}

const PlotData* StoryTriggers::GetPlotData(const std::string& eventId, int Type) {
  if (!TutorialManager::Instance->isActive) return nullptr;
  for (const PlotData& plot : Rows()) {
    // The first matching row wins. The pointer leads into PlotDataList and holds only while that
    // list is unchanged.
    if (plot.EventID == eventId && plot.CheckPost == Type) return &plot;
  }
  return nullptr;
}

bool StoryTriggers::IsPlayed(const PlotData& plot) const {
  // Index 37 is bit 5 of word 1. A word past the end of the list counts as not played.
  const size_t word = plot.Index / kWordBits;
  return word < MainEventStep.size() && MainEventStep[word] >> plot.Index % kWordBits & 1;
}

bool StoryTriggers::TakeIfDue(const PlotData& plot) {
  // An opened episode skips the stage state and CheckTag, so its story plays only once.
  if (plot.CheckPost != kEpisodeOpened) {
    const CampaignCombatEvent* stage = StageOf(plot);
    const bool isCleared = stage && stage->State == CampaignEvent::kCleared;
    const bool isBeforeClear = plot.CheckTag == 0 || plot.CheckTag == 1,
               isAfterClear = plot.CheckTag == 2 || plot.CheckTag == 3;
    // A stage that is not found counts as uncleared. This test comes before the mark, so a story
    // that is not due yet keeps its chance.
    if ((isCleared && isBeforeClear) || (!isCleared && isAfterClear)) return false;
    if (plot.CheckTag == 0 || plot.CheckTag == 2) return true;
  }
  if (IsPlayed(plot)) return false;
  const size_t word = plot.Index / kWordBits;
  // The list grows but does not shrink. From an empty list, Index 37 gives {0, 32}, sent as
  // "0|32". The mark precedes playback, so a story that is broken off still counts as played.
  MainEventStep.resize(std::max(MainEventStep.size(), word + 1));
  MainEventStep[word] |= 1u << plot.Index % kWordBits;
  NotificationHandler::Send("UpdatePlayerData", {"i_MES", fmt::to_string(fmt::join(MainEventStep, "|"))});
  return true;
}

void StoryTriggers::CheckAVG(int Type, Played CallBack) {
  const auto& active = *Model().ActiveStageData();
  const PlotData* plot = GetPlotData(Type == kEpisodeOpened ? active.ActiveEpisodeID : active.ActiveEventID, Type);
  if (plot && TakeIfDue(*plot)) return PlayPlot(*plot, std::move(CallBack));
  if (CallBack) CallBack("null");
}

void StoryTriggers::PlayPlot(const PlotData& Plot, Played CallBack) {
  if (Plot.PlotType == 0) return AVGManager::Instance->LoadAVG(Plot.PlotKey, std::move(CallBack));
  // Key and callback are captured by value, so the movie may outlast Plot.
  VideoPlayerManager::Instance->PlayerVideo("AVG", Plot.PlotKey, [key = Plot.PlotKey, CallBack](const std::string&) {
    if (CallBack) CallBack(key);
  });
}

bool StoryTriggers::CheckAVGPlayer(const std::string& avg_id) {
  const std::vector<PlotData>& rows = Rows();
  const auto plot = std::ranges::find(rows, avg_id, &PlotData::PlotKey);
  if (plot == rows.end()) return true;
  if (plot->EventID.empty()) {
    Log::Debug("当前AVG触发器的关卡ID为空：{}", avg_id);
    return true;
  }
  const bool isSideStory = plot->EventID.starts_with("EPE");
  const bool isStage = isSideStory || plot->EventID.starts_with("EVE") || plot->EventID.starts_with("CSE");
  const CampaignCombatEvent* stage = isStage ? StageOf(*plot) : nullptr;
  if (!stage) {
    Log::Debug("当前AVG触发器 {} 的关卡ID不存在：{}", avg_id, plot->EventID);
    return true;
  }
  if (stage->State == CampaignEvent::kCleared) return true;
  // Once the episode's end has passed, a locked stage no longer holds its story back.
  if (isSideStory && stage->State == CampaignEvent::kLocked) {
    const auto* episode = Model().StoryContentData()->GetEpisode(stage->EpisodeID);
    if (episode && ServerTime() > episode->EndTimeT) return true;
  }
  if (plot->Index / kWordBits >= static_cast<int>(MainEventStep.size())) {
    Log::Debug("AVG解锁编号超过当前储存的长度！");
    return false;
  }
  // Before the clear only a recorded playback offers the story. Repeating stage stories leave no
  // record, so they wait for the clear.
  return IsPlayed(*plot);
}

}  // namespace velkars
