#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkars {

struct Arms;
struct ExpeditionCarriage;
struct ExpeditionTrack;

// Tens of hours, hours, tens of minutes and minutes; the seconds are not shown.
std::array<std::string, 4> TrainTimeDigits(int seconds);

// A value as the cabins show it: "+10%", "-5%", "0%".
std::string TrainEffectText(int value);

// Whether the doll's arms is of the carriage's kind: each entry negative or hers.
bool IsOfCarriageKind(const ExpeditionCarriage& carriage, const Arms& arms);

// What one cabin adds to the train, and the bonus that its doll shows (kind -1 for none).
struct CabinCount {
  std::array<int, 3> cabinEffect{};
  std::array<int, 3> charEffect{};
  int shownKind = -1;
  int shownValue = 0;
};
CabinCount CountCabin(const ExpeditionCarriage& carriage, const Arms* seated);

// The sums of the whole train and the first reason it cannot leave, empty when it can.
struct TrainSummary {
  int efficiency = 100, safety = 100, bonus = 50, change = 0;
  int cabins = 0, dolls = 0;
  int baseCost = 0, extraCost = 0;
  std::string hintKey;
};
struct CabinLoad {
  bool hasCarriage = false, hasDoll = false;
  CabinCount count;
};
TrainSummary SumTrain(const std::vector<CabinLoad>& cabins, const ExpeditionTrack& track, int dollsNeeded, int oil,
                      int trainsUsed, int trainNum);

// The carriage that the recommended set-up couples for a type: the last of that type on the track. None for a type
// that the track lacks, such as the 0 that pads a short pattern.
const ExpeditionCarriage* RecommendedCarriage(const ExpeditionTrack& track, int type);

}  // namespace velkars
