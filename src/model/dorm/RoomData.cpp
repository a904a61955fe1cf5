/*
 * Turns server replies into the state of one dorm room. The player's own reply and a visited
 * host's reply both run through ReadRoom, which fills a cleared copy with residents and furniture;
 * the caller then adds the checked floor count and moves the copy over this room. UpdateUserData
 * instead writes straight into the room and changes only the fields it finds.
 */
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

// BGM, StoryList, Likeinfo, AVGList, floorunlock and IsPlayer are not reset, so the copy in
// ReadRoom carries them over from the old room. The 2 and the 1 stand when a reply names no doll
// count or floor.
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
  // Checked before anything is read, so that a refused reply leaves the room as it was.
  const int floors = GameMainModel::Instance().RoomData()->CheckedLevel(data.IntOr("placeLevel", floorunlock));
  RoomData read = ReadRoom(data, Owner::Player);
  read.floorunlock = floors;
  if (data.Has("storyList")) read.StoryList = SplitList(data.Text("storyList"));
  *this = std::move(read);
}

void RoomData::SetDataFromServerJsonVisit(const Json& data) {
  const int floors = GameMainModel::Instance().RoomData()->CheckedLevel(data.IntOr("floorNum", floorunlock));
  RoomData read = ReadRoom(data, Owner::Host);
  read.floorunlock = floors;
  *this = std::move(read);
}

void RoomData::UpdateUserData(const Json& data) {
  if (const Json* place = data.FindFilled("tbUserPlace")) ReadResidents(*place, "userid");
}

void RoomData::GetLikeInfo(const Json& data) { Likeinfo = ReadRecord(data, &LikeInfo::SetDataFromJson); }

void RoomData::UpdateAVGData() { AVGList = GameMainModel::Instance().RoomData()->GetAllAVGData(); }

// Read into a copy, so that a field that throws part way leaves this room whole; the caller takes the copy.
RoomData RoomData::ReadRoom(const Json& data, Owner owner) const {
  RoomData read = *this;
  read.ClearData();
  read.UserID = data.TextOr("userId");
  if (const Json* place = data.FindFilled("tbUserPlace")) read.ReadResidents(*place, "userId");
  for (const Json& element : OptionalRows(data, "furnitureList")) read.ReadFurniture(element, owner);
  return read;
}

// The key of the user id differs in case between the full replies and the update, hence the
// parameter.
void RoomData::ReadResidents(const Json& place, std::string_view userKey) {
  UserID = place.TextOr(userKey, UserID);
  Floor = place.IntOr("floor", Floor);
  UnlockDollCount = place.IntOr("unlockDollCount", UnlockDollCount);
  BGM = place.TextOr("bgm", BGM);
  if (!place.Has("charIds")) return;
  // A present charIds replaces the whole list, while an absent one keeps it. The entry "12:3"
  // becomes the pair {"12", "3"}.
  CharInfoList.clear();
  for (const std::string& entry : SplitList(place.Text("charIds"))) {
    const auto ids = row::Parts(entry, ':', 2);
    CharInfoList.emplace_back(ids[0], ids[1]);
  }
}

void RoomData::ReadFurniture(const Json& element, Owner owner) {
  const std::string& id = element.Text("itemId");
  // A skin ends here, so its element needs no position or side.
  if (TakeSkin(RoomInfo, id)) return;
  const auto [x, y, z] = row::Required<3>(element.Text("position"));
  // FurnitureList and CollectInfoDic share this one object, so a change to the piece made through
  // one shows in the other.
  const auto placement =
      std::make_shared<RoomFurniturePosition>(RoomFurniturePosition{id, x, y, z, element.Int("side")});
  RoomInfo.FurnitureList.push_back(placement);
  PlayerPlaced |= id.starts_with("MU");
  const ItemRoom* item = GameMainModel::Instance().ItemData()->GetItemRoom(id);
  // The start time is read only for the player's own producing pieces, so a host's reply may leave
  // it out.
  if (owner == Owner::Player && item && item->ProduceInterval > 0)
    CollectInfoDic.emplace_back(placement, element.Long("collectPlaceTime"));
}

}  // namespace velkars
