/*
 * Builds one team member from its JSON object, reading the suit with a different call from the
 * rest, as an optional key.
 */
#include "model/battle/BattleTeam.h"

#include "engine/core/Json.h"

namespace velkars {

BattleTeam BattleTeam::NewInfoFromJson(const Json& member) {
  return {.Charid = member.Text("dollsid"),
          .Armsid = member.Text("armsid"),
          .Jobid = member.Int("jobid"),
          .Point = member.Int("point"),
          .Stack = member.Int("stack"),
          .Suit = member.TextOr("classSuitId")};
}

}  // namespace velkars
