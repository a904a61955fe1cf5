#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

namespace velkars {

class Json;
struct RoguelikeMapSkillSimpleData;

// A skill of the run map itself.
struct RoguelikeMapSkill {
  void SetBaseDataFromJson(const Json& row);
  void SetData(const RoguelikeMapSkillSimpleData&) { IsUnlock = true; }
  void ReSet() { IsUnlock = false; }

  std::string SkillID;
  std::string SkillEffect;
  std::string SkillEffectValue;
  std::string SkillName;
  std::string SkillDescription;
  std::string Icon;
  int SkillType = 0;
  bool IsUnlock = false;
};

// The effects of skills on the whole run.
struct RoguelikeSkillEffec {
  void SetRoguelikeSkillEffecData(const Json& row);
  void Reset() { *this = {}; }

  float ScoreMultiplier = 0;
  int Supressable = 0;
  int ThreatIn = 0;
  std::vector<int> StackVictoryCostArray{0, 0, 0};
};

// The skills of the run.
struct RoguelikeAllThings {
  void SetRoguelikeAllThings(const Json& row);
  void SetSkillIDs(std::string_view text) { SkillList = SplitList(text); }

  std::vector<std::string> SkillList;
};

}  // namespace velkars
