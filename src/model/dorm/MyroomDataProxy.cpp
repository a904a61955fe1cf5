/*
 * Builds the diary tree from a flat list of rows and keeps the player's read states apart from it,
 * keyed by diary id. The tree holds bare pointers to records that `myroomDiaryList_` owns, so both
 * are rebuilt together.
 */
#include "model/dorm/MyroomDataProxy.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/TableReading.h"

namespace velkars {

void MyroomDiary::SetDataFromJson(const Json& row) {
  Id = row.Int("id");
  Level = row.Int("level");
  Parentid = row.Int("parentid");
  Name = row.Text("name");
  Icon = row.Text("icon");
  Itemid = row.Text("itemid");
  // The table spells a line break as a backslash followed by "n".
  Description = Replace(row.Text("description"), "\\n", "\n");
}

void MyroomDiarySimpleData::SetDataFromJson(const Json& row) {
  ID = row.Int("myroomDiaryid");
  State = row.Int("state");
}

void MyroomDataProxy::ResetUserState() { MyroomDiarySimpleDic.clear(); }

void MyroomDataProxy::InstMyroomDiaryFromJson(const Json& rows) {
  myroomDiaryList_ = ReadSharedRows(rows, &MyroomDiary::SetDataFromJson);
  // Sorting by level first puts each parent in the tree before its children look for it.
  std::ranges::stable_sort(myroomDiaryList_, {},
                           [](const auto& diary) { return std::tie(diary->Level, diary->Parentid, diary->Id); });
  MyroomDiaryTreeList.clear();
  for (const auto& diary : myroomDiaryList_) {
    if (diary->Parentid < 1)
      MyroomDiaryTreeList.push_back(diary.get());
    else if (MyroomDiary* parent = GetParent(*diary, MyroomDiaryTreeList))
      parent->SonList.push_back(diary.get());
  }
}

// Searches depth first. For a record of level 3 with Parentid 5, only an entry with id 5 on level
// 2 matches.
MyroomDiary* MyroomDataProxy::GetParent(const MyroomDiary& record, const std::vector<MyroomDiary*>& list) {
  for (MyroomDiary* diary : list) {
    if (diary->Id == record.Parentid && diary->Level == record.Level - 1) return diary;
    if (MyroomDiary* parent = GetParent(record, diary->SonList)) return parent;
  }
  return nullptr;
}

void MyroomDataProxy::SetUserMyroomDiary(const Json& rows) {
  MyroomDiarySimpleDic =
      ReadTable(rows, &MyroomDiarySimpleData::SetDataFromJson, &MyroomDiarySimpleData::ID, OnRepeat::KeepFirst);
}

// An id without a state is ignored.
void MyroomDataProxy::SetOne(int id) {
  if (MyroomDiarySimpleData* state = Lookup(MyroomDiarySimpleDic, id)) state->State = 0;
}

}  // namespace velkars
