#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

// A doll's favor table. Every map is keyed by favor level.
struct Favorite {
  std::string Dollid;
  // The points that it takes to reach a level from the one before.
  OrderedMap<int, int> FavoriteLevel;
  OrderedMap<int, std::string> PlotCondition;
  // Voice types joined by a vertical bar.
  OrderedMap<int, std::string> CvCondition;
  OrderedMap<int, std::vector<std::string>> SkillCondition;
  // Each reward is an item id and a count joined by an underscore.
  OrderedMap<int, std::vector<std::string>> ItemCondition;
  OrderedMap<int, std::array<int, 7>> ResourceCondition;
  std::vector<std::string> GiftId;

  void SetBaseDataFromJson(const Json& row);
  int TopLevel() const { return static_cast<int>(FavoriteLevel.size()); }
};

// What marrying a doll costs and gives.
struct MarryInfo {
  std::string CharID;
  int Hp = 0;
  int PowerAA = 0;
  int PowerAG = 0;
  int Dodge = 0;
  int Hit = 0;
  int ArmorPenetration = 0;
  int Luck = 0;
  int Critical = 0;
  int CriticalDamage = 0;
  int Armor = 0;
  std::vector<std::string> CvReward;
  std::string PlotReward;
  std::string ItemID;
  int TokenCost = 0;

  void SetDataFromJson(const Json& row);
};

}  // namespace velkars
