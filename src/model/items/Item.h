#pragma once

#include <optional>
#include <string>

#include "model/RowFormats.h"

namespace velkars {

enum class ItemType {
  Item_Consumable = 1,
  Item_Equipment,
  Item_Material,
  Item_Intensive,
  Item_Skin,
  Item_Premium,
  Item_Diary,
  Item_Favorite,
  Item_BattlePass,
  Item_Collection,
  Item_Appearance,
  Item_Background,
  Item_Suit,
  Item_Room,
  Item_RoomSkin,
};

// What every kind of item shares: its static description and how many the player holds.
struct Item {
  Item() = default;
  Item(const Json& json, velkars::ItemType type);
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  virtual ~Item() = default;

  bool IsUnLock() const { return NowNum > 0; }
  // What the player holds and has not locked.
  int Spendable() const { return NowNum - LockNum; }
  void SetItemNum(int count) { NowNum = count; }
  void SetLockNum(int count) { LockNum = count; }
  void AddItem(int count);
  void DeleteItem(int count);
  void ReSet() { NowNum = TotalNum = 0; }

  std::string ID;
  velkars::ItemType ItemType{};
  std::string Name, Dec, Icon, UpIcon, Rare;
  std::optional<ResourceAmounts> SellPrice;
  CountMap SellItem;
  int MaxStack = 0, NowNum = 0, TotalNum = 0, LockNum = 0;
  std::string Kind, DropFrom;
  bool Invisible = false;
};

// One entry of an inventory list.
struct TempItem {
  velkars::Item* Item = nullptr;
  bool isLock = false;
  int Count = 0;
  bool isSelected = false;
};

}  // namespace velkars
