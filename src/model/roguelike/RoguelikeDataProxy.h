#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeEvents.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeSimpleData.h"
#include "model/roguelike/RoguelikeSkills.h"
#include "model/roguelike/UserRoguelike.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "model/social/UserRank.h"

namespace velkars {

struct Job;
class Json;
struct RoguelikeSettlement;

struct RoguelikeBattleOver;

// The roguelike mode's tables and the run in progress. An update stores new records, so look a key up again after it.
class RoguelikeDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "RoguelikeDataProxy";

  RoguelikeDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void InstRoguelikeBaseDataFromJson(const Json& data);
  RoguelikeMap* GetRoguelikeMap(const std::string& id) const { return Lookup(RoguelikeMapDic, id); }
  RoguelikeMapEvent* GetRoguelikeMapEvent(const std::string& id) const { return Lookup(RoguelikeMapEventDic, id); }
  // At the player's level of that job; throws when there is none.
  const Job& GetRoguelikeJob(int jobId) const;
  void SetRoguelikeSkillEffecData(const Json& data);
  void SetSkillList(const Json& dataOrText);
  const std::vector<std::string>& GetSkillList() const { return RoguelikeAllThings.SkillList; }

  enum class RoomTypes { Keep, Update };
  void ReSetRoguelikes();
  void SetRoguelikeDatas(const std::vector<RoguelikeMapSimpleData>& runs);
  void SetRoguelikeData(const RoguelikeMapSimpleData& run, RoomTypes roomTypes);
  RoguelikeMap* GetNowRoguelikeMap() const;
  // Needs the maps' run values.
  void ClearAndSetRoguelikeRoom(const Json& rows);
  void UpdateSingleRoguelikeRoom(const std::string& mapId, const Json& row);
  void UpdateRoguelikeRoom(const std::string& mapId, const Json& rows);

  void ClearAndSetUserRoguelikeSingleTeam(const Json& rows);
  void UpdateRoguelikeSingleTeam(const Json& rows);
  void UpdateSingleRoguelikeSingleTeam(const Json& row);
  void ClearAndSetRoguelikeChar(const Json& rows);
  void UpdateRoguelikeChar(const Json& rows);
  void UpdateSingleRoguelikeChar(const Json& row);
  void ClearAndSetRoguelikeArms(const Json& rows);
  void UpdateRoguelikeArms(const Json& rows);
  void UpdateSingleRoguelikeArms(const Json& row);
  void ClearAndSetRoguelikeItem(const Json& rows);
  void UpdateRoguelikeItem(const Json& rows);
  void UpdateSingleRoguelikeItem(const Json& row);
  void ClearAndSetRoguelikeMonster(const Json& rows);
  void UpdateRoguelikeMonster(const Json& rows);
  void UpdateSingleRoguelikeMonster(const Json& row);
  void ClearAndSetRoguelikeTrainLine(const Json& rows);
  std::vector<std::shared_ptr<UserRoguelikeTrainLine>> UpdateRoguelikeTrainLine(const Json& rows);
  void UpdateSingleRoguelikeTrainLine(const Json& row);
  void ClearAndSetRoguelikeOrder(const Json& row);
  // Changes only the dolls of a team that exists.
  void UpdateUserRoguelikeSingleTeam(const Json& row);
  enum CharMode { USERROGUELIKECHAR_CLEAR_INSERT = 1, USERROGUELIKECHAR_INSERT_OR_UPDATE };
  int InsertOrUpdateUserRoguelikeChar(const Json& rows, CharMode mode);

  // Ends the run; the hand-over values and the best scores stay.
  void ResetAllUserData();
  void UpdateDataLoad() { IsDataLoad = true; }
  bool GetDataLoad() const { return IsDataLoad; }
  std::vector<std::shared_ptr<UserRoguelikeItem>> GetUserRoguelikeItemByType(std::initializer_list<int> kinds) const;
  // What the next train unit costs on top of its base price.
  int GetTrainUnitCostAdd(const std::string& mapId) const;
  // A doll featured on a week day has a run record whose week day is that one.
  bool IsFeatured(const std::string& charId, int weekDay) const;

  RecordTable<RoguelikeMap> RoguelikeMapDic;
  RecordTable<RoguelikeMapRoom> RoguelikeMapRoomDic;
  RecordTable<RoguelikeMapEvent> RoguelikeMapEventDic;
  RecordTable<RoguelikeMapChoice> RoguelikeMapChoiceDic;
  RecordTable<RoguelikeMapBattleEvent> RoguelikeMapBattleEventDic;
  RecordTable<RoguelikeArmsBaseData> RoguelikeArmsBaseDataDic;
  RecordTable<RoguelikeArmsImprovement> RoguelikeArmsImprovementDic;
  RecordTable<RoguelikeCharBaseData> RoguelikeCharBaseDataDic;
  RecordTable<RoguelikeEquipment> RoguelikeEquipmentDic;
  RecordTable<RoguelikeMonster> RoguelikeMonsterDic;
  RecordTable<RoguelikeBuilding> RoguelikeBuildingDic;
  RecordTable<RoguelikeItemKey> RoguelikeItemKeyDic;
  RecordTable<RoguelikeTrainUnit> RoguelikeTrainUnitDic;
  RecordTable<RoguelikeBaseProject> RoguelikeBaseProjectDic;
  RoguelikeSkillEffec RoguelikeSkillEffect;
  velkars::RoguelikeAllThings RoguelikeAllThings;

  RecordTable<UserRoguelikeSingleTeam, int> UserRoguelikeSingleTeamDic;
  RecordTable<UserRoguelikeChar> UserRoguelikeCharDic;
  RecordTable<UserRoguelikeArms> UserRoguelikeArmsDic;
  RecordTable<UserRoguelikeMonster> UserRoguelikeMonsterDic;
  RecordTable<UserRoguelikeItem> UserRoguelikeItemDic;
  RecordTable<UserRoguelikeTrainLine, int> UserRoguelikeTrainLineDic;
  velkars::UserRoguelikeOrder UserRoguelikeOrder;
  RecordTable<UserRankAll> UserRankAllDic;  // By map id, "_" and difficulty band.
  bool IsDataLoad = false;

  // Handed over between the map, the battle and the lobby.
  std::shared_ptr<RoguelikeBattleOver> BattleOverInfo;
  std::shared_ptr<RoguelikeSettlement> BattleBombGet;
  bool SelectCharMode = false;  // The run's dolls are drawn at random.

 private:
  RoguelikeMap* FindMapOrReport(const std::string& id) const;
};

}  // namespace velkars
