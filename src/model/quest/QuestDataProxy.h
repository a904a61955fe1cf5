#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/quest/Quest.h"

namespace velkars {

class Json;

using QuestStates = std::vector<std::shared_ptr<QuestSimpleData>>;

// The order of task rows that move each claimable row to the front in turn and each taken one to the end: the
// claimable last first, then those under way and the taken, each in list order.
QuestStates InClaimOrder(QuestStates states);

// The player's quest states, as the last list replies gave them.
class QuestDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "QuestDataProxy";

  QuestDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  Quest* GetQuestDataByID(const std::string& id) const;
  // Kind 0 gives the daily, weekly, main and event quests, in that order.
  QuestStates GetQuestList(int kind) const;
  QuestStates* GetActivityQuestList(int kind);
  void SetUserQuests(const Json& rows);
  QuestStates& SetUserActivityQuests(const Json& rows, int kind);
  void SetBossrushQuests(const Json& rows);
  void ClearActivityQuests() { activityQuestDic_.clear(); }

  QuestStates QuestList;
  RecordTable<QuestSimpleData> BossRushQuestList;
  bool IsUpdating = false;  // Set by whoever asks for a list, cleared when the list has come.

 private:
  std::map<int, QuestStates> activityQuestDic_;
};

}  // namespace velkars
