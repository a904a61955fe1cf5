/*
 * Copies activity rows from JSON into their records, including the nested votes, gacha boxes and
 * rewards of a main activity. Rewards are kept in maps ordered by number, and the claimed flags
 * that arrive separately are matched to that order.
 */
#include "model/activity/Activity.h"

#include "engine/core/Json.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/TableReading.h"
#include "model/activity/Gachabox.h"

namespace velkars {

namespace {

// Reads the rows under `key` into a map ordered by the member that `number` points at. An absent
// key gives an empty map, and ReadTable refuses repeated numbers by default.
template <class Record>
std::map<int, Record> ReadNumbered(const Json& row, const char* key, int Record::* number) {
  std::map<int, Record> records;
  if (!row.Has(key)) return records;
  for (const auto& [id, record] : ReadTable(row[key], &Record::SetBaseDataFromJson, number))
    records.emplace(id, *record);
  return records;
}

}  // namespace

void Activity::SetBaseDataFromJson(const Json& row) {
  ActivityId = row.Int("activityId");
  Index = row.Int("index");
  ActivityType = row.Int("activityType");
  ActivityContent = row.Text("activityContent");
  ActivityTypeId = row.Text("activityTypeId");
  Position = row.Text("position");
  ImgIndex = row.Text("imgIndex");
  StartDatetimeT = row.LongOr("startDatetimeT");
  EndDatetimeT = row.LongOr("endDatetimeT");
  ReturnNeedTime = row.IntOr("returnNeedTime");
  ReturnDuration = row.IntOr("returnDuration");
}

void RrturnActivityList::SetBaseDataFromJson(const Json& row) {
  ActivityId = row.Int("activityId");
  ReturnLoginTimeT = row.LongOr("returnLoginTimeT");
}

void PhasedQuestReward::SetBaseDataFromJson(const Json& row) {
  QuestType = row.Int("questType");
  QuestNum = row.Int("questNum");
  Special = row.Int("special");
  ItemReward = ParseKey(row, "itemRewardStr", row::FlatPairs);
  PriceReward = ParseKey(row, "priceRewardStr", row::IntGroup);
  // Without the key, CharId keeps the value that it had.
  if (row.Has("charid")) CharId = row.Text("charid");
}

void MainActivity::SetBaseDataFromJson(const Json& row) {
  TypeId = row.Text("typeID");
  HomeButton = row.Text("homeButton");
  Position = row.Text("position");
  Type = row.Int("type");
  State = row.Int("state");
  HomeButtonIndex = row.Int("homeButtonIndex");
  Vidrafilm = row.IntOr("vidrafilm");
  StartDatetimeT = row.LongOr("startTimeT");
  EndDatetimeT = row.LongOr("endTimeT");
  // A blank vote is not passed on, so Votes stays as it was.
  if (!row["vote"].IsBlank()) Votes.SetBaseDataFromJson(row["vote"]);
  Gachaboxs = ReadSharedRows(row["gachaboxs"], &Gachabox::SetBaseDataFromJson);
  PhasedQuestRewardDic = ReadNumbered(row, "phasedQuestRewards", &PhasedQuestReward::QuestNum);
  BattlePassQuestRewardDic = ReadNumbered(row, "battlePassRewards", &BattlePassReward::Level);
}

// Flags are matched by position in ascending QuestNum order, not by the number itself. With stages
// 10, 20 and 30, the flags {1, 0} mark 10 as claimed and 20 as not, and 30 keeps its state.
// Surplus flags are ignored.
void MainActivity::SetPhasedQuestRewards(const std::vector<int>& claimed) {
  auto flag = claimed.begin();
  for (auto& [stage, reward] : PhasedQuestRewardDic) {
    if (flag == claimed.end()) break;
    reward.IsGet = *flag++;
  }
}

}  // namespace velkars
