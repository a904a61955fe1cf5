/*
 * Holds the player's quest states by list and matches them with the quest definitions in
 * BaseDataLibrary. The lists share their state objects, so a change made through one returned by
 * GetQuestList shows in QuestList too.
 */
#include "model/quest/QuestDataProxy.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/TableReading.h"

namespace velkars {

// With A taken, B claimable, C under way and D claimable, the steps give B C D A, then B D C A,
// then D B C A.
QuestStates InClaimOrder(QuestStates states) {
  std::ranges::stable_partition(states, [](const auto& state) { return state->CompleteFlag != 1; });
  const auto claimable = std::ranges::stable_partition(states, [](const auto& state) { return state->IsClaimable(); });
  std::reverse(states.begin(), claimable.begin());
  return states;
}

void QuestDataProxy::ResetUserState() {
  QuestList.clear();
  BossRushQuestList.clear();
  ClearActivityQuests();
}

// Gives null for an unknown id, so callers must test the result.
Quest* QuestDataProxy::GetQuestDataByID(const std::string& id) const {
  Quest* quest = Lookup(BaseDataLibrary::Instance().QuestDataDic, id);
  if (!quest) Log::Debug("Unknown quest {}", id);
  return quest;
}

QuestStates QuestDataProxy::GetQuestList(int kind) const {
  QuestStates states;
  // The outer loop goes over the kinds, which groups the result by kind and keeps list order
  // within each.
  for (int wanted : kind == 0 ? std::vector{1, 2, 3, 4} : std::vector{kind}) {
    for (const auto& state : QuestList) {
      const Quest* quest = GetQuestDataByID(state->QuestID);
      if (quest && quest->Type == wanted) states.push_back(state);
    }
  }
  return states;
}

// Null until a list of that kind has been set; ClearActivityQuests makes earlier pointers invalid.
QuestStates* QuestDataProxy::GetActivityQuestList(int kind) {
  const auto found = activityQuestDic_.find(kind);
  return found == activityQuestDic_.end() ? nullptr : &found->second;
}

void QuestDataProxy::SetUserQuests(const Json& rows) {
  QuestList = ReadSharedRows(rows, &QuestSimpleData::SetDataFromJson);
}

QuestStates& QuestDataProxy::SetUserActivityQuests(const Json& rows, int kind) {
  QuestStates states = ReadSharedRows(rows, &QuestSimpleData::SetDataFromJson);
  // Compares ids as numbers, since as text 10 would come before 9.
  std::ranges::stable_sort(states, {}, [](const auto& state) { return ParseInt(state->QuestID); });
  return activityQuestDic_[kind] = std::move(states);
}

void QuestDataProxy::SetBossrushQuests(const Json& rows) {
  BossRushQuestList = ReadTable(rows, &QuestSimpleData::SetDataFromJson, &QuestSimpleData::QuestID);
}

}  // namespace velkars
