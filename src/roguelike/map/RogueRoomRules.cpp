/*
 * Works out the numbers and flags of a room cell from the records passed in, and stores or changes
 * nothing itself. Base projects raise a room's durability limit or shorten its countdown, but only
 * while Unlocked finds them on the map. The rail functions chain: EndDirection picks the side, and
 * the two after it turn that side into a picture and a mirroring.
 */
#include "roguelike/map/RogueRoomRules.h"

#include <algorithm>

#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/UserRoguelike.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"

namespace velkars::rogue_room {
namespace {

constexpr int kNoLimit = 999;
constexpr int kCappingBuilding = 6;

// A project counts while it is unlocked on the map.
const RoguelikeBaseProject* Unlocked(const RoguelikeMap& map, const RecordTable<RoguelikeBaseProject>& projects,
                                     const char* id) {
  return map.IsBaseProjectUnlock(id) ? Lookup(projects, id) : nullptr;
}

int LimitAdd(const RoguelikeMap& map, const RecordTable<RoguelikeBaseProject>& projects, const char* id) {
  const RoguelikeBaseProject* project = Unlocked(map, projects, id);
  return project ? project->DurabilityValueLimitAdd : 0;
}

}  // namespace

Guard GuardOf(const UserRoguelikeSingleTeam* team, const RoguelikeMap* map) {
  if (!team) return {};
  if (team->DollPointDic.empty()) return {.Effective = -2};
  Guard guard;
  const int most = team->BattleMax(map);
  if (team->BattleCount == -1) {
    guard.Count = 0;
  } else if (most == -1) {
    guard.Count = kNoLimit;
  } else {
    // With a maximum of 3 and 1 battle fought, 2 are left; with 4 fought the result is 0, not -1.
    guard.Count = std::max(0, std::min(most - team->BattleCount, most));
  }
  guard.Text = guard.Count == kNoLimit ? "∞" : std::to_string(guard.Count);
  guard.Effective = team->BattleCount == -1 ? -1 : (guard.Count >= 1 ? 1 : 0);
  return guard;
}

Hit TakeDamage(int durability, int damage, int maxHP, const RoguelikeBuilding* building) {
  Hit hit;
  hit.Shown = std::min(damage, durability);
  hit.Durability = std::clamp(durability - damage, 0, std::max(durability, 0));
  if (building && building->BuildingType == kCappingBuilding) {
    // The cap is the room's limit without this building's share: at durability 5, damage 1 leaves
    // 4, but with maxHP 6 and a building that adds 4 only 2 remain.
    hit.Durability = std::min(hit.Durability, maxHP - building->DurabilityValueLimitAdd);
    hit.Flags |= 2;
  }
  if (hit.Durability <= 0) hit.Flags |= 1;
  return hit;
}

int MaxDurability(const DurabilityParts& parts, const RoguelikeMap& map,
                  const RecordTable<RoguelikeBaseProject>& projects) {
  int most = parts.KindLimit;
  if (parts.IsBase) most += LimitAdd(map, projects, RoguelikeBaseProject::BASE_REINFORCEMENT);
  if (parts.Building) {
    most += parts.Building->DurabilityValueLimitAdd;
    most += LimitAdd(map, projects, RoguelikeBaseProject::ENGINEERING_DEPARTMENT);
    most += LimitAdd(map, projects, RoguelikeBaseProject::WALL_UP);
  }
  for (const UserRoguelikeTrainLine* line : parts.Lines) {
    if (line->State == 1) most += line->AddHP;
  }
  return most;
}

int LostCountdown(int roundCountReq, int round, const RoguelikeMap& map,
                  const RecordTable<RoguelikeBaseProject>& projects) {
  int required = roundCountReq;
  if (const auto* force = Unlocked(map, projects, RoguelikeBaseProject::ENGINEERING_FORCE)) {
    required -= force->ObstacleRoomRound;
  }
  // With 3 rounds required and the loss in round 5, round 6 gives 3 + 5 - 6 = 2 and round 8 gives
  // 0. A stored round of 0 gives 0 as well.
  if (round == 0 || map.Rounds - round >= required) return 0;
  return required + round - map.Rounds;
}

int EndDirection(const std::array<int, 4>& links) {
  int direction = 0;
  for (int i = 0; i < 4; ++i) {
    if (links[i] <= 0) continue;
    // A second rail ends the search: {0, 0, 1, 0} gives 3, {1, 0, 1, 0} gives -1.
    if (direction != 0) return -1;
    direction = i + 1;
  }
  return direction;
}

// Two pictures and a mirroring cover the four sides: up is 6 mirrored, down 5 mirrored, left 6
// plain, right 5 plain.
int EndPiecePicture(int direction) { return direction == 1 || direction == 3 ? 6 : 5; }

bool EndPieceMirrored(int direction) { return direction == 1 || direction == 2; }

bool CheckHideOverRoad(std::string_view BuildName) {
  // The match is exact, so Build_Main_Up does not count.
  return BuildName == "Build_Main" || BuildName == "Room_3_1" || BuildName == "Room_3_1_L";
}

}  // namespace velkars::rogue_room
