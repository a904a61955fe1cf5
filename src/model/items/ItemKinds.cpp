/*
 * Turns data rows into records, one constructor for each kind of item. Each constructor first has
 * Item read the shared columns under the kind's own type, then reads the columns of that kind; the
 * held count stays 0 until ItemsDataProxy sets it. Lists packed into one text column are split
 * here, with separators that differ from column to column. A few values that other code depends on
 * are checked and rejected through Fail, while an unknown furniture currency is only logged.
 */
#include "model/items/ItemKinds.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"

namespace velkars {

ItemConsumable::ItemConsumable(const Json& json) : Item(json, ItemType::Item_Consumable) {
  ConsumableType = json.Int("itemType");
  PlayerLvReq = json.Int("playerLevelReq");
  ItemCost = row::PairsOf(json, "itemcostlist");
  ItemReq = row::PairsOf(json, "itemReqStr");
  PriceReq = row::IntsOf(json, "priceReqStr");
  CharList = SplitList(row::Unbracket(json.TextOr("dollList")));
}

// An item is compounded from copies of itself, so its own ID is looked up in its cost list; an ID
// that is not listed gives 0.
int ItemConsumable::GetSelfNumCost() const { return ItemCost.ValueOr(ID); }

// Only type 2 can be compounded. With 10 held and a cost of 3 the result is 3, the remainder being
// dropped; a cost of 0 gives 0 instead of a division by zero.
int ItemConsumable::GetMaxMixNum() const {
  const int cost = GetSelfNumCost();
  return ConsumableType == 2 && cost != 0 ? NowNum / cost : 0;
}

// The int fields have no default values in the struct, so a stat that is added there must also be
// read here or it stays indeterminate.
Equipment::Equipment(const Json& json) : Item(json, ItemType::Item_Equipment) {
  Hit = json.Int("hit");
  Hitp = json.Int("hitp");
  Dodge = json.Int("dodge");
  Dodgep = json.Int("dodgep");
  Luck = json.Int("luck");
  Luckp = json.Int("luckp");
  Critical = json.Int("critical");
  Reac = json.Int("reac");
  Hp = json.Int("hp");
  PowerAG = json.Int("powerAG");
  PowerAA = json.Int("powerAA");
  CmdValue = json.Int("cmdValue");
  TargetWeight = json.Int("targetWeight");
  ArmorPenetration = json.Int("armorPenetration");
  ArmorPenetrationp = json.Int("armorPenetrationp");
  Armor = json.Int("armor");
  Armorp = json.Int("armorp");
  CritDamage = json.Int("critDamage");
  PowerAT = ParseKey(json, "powerATStr", [](const std::string& text) { return SplitFloats(text); });
  // The target is a std::map, so the skills are later walked in the order of their ids, not in the
  // order of the column.
  for (const auto& skill : ParseKey(json, "combatskilllist", row::FlatPairs)) CombatSkillList.insert(skill);
  NeedLv = json.Int("charLevelReq");
  EquType = json.Int("type");
  SkillLv = json.Int("skillLevel");
  // Groups are separated by '|', and each group becomes one row of ints. This must run before the
  // skillLevel check below, which counts the rows.
  ParseKey(json, "unlockLevels", [this](const std::string& text) {
    for (const std::string& group : SplitList(text, '|')) UnlockSkillLv.push_back(SplitInts(group));
  });
  LockType = row::IntsOf(json, "lockTypes");
  // The CT view walks a main CT's ladder level by level, and adds the points of five small CTs together.
  if (EquType == 0) {
    // With 4 rows, levels 0 to 4 pass and 5 fails, so walking the ladder up to SkillLv stays
    // within UnlockSkillLv.
    if (const int rows = static_cast<int>(UnlockSkillLv.size()); SkillLv < 0 || SkillLv > rows)
      Fail("key \"skillLevel\": {} is not a ladder of 0 to {} levels (the rows of \"unlockLevels\")", SkillLv, rows);
  } else if (EquType <= 5 && (SkillLv < 0 || SkillLv > kMostCtPoints)) {
    // The limit is 429496729, five times which is 2147483645 and still fits an int. Types above 5
    // get neither check.
    Fail("key \"skillLevel\": {} is not a count of points from 0 to {}", SkillLv, kMostCtPoints);
  }
}

ItemMaterial::ItemMaterial(const Json& json) : Item(json, ItemType::Item_Material) {
  GoldCost = json.Int("constructionGoldCost");
  BlueType = json.Int("bluePrintType");
}

ItemIntensive::ItemIntensive(const Json& json) : Item(json, ItemType::Item_Intensive) {
  Charid = json.Text("charid");
  CharType = json.Int("charType");
  ExpIntensive = json.Int("expIntensive");
  PriceReq = row::SixAmountsOf(json, "priceReqStr");
}

ItemSkin::ItemSkin(const Json& json) : Item(json, ItemType::Item_Skin) {
  Armsids = SplitList(json.Text("armsids"));
  Shopad = json.Text("shopad");
}

ItemPremium::ItemPremium(const Json& json) : Item(json, ItemType::Item_Premium) {
  ItemReward = row::PairsOf(json, "itemRewardStr");
  PriceReward = row::AmountsOf(json, "priceRewardStr");
}

ItemFavorite::ItemFavorite(const Json& json) : Item(json, ItemType::Item_Favorite) {
  Rarity = json.Text("rarity");
  Level = json.Int("level");
  Type = json.Int("type");
  TagOne = json.Int("tagOne");
  TagTwo = json.Int("tagTwo");
}

ItemBattlePass::ItemBattlePass(const Json& json) : Item(json, ItemType::Item_BattlePass) {
  Passid = json.Text("passId");
  QuestType = json.Text("questType");
  HightShopId = json.Text("hightShopId");
}

ItemCollection::ItemCollection(const Json& json) : Item(json, ItemType::Item_Collection), Origin(json.Text("origin")) {}

ItemAppearance::ItemAppearance(const Json& json) : Item(json, ItemType::Item_Appearance) {
  SpriteId = json.Text("spriteId");
  AppearanceDescription = json.Text("appearanceDescription");
}

ItemBackground::ItemBackground(const Json& json) : Item(json, ItemType::Item_Background) {
  BackgroundName = json.TextOr("backgroundName");
  BackgroundDesc = json.TextOr("backgroundDesc");
  Origin = json.TextOr("origin");
}

ItemSuit::ItemSuit(const Json& json) : Item(json, ItemType::Item_Suit) {
  CharClass = json.Int("charClass");
  ClassVariant = json.Int("classVariant");
  TypeMark = json.Int("typeMark");
  PercentRebate = json.Int("percentRebate");
  Reac = json.Int("reac");
  Hp = json.Int("hp");
  PowerAG = json.Int("powerAG");
  PowerAA = json.Int("powerAA");
  Hit = json.Int("hit");
  Dodge = json.Int("dodge");
  ArmorPenetration = json.Int("armorPenetration");
  ArmorRating = json.Int("armorRating");
  TargetWeight = json.Int("targetWeight");
  Luck = json.Int("luck");
  CmdValue = json.Int("cmdValue");
  Mprc = json.Int("mprc");
  Aprc = json.Int("aprc");
  ArmsId = json.Text("armsId");
  CounterEnvironment = json.Text("counterEnvironment");
  AddSkillDic = row::PairsOf(json, "addSkillStr", '_');
  // Replacements are separated by '_', and the two skills of one replacement by ':'.
  ParseKey(json, "replSkillStr", [this](const std::string& text) {
    for (const std::string& replacement : SplitList(text, '_')) {
      const CountMap skills = row::Pairs(replacement, ':');
      // ReplSkillDic is a flat list read two entries at a time, so a replacement with one or three
      // skills would shift every pair after it.
      if (skills.size() != 2) Fail("\"{}\" does not name two skills", replacement);
      for (const auto& [id, level] : skills) ReplSkillDic.Add(id, level);
    }
  });
  ItemCostDic = row::PairsOf(json, "itemCostStr", ',', ':');
  ResourceCostDic = row::PairsOf(json, "resourceCostStr", ',', ':');
}

// Rounds up, so a fraction counts in the player's favor: 25 percent of 10 is 2.5 and returns 3.
int ItemSuit::Rebate(int cost) const {
  return static_cast<int>(std::ceil(static_cast<float>(PercentRebate) / 100.0f * static_cast<float>(cost)));
}

ItemRoom::ItemRoom(const Json& json) : Item(json, ItemType::Item_Room) {
  // Without the column PriceBRStr keeps an empty name, whereas an empty column sets the name "0".
  if (json.Has("priceBR")) ParseKey(json, "priceBR", [this](const std::string& text) { ReadResourcePrice(text); });
  if (json.Has("priceItem")) PriceItem = row::PairOf(json, "priceItem", ':');
  ProduceInterval = json.IntOr("produceInterval") * 60;
  DressValue = json.IntOr("decorateValue");
  PlacementCount = json.IntOr("placementCount");
  MaxOwnCount = json.IntOr("maxOwnCount");
  GoodsType = json.IntOr("goodsType");
  Theme = json.TextOr("theme");
  IconArea = json.TextOr("iconArea");
  // Leaves Tag at {0, 0}. The order column has to stay the last one read, because anything placed
  // after this return would be skipped for rows without it.
  if (!json.Has("order")) return;
  ParseKey(json, "order", [this](const std::string& text) {
    const auto tags = SplitInts(text, '-');
    // Tags past the second are ignored: "3-7-9" gives {3, 7}.
    if (tags.size() < 2) Fail("\"{}\" does not name two tags", text);
    Tag = {tags[0], tags[1]};
  });
}

// Keeps the price in two forms, by name in PriceBRStr and by number in PriceBR. For example
// "gold:500" gives {"gold", 500} and {3, 500}.
void ItemRoom::ReadResourcePrice(const std::string& text) {
  static const CountMap codes{{"baseStamina", 1}, {"gold", 3}, {"intenCoin", 4}, {"token", 6}, {"tokenMoney", 7}};
  if (text.empty()) {
    PriceBRStr = {"0", 0};
    return;
  }
  PriceBRStr = row::Pair(text, ':');
  PriceBR = {codes.ValueOr(PriceBRStr.first), PriceBRStr.second};
  // No listed currency has the code 0, so 0 means that the name was not found. The item is kept,
  // with its amount but without a usable currency code.
  if (PriceBR.first == 0) Log::Error("错误的购买资源配置：{}:{}", ID, text);
}

ItemRoomSkin::ItemRoomSkin(const Json& json) : ItemRoom(json), ShopId(json.TextOr("shopid")) {
  // The ItemRoom constructor has already set Item_Room, so the type can only be corrected after it
  // has run.
  ItemType = ItemType::Item_RoomSkin;
}

}  // namespace velkars
