/*
 * Reads the map skills, their effects on the run and the run's skill list from JSON.
 */
#include "model/roguelike/RoguelikeSkills.h"

#include <utility>

#include "engine/core/Json.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

// IsUnlock is left alone, because it belongs to the player's state and changes through SetData and
// ReSet.
void RoguelikeMapSkill::SetBaseDataFromJson(const Json& row) {
  SkillID = row.Text("skillID");
  SkillEffect = row.Text("skillEffect");
  SkillEffectValue = row.Text("skillEffectValue");
  SkillName = row.Text("skillName");
  SkillDescription = row.Text("skillDescription");
  Icon = row.Text("icon");
  SkillType = row.Int("skillType");
}

void RoguelikeSkillEffec::SetRoguelikeSkillEffecData(const Json& row) {
  ScoreMultiplier = row.Float("scoreMultiplier");
  Supressable = row.Int("supressable");
  ThreatIn = row.Int("threatIn");
  // An empty cost keeps the array already held, which is three zeros on a new or Reset object.
  if (auto costs = ParseKey(row, "stackVictoryCost", row::BracketedInts); !costs.empty())
    StackVictoryCostArray = std::move(costs);
}

void RoguelikeAllThings::SetRoguelikeAllThings(const Json& row) { SkillList = SplitList(row.Text("skillList")); }

}  // namespace velkars
