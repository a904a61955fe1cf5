/*
 * Copies JSON rows into the vote structures field by field; only the group data needs parsing, for
 * its list of stories and positions.
 */
#include "model/vote/Vote.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"

namespace velkars {

void Votes::SetBaseDataFromJson(const Json& row) {
  VoteId = row.Text("voteId");
  Dollid = row.Text("charIdSet");
  ItemId = row.Text("itemId");
  QuestType = row.Int("questType");
}

void VoteCount::SetDataFromJson(const Json& row) {
  Dollid = row.Text("charId");
  ItemId = row.Text("itemId");
  // An absent group leaves GroupId as it was, which is empty in a new object.
  if (row.Has("groupId")) GroupId = row.Text("groupId");
  Counts = row.Long("count");
}

void Vote::SetDataFromJson(const Json& row) {
  Dollid = row.Text("charId");
  Count = row.Long("count");
}

void VoteGroupData::SetDataFromJson(const Json& row) {
  GroupId = row.Text("GroupId");
  BossId = row.Text("BossId");
  VoteItemId = row.Text("VoteItemId");
  MaxPos = row.Int("MaxPos");
  InitPos = row.Int("InitPos");
  Speed = row.Int("Speed");
  Interval = row.Int("Interval");
  // Emptied first, so that reading a second row does not append to the old list.
  AvgPosArray.clear();
  for (const std::string& entry : SplitList(row.Text("AvgPos"))) {
    // An entry joins id and position: "A1#250" gives AvgId "A1" and AvgPos 250.
    const auto [id, position] = row::Pair(entry, '#');
    AvgPosArray.push_back({id, static_cast<double>(position)});
  }
}

void VoteUserRank::SetDataFromJson(const Json& row) {
  userId = row.Text("userId");
  userName = row.Text("userName");
  totalNum = row.Text("totalNum");
  platform = row.Text("platform");
}

}  // namespace velkars
