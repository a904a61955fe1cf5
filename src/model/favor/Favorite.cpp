/*
 * Reads a doll's favor table and marriage record from their rows. The favor columns pack one entry
 * per level into a text; ReadByLevel splits such a text with the column's own separators and
 * leaves the value to the parser it is given, whose result type becomes the map's value type.
 */
#include "model/favor/Favorite.h"

#include "engine/core/Strings.h"
#include "model/RowLists.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

// Entries of a level, `within` and a value, separated by `between`.
template <class Parse>
auto ReadByLevel(const Json& row, std::string_view key, char between, char within, Parse parse) {
  // With '|' and ',' the text "1,100|2,250" becomes {1: 100, 2: 250}.
  return ParseKey(row, key, [&](std::string_view text) {
    OrderedMap<int, decltype(parse(text))> values;
    for (const std::string& entry : SplitList(text, between)) {
      const std::vector<std::string> fields = row::Parts(entry, within, 2);
      values.Add(ParseInt(fields[0]), parse(fields[1]));
    }
    return values;
  });
}

}  // namespace

void Favorite::SetBaseDataFromJson(const Json& row) {
  const auto asText = [](std::string_view text) { return std::string(text); };
  const auto asList = [](std::string_view text) { return SplitList(text, '&'); };
  Dollid = row.Text("dollid");
  FavoriteLevel = ReadByLevel(row, "favoriteLevelStr", '|', ',', ParseInt);
  PlotCondition = ReadByLevel(row, "plotConditionStr", '|', ',', asText);
  // Levels are split by an underscore here because a value may itself hold vertical bars:
  // "2,11|12_4,13" gives level 2 "11|12" and level 4 "13".
  CvCondition = ReadByLevel(row, "cvConditionStr", '_', ',', asText);
  SkillCondition = ReadByLevel(row, "skillConditionStr", '|', ',', asList);
  ItemCondition = ReadByLevel(row, "itemConditonStr", '|', ',', asList);
  ResourceCondition =
      ReadByLevel(row, "resourceConditionStr", '&', '_', [](std::string_view text) { return row::Amounts(text); });
  // The separator is a full-width comma, which takes several bytes in UTF-8 and so is passed as a
  // string, not a char. An empty text leaves GiftId as it was.
  if (const std::string& gifts = row.Text("giftStr"); !gifts.empty()) GiftId = Split(gifts, "，");
}

void MarryInfo::SetDataFromJson(const Json& row) {
  CharID = row.Text("dollsid");
  Hp = row.Int("hp");
  PowerAA = row.Int("powerAA");
  PowerAG = row.Int("powerAG");
  Dodge = row.Int("dodge");
  Hit = row.Int("hit");
  ArmorPenetration = row.Int("armorPenertration");
  Luck = row.Int("luck");
  Critical = row.Int("critical");
  CriticalDamage = row.Int("criticalDamage");
  Armor = row.Int("armor");
  PlotReward = row.Text("plotReward");
  ItemID = row.Text("itemId");
  TokenCost = row.Int("tokenCost");
  CvReward = SplitList(row.TextOr("cvReward"), '|');
}

}  // namespace velkars
