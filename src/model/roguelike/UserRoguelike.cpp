/*
 * Reads the player's run state from server rows into plain records: dolls, arms, items, monsters,
 * the order and teams. Each reader fills its own record and shares nothing with the others. The
 * small helpers at the end work on the loaded values alone: item kinds come from the id prefix,
 * and the team text and battle limit from the team's own fields and the map passed in.
 */
#include "model/roguelike/UserRoguelike.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowFormats.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeMap.h"

namespace velkars {

void UserRoguelikeChar::SetUserDataFromJson(const Json& row) {
  Charid = row.Text("charid");
  Armsid = row.Text("armsid");
  Level = row.Int("level");
  // The views read the level's growth entries and badge by index.
  if (Level < 0 || Level > kHighestRunLevel)
    Fail("key \"level\": {} is not a run level from 0 to {}", Level, kHighestRunLevel);
  CmdLevel = row.Int("cmdLevel");
  EquipmentArrray = SplitList(row.Text("equipments"));
  JobidArray = ParseKey(row, "jobids", row::IntGroup);
  // Cleared before the blank check below, so a later row without extended attributes also drops
  // the values of an earlier one.
  ExtendAttributesDic.clear();
  const Json& extended = row["extendAttributes"];
  if (extended.IsBlank()) return;
  // The attributes may come as a nested object or as a text that itself holds JSON, and both end
  // up as one object. The loop then reads the same seven keys from it.
  const Json values = extended.IsObject() ? extended : Json::Parse(extended.Text());
  for (const char* key : {"powerAA", "powerAG", "hp", "armor", "dodge", "hit", "armorPenetration"})
    ExtendAttributesDic.Add(key, values.Int(key));
}

void UserRoguelikeArms::SetUserDataFromJson(const Json& row) {
  Armsid = row.Text("armsid");
  Skinid = row.Text("skinid");
  Jobid = row.Int("jobid");
  StockCount = row.Int("stockCount");
  ArmsCount = row::UnitsOf(row, "armsCount");
}

void UserRoguelikeItem::SetUserDataFromJson(const Json& row) {
  Itemid = row.Text("itemid");
  Operation = row.Text("operation");
  Number = row.Int("number");
}

void UserRoguelikeMonster::SetUserDataFromJson(const Json& row) {
  MonsterID = row.Text("monsterID");
  BattleEventID = row.Text("battleEventID");
  // Read with a fallback, as displayFlag is below, while the other keys of the row use the plain
  // reads.
  SkinID = row.TextOr("skinid");
  Index = row.Int("index");
  State = row.Int("state");
  RoomIndex = row.Int("roomIndex");
  ActionPoint = row.Int("actionPoint");
  DisplayFlag = row.IntOr("displayFlag") != 0;
}

void UserRoguelikeOrder::SetUserDataFromJson(const Json& row) {
  ArmsInfoDic = ParseKey(row, "armsidInfo", row::FlatPairs);
  OrderCost = row.Int("orderCost");
}

void UserRoguelikeSingleTeam::SetUserDataFromJson(const Json& row) {
  Teamid = row.Int("teamid");
  BattleCount = row.Int("battleCount");
  RoomIndex = row.Int("roomIndex");
  DollPointDic = ParseKey(row, "teamData", row::FlatPairs);
}

// The order of the tests matters: "IEKRCI" also begins with "IEK", so the longer prefix must come
// first. "IEKRCI7" gives kMapItem and "IEK7" gives kKeyItem; with the tests swapped, both would be
// key items.
int UserRoguelikeItem::GetTypeForID(std::string_view id) {
  if (id.starts_with("IEKRCI")) return kMapItem;
  if (id.starts_with("IEK")) return kKeyItem;
  if (id.starts_with("EP")) return kEquipment;
  return id.starts_with("TU") ? kTrainUnit : kNone;
}

// Writes each doll as "id,point" and joins the entries in the map's own order. A doll "D1" with
// point 1 becomes "D1,1".
std::string UserRoguelikeSingleTeam::GetTeamData() const {
  std::vector<std::string> entries;
  for (const auto& [doll, point] : DollPointDic) entries.push_back(fmt::format("{},{}", doll, point));
  return Join(entries);
}

// A null map is tested first and gives the normal limit of 1, so callers may ask while no map is
// shown.
int UserRoguelikeSingleTeam::BattleMax(const RoguelikeMap* shownMap) const {
  return shownMap && shownMap->IsBaseProjectInfoUnlock(RoguelikeBaseProject::DEFEND_TO_DEATH) ? -1 : 1;
}

}  // namespace velkars
