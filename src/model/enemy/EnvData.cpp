/*
 * Builds one terrain or weather record from a row and resolves its buff text into up to three
 * groups of Buff pointers.
 */
#include "model/enemy/EnvData.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/skill/Buff.h"

namespace velkars {

EnvData EnvData::GetEnvironmentDataFromNetData(const Json& row) {
  EnvData environment;
  environment.EnvId = row.Text("skillid");
  environment.EnvName = row.Text("skillName");
  environment.EnvDec = row.Text("skillDescription");
  environment.SpeedAdd = row.Int("speedAdd");
  environment.CounterSkillID = row.Text("counterSkillID");
  const std::vector<std::string> groups = Split(row.Text("buffData"), '|');
  // Checked before the loop, which would otherwise write past the array. Fewer groups are fine:
  // "a|b" fills the first two and leaves the third empty.
  if (groups.size() > environment.Buffs.size()) Fail("key \"buffData\": more than three groups");
  for (size_t i = 0; i < groups.size(); ++i) environment.Buffs[i] = Buff::FindAll(groups[i]);
  return environment;
}

}  // namespace velkars
