/*
 * Reads the rows of a reply into plain records of a doll's and an arms' user state. The records
 * are filled apart from the live objects, so a row that fails to parse has not half changed a
 * doll; Doll::SetDollData and Arms::SetArmsData take the values over later.
 */
#include "model/doll/DollSimpleData.h"

#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/RowFormats.h"
#include "model/RowLists.h"
#include "model/RowReading.h"

namespace velkars {

NodeLevels ParseNodeLevels(std::string_view text) {
  NodeLevels levels;
  // Both '_' and '|' separate entries, so "a,2_b,3" and "a,2|b,3" give the same two nodes. The
  // blank entry left by a trailing separator is skipped.
  for (const std::string& entry : Split(Replace(text, "_", "|"), '|')) {
    if (entry.empty()) continue;
    const std::vector<std::string> fields = row::Parts(entry, ',', 2);
    levels.Add(fields[0], ParseInt(fields[1]));
  }
  return levels;
}

void DollSimpleData::SetData(const Json& row) {
  const std::vector<std::string> equipment = row::TextList(row, "equipids");
  // Writes all six slots: a short list fills the rest with the none id, and pieces past the sixth
  // are dropped.
  for (size_t slot = 0; slot < EquipIDs.size(); ++slot) {
    EquipIDs[slot] = slot < equipment.size() ? row::IdOrNone(equipment[slot]) : kNoId;
  }
  CharID = row.Text("charid");
  ArmsID = row.Text("armsid");
  // The check below takes the highest level from BaseDataLibrary, which therefore has to be loaded
  // before doll rows are read.
  Lv = row.Int("level");
  // A level past the game's highest would be drawn, and its bar filled, once for every level in between.
  if (const int highest = BaseDataLibrary::Instance().maxCharLevel; Lv < 0 || Lv > highest)
    Fail("key \"level\": {} is not a level from 0 to {}", Lv, highest);
  Exp = row.Int("exp");
  UpExp = row.Int("upexp");
  AddExp = row.Int("addexp");
  ArmsCount = row::UnitsOf(row, "armsCount");
  State = row.Int("state");
  IsMarried = row.Int("isMarried") != 0;
  // Text of up to two characters counts as no marriage time and gives 0 without being parsed.
  MarryTime = row.TextOr("marryTime").size() > 2 ? row.Long("marryTime") : 0;
  Date = row.Long("date");
  UpgradeLevel = row.Int("upgradeLevel");
  CmdLevel = row.IntOr("cmdLevel");
  // The length is not checked here; SetDollData fits the list to its four entries.
  AllState = ParseKey(row, "allState", [](std::string_view text) { return SplitInts(row::Unbracket(text)); });
  BossRushNum = row.Int("bossRushNum");
  FatigueValue = row.IntOr("tirednessValue");
  // A blank time means 0 here, whereas Doll::UpdateFatigueData keeps the earlier time.
  FatigueTime = Trim(row.TextOr("tirednessTime")).empty() ? 0 : row.Long("tirednessTime");
  RamdomSkinArray = SplitList(row.TextOr("randomSkin"));
}

std::vector<DollSimpleData> DollSimpleData::NewDataArrayFromJson(const Json& rows) {
  return ReadRecords<DollSimpleData>(rows);
}

void ArmsSimpleData::SetData(const Json& row) {
  ArmsId = row.Text("armsid");
  ImpIdA = row::IdOrNone(row.Text("impida"));
  ImpIdB = row::IdOrNone(row.Text("impidb"));
  ImpIdC = row::IdOrNone(row.Text("impidc"));
  Skinid = row.Text("skinid");
  Jobid = row.Int("jobid");
  ArmsCount = row::UnitsOf(row, "armsCount");
  StockCount = row.Int("stockCount");
  ClassSuit = row.TextOr("classSuit");
  UnLockImpIds = row::TextList(row, "improvementaids");
  // A blank entry would otherwise count as an unlocked improvement.
  std::erase(UnLockImpIds, "");
  ValuedUpGrades = ParseKey(row, "upgradeids", ParseNodeLevels);
}

std::vector<ArmsSimpleData> ArmsSimpleData::NewDataArrayFromJson(const Json& rows) {
  return ReadRecords<ArmsSimpleData>(rows);
}

}  // namespace velkars
