/*
 * Holds the static tables of the roguelike mode together with the player's run data, and updates
 * both from JSON. The static tables have to be loaded first, because run data is laid over the
 * maps in RoguelikeMapDic and a run on an unknown map is only logged. For teams, dolls, arms,
 * items, monsters and train lines, a ClearAndSet method empties the table and passes on to the
 * Update method, which files row by row through Store. Resets empty the player's tables and leave
 * the static ones loaded.
 */
#include "model/roguelike/RoguelikeDataProxy.h"

#include <algorithm>
#include <functional>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/TableReading.h"
#include "model/doll/DollsDataProxy.h"
#include "model/skill/Job.h"

namespace velkars {

namespace {

// Reads a row into a new record and files it under the key that the record itself carries, which
// is known only after the read. std::invoke lets the key be given as a pointer to a member, such
// as &UserRoguelikeItem::Itemid.
template <class Record, class Key, class KeyOf>
std::shared_ptr<Record> Store(RecordTable<Record, Key>& table, const Json& row, KeyOf key) {
  const auto record = ReadShared(row, &Record::SetUserDataFromJson);
  return table.Set(std::invoke(key, *record), record);
}

}  // namespace

void RoguelikeDataProxy::ResetUserState() {
  ResetAllUserData();
  // ResetAllUserData has already called ReSet on these maps; this also lays an empty run record
  // over each of them.
  for (const auto& [id, map] : RoguelikeMapDic) map->SetData({});
  RoguelikeSkillEffect.Reset();
  RoguelikeAllThings = {};
  BattleOverInfo.reset();
  BattleBombGet.reset();
  SelectCharMode = false;
}

void RoguelikeDataProxy::InstRoguelikeBaseDataFromJson(const Json& data) {
  // The record type is deduced from the member pointer, so each table below needs only its name in
  // the data and its id field.
  const auto read = [&data]<class Record>(const char* name, std::string Record::* key) {
    return ReadTable(data[name], &Record::SetBaseDataFromJson, key);
  };
  RoguelikeMapDic = read("roguelikemap", &RoguelikeMap::MapID);
  RoguelikeMapRoomDic = read("roguelikemaproom", &RoguelikeMapRoom::RoomID);
  RoguelikeMapEventDic = read("roguelikemapevent", &RoguelikeMapEvent::EventID);
  RoguelikeMapChoiceDic = read("roguelikemapchoice", &RoguelikeMapChoice::ChoiceID);
  RoguelikeMapBattleEventDic = read("roguelikemapbattleevent", &RoguelikeMapBattleEvent::BattleEventID);
  RoguelikeArmsBaseDataDic = read("roguelikearmsbasedata", &RoguelikeArmsBaseData::Armsid);
  RoguelikeArmsImprovementDic = read("roguelikearmsimprovement", &RoguelikeArmsImprovement::Improvementid);
  RoguelikeCharBaseDataDic = read("roguelikecharbasedata", &RoguelikeCharBaseData::Charid);
  RoguelikeEquipmentDic = read("roguelikeequipment", &RoguelikeEquipment::Equipmentid);
  RoguelikeMonsterDic = read("roguelikemonster", &RoguelikeMonster::MonsterID);
  RoguelikeBuildingDic = read("roguelikebuilding", &RoguelikeBuilding::BuildingID);
  RoguelikeItemKeyDic = read("roguelikeitemkey", &RoguelikeItemKey::Itemid);
  RoguelikeTrainUnitDic = read("rogueliketrainunit", &RoguelikeTrainUnit::TrainUnitid);
  RoguelikeBaseProjectDic = read("roguelikebaseproject", &RoguelikeBaseProject::BaseProjectid);
  // Links two tables, so it has to come after both are read. The dolls get plain pointers to
  // records that RoguelikeArmsBaseDataDic owns, so those records must outlive their use through
  // ArmsList. Arms that name an unknown doll are passed over.
  for (const auto& [id, arms] : RoguelikeArmsBaseDataDic) {
    if (auto* doll = Lookup(RoguelikeCharBaseDataDic, arms->Charid)) doll->ArmsList.push_back(arms.get());
  }
}

const Job& RoguelikeDataProxy::GetRoguelikeJob(int jobId) const {
  return GameMainModel::Instance().DollData()->GetCurrJob(jobId);
}

void RoguelikeDataProxy::SetRoguelikeSkillEffecData(const Json& data) {
  RoguelikeSkillEffect = ReadRecord(data, &RoguelikeSkillEffec::SetRoguelikeSkillEffecData);
}

void RoguelikeDataProxy::SetSkillList(const Json& dataOrText) {
  // The data comes in two shapes: an object goes to the full reader, anything else is taken as
  // text that holds just the skill ids.
  if (dataOrText.IsObject())
    RoguelikeAllThings.SetRoguelikeAllThings(dataOrText);
  else
    RoguelikeAllThings.SetSkillIDs(dataOrText.Text());
}

void RoguelikeDataProxy::ReSetRoguelikes() {
  for (const auto& [id, map] : RoguelikeMapDic) map->ReSet();
}

void RoguelikeDataProxy::SetRoguelikeDatas(const std::vector<RoguelikeMapSimpleData>& runs) {
  // Loading the list leaves the room types alone; SetRoguelikeData with RoomTypes::Update is the
  // way to refresh them for a run.
  for (const auto& run : runs) SetRoguelikeData(run, RoomTypes::Keep);
}

void RoguelikeDataProxy::SetRoguelikeData(const RoguelikeMapSimpleData& run, RoomTypes roomTypes) {
  RoguelikeMap* map = FindMapOrReport(run.MapID);
  if (!map) return;
  map->SetData(run);
  if (roomTypes == RoomTypes::Update) map->UpdateUserRoomType();
}

// Gives null for an unknown id after a debug message; the callers here then drop the update
// without failing.
RoguelikeMap* RoguelikeDataProxy::FindMapOrReport(const std::string& id) const {
  RoguelikeMap* map = GetRoguelikeMap(id);
  if (!map) Log::Debug("无此RoguelikeMap:{}", id);
  return map;
}

// The first running map in table order, or null when no run is under way.
RoguelikeMap* RoguelikeDataProxy::GetNowRoguelikeMap() const {
  for (const auto& [id, map] : RoguelikeMapDic) {
    if (map->IsRunning()) return map.get();
  }
  return nullptr;
}

void RoguelikeDataProxy::ClearAndSetRoguelikeRoom(const Json& rows) {
  auto rooms = RoguelikeRoomSimpleData::GetDataArrayFromJson(rows);
  // The rooms go to whichever map is running, and the other maps lose theirs. IsRunning therefore
  // has to be up to date, which means setting the run data before the rooms.
  for (const auto& [id, map] : RoguelikeMapDic) {
    map->ClearUserRoomlikeRooms();
    if (map->IsRunning()) map->SetUserRoomlikeRooms(rooms);
  }
}

void RoguelikeDataProxy::UpdateSingleRoguelikeRoom(const std::string& mapId, const Json& row) {
  RoguelikeMap* map = FindMapOrReport(mapId);
  if (!map) return;
  const auto room = ReadShared(row, &RoguelikeRoomSimpleData::SetData);
  // RoomIndex is used directly as the position in the list, so with 20 rooms 19 is the last one
  // accepted. A room can be replaced here but not added, so the full list has to be set
  // beforehand.
  if (room->RoomIndex < 0 || room->RoomIndex >= std::ssize(map->UserRoguelikeRooms))
    Fail("room {} lies outside map {}", room->RoomIndex, mapId);
  map->UserRoguelikeRooms[room->RoomIndex] = room;
}

void RoguelikeDataProxy::UpdateRoguelikeRoom(const std::string& mapId, const Json& rows) {
  for (const Json& row : rows) UpdateSingleRoguelikeRoom(mapId, row);
}

void RoguelikeDataProxy::ClearAndSetUserRoguelikeSingleTeam(const Json& rows) {
  // Emptying first drops the teams that the reply no longer lists; the update alone would keep
  // them.
  UserRoguelikeSingleTeamDic.clear();
  UpdateRoguelikeSingleTeam(rows);
}

void RoguelikeDataProxy::UpdateRoguelikeSingleTeam(const Json& rows) {
  for (const Json& row : rows) UpdateSingleRoguelikeSingleTeam(row);
}

void RoguelikeDataProxy::UpdateSingleRoguelikeSingleTeam(const Json& row) {
  Store(UserRoguelikeSingleTeamDic, row, &UserRoguelikeSingleTeam::Teamid);
}

void RoguelikeDataProxy::ClearAndSetRoguelikeChar(const Json& rows) {
  UserRoguelikeCharDic.clear();
  UpdateRoguelikeChar(rows);
}

void RoguelikeDataProxy::UpdateRoguelikeChar(const Json& rows) {
  for (const Json& row : rows) UpdateSingleRoguelikeChar(row);
}

void RoguelikeDataProxy::UpdateSingleRoguelikeChar(const Json& row) {
  Store(UserRoguelikeCharDic, row, &UserRoguelikeChar::Charid);
}

void RoguelikeDataProxy::ClearAndSetRoguelikeArms(const Json& rows) {
  UserRoguelikeArmsDic.clear();
  UpdateRoguelikeArms(rows);
}

void RoguelikeDataProxy::UpdateRoguelikeArms(const Json& rows) {
  for (const Json& row : rows) UpdateSingleRoguelikeArms(row);
}

void RoguelikeDataProxy::UpdateSingleRoguelikeArms(const Json& row) {
  Store(UserRoguelikeArmsDic, row, &UserRoguelikeArms::Armsid);
}

void RoguelikeDataProxy::ClearAndSetRoguelikeItem(const Json& rows) {
  UserRoguelikeItemDic.clear();
  UpdateRoguelikeItem(rows);
}

void RoguelikeDataProxy::UpdateRoguelikeItem(const Json& rows) {
  for (const Json& row : rows) UpdateSingleRoguelikeItem(row);
}

void RoguelikeDataProxy::UpdateSingleRoguelikeItem(const Json& row) {
  Store(UserRoguelikeItemDic, row, &UserRoguelikeItem::Itemid);
}

void RoguelikeDataProxy::ClearAndSetRoguelikeMonster(const Json& rows) {
  UserRoguelikeMonsterDic.clear();
  UpdateRoguelikeMonster(rows);
}

void RoguelikeDataProxy::UpdateRoguelikeMonster(const Json& rows) {
  for (const Json& row : rows) UpdateSingleRoguelikeMonster(row);
}

void RoguelikeDataProxy::UpdateSingleRoguelikeMonster(const Json& row) {
  Store(UserRoguelikeMonsterDic, row, &UserRoguelikeMonster::Key);
}

void RoguelikeDataProxy::ClearAndSetRoguelikeTrainLine(const Json& rows) {
  UserRoguelikeTrainLineDic.clear();
  UpdateRoguelikeTrainLine(rows);
}

// Hands back the stored lines in row order, so that a caller can go on with just those that the
// reply touched.
std::vector<std::shared_ptr<UserRoguelikeTrainLine>> RoguelikeDataProxy::UpdateRoguelikeTrainLine(const Json& rows) {
  std::vector<std::shared_ptr<UserRoguelikeTrainLine>> lines;
  for (const Json& row : rows)
    lines.push_back(Store(UserRoguelikeTrainLineDic, row, &UserRoguelikeTrainLine::TrainLineid));
  return lines;
}

void RoguelikeDataProxy::UpdateSingleRoguelikeTrainLine(const Json& row) {
  Store(UserRoguelikeTrainLineDic, row, &UserRoguelikeTrainLine::TrainLineid);
}

void RoguelikeDataProxy::ClearAndSetRoguelikeOrder(const Json& row) {
  // The namespace is spelled out because the member UserRoguelikeOrder hides the type of the same
  // name inside this class.
  UserRoguelikeOrder = ReadRecord(row, &velkars::UserRoguelikeOrder::SetUserDataFromJson);
}

void RoguelikeDataProxy::UpdateUserRoguelikeSingleTeam(const Json& row) {
  // A known team keeps its record and changes only its team data, so pointers to it see the
  // change. An unknown one is read from the row as a whole record.
  if (auto* team = Lookup(UserRoguelikeSingleTeamDic, row.Int("teamid")))
    team->SetTeamData(row.Text("teamData"));
  else
    UpdateSingleRoguelikeSingleTeam(row);
}

int RoguelikeDataProxy::InsertOrUpdateUserRoguelikeChar(const Json& rows, CharMode mode) {
  if (mode == USERROGUELIKECHAR_CLEAR_INSERT) UserRoguelikeCharDic.clear();
  UpdateRoguelikeChar(rows);
  // Counts the rows received, not the dolls stored: three rows, two of them with the same Charid,
  // still give 3.
  return static_cast<int>(rows.size());
}

void RoguelikeDataProxy::ResetAllUserData() {
  // The maps are static records and stay in their table; only the run and the rooms laid over them
  // go.
  for (const auto& [id, map] : RoguelikeMapDic) {
    map->ReSet();
    map->ClearUserRoomlikeRooms();
  }
  UserRoguelikeSingleTeamDic.clear();
  UserRoguelikeCharDic.clear();
  UserRoguelikeArmsDic.clear();
  UserRoguelikeMonsterDic.clear();
  UserRoguelikeItemDic.clear();
  UserRoguelikeTrainLineDic.clear();
  UserRoguelikeOrder.Clear();
  UserRankAllDic.clear();
  IsDataLoad = false;
}

std::vector<std::shared_ptr<UserRoguelikeItem>> RoguelikeDataProxy::GetUserRoguelikeItemByType(
    std::initializer_list<int> kinds) const {
  // This is a separate list of shared pointers, so erasing from it leaves the table as it is,
  // while the records themselves are the stored ones.
  auto items = UserRoguelikeItemDic.Values();
  std::erase_if(items,
                [kinds](const auto& item) { return std::ranges::find(kinds, item->GetItemType()) == kinds.end(); });
  return items;
}

bool RoguelikeDataProxy::IsFeatured(const std::string& charId, int weekDay) const {
  const RoguelikeCharBaseData* data = Lookup(RoguelikeCharBaseDataDic, charId);
  // A WeekDay of 0 means featured on no day, so it is ruled out even when the caller passes 0.
  return data && data->WeekDay != 0 && data->WeekDay == weekDay;
}

// Adds up a surcharge in bands, each stretch between two bounds having its own rate. With bounds
// 2,5, rates 10,20,30 and 7 units owned it is 10*2 + 20*3 + 30*2 = 140.
int RoguelikeDataProxy::GetTrainUnitCostAdd(const std::string& mapId) const {
  const RoguelikeMap* map = GetRoguelikeMap(mapId);
  if (!map) return 0;
  const std::vector<int>& bounds = map->TrainUnitCostAddRange;
  const std::vector<int>& rates = map->TrainUnitCostAddFix;
  // One rate more than there are bounds is needed, because the loop can end with band equal to
  // bounds.size() and that last rate is then read. Lists that do not fit together give no
  // surcharge.
  if (bounds.empty() || rates.size() != bounds.size() + 1) return 0;
  int owned = static_cast<int>(UserRoguelikeTrainLineDic.size());
  // Each train line counts as one unit, and the units held as items add their Number on top.
  for (const auto& unit : GetUserRoguelikeItemByType({UserRoguelikeItem::kTrainUnit})) owned += unit->Number;
  int price = 0;
  int priced = 0;
  size_t band = 0;
  // A count equal to a bound stays in the lower band: with bounds 2,5 and rates 10,20,30, owning 2
  // gives 20 and owning 3 gives 40.
  for (; band < bounds.size() && owned > bounds[band]; ++band) {
    price += rates[band] * (bounds[band] - priced);
    priced = bounds[band];
  }
  // Prices the units above the last bound passed; when no bound was passed, priced is still 0 and
  // all units take the first rate.
  return price + rates[band] * (owned - priced);
}

}  // namespace velkars
