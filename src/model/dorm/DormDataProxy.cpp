/*
 * Loads the dorm's static tables and answers questions that combine them with the player's room.
 * Besides the tables keyed by id, it derives two indexes: goods by type and tags, and stories by
 * pair of dolls. Each index is rebuilt together with its table, so the ids in it can be found
 * there.
 */
#include "model/dorm/DormDataProxy.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"
#include "model/TableReading.h"

namespace velkars {

// The static tables survive a reset, but the buy counts sit on the goods records and have to be
// zeroed one by one.
void DormDataProxy::ResetUserState() {
  PlayerRoomData = {};
  PlayerRoomData.IsPlayer = true;
  VisitRoomData = {};
  UserRoomSetDic.clear();
  for (const auto& [id, goods] : GoodsDic) goods->SetBuyCount(0);
}

// A section that is absent leaves its table as it was.
void DormDataProxy::ReadPlaceJson(const Json& data) {
  if (const Json* rows = data.Find("placeStore")) SetGoodsData(*rows);
  if (const Json* rows = data.Find("placeStory")) SetStoryData(*rows);
  if (const Json* rows = data.Find("placeItemBgm")) SetBGMData(*rows);
  if (const Json* rows = data.Find("placeSkinConfig")) SetSkinConfigData(*rows);
  if (const Json* rows = data.Find("placeLevel")) SetUpgradeData(*rows);
}

void DormDataProxy::ReadFurnitureInfoSet(const Json& rows) {
  AddRows(FurnitureInfoDic, rows, &FurnitureInfo::SetDataFromJson, &FurnitureInfo::FurID);
}

void DormDataProxy::ReadRoomInfoSet(const Json& rows) {
  AddRows(RoomSetInfoDic, rows, &RoomSetInfo::SetDataFromJson, &RoomSetInfo::RoomSetID);
}

void DormDataProxy::ReadRoomStringSet(const Json& rows) {
  RoomStringDic = ReadTable(rows, &RoomStringSet::SetDataFromJson, &RoomStringSet::CharId);
}

void DormDataProxy::SetGoodsData(const Json& rows) {
  GoodsByTag = {};
  GoodsDic = ReadTable(rows, &RoomGoods::SetDataFromJson, &RoomGoods::GoodsID);
  for (const auto& [id, goods] : GoodsDic) {
    // The type becomes an index into an array of three, so it is checked first. Goods of type 2
    // with tags 4 and 7 are listed in `GoodsByTag[1][4][7]`.
    if (goods->GoodsType < 1 || goods->GoodsType > 3) Fail("goods {} has an unknown goodsType", id);
    GoodsByTag[goods->GoodsType - 1][goods->Tag[0]][goods->Tag[1]].push_back(id);
  }
}

void DormDataProxy::SetStoryData(const Json& rows) {
  CharStoryDic.clear();
  StoryDic = ReadTable(rows, &RoomStoryData::SetDataFromJson, &RoomStoryData::StoryID);
  for (const auto& [id, story] : StoryDic) {
    // A pair is stored in both directions, so a later story for the same two dolls is skipped
    // whichever of them it names first. It stays in StoryDic but is not found through the pair.
    if (CharStoryDic[story->CharId].contains(story->TargetId)) continue;
    CharStoryDic[story->CharId][story->TargetId] = CharStoryDic[story->TargetId][story->CharId] = id;
  }
}

void DormDataProxy::SetBGMData(const Json& rows) {
  ForEachRow(rows, [this](const Json& row) {
    for (const std::string& music : SplitList(row.Text("placeBgm"))) {
      // A music claimed by several items keeps the first one; the repeat is logged and does not
      // fail the load.
      if (BGMDic.contains(music))
        Log::Debug("BGM配置重复:{}", music);
      else
        BGMDic.Add(music, row.Text("itemId"));
    }
  });
}

void DormDataProxy::SetSkinConfigData(const Json& rows) {
  AddRows(SkinConfigDic, rows, &RoomSkinConfig::SetDataFromJson, &RoomSkinConfig::CharID, OnRepeat::KeepFirst);
}

void DormDataProxy::SetUpgradeData(const Json& rows) {
  AddRows(UpgradeDic, rows, &RoomUpgrage::SetDataFromJson, &RoomUpgrage::Level);
}

// Starts at 1, so a room has a level even while the upgrade table is empty.
int DormDataProxy::MostLevel() const {
  int most = 1;
  for (const auto& [level, row] : UpgradeDic) most = std::max(most, level);
  return most;
}

int DormDataProxy::CheckedLevel(int level) const {
  // Each floor is a button; a level past the table would build millions of them.
  if (level < 0 || level > MostLevel()) Fail("room level {} is not within 0 and the last, {}", level, MostLevel());
  return level;
}

// Each pair in the room comes up twice, as A with B and as B with A, and both lead to the same
// story, hence AppendOnce. The pointers belong to StoryDic and must not outlive its records.
std::vector<RoomStoryData*> DormDataProxy::GetAllAVGData() const {
  std::vector<RoomStoryData*> stories;
  for (const auto& [doll, skin] : PlayerRoomData.CharInfoList) {
    const auto* partners = CharStoryDic.Find(doll);
    if (!partners) continue;
    for (const auto& [partner, partnerSkin] : PlayerRoomData.CharInfoList) {
      if (partner == doll || !partners->contains(partner)) continue;
      RoomStoryData* story = StoryDic.at(partners->at(partner)).get();
      if (story->CheckTime()) AppendOnce(stories, story);
    }
  }
  return stories;
}

}  // namespace velkars
