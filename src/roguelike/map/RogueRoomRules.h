#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/RecordTable.h"

namespace velkars {

struct RoguelikeBaseProject;
struct RoguelikeBuilding;
struct RoguelikeMap;
struct UserRoguelikeSingleTeam;
struct UserRoguelikeTrainLine;

// The numbers that a room cell of the map shows: its garrison's defences, the damage it takes, its durability, its
// rails and the countdown of a battle room that lost its building.
namespace rogue_room {

// One garrison marker. Effective: -2 a team without dolls, -1 none or one that may not defend, 0 no defence left,
// 1 can defend.
struct Guard {
  int Count = 0;  // 999 for no limit.
  std::string Text;
  int Effective = -1;
};
Guard GuardOf(const UserRoguelikeSingleTeam* team, const RoguelikeMap* map);

// A monster's hit. Flags: 1 the room is down to 0, 2 it holds a building of type 6, which caps what is left.
struct Hit {
  int Durability = 0;
  int Shown = 0;  // Never more than the room had.
  int Flags = 0;
};
Hit TakeDamage(int durability, int damage, int maxHP, const RoguelikeBuilding* building);

struct DurabilityParts {
  int KindLimit = 0;
  bool IsBase = false;
  const RoguelikeBuilding* Building = nullptr;
  std::vector<const UserRoguelikeTrainLine*> Lines;
};
int MaxDurability(const DurabilityParts& parts, const RoguelikeMap& map,
                  const RecordTable<RoguelikeBaseProject>& projects);

// The rounds a battle room that lost its building still shows it lost, 0 once it stands again.
int LostCountdown(int roundCountReq, int round, const RoguelikeMap& map,
                  const RecordTable<RoguelikeBaseProject>& projects);

// Rails up, down, left, right. A station with one rail gets an end piece: its direction 1 to 4, else 0 for none and
// -1 for several.
int EndDirection(const std::array<int, 4>& links);
int EndPiecePicture(int direction);  // 5 or 6 of the rail pictures.
bool EndPieceMirrored(int direction);
// Pictures that cover a station's end piece.
bool CheckHideOverRoad(std::string_view BuildName);

}  // namespace rogue_room
}  // namespace velkars
