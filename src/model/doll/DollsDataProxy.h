#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Facade.h"
#include "model/doll/Arms.h"
#include "model/doll/CharTables.h"
#include "model/doll/Doll.h"

namespace velkars {

struct UserConstruction;

// Owns every doll and arms of the game and lays the user's state over them.
class DollsDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "DollsDataProxy";

  DollsDataProxy() : Proxy(NAME) {}

  void InstDollBaseDataFromJson(const Json& rows);
  void InstArmsBaseDataFromJson(const Json& rows);
  void InstCharSetDataFromJson(const Json& rows);
  void ReadArmsDataDetail(const Json& rows);

  Doll* GetDollData(const std::string& charid) const;
  Arms* GetArmsData(const std::string& armsid) const;
  // A doll's base arms; none for a doll or arms without a record.
  Arms* GetBaseArms(const std::string& dollId) const;
  // These three throw for an unknown id.
  Doll& getDolls(const std::string& dollid) const;
  Arms& RequireArms(const std::string& armsid) const;
  int GetCharTypeByDollId(const std::string& dollid) const { return getDolls(dollid).CharType; }
  // Type 0 means ground and sky alike.
  std::vector<Doll*> GetUnLockDollList(int type = 0) const;
  std::vector<std::string> GetUnlockDollIDList(int type = 0) const;
  int GetUnLockDollCount() const;
  int GetAllDollCount() const;
  std::vector<Arms*> GetAllArmsOnDoll(const std::string& dollid) const;
  int GetCurrJobLevel(int jobId) const;
  std::string GetCurrJobLevelString(int jobId) const;
  // The job's row at the user's level of it.
  const Job& GetCurrJob(int jobId) const;

  void UpdateUnLockDolls(const std::vector<DollSimpleData>& dolls);
  void ReSetUnLockDollData(const std::vector<DollSimpleData>& dolls);
  void ClearUnLockDollData();
  void UpdateUnLockArms(const std::vector<ArmsSimpleData>& armsList);
  // A reply's arms record goes to the arms that it names, which need not be the one that was asked about; throws for
  // an arms without a record.
  Arms& TakeArmsRecord(const Json& row);
  void ReSetUnLockArmsData(const Json& rows);
  void ClearUnLockArmsData();
  void OnLogout();
  void ResetUserState();
  void SetJobLvData(const Json& entries);
  void ClearJobLvData() { JobLvDic.clear(); }
  void InsUserConstructions(const Json& rows);
  void UpdateUserConstructions(const Json& row);
  void ClearConstructionsData() { ConstructionDic.clear(); }

  OrderedMap<std::string, std::shared_ptr<Doll>> DollDic;
  OrderedMap<std::string, std::shared_ptr<Arms>> ArmsDic;
  OrderedMap<std::string, std::shared_ptr<CharSet>> CharDic;
  OrderedMap<int, int> JobLvDic;
  // The unlocked arms, in login order.
  std::vector<std::string> ArmsIdList;
  OrderedMap<int, std::shared_ptr<UserConstruction>> ConstructionDic;
  // Called when the doll that attribution tracks goes from level 4 to 5; the maker's channel reports it.
  std::function<void()> TrackedDollReachedLevelFive;
};

}  // namespace velkars
