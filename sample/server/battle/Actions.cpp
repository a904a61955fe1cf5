/*
 * Plays one unit's action and returns the records of what changed, in the order it happened. Act
 * drives it: bleeding first, then the skill's own record, the other side's readied reactions, and
 * last the blows and effects. Attack and Melee both strike through Fire, which changes shields and
 * hit points at once, while DamageRecord reads the hit points left, so a record belongs right
 * after its volleys. Targets are pointers into the field's units, so that list must not grow
 * during an action.
 */
#include <algorithm>
#include <cmath>

#include "sample/server/Module.h"
#include "sample/server/battle/Records.h"
#include "sample/server/battle/Referee.h"

namespace velkars::standin {
namespace {

// The numbers go out in the damage records and also index the counts there, so their order is part
// of the reply. kMiss has to stay last because it sizes the counts.
enum HitKind { kHit, kCritical, kMiss };
// The "type" of the buff rows that a dispel takes away.
constexpr int kHarmful = 2;

Json HpRecord(const Fighter& unit) { return Json::Object({{"obj", "HP"}, {"tag", unit.tag}, {"hpbleed", unit.hp}}); }

}  // namespace

Json Referee::Act(Fighter& unit, const SkillRule* chosen) {
  Json records = Json::Array();
  Bleed(unit, records);
  // Without a choice, or once bleeding has beaten the unit, the bleeding is all there is to
  // report.
  if (!chosen || !unit.IsOnField()) return records;
  // A copy, because a reaction can make the unit change its form.
  const SkillRule skill = *chosen;
  records.Append(SkillRecord("SK", unit, skill.id, skill.mp));
  // A skill with triggers only readies itself here. DrawReactions fires it later, when an opponent
  // acts within its range. Readying another replaces the first along with its remaining count, and
  // draws no reactions itself.
  if (skill.triggers > 0) {
    unit.reaction = skill.id;
    unit.reactionsLeft = skill.triggers;
    return records;
  }
  DrawReactions(unit, records);
  // Reactions come between the skill's record and its blows, so a unit beaten by them has
  // announced a skill that then does nothing.
  if (!unit.IsOnField()) return records;
  const std::vector<Fighter*> targets = PickTargets(unit, skill);
  if (targets.empty()) return records;
  if (skill.type == SkillRule::kMelee) {
    // A melee goes to the first target alone and leaves the skill's effects unapplied.
    Melee(unit, skill, *targets.front(), records);
    return records;
  }
  // A skill without power goes straight to its effects. Blows come first so that ApplyEffects can
  // leave out those who fell.
  if (skill.power > 0) Attack(unit, skill, targets, records);
  ApplyEffects(unit, skill, targets, records);
  return records;
}

// The loss goes past the shield straight to the hit points. Its record is made before Transform,
// so it shows the 0 of the old form and not the hit points of the new one.
void Referee::Bleed(Fighter& unit, Json& records) {
  const int loss = field_.Bonus(unit, "bleed");
  if (loss <= 0) return;
  unit.hp = std::max(0, unit.hp - loss);
  records.Append(HpRecord(unit));
  Transform(unit, records);
}

void Referee::DrawReactions(Fighter& actor, Json& records) {
  for (Fighter* guard : field_.Side(!actor.IsEnemy())) {
    if (guard->reactionsLeft == 0) continue;
    const SkillRule& reaction = *guard->FindSkill(guard->reaction);
    // The range is measured from the guard's own cell. An actor out of range costs no trigger, and
    // neither does one already beaten, since InRange lists only units on the field.
    if (std::ranges::count(field_.InRange(*guard, reaction, guard->cell), &actor) == 0) continue;
    --guard->reactionsLeft;
    Attack(*guard, reaction, {&actor}, records);
  }
}

std::vector<Fighter*> Referee::PickTargets(const Fighter& user, const SkillRule& skill) {
  std::vector<Fighter*> pool = field_.InRange(user, skill, user.cell);
  if (skill.targetCount == 0 || std::ssize(pool) <= skill.targetCount) return pool;
  if (skill.isForAllies) {
    // Allies with the smallest share of their hit points come first, in whole percent: 50 of 200
    // (25) goes before 30 of 100 (30). Equal shares stay in order of speed.
    std::ranges::stable_sort(pool, {}, [](const Fighter* ally) { return ally->hp * 100 / ally->fullHp; });
    pool.resize(skill.targetCount);
    return pool;
  }
  std::vector<Fighter*> picked;
  // Draws without replacement, each unit weighted by its "tw". With weights 3 and 5 the total is
  // 8: rolls 0 to 2 take the first, 3 to 7 the second. Stat is at least 1, so the total is never
  // 0, and the pool is larger than the number wanted, so it cannot run out.
  while (std::ssize(picked) < skill.targetCount) {
    int total = 0;
    for (const Fighter* other : pool) total += field_.Stat(*other, "tw");
    auto next = pool.begin();
    for (int roll = dice_.Range(0, total); (roll -= field_.Stat(**next, "tw")) >= 0;) ++next;
    picked.push_back(*next);
    pool.erase(next);
  }
  return picked;
}

void Referee::Attack(Fighter& attacker, const SkillRule& skill, const std::vector<Fighter*>& targets, Json& records) {
  // Set by the rule and not by who was found: a skill for everyone in range counts as an area
  // attack even with one target.
  const bool isArea = skill.targetCount != 1;
  std::vector<std::pair<Fighter*, Volley>> volleys;
  for (Fighter* target : targets) {
    // Each target takes the full number of hits; they are not shared out.
    Fire(attacker, *target, skill.power, attacker.Stacks() * skill.shots, isArea,
         volleys.emplace_back(target, Volley()).second);
  }
  records.Append(DamageRecord(attacker, skill.id, isArea, volleys));
  // Second forms come after the damage record, which must still show the beaten form at 0.
  for (Fighter* target : targets) Transform(*target, records);
}

void Referee::Melee(Fighter& attacker, const SkillRule& skill, Fighter& target, Json& records) {
  Volley blows, answers;
  // Each exchange is fiercer than the last, so that one side soon falls.
  for (int power = skill.power; attacker.hp > 0 && target.hp > 0; power += skill.power) {
    // The target strikes first, with one hit for each stack it has left. If that beats the
    // attacker, the blow below has power 0 and misses, so at least one side is left standing.
    Fire(target, attacker, power, target.Stacks(), false, answers);
    // Even a beaten attacker's record needs a blow.
    Fire(attacker, target, attacker.hp > 0 ? power : 0, std::max(1, attacker.Stacks()), false, blows);
  }
  // Each side gets one record for the whole fight, with its final hit points. Second forms wait
  // until both are made, so they take no part in this melee.
  records.Append(DamageRecord(attacker, skill.id, false, {{&target, blows}}));
  records.Append(DamageRecord(target, skill.id, false, {{&attacker, answers}}));
  Transform(attacker, records);
  Transform(target, records);
}

void Referee::Fire(const Fighter& attacker, Fighter& target, int power, int hits, bool isArea, Volley& volley) {
  // Power 0 gives chance 0, which turns every hit into a miss.
  const float chance = power > 0 ? field_.HitChance(attacker, target) : 0;
  const float usual = field_.Damage(attacker, target, power);
  // Hits left over when the target falls are dropped, so a volley can be shorter than asked for.
  for (; hits > 0 && target.hp > 0; --hits) {
    const HitKind kind = dice_.Value() >= chance                               ? kMiss
                         : dice_.Range(0, 100) < attacker.data.Int("critical") ? kCritical
                                                                               : kHit;
    const float factor = dice_.Range(0.9f, 1.1f) * (kind == kCritical ? attacker.data.Float("critDamage") / 100 : 1);
    // Outside area attacks one blow cannot reach beyond the top stack: with 250 hit points in
    // stacks of 100 the top one has 50, so a blow of 80 is cut to 50. A hit does at least 1.
    const int most = isArea ? target.hp : target.TopStackHp();
    const int blow = kind == kMiss ? 0 : std::clamp<int>(std::lround(usual * factor), 1, most);
    // The limit is applied before the shield: a blow of 50 against a shield of 30 uses up the
    // shield and lists 20 as damage. A miss is listed as 0, which keeps damage and kinds equally
    // long.
    const int absorbed = std::min(target.shield, blow);
    target.shield -= absorbed;
    volley.shieldDamage += absorbed;
    target.hp -= blow - absorbed;
    volley.damage.push_back(blow - absorbed);
    volley.kinds.push_back(kind);
  }
}

Json Referee::DamageRecord(const Fighter& attacker, std::string_view skillId, bool isArea,
                           const std::vector<std::pair<Fighter*, Volley>>& volleys) const {
  Json record = SkillRecord("DA", attacker, skillId);
  std::vector<int> counts(kMiss + 1);
  for (const auto& [target, volley] : volleys) {
    for (const int kind : volley.kinds) ++counts[kind];
    record["targets"].Append(Json::Object({{"unattackid", target->tag},
                                           {"damage", Join(volley.damage)},
                                           {"atkflagDetail", Join(volley.kinds)},
                                           {"damageShield", volley.shieldDamage},
                                           {"unhp", target->hp}}));
  }
  record["damageMode"] = int{isArea};
  // Totals over all targets, in the order of HitKind: two hits and a miss give 2, 0 and 1.
  record["atkflag"] = Join(counts);
  return record;
}

// A unit with a second form takes it in place of dying.
void Referee::Transform(Fighter& unit, Json& records) {
  const auto skill = std::ranges::find(unit.skills, int{SkillRule::kTransform}, &SkillRule::type);
  if (skill == unit.skills.end() || unit.hp > 0) return;
  // The form stays in the reserve and is only copied from, so several units can take the same one.
  const auto form = std::ranges::find_if(field_.units, [&](const Fighter& other) {
    return other.cell == kReserveCell && other.data.Text("armsid") == unit.data.Text("changArmsId");
  });
  if (form == field_.units.end()) return;
  // The id has to be copied out before Become, which replaces the skills that the iterator points
  // into.
  unit.transformedBy = skill->id;
  records.Append(SkillRecord("SK", unit, unit.transformedBy));
  unit.Become(*form);
}

void Referee::ApplyEffects(Fighter& user, const SkillRule& skill, std::vector<Fighter*> targets, Json& records) {
  // Works on its own copy of the list. A target that has just taken a second form is on the field
  // again and is still affected.
  std::erase_if(targets, [](const Fighter* target) { return !target->IsOnField(); });
  for (const std::string& effect : skill.effects) {
    // An effect is a kind and its argument: "heal:30" gives a unit with 200 full hit points 60
    // more, but never beyond 200.
    const std::vector<std::string> parts = Split(effect, ':');
    if (parts[0] == "self") records.Append(Bestow(user, skill.id, parts.at(1), {&user}));
    if (parts[0] == "buff" && !targets.empty()) records.Append(Bestow(user, skill.id, parts.at(1), targets));
    if (parts[0] != "heal") continue;
    for (Fighter* target : targets) {
      target->hp = std::min(target->fullHp, target->hp + target->fullHp * ParseInt(parts.at(1)) / 100);
      records.Append(HpRecord(*target));
    }
  }
}

Json Referee::Bestow(const Fighter& user, std::string_view skillId, std::string_view buffId,
                     const std::vector<Fighter*>& targets) {
  const Json& row = Row("BuffSet", "buffid", buffId);
  const bool dispels = row.Text("effectType") == "dispel";
  std::vector<int> tags;
  for (Fighter* target : targets) {
    tags.push_back(target->tag);
    // Rows are compared by address. A buff already held is replaced and starts its time anew
    // instead of adding up; a dispel removes the harmful ones and is not itself kept.
    std::erase_if(target->buffs, [&](const Fighter::Buff& held) {
      return held.row == &row || (dispels && held.row->Int("type") == kHarmful);
    });
    if (!dispels) target->buffs.push_back({&row, row.Int("time")});
  }
  Json record = SkillRecord("BU", user, skillId);
  record["buffid"] = buffId;
  record["targets"] = Join(tags);
  return record;
}

}  // namespace velkars::standin
