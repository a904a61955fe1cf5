/*
 * Does the arithmetic of a train run without touching the model or any view. The usual path is
 * CountCabin for each cabin, which relies on IsOfCarriageKind, then SumTrain over the results.
 * Lists shorter than expected read as zero through At.
 */
#include "base/train/TrainRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/base/TrainExpedition.h"
#include "model/doll/Arms.h"

namespace velkars {
namespace {

constexpr int kCabins = 6;

int At(const std::vector<int>& values, size_t index) { return index < values.size() ? values[index] : 0; }

}  // namespace

// For 45296 seconds (12:34:56) the digits are 1, 2, 3 and 4. From 100 hours on, the first text has
// two characters.
std::array<std::string, 4> TrainTimeDigits(int s) {
  return {std::to_string(s / 36000), std::to_string(s / 3600 - s / 36000 * 10), std::to_string(s % 3600 / 600),
          std::to_string(s % 3600 / 60 % 10)};
}

std::string TrainEffectText(int value) { return fmt::format("{}{}%", value > 0 ? "+" : "", value); }

bool IsOfCarriageKind(const ExpeditionCarriage& carriage, const Arms& arms) {
  const int mine[] = {arms.Nationality(), arms.CharClass, arms.Variant};
  for (size_t i = 0; i < 3; ++i) {
    const int kind = At(carriage.CharKind, i);
    // A negative entry accepts every doll, so only entries of zero or more are compared.
    if (kind >= 0 && kind != mine[i]) return false;
  }
  return true;
}

CabinCount CountCabin(const ExpeditionCarriage& carriage, const Arms* seated) {
  CabinCount count;
  for (size_t kind = 0; kind < 3; ++kind) count.cabinEffect[kind] = At(carriage.CarriageEffect, kind);
  if (seated && IsOfCarriageKind(carriage, *seated)) {
    for (int kind = 0; kind < 3; ++kind) {
      // Only the first nonzero bonus counts: {0, 10, 5} shows and adds 10 for kind 1 and drops the
      // 5. A negative one is shown but not added.
      const int value = At(carriage.AddEffect, kind);
      if (value == 0) continue;
      count.shownKind = kind;
      count.shownValue = value;
      if (value >= 1) count.charEffect[kind] = value;
      break;
    }
  }
  // An empty carriage keeps only its drawbacks.
  if (!seated) {
    for (int& effect : count.cabinEffect) effect = std::min(effect, 0);
  }
  return count;
}

TrainSummary SumTrain(const std::vector<CabinLoad>& cabins, const ExpeditionTrack& track, int dollsNeeded, int oil,
                      int trainsUsed, int trainNum) {
  TrainSummary sum;
  for (const CabinLoad& cabin : cabins) {
    if (!cabin.hasCarriage) continue;
    ++sum.cabins;
    if (cabin.hasDoll) ++sum.dolls;
    sum.efficiency += cabin.count.cabinEffect[0] + cabin.count.charEffect[0];
    sum.safety += cabin.count.cabinEffect[1] + cabin.count.charEffect[1];
    sum.bonus += cabin.count.cabinEffect[2] + cabin.count.charEffect[2];
  }
  sum.change = sum.efficiency - 100;
  sum.baseCost = At(track.SupplyCost, 0);
  // CharCost is indexed by doll count less one, so three dolls read entry 2 and none cost nothing
  // extra.
  sum.extraCost = sum.dolls >= 1 ? At(track.CharCost, sum.dolls - 1) : 0;
  // The order decides which hint wins when several conditions fail.
  if (sum.cabins < kCabins) {
    sum.hintKey = "TRAIN06";
  } else if (sum.dolls < dollsNeeded) {
    sum.hintKey = "TRAIN07";
  } else if (oil < sum.baseCost + sum.extraCost) {
    sum.hintKey = "TRAIN08";
  } else if (trainsUsed >= trainNum) {
    sum.hintKey = "TRAIN03";
  }
  return sum;
}

const ExpeditionCarriage* RecommendedCarriage(const ExpeditionTrack& track, int type) {
  const ExpeditionCarriage* found = nullptr;
  for (const auto& carriage : track.ExpeditionCarriage) {
    if (type > 0 && carriage->CarriageType == type) found = carriage.get();
  }
  return found;
}

}  // namespace velkars
