#pragma once

#include <memory>
#include <vector>

#include "model/battle/BattleCharInfo.h"
#include "model/battle/BattleRecords.h"

namespace velkars {

// What one unit does in a phase.
struct BattlePhaseAction {
  int AtkerTag = 0;
  int MPS = 0;
  int ActionType = 0;
  int State = 0;
  std::vector<std::shared_ptr<BattleRecord>> ActionObjects;

  // The server sends an empty text for no actions.
  static std::vector<std::shared_ptr<BattlePhaseAction>> NewActionsFromJson(const Json& actions);
  void SetAction(std::vector<std::shared_ptr<BattleRecord>> records) { ActionObjects = std::move(records); }
};

// One phase of one side.
struct BattlePhaseRound {
  static constexpr int kOpeningPhase = 0;
  static constexpr int kWinPhase = 4;
  static constexpr int kLossPhase = 5;

  int Roundid = 0;
  int Phaseid = 0;
  int isPlayerData = 0;
  int MP = 0;
  int AiType = 0;
  std::vector<BattleActorNature> BattleActorNatures;
  // The order in which the side acts; empty when there is nothing to reorder.
  std::vector<int> Tagids;
  std::vector<std::shared_ptr<BattlePhaseAction>> MoveActionDatas;
  std::vector<std::shared_ptr<BattlePhaseAction>> BattleActionDatas;

  static std::vector<std::shared_ptr<BattlePhaseRound>> NewRoundFromJson(const Json& rounds);
};

// A battle's rounds as the server replays them.
using BattleRounds = std::vector<std::shared_ptr<BattlePhaseRound>>;
using BattleActions = std::vector<std::shared_ptr<BattlePhaseAction>>;

}  // namespace velkars
