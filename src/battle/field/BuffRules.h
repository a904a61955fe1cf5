#pragma once

#include <vector>

#include "model/skill/Buff.h"

// How a unit's list of buffs changes.
namespace velkars::buffs {

// Replaces the buffs of its group, unless one of them has a higher level.
void Add(std::vector<Buff>& list, const Buff& buff);
bool IsDispel(const Buff& buff);
// Each entry of the dispel removes the newest matching effects, or whole buffs.
void Dispel(std::vector<Buff>& list, const Buff& dispel);
// One round passes.
void Age(std::vector<Buff>& list);

}  // namespace velkars::buffs
