/*
 * Loads the two event tables, indexes the boxes and prizes nested in the main events by id, and
 * lays the player's draws over them. The index tables and the events refer to the same box
 * records, so a state written through GachaboxDic also shows in the event's own Gachaboxs. Tables
 * have to be loaded before states arrive, because a state whose box is unknown is only logged and
 * dropped.
 */
#include "model/activity/ActivityDataProxy.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/TableReading.h"

namespace velkars {

void ActivityDataProxy::ResetUserState() {
  ReSetAivitys();
  for (const auto& [id, activity] : MainActivityDic) {
    for (auto& [stage, reward] : activity->PhasedQuestRewardDic) reward.IsGet = 0;
  }
}

void ActivityDataProxy::InstActivityBaseDataFromJson(const Json& rows) {
  ActivityIdList.clear();
  ActivityDic.clear();
  for (const auto& activity : ReadSharedRows(rows, &Activity::SetBaseDataFromJson)) {
    BaseDataLibrary::Instance().ActivityList.push_back(activity);
    // Every row has reached the library's list by now, but only kind 2 is entered in this proxy's
    // own list and dictionary.
    if (activity->ActivityType != 2) continue;
    ActivityIdList.push_back(activity->ActivityId);
    ActivityDic.Add(activity->ActivityId, activity);
  }
}

void ActivityDataProxy::InstMainActivityBaseDataFromJson(const Json& rows) {
  // Emptied first, since the loop below appends and a second load would otherwise keep the ids of
  // the first.
  GachaboxIdList.clear();
  GachaboxDic.clear();
  GachaboxRewardDic.clear();
  MainActivityDic = ReadTable(rows, &MainActivity::SetBaseDataFromJson, &MainActivity::TypeId);
  for (const auto& [id, activity] : MainActivityDic) {
    BaseDataLibrary::Instance().MainActivityList.push_back(activity);
    for (const auto& box : activity->Gachaboxs) {
      GachaboxIdList.push_back(box->GachaID);
      GachaboxDic.Add(box->GachaID, box);
      for (const auto& reward : box->GachaboxRewards) GachaboxRewardDic.Add(reward->RewardID, reward);
    }
  }
}

void ActivityDataProxy::ReSetAivitys() {
  for (const auto& [id, box] : GachaboxDic) box->ReSet();
}

void ActivityDataProxy::SetAivityDatas(const std::vector<GachaboxSimpleData>& states) {
  // All are checked before any is written, so that a bad one leaves every box as it was.
  for (const auto& state : states) CheckAivityData(state);
  for (const auto& state : states) SetAivityData(state);
}

// Neither an unknown box nor an empty count list fails here; 4 counts for a box of 5 prizes do.
void ActivityDataProxy::CheckAivityData(const GachaboxSimpleData& state) const {
  const Gachabox* box = GetGachabox(state.GachaID);
  if (box && !state.NowRewardCount.empty() && state.NowRewardCount.size() != box->GachaboxRewards.size())
    Fail("box gacha {} has {} rewards but {} drawn counts", state.GachaID, box->GachaboxRewards.size(),
         state.NowRewardCount.size());
}

void ActivityDataProxy::SetAivityData(const GachaboxSimpleData& state) {
  // The check runs again because a caller may come here directly, without the pass over the whole
  // batch.
  CheckAivityData(state);
  if (Gachabox* box = GetGachabox(state.GachaID))
    box->SetData(state);
  else
    Log::Debug("Unknown box gacha {}", state.GachaID);
}

std::vector<MainActivity*> ActivityDataProxy::GetMainActivityByType(int type) const {
  return Select(MainActivityDic, [type](const MainActivity& activity) { return activity.Type == type; });
}

}  // namespace velkars
