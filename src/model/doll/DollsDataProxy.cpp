/*
 * Fills id-keyed maps from the game's table rows, then lays the user's state over those same
 * records and takes it off again. Clearing the dolls' or arms' state leaves the rows in their
 * maps, so pointers from the lookups outlive a logout but not necessarily a table reload. Dolls
 * must be loaded before arms, and arms before their detail rows, because each step looks up
 * records of the one before. Job levels and constructions belong wholly to the user, so they are
 * emptied instead.
 */
#include "model/doll/DollsDataProxy.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowFormats.h"
#include "model/TableReading.h"
#include "model/doll/Arms.h"
#include "model/doll/CharTables.h"
#include "model/doll/Doll.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/recruit/UserConstruction.h"
#include "model/skill/Job.h"

namespace velkars {

void DollsDataProxy::InstDollBaseDataFromJson(const Json& rows) {
  DollDic = ReadTable(rows, &Doll::InstBaseDataFromJson, &Doll::CharID);
}

void DollsDataProxy::InstArmsBaseDataFromJson(const Json& rows) {
  ArmsDic = ReadTable(rows, &Arms::InstBaseDataFromJson, &Arms::ArmsID);
  for (const auto& [id, arms] : ArmsDic) {
    // An arms whose doll has no record stays in ArmsDic but is listed on no doll. The append does
    // not look for duplicates, so loading arms again over the same dolls would list their ids
    // twice.
    if (Doll* doll = GetDollData(arms->CharID)) doll->ArmsIdList.push_back(id);
  }
}

void DollsDataProxy::InstCharSetDataFromJson(const Json& rows) {
  CharDic = ReadTable(rows, &CharSet::SetBaseDataFromJson, &CharSet::Charsetid);
}

void DollsDataProxy::ReadArmsDataDetail(const Json& rows) {
  ForEachRow(rows, [this](const Json& row) {
    Arms* arms = GetArmsData(row.Text("ArmsID"));
    arms ? arms->SetStringData(row) : Log::Warning("未找到的ARMSID:{}", row.Text("ArmsID"));
  });
}

Doll* DollsDataProxy::GetDollData(const std::string& charid) const { return Lookup(DollDic, charid); }
Arms* DollsDataProxy::GetArmsData(const std::string& armsid) const { return Lookup(ArmsDic, armsid); }
Doll& DollsDataProxy::getDolls(const std::string& dollid) const { return *DollDic.at(dollid); }
Arms& DollsDataProxy::RequireArms(const std::string& armsid) const { return *ArmsDic.at(armsid); }

Arms& DollsDataProxy::TakeArmsRecord(const Json& row) {
  ArmsSimpleData data;
  data.SetData(row);
  // The lookup comes before the write, so an unknown id throws with no arms changed.
  Arms& arms = RequireArms(data.ArmsId);
  arms.SetArmsData(data);
  return arms;
}

Arms* DollsDataProxy::GetBaseArms(const std::string& dollId) const {
  const Doll* doll = GetDollData(dollId);
  return doll ? GetArmsData(doll->BaseArmsID) : nullptr;
}

std::vector<Doll*> DollsDataProxy::GetUnLockDollList(int type) const {
  return Select(DollDic, [type](const Doll& doll) { return doll.IsOwned() && (type == 0 || doll.CharType == type); });
}

std::vector<std::string> DollsDataProxy::GetUnlockDollIDList(int type) const {
  std::vector<std::string> ids;
  for (const Doll* doll : GetUnLockDollList(type)) ids.push_back(doll->CharID);
  return ids;
}

int DollsDataProxy::GetUnLockDollCount() const {
  return static_cast<int>(std::ranges::count(GetUnLockDollList(), 1, &Doll::Statistics));
}

int DollsDataProxy::GetAllDollCount() const {
  // Applies the same Statistics test as the owned count, but to the whole table, so the owned
  // count cannot exceed this one.
  return static_cast<int>(Select(DollDic, [](const Doll& doll) { return doll.Statistics == 1; }).size());
}

std::vector<Arms*> DollsDataProxy::GetAllArmsOnDoll(const std::string& dollid) const {
  std::vector<Arms*> all = Select(ArmsDic, [&](const Arms& arms) { return arms.CharID == dollid; });
  // Ids are compared as text, so "1002" comes before "101".
  std::ranges::sort(all, {}, &Arms::ArmsID);
  return all;
}

int DollsDataProxy::GetCurrJobLevel(int jobId) const {
  // A job without a stored level counts as level 1, or as level 0 when the job table has a row
  // keyed "1", whichever job is asked about.
  return JobLvDic.ValueOr(jobId, BaseDataLibrary::Instance().JobDic.contains("1") ? 0 : 1);
}

std::string DollsDataProxy::GetCurrJobLevelString(int jobId) const {
  const std::string bare = std::to_string(jobId);
  // A row keyed by the bare id wins over the levelled ones: job 3 gives "3" if that key exists,
  // otherwise "3_2" at level 2.
  return BaseDataLibrary::Instance().JobDic.contains(bare) ? bare : fmt::format("{}_{}", jobId, GetCurrJobLevel(jobId));
}

const Job& DollsDataProxy::GetCurrJob(int jobId) const {
  return BaseDataLibrary::Instance().RequireJob(GetCurrJobLevelString(jobId));
}

void DollsDataProxy::UpdateUnLockDolls(const std::vector<DollSimpleData>& dolls) {
  for (const DollSimpleData& data : dolls) {
    Doll* doll = GetDollData(data.CharID);
    doll ? doll->SetDollData(data) : Log::Warning("the server named the unknown doll \"{}\"", data.CharID);
  }
}

void DollsDataProxy::ReSetUnLockDollData(const std::vector<DollSimpleData>& dolls) {
  // The update touches only the dolls it is given, so without this step a doll missing from the
  // new list would keep her old state. An empty list just clears.
  ClearUnLockDollData();
  UpdateUnLockDolls(dolls);
}

void DollsDataProxy::ClearUnLockDollData() {
  // The list is a separate vector, so clearing a doll cannot disturb the loop even if she stops
  // counting as owned.
  for (Doll* doll : GetUnLockDollList()) doll->ClearData();
}

void DollsDataProxy::UpdateUnLockArms(const std::vector<ArmsSimpleData>& armsList) {
  for (const ArmsSimpleData& data : armsList) {
    // Unknown arms are skipped without a log line, and ArmsIdList is not extended here, unlike in
    // the full reset below.
    if (Arms* arms = GetArmsData(data.ArmsId)) arms->SetArmsData(data);
  }
}

void DollsDataProxy::ReSetUnLockArmsData(const Json& rows) {
  ClearUnLockArmsData();
  ForEachRow(rows, [this](const Json& row) {
    Arms* arms = GetArmsData(row.Text("armsid"));
    // Leaves only this row's callback; the remaining rows are still read.
    if (!arms) return Log::Warning("the server named the unknown arms \"{}\"", row.Text("armsid"));
    arms->SetArmsDataFromJson(row);
    AppendOnce(ArmsIdList, arms->ArmsID);
  });
}

void DollsDataProxy::ClearUnLockArmsData() {
  for (auto& [id, arms] : ArmsDic) {
    if (arms->IsUnlock) arms->ClearData();
  }
  ArmsIdList.clear();
  // The upgrade proxy is reset along with the arms, so node levels for a new login have to be
  // filled in after this call.
  GameMainModel::Instance().UpgradeData()->ResetAll();
}

// Leaves job levels and constructions in place; ResetUserState drops those as well.
void DollsDataProxy::OnLogout() {
  ClearUnLockDollData();
  ClearUnLockArmsData();
}

void DollsDataProxy::ResetUserState() {
  OnLogout();
  ClearJobLvData();
  ClearConstructionsData();
}

void DollsDataProxy::SetJobLvData(const Json& entries) {
  JobLvDic.clear();
  ForEachRow(entries, [this](const Json& entry) {
    // An entry "3_2" stores level 2 for job 3.
    const auto [jobId, level] = row::Pair(entry.Text(), '_');
    JobLvDic.Set(ParseInt(jobId), level);
  });
}

void DollsDataProxy::InsUserConstructions(const Json& rows) {
  ConstructionDic = ReadTable(rows, &UserConstruction::setConstructionBaseData, &UserConstruction::ConstructionId);
}

void DollsDataProxy::UpdateUserConstructions(const Json& row) {
  const auto construction = ReadShared(row, &UserConstruction::setConstructionBaseData);
  // Stores a newly read record under its id instead of editing the held one, so a pointer taken
  // earlier keeps showing the old values.
  ConstructionDic.Set(construction->ConstructionId, construction);
}

}  // namespace velkars
