#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/dorm/Furniture.h"

namespace velkars {

class Json;
struct RoomStoryData;

// A room's owner, decoration score and likes.
struct LikeInfo {
  void SetDataFromJson(const Json& row);

  std::string UserID;
  std::string Icon;
  std::string HeadID;
  std::string UserName;
  std::string Autograph;
  int DressUpValue = 0;
  int MaxDressUpValue = 0;
  int LikeCount = 0;
};

// One dorm room as the server describes it.
struct RoomData {
  void ClearData();
  void SetDataFromServerJson(const Json& data);
  void SetDataFromServerJsonVisit(const Json& data);
  void UpdateUserData(const Json& data);
  void GetLikeInfo(const Json& data);
  void UpdateAVGData();
  void AddDollCount() { ++UnlockDollCount; }
  void SaveRoomInfo(const RoomSetInfo& layout) { RoomInfo.FurnitureList = layout.FurnitureList; }
  int FloorUnlock() const { return floorunlock == 0 ? 1 : floorunlock; }

  std::string UserID;
  std::string BGM;
  RoomSetInfo RoomInfo;
  std::vector<std::pair<std::string, std::string>> CharInfoList;  // Doll and skin, in slot order.
  // When each producing piece began its current production.
  std::vector<std::pair<std::shared_ptr<RoomFurniturePosition>, int64_t>> CollectInfoDic;
  int UnlockDollCount = 0;
  int Floor = 0;
  int floorunlock = 0;
  std::vector<std::string> StoryList;
  LikeInfo Likeinfo;
  bool PlayerPlaced = false;  // A music player stands in the room.
  std::vector<RoomStoryData*> AVGList;
  bool IsPlayer = false;

 private:
  enum class Owner { Player, Host };

  RoomData ReadRoom(const Json& data, Owner owner) const;
  void ReadResidents(const Json& place, std::string_view userKey);
  void ReadFurniture(const Json& element, Owner owner);
};

}  // namespace velkars
