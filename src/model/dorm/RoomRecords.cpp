/*
 * Reads the dorm's static records, from limits and store goods to stories, upgrade costs and
 * spoken lines, each from one table row. RoomConfig hands its condition texts to
 * RoomDollUnlockCondition, which splits them into costs. Stories also touch the device's settings:
 * reading a row loads the read mark, and SetChecked stores it under the same key.
 */
#include "model/dorm/RoomRecords.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/TableReading.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

std::string ReadFlagKey(const std::string& storyId) { return "RoomStory" + storyId; }

// A name outside the list gives -1, the same value that ResCost starts with.
int ResourceCode(std::string_view name) {
  static const OrderedMap<std::string, int> kCodes{
      {"baseStamina", 1}, {"gold", 3}, {"intenCoin", 4}, {"token", 6}, {"tokenMoney", 7}};
  return kCodes.ValueOr(name, -1);
}

}  // namespace

void RoomConfig::SetDataFromJson(const Json& row) {
  // Each limit keeps its earlier value when the row lacks the key.
  if (row.Has("defaultUnlockedDollsCount")) DefaultUnlockedDolls = row.Int("defaultUnlockedDollsCount");
  if (row.Has("customSuitCount")) RoomSetCount = row.Int("customSuitCount");
  if (row.Has("produceItemNumber")) ResMaxCount = row.Int("produceItemNumber");
  if (row.Has("placeMaxLevel")) MaxLevel = row.Int("placeMaxLevel");
  // SetDataFromString skips the parts marked "N", so the conditions must start afresh or costs
  // from an earlier read would survive. Keys count slots from 0, which makes the third doll 2.
  DollUnlockConditionDic.clear();
  DollUnlockConditionDic[2].SetDataFromString(row.Text("thirdDollUnlockCondition"));
  DollUnlockConditionDic[3].SetDataFromString(row.Text("fourthDollUnlockCondition"));
  DollUnlockConditionDic[4].SetDataFromString(row.Text("fifthDollUnlockCondition"));
}

void RoomGoods::SetDataFromJson(const Json& row) {
  GoodsID = row.TextOr("goodsId");
  GoodsName = row.TextOr("goodsName");
  Comment = row.TextOr("comment");
  Icon = row.TextOr("icon");
  GoodsType = row.IntOr("goodsType");
  PurchaseLimit = row.IntOr("purchaseLimit");
  StartTime = row.LongOr("startTime");
  EndTime = row.LongOr("endTime");
  if (row.Has("contents")) Contents = ParseKey(row, "contents", row::ColonPairs);
  // The order "3-12" becomes {3, 12}.
  Tag = row::Required<2>(row.Text("order"), '-');
}

void RoomStoryData::SetDataFromJson(const Json& row) {
  StoryID = row.TextOr("storyId");
  StoryName = row.TextOr("storyName");
  StartTime = row.LongOr("startTime");
  EndTime = row.LongOr("endTime");
  DoubleMark = row.IntOr("doubleMark");
  if (row.Has("charIds")) {
    const auto dolls = row::Parts(row.Text("charIds"), ',', 2);
    CharId = dolls[0];
    TargetId = dolls[1];
  }
  // The key is built from StoryID, which must be read before this. The fallback -1 marks a story
  // that the device has no entry for, and the next line then stores 0 for it; a stored 0 is unread
  // and 1 or more is read. With no loader wired, the story counts as unread and nothing is saved.
  const int stored = LoadSetting ? LoadSetting(ReadFlagKey(StoryID), -1) : 0;
  if (stored < 0 && SaveSetting) SaveSetting(ReadFlagKey(StoryID), 0);
  Checked = stored >= 1;
}

void RoomSkinConfig::SetDataFromJson(const Json& row) {
  CharID = row.Text("dollsId");
  Variant = row.Text("variant");
  SkinType = row.Text("skinType");
}

void RoomUpgrage::SetDataFromJson(const Json& row) {
  Level = row.Int("placeLevel");
  ResourceNeed = ParseKey(row, "upgradeResources", row::ColonPairs);
  ItemNeed = ParseKey(row, "upgradeItem", row::ColonPairs);
}

void RoomDollString::SetDataFromJson(const Json& row) {
  CharId = row.TextOr("CharId");
  Content = row.TextOr("Content");
  Anim = row.TextOr("Anim");
}

void RoomStringSet::SetDataFromJson(const Json& row) {
  CharId = row.Text("CharId");
  Hang = row.TextOr("Hang");
  Dizzy = row.TextOr("Dizzy");
  Idle = row::Texts(OptionalRows(row, "Idle"));
  Walk = row::Texts(OptionalRows(row, "Walk"));
  Touch = row::Texts(OptionalRows(row, "Touch"));
  // Unlike the lists above, which are replaced, this map is added to without being cleared.
  for (const Json& line : OptionalRows(row, "Furniture"))
    FurnitureStringDic.Add(line.Text("Type"), line.TextOr("Content"));
  DollStringDic = ReadTable(OptionalRows(row, "Doll"), &RoomDollString::SetDataFromJson, &RoomDollString::CharId);
}

// The parts are resource, item and decoration score, and "N" leaves a cost as it was. From
// "gold:500_N_20" come ResCost {3, 500}, an untouched ItemCost and DressValueCost 20.
void RoomDollUnlockCondition::SetDataFromString(std::string_view text) {
  const auto parts = row::Parts(text, '_', 3);
  if (parts[0] != "N") {
    const auto [name, amount] = row::Pair(parts[0], ':');
    ResCost = {ResourceCode(name), amount};
  }
  if (parts[1] != "N") ItemCost = row::Pair(parts[1], ':');
  if (parts[2] != "N") DressValueCost = ParseInt(parts[2]);
}

void RoomStoryData::SetChecked() {
  // The setting is written only on the change from unread to read, so repeated calls cost no
  // further save.
  if (!Checked && SaveSetting) SaveSetting(ReadFlagKey(StoryID), 1);
  Checked = true;
}

bool RoomStoryData::CheckTime() const {
  const int64_t now = GameMainModel::Instance().PlayerData()->PlayerState.ServerTime();
  // Both ends belong to the window: with 100 and 200, a server time of 200 still passes and 201
  // does not.
  return StartTime <= now && now <= EndTime;
}

}  // namespace velkars
