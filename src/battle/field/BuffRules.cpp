/*
 * Changes a unit's list of buffs in place as buffs arrive, are dispelled or run out. New buffs go
 * to the back, so walking the list backwards reaches the newest first. Each text of a dispel
 * becomes an entry whose count is a budget, used up across the list by single effects or whole
 * buffs.
 */
#include "battle/field/BuffRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Strings.h"

namespace velkars::buffs {
namespace {

constexpr int kPermanent = 99;
constexpr char kWholeBuff[] = "allEffect";

// One entry of a dispel: "effect_type_count".
struct DisBuff {
  explicit DisBuff(const std::string& entry) {
    const auto parts = Split(entry, '_');
    // Throws when the text has fewer than three parts, so a malformed entry stops the dispel.
    EffectName = parts.at(0);
    BuffType = ParseInt(parts.at(1));
    BuffCount = ParseInt(parts.at(2));
  }

  std::string EffectName;
  int BuffType = 0;
  int BuffCount = 0;
};

// Answers whether any effect was removed.
bool RemoveEffects(Buff& buff, DisBuff& entry) {
  const int countBefore = entry.BuffCount;
  for (std::size_t i = buff.effectType.size(); i-- > 0 && entry.BuffCount > 0;) {
    if (buff.effectType[i] != entry.EffectName) continue;
    // These lists run in parallel by index, so the same position leaves each; one may be shorter
    // than the others.
    for (auto* parallel : {&buff.buffName, &buff.effectType, &buff.icon, &buff.effectValue}) {
      if (i < parallel->size()) parallel->erase(parallel->begin() + i);
    }
    --entry.BuffCount;
  }
  return entry.BuffCount != countBefore;
}

}  // namespace

void Add(std::vector<Buff>& list, const Buff& buff) {
  if (buff.groupid != 0) {
    std::erase_if(list,
                  [&](const Buff& old) { return old.groupid == buff.groupid && old.grouplevel <= buff.grouplevel; });
    // What is left of the group has a higher level: level 2 is dropped against a 3 but has just
    // replaced another 2. Group 0 stacks freely.
    if (std::ranges::find(list, buff.groupid, &Buff::groupid) != list.end()) return;
  }
  list.push_back(buff);
}

bool IsDispel(const Buff& buff) { return !buff.dispelValue.empty() && !buff.dispelValue.front().empty(); }

void Dispel(std::vector<Buff>& list, const Buff& dispel) {
  for (const std::string& text : dispel.dispelValue) {
    DisBuff entry(text);
    for (std::size_t i = list.size(); i-- > 0 && entry.BuffCount > 0;) {
      Buff& buff = list[i];
      // Only a value of zero lets a buff be dispelled.
      if (buff.dispelable != 0 || buff.type != entry.BuffType) continue;
      const bool whole = entry.EffectName == kWholeBuff;
      if (whole) --entry.BuffCount;
      if (whole || (RemoveEffects(buff, entry) && buff.buffName.empty())) list.erase(list.begin() + i);
    }
  }
}

void Age(std::vector<Buff>& list) {
  for (Buff& buff : list) {
    if (buff.time != kPermanent) --buff.time;
  }
  std::erase_if(list, [](const Buff& buff) { return buff.time < 1; });
}

}  // namespace velkars::buffs
