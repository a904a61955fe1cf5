#pragma once

#include <span>

#include "model/doll/CoreStats.h"

namespace velkars {

struct Arms;
struct DollInfo;
struct MobData;
struct UpGrade;

// Recomputes an arms' stats from its base values, improvements and rank-tree nodes.
namespace CharSystemLogic {

// Answers the totals of the fitted improvements, which job rates and equipment percentages multiply.
CoreStats UpDateArmsData(Arms& arms);
// The same with the raised nodes found already, as the rank tree's update lists them.
CoreStats UpDateArmsData(Arms& arms, std::span<const UpGrade* const> raised);
// The same from the initial improvements, for previews; luck and critical values are left out.
void UpDatePreArmsData(Arms& arms);
// Whether one of the doll's skills is aimed at this kind of enemy.
bool IsCharTarget(const DollInfo& info, const MobData& enemy);

}  // namespace CharSystemLogic

}  // namespace velkars
