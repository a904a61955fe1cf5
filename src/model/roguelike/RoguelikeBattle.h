#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkars {

struct BattleCharInfo;
struct RoguelikeMapBattleEvent;
struct RoguelikeSettlement;

// A battle of a run, as the map hands it to the battle scene.
struct RoguelikeBattleInfo {
  std::string MapID;
  const RoguelikeMapBattleEvent* BattleEvent = nullptr;
  int RoomIndex = -1;
};

// Its result, as the battle scene hands it back.
struct RoguelikeBattleOver {
  using Rewards = std::shared_ptr<RoguelikeSettlement>;

  int RoomIndex = -1;  // Where it was fought, whose answered choice may teach jobs.
  std::vector<std::shared_ptr<BattleCharInfo>> BattleDollInfo;
  bool WinOfFail = false;
  Rewards settlementList;
  // For the monsters killed; may be none.
  Rewards settlementList_death;
};

}  // namespace velkars
