/*
 * Fills the tables of lent units and teams; units must be loaded before teams, which look their
 * members up among them.
 */
#include "model/enemy/NpcDataProxy.h"

#include "model/RowReading.h"

namespace velkars {

void NpcDataProxy::SetNpcBaseInfoData(const Json& rows) {
  if (rows.IsBlank()) return;
  // Rows are merged into the table, replacing units of the same id.
  ForEachRow(rows, [&](const Json& row) { NpcBaseInfoDic.Set(row.Text("battleNpcId"), ReadShared<NpcBaseInfo>(row)); });
}

void NpcDataProxy::SetNpcTeamData(const Json& rows) {
  // Cleared before the blank check, so blank input empties the teams.
  NpcTeamDic.clear();
  if (rows.IsBlank()) return;
  ForEachRow(rows, [&](const Json& row) {
    const auto team = std::make_shared<NpcTeam>();
    team->SetBaseDataFromJson(row, NpcBaseInfoDic);
    NpcTeamDic.Set(team->NpcListId, team);
  });
}

NpcBaseInfo* NpcDataProxy::GetNpcBaseInfoData(const std::string& npcId) const {
  return NpcBaseInfoDic.ValueOr(npcId).get();
}

const NpcBaseInfo& NpcDataProxy::RequireNpc(const std::string& npcId) const { return *NpcBaseInfoDic.at(npcId); }

}  // namespace velkars
