/*
 * Answers how many units a doll leads, how many she could lead and whether she is away. The
 * maximum comes from getDollInfo, which recomputes her worn arms, so MaxUnitCount and UnitShare
 * cost more than a plain read.
 */
#include "model/doll/DollReadiness.h"

#include <algorithm>
#include <cmath>

#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {
constexpr int kDollReadinessBusy = 2;
}

Doll& OwnedDoll(const std::string& dollId) { return GameMainModel::Instance().DollData()->getDolls(dollId); }

Arms& WornArms(const Doll& doll) { return GameMainModel::Instance().DollData()->RequireArms(doll.NowArmsID); }

int UnitCount(const Doll& doll) { return static_cast<int>(std::ceil(WornArms(doll).ArmsCount)); }

int MaxUnitCount(const Doll& doll) {
  const DollInfo info = doll.getDollInfo();
  // The division drops the remainder: a command value of 50 at 12 food per unit gives 4 units.
  return info.FoodNeed == 0 ? 0 : info.CmdValue / info.FoodNeed;
}

float UnitShare(const Doll& doll) {
  const int most = MaxUnitCount(doll);
  // The arms can hold more units than she can lead now, so 6 units against a maximum of 4 give 1,
  // not 1.5.
  return most > 0 ? std::clamp(WornArms(doll).ArmsCount / most, 0.0f, 1.0f) : 0;
}

bool IsOnExpeditionMap(const Doll& doll) { return doll.AllState[2] == kDollReadinessBusy; }
bool IsOnMopup(const Doll& doll) { return doll.AllState[3] == kDollReadinessBusy; }

}  // namespace velkars
