#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/RecordTable.h"
#include "model/RowFormats.h"

namespace velkars {

class Json;

// What opening a doll slot costs; -1 or no id means nothing of that kind.
struct RoomDollUnlockCondition {
  void SetDataFromString(std::string_view text);

  std::pair<int, int> ResCost{-1, -1};  // The resource's position counted from 1, and the amount.
  std::pair<std::string, int> ItemCost{"", -1};
  int DressValueCost = -1;
};

// The dorm's limits.
struct RoomConfig {
  void SetDataFromJson(const Json& row);

  int DefaultUnlockedDolls = 0;
  int RoomSetCount = 0;
  int ResMaxCount = 0;
  int MaxLevel = 0;
  std::map<int, RoomDollUnlockCondition> DollUnlockConditionDic;  // By slot index; slots 0 and 1 are free.
};

// One good of the dorm store.
struct RoomGoods {
  void SetDataFromJson(const Json& row);
  void SetBuyCount(int count) { BuyCount = count; }

  std::string GoodsID;
  std::string GoodsName;
  std::string Comment;
  std::string Icon;
  int GoodsType = 0;  // 1 furniture, 2 room set, 3 room skin.
  int PurchaseLimit = 0;
  int BuyCount = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  CountMap Contents;
  std::array<int, 2> Tag{};
};

// A story that two dolls share while both live in the room.
struct RoomStoryData {
  void SetDataFromJson(const Json& row);
  // The device's settings, which keep the read marks; the game wires them before the data is read.
  static inline int (*LoadSetting)(const std::string& key, int fallback) = nullptr;
  static inline void (*SaveSetting)(const std::string& key, int value) = nullptr;

  void SetChecked();
  bool CheckTime() const;

  std::string StoryID;
  std::string StoryName;
  std::string CharId;
  std::string TargetId;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  int DoubleMark = 0;
  bool Checked = false;
};

// The skeleton variant and skin of a doll's room avatar.
struct RoomSkinConfig {
  void SetDataFromJson(const Json& row);

  std::string CharID;
  std::string Variant;
  std::string SkinType;
};

// What reaching one room level costs.
struct RoomUpgrage {
  void SetDataFromJson(const Json& row);

  int Level = 0;
  CountMap ResourceNeed;
  CountMap ItemNeed;
};

// What a doll says to one partner.
struct RoomDollString {
  void SetDataFromJson(const Json& row);

  std::string CharId;
  std::string Content;
  std::string Anim;
};

// The lines that one doll speaks in the dorm.
struct RoomStringSet {
  void SetDataFromJson(const Json& row);

  std::string CharId;
  std::string Hang;
  std::string Dizzy;
  std::vector<std::string> Idle;
  std::vector<std::string> Walk;
  std::vector<std::string> Touch;
  OrderedMap<std::string, std::string> FurnitureStringDic;  // By furniture animation.
  RecordTable<RoomDollString> DollStringDic;
};

}  // namespace velkars
