#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

// The active skills that the server adds to an enemy, from the enemy's "rushSkills". An unknown enemy is refused.
Json EnemySkills(Request& request) {
  const Json& enemy = Row("EnemyDataSet", "enemyid", request.Text("cis"));
  return Json::Object({{"skillids", enemy.TextOr("rushSkills")}});
}

const Module kBossRush = ModuleBuilder("bossRush").Route("VelkarsServer/bossRush/getEnemySkillInfo", EnemySkills);

}  // namespace
}  // namespace velkars::standin
