#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

// One command of a story.
struct TalkData {
  std::string TalkId, ShowType, ShowId, Option, EffectType, WhichSide, TalkName, TalkValue, Time;
  std::string Belong, FinishTo, Relation, CoverIcon;
};

// One story event as a file holds it.
struct AVGData {
  std::string EventId;
  std::vector<TalkData> TalkDatas;
};

// A story in a list of those that can be played again.
struct PlayBackData {
  std::string EventId, Name, CoverIcon;
};

// The table of story events that the story player plays from, and the playback lists.
class StoryLibrary {
 public:
  using PlayBackList = std::vector<PlayBackData>;

  static StoryLibrary& Instance();

  // Forgets everything; the story files are read from this folder from now on.
  void Open(const std::string& resourceFolder);
  // Reads the main story again and rebuilds its three lists.
  void ReadJson();
  // Each reads its file once.
  void InitCampaignSystemDic();
  void InitFavorableDic() { ReadCovered("PARTAVG", FavorableDic); }
  void InitCollecteStoryDic() { ReadCovered("STAVG", CollecteStoryDic); }
  void InitRoomDic() { ReadCovered("FAAVG", RoomDic); }

  const PlayBackList* GetCampaignSystem(const std::string& id);
  const PlayBackData* GetFavorable(const std::string& eventId);
  const PlayBackData* GetCollecteStory(const std::string& eventId);

  OrderedMap<std::string, std::vector<TalkData>> AVGDateDic;
  OrderedMap<int, PlayBackList> PoltPlayBackDic, TalkPlayBackDic;
  OrderedMap<std::string, PlayBackList> ChapterDic, CampaignSystemDic;
  OrderedMap<std::string, PlayBackData> FavorableDic, CollecteStoryDic, RoomDic;

 private:
  std::vector<AVGData> ReadFile(const std::string& name) const;
  void ReadCovered(const std::string& name, OrderedMap<std::string, PlayBackData>& index);
  void ListMainStory(const AVGData& event);
  void AddEvent(AVGData event);

  std::string folder_;
  std::set<std::string> filesRead_;
};

}  // namespace velkars
