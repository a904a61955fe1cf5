/*
 * Fills the workshop's level, job, condition and player records from JSON rows. Many texts are
 * copied as they stand; count lists, id lists and optional fields first pass through small filters
 * that turn the data's placeholders into empty values.
 */
#include "model/base/Workshop.h"

#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

// Texts of up to three characters are the data's placeholders for nothing.
CountMap WorkCounts(std::string_view text) { return row::Pairs(text.size() > 3 ? text : "", ',', ':'); }

// Only the test trims: a text of spaces becomes empty, while " 12 " comes back with its spaces.
std::string TextUnlessBlank(const Json& row, const char* key) {
  const std::string text = row.Text(key);
  return Trim(text).empty() ? "" : text;
}

}  // namespace

void WorkshopLevelInfo::SetDataFromJson(const Json& row) {
  Level = row.Int("studioLevel");
  WorkNum = row.Int("workNumber");
  UpgradeResNeed = ParseKey(row, "upgradeResources", WorkCounts);
  UpgradeItemNeed = ParseKey(row, "upgradeItem", WorkCounts);
  // The rows spell a line break as a backslash and an n, two characters that become one real
  // break.
  Desc = Replace(row.Text("describe"), "\\n", "\n");
  const std::string conditions = row.Text("condition");
  // The cut-off is lower than in WorkCounts: three characters already count as a list here.
  ConditionIds = SplitList(conditions.size() > 2 ? conditions : "");
}

void WorkInfo::SetDataFromJson(const Json& row) {
  WorkId = row.Text("workId");
  Name = row.Text("workName");
  Level = row.Int("level");
  RefreshLevel = row.Int("refreshStudioLevel");
  FatigueGet = row.Int("tirednessValue");
  MinDollNum = row.Int("minDollsNum");
  WorkTime = row.Int("workTime");
  RareItemChance = row.Int("rareItemRewardChance");
  RareResChance = row.Int("rareResourceRewardChance");
  ChanceAdd = row.Int("chanceAdd");
  BaseReward = {WorkCounts(row.Text("itemReward")), WorkCounts(row.Text("resourceReward")), row.Int("favoriteReward")};
  RareReward = {WorkCounts(row.Text("rareItemReward")), WorkCounts(row.Text("rareResourceReward")), 0};
  // There are three entries in all cases, so a blank second id leaves an empty text in its place
  // and the third does not move up.
  ConditionIds = {TextUnlessBlank(row, "conditionOneId"), TextUnlessBlank(row, "conditionTwoId"),
                  TextUnlessBlank(row, "conditionThreeId")};
}

void WorkCondition::SetDataFromJson(const Json& row) {
  ConditionID = row.Text("conditionId");
  Desc = row.Text("description");
  ConditionType = row.Text("type");
  Value = row.Text("value");
  Num = row.Int("number");
}

void WorkshopUpgradeCondition::SetDataFromJson(const Json& row) {
  ConditionID = row.Text("conditionId");
  Desc = row.Text("describe");
  Value = row.Text("value");
  ConditionType = row.Text("type");
}

void UserWorkInfo::SetDataFromJson(const Json& row) {
  Index = row.Int("num");
  WorkID = row.Text("workId");
  const std::string begin = TextUnlessBlank(row, "beginTime");
  // A blank start time gives 0 and never reaches ParseLong.
  RegTime = begin.empty() ? 0 : ParseLong(begin);
  CharIds = SplitList(TextUnlessBlank(row, "charIds"));
}

}  // namespace velkars
