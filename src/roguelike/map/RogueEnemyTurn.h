#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/mvc/Notification.h"
#include "model/RecordTable.h"

namespace velkars {

struct UserRoguelikeMonster;
struct UserRoguelikeSingleTeam;

// The rules of one monster's turn apart from its view: its points, where it walks, whether it fights or attacks, what
// an attack costs, and what it reports.
namespace rogue_enemy {

using Teams = RecordTable<UserRoguelikeSingleTeam, int>;

struct Points {
  // From the packed counters: the points left of the total, and the usable ones of this round.
  static Points Of(const UserRoguelikeMonster& info, int roundMax);
  void Spend(int count);
  // A building that eats points lowers the shown total, never below 0, and what is usable with it.
  void LoseTotal(int cost);

  int ServerPoint = 0;  // Left of the total, less what this turn spent.
  int CurMaxPoint = 0;  // Shown.
  int CurPoint = 0;     // Usable now.
};

// Whether the monster still plays in this monster phase; a death not shown yet is played, to show it.
bool CheckRunOver(const UserRoguelikeMonster& info, bool isBoss, int bossRoomStatus);

// A team on the map that monsters head for and that a cut-off room puts out of battle.
bool StandsOnMap(const UserRoguelikeSingleTeam& team);
bool TeamInRoom(const Teams& teams, int room);

// Rooms to walk, next first, towards the base; a kind with target 2 takes the first team it can reach in fewer rooms.
std::vector<int> PlanRoute(std::span<const int> cells, int width, int height, int from, int base, int target,
                           const Teams& teams);

enum class Battle { None, Forced, Offered };
// What a monster entering a built room does about its garrison.
Battle BattleCheck(int inclination, bool isGuard, int readyGuards);
bool Attacks(int inclination, bool isBase, int curPoint);

struct Strike {
  int Spent = 0;
  int Damage = 0;
};
// The points that bring the room to 0, or all that are usable.
Strike AttackCost(int durability, int destroyPoint, int curPoint);

enum class Step { Walk, EndTurn, RunLost };
// The move step: plans when the route is used up. A turn with nowhere to walk, or with points left on the base, ends
// as any other, so that the round can go on.
Step MoveStep(bool onBase, int baseDurability, int curPoint, std::vector<int>& movePath,
              const std::function<std::vector<int>()>& plan);

// Teams standing in rooms cut off from the base can fight no more this round.
void PutOutOfBattle(Teams& teams, const std::vector<int>& rooms);

struct ChangedRoom {
  int Index = 0;
  int Status = 0;
  int Durability = 0;
};
Body MoveReport(const std::string& mapId, int room, const UserRoguelikeMonster& info, int spent,
                const std::vector<ChangedRoom>& changed, int lostTeam);
// A battle against a garrison team, with the rooms that the monster wore down on its way.
Body BattleReport(const std::string& mapId, int room, const UserRoguelikeMonster& info, int spent, int teamId,
                  const std::vector<ChangedRoom>& changed);
}  // namespace rogue_enemy
}  // namespace velkars
