#pragma once

#include <memory>
#include <vector>

#include "model/battle/BattlePhaseRound.h"

// What is done to a list of rounds before it is replayed.
namespace velkars {

inline bool EndsBattle(const BattlePhaseRound& phase) {
  return phase.Phaseid == BattlePhaseRound::kWinPhase || phase.Phaseid == BattlePhaseRound::kLossPhase;
}

template <class Kind>
std::vector<Kind*> RecordsOf(const BattleActions& actions) {
  std::vector<Kind*> records;
  for (const auto& action : actions) {
    for (const auto& record : action->ActionObjects) {
      if (auto* found = record->As<Kind>()) records.push_back(found);
    }
  }
  return records;
}

// When the rounds end the battle, drops what follows its last hit and marks that hit.
void TrimAfterLastHit(BattleRounds& rounds);
// Drops the buffs that have no target or cannot be pictured.
void RemoveBrokenBuffs(const BattleRounds& rounds);
// Takes the buffs of that trigger out of the actions and appends them to `taken`.
void MoveBuffsOut(const BattleActions& actions, int triggerType, std::vector<std::shared_ptr<BattleRecord>>& taken);

}  // namespace velkars
