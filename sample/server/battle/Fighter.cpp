/*
 * Turns table rows and unit objects into the plain values that a battle reckons with.
 * SkillRule::Of reads one skill, the constructor one unit with all its skills, and Become swaps in
 * another form's values during the battle.
 */
#include "sample/server/battle/Fighter.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "sample/server/core/World.h"

namespace velkars::standin {

SkillRule SkillRule::Of(std::string_view skillId) {
  const Json& row = Row("SkillSet", "skillid", skillId);
  const Json& target = row["skillTarget"];
  return {.id = row.Text("skillid"),
          .type = row.Int("skillType"),
          .pose = row.Int("posereq"),
          .ap = row.Int("apreq"),
          .mp = row.Int("mps"),
          .power = row.Int("power"),
          .shots = row.Int("shots"),
          .triggers = row.Int("triggerCount"),
          .layer = target.Int("charType"),
          .nearest = target.Int("rangeMin"),
          .farthest = target.Int("rangeMax"),
          .targetCount = target.Int("targetCount"),
          .isForAllies = target.Int("force") == 0,
          .effects = SplitList(row.Text("effects"))};
}

// A stack holds at least 1 hit point because Stacks and TopStackHp divide by it. A missing or
// negative shield counts as none.
Fighter::Fighter(const Json& unit)
    : data(unit),
      tag(unit.Int("tag")),
      layer(unit.Int("type")),
      cell(unit.Int("pointx")),
      pose(unit.Int("pose")),
      hp(unit.Int("hp")),
      fullHp(unit.Int("hpMax")),
      stackHp(std::max(1, unit.Int("stackhp"))),
      shield(std::max(0, unit.IntOr("shield"))) {
  for (const std::string& skillId : SplitList(unit.Text("skills"))) skills.push_back(SkillRule::Of(skillId));
}

// The pointer leads into this unit's list and is no longer valid after Become.
const SkillRule* Fighter::FindSkill(std::string_view skillId) const {
  const auto found = std::ranges::find(skills, skillId, &SkillRule::id);
  return found == skills.end() ? nullptr : &*found;
}

int Fighter::BuffValue(const Json& row, std::string_view effect) const {
  if (row.Text("effectType") != effect) return 0;
  const std::string& value = row.Text("effectValue");
  // A value is a number or a stat times a factor, either with a minus in front. With an armour of
  // 50, "-armor*0.5" gives -25, while "-15" has a base of 1 and gives -15. The stat is read
  // without bonuses, so Bonus does not call itself, and fractions are cut off.
  const std::vector<std::string> factors = Split(RemoveChars(value, "-"), '*');
  const int base = factors.size() == 1 ? 1 : factors[0] == "HPMax" ? fullHp : data.Int(factors[0]);
  return static_cast<int>(ParseFloat(factors.back()) * static_cast<float>(value.starts_with('-') ? -base : base));
}

// Tag, layer, cell, shield, buffs and any readied reaction stay. The hit points are the form's,
// which is what brings a beaten unit back onto the field.
void Fighter::Become(const Fighter& form) {
  data = form.data;
  pose = form.pose;
  hp = form.hp;
  fullHp = form.fullHp;
  stackHp = form.stackHp;
  skills = form.skills;
}

}  // namespace velkars::standin
