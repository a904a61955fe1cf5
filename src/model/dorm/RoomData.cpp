#include "model/dorm/RoomData.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowGroups.h"
#include "model/TableReading.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

void LikeInfo::SetDataFromJson(const Json& row) {
  UserID = row.TextOr("userid");
  Icon = row.TextOr("icon");
  HeadID = row.TextOr("headId");
  UserName = row.TextOr("name");
  Autograph = row.TextOr("autograph");
  DressUpValue = row.IntOr("dressValue");
  MaxDressUpValue = row.IntOr("maxDressUpValue");
  LikeCount = row.IntOr("likeCount");
}

void RoomData::ClearData() {
  UserID.clear();
  RoomInfo = {};
  CharInfoList.clear();
  CollectInfoDic.clear();
  UnlockDollCount = 2;
  Floor = 1;
  PlayerPlaced = false;
}

void RoomData::SetDataFromServerJson(const Json& data) {
  // Checked before the room is cleared, so that a refused reply leaves the room as it was.
  const int floors = GameMainModel::Instance().RoomData()->CheckedLevel(data.IntOr("placeLevel", floorunlock));
  ReadRoom(data, Owner::Player);
  floorunlock = floors;
  if (data.Has("storyList")) StoryList = SplitList(data.Text("storyList"));
}

void RoomData::SetDataFromServerJsonVisit(const Json& data) {
  const int floors = GameMainModel::Instance().RoomData()->CheckedLevel(data.IntOr("floorNum", floorunlock));
  ReadRoom(data, Owner::Host);
  floorunlock = floors;
}

void RoomData::UpdateUserData(const Json& data) {
  if (const Json* place = data.FindFilled("tbUserPlace")) ReadResidents(*place, "userid");
}

void RoomData::GetLikeInfo(const Json& data) { Likeinfo = ReadRecord(data, &LikeInfo::SetDataFromJson); }

void RoomData::UpdateAVGData() { AVGList = GameMainModel::Instance().RoomData()->GetAllAVGData(); }

void RoomData::ReadRoom(const Json& data, Owner owner) {
  ClearData();
  UserID = data.TextOr("userId");
  if (const Json* place = data.FindFilled("tbUserPlace")) ReadResidents(*place, "userId");
  for (const Json& element : OptionalRows(data, "furnitureList")) ReadFurniture(element, owner);
}

void RoomData::ReadResidents(const Json& place, std::string_view userKey) {
  UserID = place.TextOr(userKey, UserID);
  Floor = place.IntOr("floor", Floor);
  UnlockDollCount = place.IntOr("unlockDollCount", UnlockDollCount);
  BGM = place.TextOr("bgm", BGM);
  if (!place.Has("charIds")) return;
  CharInfoList.clear();
  for (const std::string& entry : SplitList(place.Text("charIds"))) {
    const auto ids = row::Parts(entry, ':', 2);
    CharInfoList.emplace_back(ids[0], ids[1]);
  }
}

void RoomData::ReadFurniture(const Json& element, Owner owner) {
  const std::string& id = element.Text("itemId");
  if (TakeSkin(RoomInfo, id)) return;
  const auto [x, y, z] = row::Required<3>(element.Text("position"));
  const auto placement =
      std::make_shared<RoomFurniturePosition>(RoomFurniturePosition{id, x, y, z, element.Int("side")});
  RoomInfo.FurnitureList.push_back(placement);
  PlayerPlaced |= id.starts_with("MU");
  const ItemRoom* item = GameMainModel::Instance().ItemData()->GetItemRoom(id);
  if (owner == Owner::Player && item && item->ProduceInterval > 0)
    CollectInfoDic.emplace_back(placement, element.Long("collectPlaceTime"));
}

}  // namespace velkars
