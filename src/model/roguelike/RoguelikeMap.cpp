/*
 * Holds a map's fixed settings together with the state of the player's run on it.
 * SetBaseDataFromJson reads the settings, and SetData later lays a reply's run values over them,
 * turning its packed texts into lists and maps. The grid comes from MapDetail:
 * SetUserRoomlikeRooms builds the cells from it and UpdateUserRoomType refreshes their types, so
 * SetData has to run before either. Base projects are judged against Rounds, which SetData also
 * brings up to date.
 */
#include "model/roguelike/RoguelikeMap.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RecordTable.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {

void RoguelikeMap::SetBaseDataFromJson(const Json& row) {
  MapID = row.Text("mapID");
  PrevMapID = row.Text("prevMapID");
  MapType = row.Int("mapType");
  MapLevel = row.Int("mapLevel");
  State = row.Int("state");
  ProtectRange = row.Int("protectRange");
  OrderLimitInit = row.Int("orderLimitInit");
  OrderResourceIndex = row.Int("orderResourceIndex");
  RandomCharScore = row.Int("randomCharScore");
  CharAddScore = row.Int("charAddScore");
  BossDefeatScore = row.Int("bossDefeatScore");
  EndTimeT = row.Long("endTimeT");
  // The four scales arrive in ten-thousandths: 12500 becomes 1.25.
  ComplexScale = static_cast<float>(row.Int("complexScale")) / 10000.0f;
  RoomScale = static_cast<float>(row.Int("roomScale")) / 10000.0f;
  VisibilityScale = static_cast<float>(row.Int("visibilityScale")) / 10000.0f;
  ResourceScale = static_cast<float>(row.Int("resourceScale")) / 10000.0f;
  MapScaleArray = ParseKey(row, "mapScale", row::BracketedInts);
  CapitalArray = ParseKey(row, "capital", row::BracketedInts);
  BaseDoorsArray = ParseKey(row, "baseDoors", row::BracketedInts);
  ExtendPercent = ParseKey(row, "extendPercentStr", row::BracketedInts);
  ExtendState = ParseKey(row, "extendStateStr", row::BracketedInts);
  ExtendRank = ParseKey(row, "extendRankStr", row::BracketedInts);
  TrainUnitCostAddRange = ParseKey(row, "trainUnitCostAddRangeStr", row::BracketedInts);
  TrainUnitCostAddFix = ParseKey(row, "trainUnitCostAddFixStr", row::BracketedInts);
  // A filled cost such as "[a,2,30]" gives item a, 2 of it and 30 stamina. An empty one leaves the
  // three fields alone.
  if (const std::string cost = row::Unbracket(row.Text("cost")); !cost.empty()) {
    const auto parts = row::Parts(cost, ',', 3);
    ItemReqID = parts[0];
    ItemReqNum = ParseInt(parts[1]);
    BaseStaminaCost = ParseInt(parts[2]);
  }
  // Four characters is the length of "[[]]", a nested list with nothing in it. The groups are
  // appended, so a second read into the same object would add to the first.
  if (const std::string& rewards = row.Text("priceReward"); rewards.size() > 4) {
    for (const std::string& group : Split(rewards, "],[")) PriceRewardArray.push_back(row::BracketedInts(group));
  }
  RoguelikeMapRankRewardList =
      ReadRecords(row["roguelikeMapRankRewardList"], &RoguelikeMapRankReward::SetBaseDataFromJson);
}

void RoguelikeMap::SetData(const RoguelikeMapSimpleData& run) {
  // Assigns the whole shared base at once, so a count added to RoguelikeRunCounts is carried over
  // with no change here.
  static_cast<RoguelikeRunCounts&>(*this) = run;
  MapShape = run.MapShape;
  MapDetail = run.MapDetail;
  RoleOptions = run.RoleOptions;
  PriceRewardRecord = row::BracketedInts(run.PriceRewardRecord);
  BattleCount = row::BracketedInts(run.BattleCount);
  RoomCount = row::BracketedInts(run.RoomCount);
  ItemRewardRecord = row::FlatPairs(row::Unbracket(run.ItemRewardRecord));
  BaseProjectids = run.BaseProjectids;
  BaseProjectInfos = row::FlatPairs(run.BaseProjectInfos);
}

// MapState at 0 is what makes IsRunning false. BattleCount ends up empty, and BattleSuccNum and
// BattleFailNum index into it, so they need SetData to fill it first.
void RoguelikeMap::ReSet() {
  MapState = Victory = Logistics = Rounds = Part = BuildingMaterial = Railway = CmdMaterial = EventCount = 0;
  MapShape.clear();
  RoleOptions.clear();
  PriceRewardRecord.clear();
  ItemRewardRecord.clear();
  BattleCount.clear();
  RoomCount.clear();
}

// Cells are matched by RoomIndex, not by the order of `rooms`. With MapDetail "3,0,5" and rooms 0
// and 1 sent, cell 0 takes its record, cell 1 stays blank and its record remains in `rooms`, and
// cell 2 keeps just its type 5. New cells go behind existing ones, so call ClearUserRoomlikeRooms
// first when the layout is replaced.
void RoguelikeMap::SetUserRoomlikeRooms(std::vector<RoguelikeRoomSimpleData>& rooms) {
  if (rooms.empty()) return;
  int index = 0;
  for (const int type : SplitInts(MapDetail)) {
    auto& cell = *UserRoguelikeRooms.emplace_back(std::make_shared<RoguelikeRoomSimpleData>());
    cell.RoomType = type;
    // The index moves on here, before the `continue`, so it stays in step with the cells that are
    // skipped.
    const auto sent = std::ranges::find(rooms, index++, &RoguelikeRoomSimpleData::RoomIndex);
    if (type <= 0 || sent == rooms.end()) continue;
    cell = std::move(*sent);
    rooms.erase(sent);
  }
}

void RoguelikeMap::UpdateUserRoomType() {
  const std::vector<int> types = SplitInts(MapDetail);
  // Types are paired with cells by position, so a layout of another length changes nothing.
  if (types.size() != UserRoguelikeRooms.size()) return;
  for (size_t i = 0; i < types.size(); ++i) UserRoguelikeRooms[i]->RoomType = types[i];
}

void RoguelikeMap::ReduceBaseResource(const std::vector<int>& cost) {
  // Checked before the first subtraction, so a short cost leaves the five stocks untouched.
  if (cost.size() < 5) Fail("a run cost needs five amounts");
  Part -= cost[0];
  BuildingMaterial -= cost[1];
  Victory -= cost[2];
  Railway -= cost[3];
  CmdMaterial -= cost[4];
}

bool RoguelikeMap::IsBaseProjectUnlock(const std::string& projectId) const {
  // The brackets keep ids apart: "1" looks for "[1]", which "[12]" does not contain.
  return Contains(BaseProjectids, "[" + projectId + "]");
}

const RoguelikeBaseProject* RoguelikeMap::IsBaseProjectInfoUnlock(const std::string& projectId) const {
  const int* started = BaseProjectInfos.Find(projectId);
  const RoguelikeBaseProject* project =
      Lookup(GameMainModel::Instance().RoguelikeData()->RoguelikeBaseProjectDic, projectId);
  // A project started in round 3 with RoundContinued 2 is active in rounds 3 and 4 and has ended
  // in round 5. An id that was not started, or that the table lacks, gives null.
  return started && project && Rounds < *started + project->RoundContinued ? project : nullptr;
}

std::vector<const RoguelikeBaseProject*> RoguelikeMap::GetActionBaseProject() const {
  std::vector<const RoguelikeBaseProject*> active;
  for (const auto& [id, started] : BaseProjectInfos) {
    if (const auto* project = IsBaseProjectInfoUnlock(id)) active.push_back(project);
  }
  return active;
}

}  // namespace velkars
