/*
 * Loads a railway line and derives from its units how strongly it is armed, how many monsters it
 * draws, how much health it adds and how long a run takes. SetUserDataFromJson parses the lists
 * first, then GetLineArmingDegree counts the units and finds the main train, and the static
 * formulas work on those results. The formulas keep no state, so they can also be called with
 * trial values.
 */
#include "model/roguelike/UserRoguelikeTrainLine.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RecordTable.h"
#include "model/RowFormats.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {

void UserRoguelikeTrainLine::SetUserDataFromJson(const Json& row) {
  TrainLineid = row.Int("trainLineid");
  State = row.Int("state");
  TrainLineInitInfoArray = ParseKey(row, "trainLineInitInfo", row::IntGroup);
  RoomIndexArray = ParseKey(row, "roomIndexs", row::IntGroup);
  TrainUnitidArray = SplitList(row.Text("trainUnitids"));
  RoomResourcePercent.clear();
  for (const auto& [room, percent] : ParseKey(row, "roomResourcePercent", row::FlatPairs))
    RoomResourcePercent.Add(ParseInt(room), percent);
  // Must follow the unit and room lists, which it reads, and precede the lines below, because it
  // sets MainTrainKelto and AllArmingDegree. With a total of 200, speed 3 and 4 rooms, the degree
  // is 150, the monster value 187, the added health 10 and the run 2 rounds.
  ArmingDegree = GetLineArmingDegree();
  MonsterGeneration = GetLineMonsterGeneration(ArmingDegree);
  const int length = static_cast<int>(RoomIndexArray.size());
  const int speed = MainTrainKelto ? MainTrainKelto->Speed : 0;
  AddHP = GetAddHP(AllArmingDegree, length, speed);
  RunRound = GetRunRound(length, speed);
}

int UserRoguelikeTrainLine::GetLineArmingDegree() {
  if (TrainUnitidArray.size() % 2 != 0) Fail("a train unit lacks its count");
  // Reset first, so that calling this again recounts instead of adding to the old totals. The
  // pointer refers to a record of the unit table and is not owned here.
  MainTrainKelto = nullptr;
  AllArmingDegree = Count_HuoWu = Count_WuZhuang = 0;
  for (size_t i = 0; i < TrainUnitidArray.size(); i += 2) {
    const RoguelikeTrainUnit* unit =
        Lookup(GameMainModel::Instance().RoguelikeData()->RoguelikeTrainUnitDic, TrainUnitidArray[i]);
    // A unit that the table does not know is skipped together with its count.
    if (!unit) continue;
    const int count = ParseInt(TrainUnitidArray[i + 1]);
    if (unit->TrainUnitType == RoguelikeTrainUnit::kMain) MainTrainKelto = unit;
    if (unit->TrainUnitType == RoguelikeTrainUnit::kCargo) Count_HuoWu += count;
    if (unit->TrainUnitType == RoguelikeTrainUnit::kArmed) Count_WuZhuang += count;
    // Units of every type add to the total, the main train included. Without a main train the
    // function returns 0, but this total stays set.
    AllArmingDegree += count * unit->ArmingDegree;
  }
  return MainTrainKelto
             ? GetArmingDegree(AllArmingDegree, MainTrainKelto->Speed, static_cast<int>(RoomIndexArray.size()))
             : 0;
}

// Multiplies before dividing to lose less to integer division: 200 at speed 3 over 7 rooms gives
// 85, while dividing first would give 84. An empty line gives 0.
int UserRoguelikeTrainLine::GetArmingDegree(int allArmingDegree, int speed, int lineLength) {
  return lineLength == 0 ? 0 : allArmingDegree * speed / lineLength;
}

int UserRoguelikeTrainLine::GetLineMonsterGeneration(int armingDegree) {
  return static_cast<int>(static_cast<float>(armingDegree) * ArmingDegreeToMonsterGenerationRate);
}

// The divisor is a square plus 2, so even an empty line needs no zero check. The fraction is cut
// off: 600 * 0.47 / 27 is about 10.4 and gives 10.
int UserRoguelikeTrainLine::GetAddHP(int allArmingDegree, int lineLength, int speed) {
  return static_cast<int>(static_cast<float>(allArmingDegree * speed) * 0.47f /
                          static_cast<float>((lineLength + 1) * (lineLength + 1) + 2));
}

// A part of a round counts as a whole one, so 4 rooms at speed 3 take 2 rounds.
int UserRoguelikeTrainLine::GetRunRound(int lineLength, int speed) {
  return speed == 0 ? -1 : static_cast<int>(std::ceil(static_cast<float>(lineLength) / static_cast<float>(speed)));
}

}  // namespace velkars
