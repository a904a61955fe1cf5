#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velkars {

// Attaches a story or a movie to a check point of a stage.
struct PlotData {
  int Index = 0;
  std::string PlotKey;
  int PlotType = 0;  // 0 is a story.
  std::string EventID;
  int CheckPost = 0;
  int CheckTag = 0;  // Bit 0: only once. Bit 1: after the stage is cleared.
};

// Signed or unsigned 32-bit words between bars; anything else reads as 0.
std::vector<uint32_t> ParseWords(const std::string& text);

// Decides which stories are due, and remembers those that play only once.
class StoryTriggers {
 public:
  using Played = std::function<void(const std::string& key)>;

  const PlotData* GetPlotData(const std::string& eventId, int Type);
  // Calls back with the played key, or at once with "null".
  void CheckAVG(int Type, Played CallBack);
  static void PlayPlot(const PlotData& Plot, Played CallBack);
  // Whether a playback list may offer the story.
  bool CheckAVGPlayer(const std::string& avg_id);

  std::vector<uint32_t> MainEventStep;
  std::vector<PlotData> PlotDataList;

 private:
  const std::vector<PlotData>& Rows();
  bool IsPlayed(const PlotData& plot) const;
  bool TakeIfDue(const PlotData& plot);
};

}  // namespace velkars
