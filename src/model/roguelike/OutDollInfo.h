#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

struct RoguelikeArmsBaseData;
struct RoguelikeCharBaseData;
struct Skill;

// A doll as the roguelike mode shows her before a run, from the static records alone.
struct OutDollInfo {
  // An id the mode does not know leaves the records none and the rest empty.
  explicit OutDollInfo(const std::string& charid);

  // The skills shown with that job: the job's own, then the doll's of any job or of that one. A skill that names one it
  // replaces takes that one's place.
  void SelectJob(int JobID);

  const RoguelikeCharBaseData* CharBaseData = nullptr;
  const RoguelikeArmsBaseData* ArmsBaseData = nullptr;
  std::string CharID;
  std::string SkinID;
  std::string ArmsName;
  std::string CV;
  int ClassVariant = 0;
  int ArmsClass = 0;
  std::string ArmsId;
  int CharType = 0;
  std::vector<const Skill*> JobSkills;
  OrderedMap<std::string, int> SkillIdList;
};

// Squad size: command value over reinforcement, 0 without reinforcement.
int OutDollTeamCount(const RoguelikeArmsBaseData& arms);

}  // namespace velkars
