#pragma once

#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/activity/Activity.h"
#include "model/activity/Gachabox.h"

namespace velkars {

class Json;

// The timed offers, and the player's draws from their box gachas.
class ActivityDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "ActivityDataProxy";

  ActivityDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void InstActivityBaseDataFromJson(const Json& rows);
  void InstMainActivityBaseDataFromJson(const Json& rows);
  void ReSetAivitys();
  void SetAivityDatas(const std::vector<GachaboxSimpleData>& states);
  void SetAivityData(const GachaboxSimpleData& state);
  // Drawn counts, when there are any, are one per reward of the box.
  void CheckAivityData(const GachaboxSimpleData& state) const;
  Gachabox* GetGachabox(const std::string& id) const { return Lookup(GachaboxDic, id); }
  std::vector<MainActivity*> GetGaChaActivity() const { return GetMainActivityByType(2); }
  std::vector<MainActivity*> GetMainActivityByType(int type) const;

  std::vector<int> ActivityIdList;
  RecordTable<Activity, int> ActivityDic;  // Only those of kind 2; the registry lists them all.
  std::vector<std::string> GachaboxIdList;
  RecordTable<Gachabox> GachaboxDic;
  RecordTable<GachaboxReward> GachaboxRewardDic;
  RecordTable<MainActivity> MainActivityDic;
};

}  // namespace velkars
