/*
 * Sets up a battle's state from the server's JSON and later fills in the units' display names.
 * InitBattleData creates the unit lists that UpdateBattleCharData walks, so it has to run first.
 */
#include "model/battle/BattleSystemProxy.h"

#include "engine/core/Json.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/battle/BattleCharInfo.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/enemy/NpcDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"

namespace velkars {

namespace {

constexpr size_t kGroundCells = 8;

std::vector<std::shared_ptr<BattleCharInfo>> ReadUnits(const Json& battleData, std::string_view key) {
  std::vector<std::shared_ptr<BattleCharInfo>> units;
  ForEachRowOf(battleData, key, [&](const Json& unit) { units.push_back(BattleCharInfo::NewInfoFromJson(unit)); });
  return units;
}

}  // namespace

void BattleSystemProxy::InitBattleData(const Json& battleData, BattleMode mode) {
  // Must be set before the units are read: building a doll consults CurMode to choose where its
  // data comes from.
  CurMode = mode;
  OverStatus = Outcome::Undecided;
  Mp = battleData.Int("mp");
  PlayerFirst = battleData.Bool("playerFirst");
  TerrianList.clear();
  WeatherList.clear();
  // The first eight ids are the ground cells in order, and the ninth goes to WeatherList.
  for (const std::string& id : row::Parts(battleData.Text("environmentSkills"), ',', kGroundCells + 1)) {
    (TerrianList.size() < kGroundCells ? TerrianList : WeatherList)
        .push_back(&BaseDataLibrary::Instance().RequireEnvironment(id));
  }
  // When the key is absent, the flag keeps its earlier value.
  Agentflag = battleData.IntOr("isAgent", Agentflag);
  DollList = ReadUnits(battleData, "player");
  EnemyList = ReadUnits(battleData, "enemys");
}

// The mode decides which table names a doll's arms. A lent doll takes its NPC's arms name only in
// Faker mode, using the NpcId stored when the unit was read.
void BattleSystemProxy::UpdateBattleCharData() {
  const GameMainModel& model = GameMainModel::Instance();
  for (const auto& unit : DollList) {
    if (CurMode == BattleMode::Roguelike) {
      unit->ArmsName = model.RoguelikeData()->RoguelikeArmsBaseDataDic.at(unit->ArmsId)->ArmsName;
    } else if (CurMode == BattleMode::Faker && unit->IsNpc == 1) {
      unit->ArmsName = model.NpcData()->RequireNpc(unit->NpcId).ArmsName;
    } else {
      unit->ArmsName = model.DollData()->RequireArms(unit->ArmsId).ArmsName;
    }
  }
  for (const auto& unit : EnemyList) {
    const Enemy& enemy = BaseDataLibrary::Instance().RequireEnemy(unit->ArmsId);
    unit->ArmsName = enemy.Name;
    unit->IsBoss = enemy.IsBoss == 1;
  }
}

// Assigning a fresh proxy returns each member to its default, so a newly added member needs no
// line here.
void BattleSystemProxy::ResetUserState() { *this = BattleSystemProxy(); }

}  // namespace velkars
