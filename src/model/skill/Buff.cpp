/*
 * Builds buffs and actor poses from table rows. A pose row names its buffs by id, and FindAll
 * turns these into pointers through BaseDataLibrary, so the buff table has to be filled before
 * poses are read, or the ids are left out.
 */
#include "model/skill/Buff.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"

namespace velkars {

Buff Buff::newBuff(const Json& row) {
  Buff buff;
  buff.buffid = row.Text("buffid");
  // An empty item keeps its place, so that the parallel lists stay the same length.
  buff.buffName = Split(row.Text("buffName"), ',');
  buff.effectType = Split(row.Text("effectType"), ',');
  buff.icon = Split(row.Text("icon"), ',');
  if (row.Has("effectValue")) buff.effectValue = Split(row.Text("effectValue"), ',');
  buff.time = row.Int("time");
  buff.type = row.Int("type");
  buff.groupid = row.Int("groupid");
  buff.grouplevel = row.Int("grouplevel");
  buff.groupName = row.Text("groupName");
  buff.dispelable = row.IntOr("dispelable");
  buff.dispelValue = SplitList(row.TextOr("dispelValueStr"));
  return buff;
}

std::vector<const Buff*> Buff::FindAll(const std::string& ids) {
  std::vector<const Buff*> buffs;
  for (const std::string& id : SplitList(ids)) {
    // The pointers are not owned; they stay usable only as long as the library keeps its records
    // in place.
    if (const Buff* buff = BaseDataLibrary::Instance().GetBuffData(id)) buffs.push_back(buff);
  }
  return buffs;
}

void ActorPoseData::SetDataFromJson(const Json& row) {
  Actorid = row.Text("actorid");
  Pose = row.Int("pose");
  MoveFlag = row.Int("moveFlag");
  Describe = row.Text("describe");
  Buffs = Buff::FindAll(row.Text("buffList"));
}

}  // namespace velkars
