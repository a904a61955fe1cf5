/*
 * Works out the decisions of one monster's turn from plain values and leaves the showing and
 * sending to its caller. Points holds what the monster may spend, MoveStep chooses between walking
 * and ending, and PlanRoute supplies the rooms when the path is used up. BattleCheck, Attacks and
 * AttackCost settle what happens at a room, and the two report functions pack the outcome.
 * PutOutOfBattle marks teams with a BattleCount of -1, which StandsOnMap and so PlanRoute then
 * leave out.
 */
#include "roguelike/map/RogueEnemyTurn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/roguelike/UserRoguelike.h"
#include "roguelike/map/AStarAlgorithm.h"

namespace velkars::rogue_enemy {
namespace {

// Rooms at least revealed and walls at least shown.
constexpr int kWalkable = 1;

std::vector<int> ColumnOf(const std::vector<ChangedRoom>& rooms, int ChangedRoom::* field) {
  std::vector<int> values;
  for (const ChangedRoom& room : rooms) values.push_back(room.*field);
  return values;
}

}  // namespace

Points Points::Of(const UserRoguelikeMonster& info, int roundMax) {
  Points points;
  points.ServerPoint = points.CurMaxPoint = info.AllActionPoint();
  const int used = info.RoundActionPoint();
  // A monster that has ended its move or used up the round keeps its totals but has 0 usable
  // points.
  if (info.State == UserRoguelikeMonster::MOVE_END_STATE || used >= roundMax) return points;
  // With 5 points left, a round limit of 3 and 1 already used, 3 - 1 = 2 are usable.
  points.CurPoint = points.ServerPoint <= roundMax ? points.ServerPoint : roundMax - used;
  return points;
}

void Points::Spend(int count) {
  CurPoint -= count;
  ServerPoint -= count;
  CurMaxPoint -= count;
}

void Points::LoseTotal(int cost) {
  // The inner min keeps a negative cost from raising the total. With 4 shown, a cost of 6 gives 0,
  // and the usable points follow down to 0.
  CurMaxPoint = std::max(0, std::min(CurMaxPoint, CurMaxPoint - cost));
  CurPoint = std::min(CurPoint, CurMaxPoint);
}

bool CheckRunOver(const UserRoguelikeMonster& info, bool isBoss, int bossRoomStatus) {
  if (info.State == UserRoguelikeMonster::MOVE_END_STATE) return false;
  if (info.State == UserRoguelikeMonster::DEAD_STATE && !info.DisplayFlag) return false;
  // True means that the monster still acts. A boss does so only once its room's status has reached
  // 2.
  return !isBoss || bossRoomStatus >= 2;
}

bool StandsOnMap(const UserRoguelikeSingleTeam& team) {
  return !team.DollPointDic.empty() && team.RoomIndex >= 0 && team.BattleCount != -1;
}

bool TeamInRoom(const Teams& teams, int room) {
  return std::ranges::any_of(
      teams, [&](const auto& entry) { return !entry.second->DollPointDic.empty() && entry.second->RoomIndex == room; });
}

std::vector<int> PlanRoute(std::span<const int> cells, int width, int height, int from, int base, int target,
                           const Teams& teams) {
  AStarAlgorithm finder(cells, width, height);
  std::vector<int> route;
  if (auto toBase = finder.FindPath(from, base, kWalkable)) {
    route = std::move(*toBase);
  } else {
    Log::Info("未找到路径");
  }
  if (target != 2) return route;
  for (const auto& [id, team] : teams) {
    if (!StandsOnMap(*team)) continue;
    auto toTeam = finder.FindPath(from, team->RoomIndex, kWalkable);
    // The first team nearer than the base wins, even if a later one is nearer still. A team in the
    // monster's own room gives an empty route, which beats any way to the base that has rooms in
    // it.
    if (toTeam && toTeam->size() < route.size()) return std::move(*toTeam);
  }
  return route;
}

Battle BattleCheck(int inclination, bool isGuard, int readyGuards) {
  if (!isGuard) return Battle::None;
  if (inclination == 4 || inclination == 2) return Battle::Forced;
  return readyGuards < 1 ? Battle::None : Battle::Offered;
}

bool Attacks(int inclination, bool isBase, int curPoint) {
  return curPoint >= 1 && (isBase || inclination == 4 || inclination == 1);
}

Strike AttackCost(int durability, int destroyPoint, int curPoint) {
  if (destroyPoint <= 0) return {};
  // Divided as floats so that ceil can round up: durability 25 against 10 a point needs 3 points
  // and does 30 damage. With only 2 usable points it spends 2 and does 20.
  const int needed = static_cast<int>(std::ceil(static_cast<float>(durability) / static_cast<float>(destroyPoint)));
  const int spent = std::max(0, std::min(needed, curPoint));
  return {.Spent = spent, .Damage = spent * destroyPoint};
}

Step MoveStep(bool onBase, int baseDurability, int curPoint, std::vector<int>& movePath,
              const std::function<std::vector<int>()>& plan) {
  if (onBase) {
    if (baseDurability <= 0) return Step::RunLost;
    if (curPoint > 0) Log::Info("不应该出现走到主基地上面后还有剩余行动点");
    return Step::EndTurn;
  }
  if (curPoint < 1) return Step::EndTurn;
  // An unfinished route is kept between steps, so `plan` runs only when there are no rooms left to
  // walk.
  if (movePath.empty()) movePath = plan();
  if (movePath.empty()) {
    // Also a monster that has reached the team it was after: it waits there for the next round.
    Log::Info("不知道为什么没有找到可以走的路");
    return Step::EndTurn;
  }
  return Step::Walk;
}

void PutOutOfBattle(Teams& teams, const std::vector<int>& rooms) {
  for (const auto& [id, team] : teams) {
    if (StandsOnMap(*team) && std::ranges::find(rooms, team->RoomIndex) != rooms.end()) team->BattleCount = -1;
  }
}

Body MoveReport(const std::string& mapId, int room, const UserRoguelikeMonster& info, int spent,
                const std::vector<ChangedRoom>& changed, int lostTeam) {
  // The three joined lists run in the same order, so the nth index, status and durability describe
  // one room. A negative `lostTeam` is sent as 0.
  return {mapId,
          room,
          info.MonsterID,
          info.Index,
          spent,
          Join(ColumnOf(changed, &ChangedRoom::Index)),
          Join(ColumnOf(changed, &ChangedRoom::Status)),
          Join(ColumnOf(changed, &ChangedRoom::Durability)),
          std::max(lostTeam, 0)};
}

Body BattleReport(const std::string& mapId, int room, const UserRoguelikeMonster& info, int spent, int teamId,
                  const std::vector<ChangedRoom>& changed) {
  return {mapId,
          room,
          info.MonsterID,
          info.Index,
          spent,
          teamId,
          Join(ColumnOf(changed, &ChangedRoom::Index)),
          Join(ColumnOf(changed, &ChangedRoom::Status)),
          Join(ColumnOf(changed, &ChangedRoom::Durability))};
}

}  // namespace velkars::rogue_enemy
