#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkars {

class Json;

// The vote that an activity runs.
struct Votes {
  void SetBaseDataFromJson(const Json& row);

  std::string VoteId;
  std::string Dollid;
  std::string ItemId;
  int QuestType = 0;
};

// The votes that one doll holds.
struct VoteCount {
  void SetDataFromJson(const Json& row);

  std::string Dollid;
  std::string ItemId;
  std::string GroupId;  // Only the monster vote has groups.
  int64_t Counts = 0;
};

// The votes that the player gave one doll.
struct Vote {
  void SetDataFromJson(const Json& row);

  std::string Dollid;
  int64_t Count = 0;
};

// A story that opens when a boss was pushed back to a distance.
struct VoteAvgPos {
  std::string AvgId;
  double AvgPos = 0;
};

// One boss track of the monster vote.
struct VoteGroupData {
  void SetDataFromJson(const Json& row);

  std::string GroupId;
  std::string BossId;
  std::string VoteItemId;
  int MaxPos = 0;
  int InitPos = 0;
  int Speed = 0;
  int Interval = 0;
  std::vector<VoteAvgPos> AvgPosArray;
};

// One line of the voters' ranking.
struct VoteUserRank {
  void SetDataFromJson(const Json& row);

  std::string userId;
  std::string userName;
  std::string totalNum;
  std::string platform;
};

}  // namespace velkars
