/*
 * Reports the stage teams as a synced member: one text per team, as the team itself writes it, in
 * the order the model holds them.
 */
#include "model/GameMainModel.h"
#include "model/battle/TeamDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

Json Teams() {
  Json texts = Json::Array();
  for (const Team& team : GameMainModel::Instance().TeamData()->GetStageTeamData().Teams) {
    texts.Append(team.GetTeamDataStr());
  }
  return texts;
}

[[maybe_unused]] const bool kTeamsRegistered = AddSyncedMember("teams", Teams);

}  // namespace
}  // namespace velkars
