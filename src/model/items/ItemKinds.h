#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/items/Item.h"

namespace velkars {

// Something that is used, opened or compounded.
struct ItemConsumable : Item {
  explicit ItemConsumable(const Json& json);
  int GetSelfNumCost() const;
  int GetMaxMixNum() const;

  // 1 used directly, 2 compounded, 3 used at a cost, 4 doll choice box, 6 quick level box.
  int ConsumableType;
  int PlayerLvReq;
  CountMap ItemCost, ItemReq;
  std::vector<int> PriceReq;
  std::vector<std::string> CharList;
};

// A piece for one of a doll's six slots. Bonuses ending in "p" are percentages.
struct Equipment : Item {
  static constexpr int MixCost = 3;
  static constexpr char MixCompoundLv[] = "5";
  // So that the five small slots' points add up within an int.
  static constexpr int kMostCtPoints = std::numeric_limits<int>::max() / 5;

  explicit Equipment(const Json& json);
  int GetMaxMixNum() const { return NowNum / MixCost; }

  int Hit, Hitp, Dodge, Dodgep, Luck, Luckp, Critical, Reac, Hp, PowerAG, PowerAA, CmdValue, TargetWeight;
  int ArmorPenetration, ArmorPenetrationp, Armor, Armorp, CritDamage;
  std::vector<float> PowerAT;
  std::map<std::string, int> CombatSkillList;
  int NeedLv, EquType, SkillLv;
  std::vector<std::vector<int>> UnlockSkillLv;
  std::vector<int> LockType;
};

// A material, ticket or blueprint.
struct ItemMaterial : Item {
  explicit ItemMaterial(const Json& json);
  bool IsBuildMaterial() const { return BlueType == 1; }

  int GoldCost, BlueType;
  // The item data carries no formula, so a blueprint costs nothing beyond its gold.
  std::array<int, 4> Formula{};
};

// Experience that is fed to a doll.
struct ItemIntensive : Item {
  explicit ItemIntensive(const Json& json);

  std::string Charid;
  int CharType, ExpIntensive;
  ResourceAmounts PriceReq;
};

// A skin for one or more arms.
struct ItemSkin : Item {
  explicit ItemSkin(const Json& json);

  std::vector<std::string> Armsids;
  std::string Shopad;
};

// Goods that are valid for a period. Times are milliseconds since 1970.
struct ItemPremium : Item {
  explicit ItemPremium(const Json& json);

  ResourceAmounts PriceReward;
  CountMap ItemReward;
  int64_t GetDateTimeT = 0, DeadlineT = 0;
};

// A diary of the player's room.
struct ItemDiary : Item {
  explicit ItemDiary(const Json& json) : Item(json, ItemType::Item_Diary) {}
};

// A gift that raises favor.
struct ItemFavorite : Item {
  explicit ItemFavorite(const Json& json);

  // As written: unlike Rare, it may be empty.
  std::string Rarity;
  int Level, Type, TagOne, TagTwo;
};

// The goods that stand for a battle pass.
struct ItemBattlePass : Item {
  explicit ItemBattlePass(const Json& json);

  std::string Passid, QuestType, HightShopId;
};

// A piece of the collection board.
struct ItemCollection : Item {
  explicit ItemCollection(const Json& json);

  std::string Origin;
};

// A portrait for the player.
struct ItemAppearance : Item {
  explicit ItemAppearance(const Json& json);

  std::string SpriteId, AppearanceDescription;
};

// A background for the home screen.
struct ItemBackground : Item {
  explicit ItemBackground(const Json& json);

  std::string BackgroundName, BackgroundDesc, Origin;
};

// A suit worn by the arms of one class (TypeMark 1) or by one arms alone (TypeMark 2).
struct ItemSuit : Item {
  explicit ItemSuit(const Json& json);
  // What selling the suit returns of one entry of its forging cost.
  int Rebate(int cost) const;

  int CharClass, ClassVariant, TypeMark, PercentRebate;
  std::string ArmsId, CounterEnvironment;
  CountMap ItemCostDic, ResourceCostDic;
  int Reac, Hp, PowerAG, PowerAA, Hit, Dodge, ArmorPenetration, ArmorRating, TargetWeight, Luck, CmdValue, Mprc, Aprc;
  CountMap AddSkillDic;
  // Consecutive pairs: the replaced skill, then its replacement.
  CountMap ReplSkillDic;
};

// A piece of dorm furniture.
struct ItemRoom : Item {
  explicit ItemRoom(const Json& json);

  std::pair<std::string, int> PriceItem;
  // The resource's position counted from 1, and the amount.
  std::pair<int, int> PriceBR;
  std::pair<std::string, int> PriceBRStr;
  int DressValue = 0, MaxOwnCount = 0, PlacementCount = 0, ProduceInterval = 0, GoodsType = 0;
  std::array<int, 2> Tag{};
  std::string Theme, IconArea;

 private:
  void ReadResourcePrice(const std::string& text);
};

// A skin for a dorm room.
struct ItemRoomSkin : ItemRoom {
  explicit ItemRoomSkin(const Json& json);

  std::string ShopId;
};

}  // namespace velkars
