#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

// One level of one skill.
struct Skill {
  static constexpr int kPassiveType = 3;
  // The kinds of passive skill, named as the icon's background, in the order that a doll's passives are listed in.
  static constexpr std::array<std::string_view, 4> kPassiveKinds{"PFD", "PFA", "PFE", "PFB"};

  std::string ID;
  int Level = 0;
  int LevelMax = 0;
  std::string Name;
  std::string Dec;
  int SkillType = 0;
  int SkilltypeMini = 0;
  // 0 stands for any job.
  std::vector<int> Jobids;
  // The background's name and the icon's, joined by a comma.
  std::string Icon;
  int Target = 0;
  int TargetCharClass = 0;
  int TargetCharType = 0;
  int TargetCharVariant = 0;
  int TargetState = 0;
  int TargetCount = 0;
  int Posecha = 0;
  int Posereq = 0;
  int MinRange = 0;
  int MaxRange = 0;
  int Mps = 0;
  int Mpsreq = 0;
  int Apsreq = 0;
  int SkillCutin = 0;
  int TriggerCount = 0;
  int Weight = 0;
  float MaxDamageValue = 0;
  std::string Tag;
  // The skill that this one replaces; the skill rows do not carry it, so it stays empty.
  std::string Repskillid;

  static Skill newSkill(const Json& row);
  void TmpSet(std::string id, std::string name, std::string description);
  bool IsPassive() const { return SkillType == kPassiveType; }
  // The background's name and the icon's; nothing unless Icon holds both.
  std::optional<std::pair<std::string, std::string>> IconParts() const;
  // Where the icon's background stands in kPassiveKinds; nothing for another.
  std::optional<size_t> PassiveKindIndex() const;
};

// The cost of raising one of an arms' three skill types to a level.
struct SkillUpgrade {
  int SkillLevel = 0;
  int SkillType = 0;
  int CharRarity = 0;
  std::array<int, 6> PriceReq{};
  OrderedMap<std::string, int> ItemCost;

  void SetDataFromJson(const Json& row);
};

}  // namespace velkars
