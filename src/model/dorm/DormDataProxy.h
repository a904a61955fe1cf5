#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/dorm/Furniture.h"
#include "model/dorm/RoomData.h"
#include "model/dorm/RoomRecords.h"

namespace velkars {

class Json;

// The dorm's static data, the player's room and the room being visited.
class DormDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "DormDataProxy";

  DormDataProxy() : Proxy(NAME) { ResetUserState(); }

  void ResetUserState();
  using IdsByTag = OrderedMap<int, OrderedMap<int, std::vector<std::string>>>;

  void ReadPlaceJson(const Json& data);
  void ReadFurnitureInfoSet(const Json& rows);
  void ReadRoomInfoSet(const Json& rows);
  void ReadRoomStringSet(const Json& rows);
  void SetGoodsData(const Json& rows);
  void SetStoryData(const Json& rows);
  void SetBGMData(const Json& rows);
  void SetSkinConfigData(const Json& rows);
  void SetUpgradeData(const Json& rows);
  // The room's highest level, the last the upgrade table leads to; a room has as many floors.
  int MostLevel() const;
  // A room level from the server, refused past the table's last.
  int CheckedLevel(int level) const;

  void SaveRoomInfo(const RoomSetInfo& layout) { PlayerRoomData.SaveRoomInfo(layout); }
  // The stories that can play in the player's room now.
  std::vector<RoomStoryData*> GetAllAVGData() const;
  void ReadStory(const std::string& storyId) { StoryDic.at(storyId)->SetChecked(); }

  RoomData PlayerRoomData;
  RoomData VisitRoomData;
  OrderedMap<int, std::string> UserRoomSetDic;

  RoomConfig ConfigData;
  RecordTable<RoomGoods> GoodsDic;
  std::array<IdsByTag, 3> GoodsByTag;   // At the goods type less one.
  OrderedMap<int, IdsByTag> ItemByTag;  // By goods type; the items proxy fills it.
  RecordTable<RoomStoryData> StoryDic;
  OrderedMap<std::string, OrderedMap<std::string, std::string>> CharStoryDic;  // Doll, partner, story.
  RecordTable<FurnitureInfo> FurnitureInfoDic;
  RecordTable<RoomSetInfo> RoomSetInfoDic;
  RecordTable<RoomSkinConfig> SkinConfigDic;
  RecordTable<RoomUpgrage, int> UpgradeDic;
  RecordTable<RoomStringSet> RoomStringDic;
  OrderedMap<std::string, std::string> BGMDic;  // The item that plays each room music.
};

}  // namespace velkars
