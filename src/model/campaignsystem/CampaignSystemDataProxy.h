/*
 * Declares the proxy that keeps the campaign-system tables next to the player's state in them. The
 * Inst methods load tables, and the Set, Update and Add methods apply replies afterwards. Some
 * player state sits in maps of its own, and some is written onto table records, such as event
 * progress and purchase counts, so reloading a table also drops the state stored on it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/campaignsystem/CampaignSystem.h"
#include "model/campaignsystem/ExchangeOffice.h"

namespace velkars {

class Json;

// The campaign systems' tables and the player's progress in each.
class CampaignSystemDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "CampaignSystemDataProxy";

  CampaignSystemDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  // For tables with several rows to an id; RecordTable serves those with one record to an id.
  template <class Record>
  using ListsById = OrderedMap<std::string, std::vector<Record>>;

  void InstBaseDataFromJson(const Json& data);
  void InstConfigDataFromJson(const Json& data) { CampaignSystemConfig.SetDataFromJson(data); }
  void InstMoblistTriggerFromJson(const Json& rows);
  void InstCampaignSystemFileFromJson(const Json& data);
  void InstExchangeOfficeFromJson(const Json& data);

  // Clears the progress of every event.
  void ReSetAll();
  void SetEventDatas(const Json& rows);
  // Does the same as SetEventDatas, which merges, so it can take a reply holding just the changed
  // events.
  void UpdateCampaignData(const Json& rows) { SetEventDatas(rows); }

  // Gives null for an unknown id; the loader uses that to spot repeats and SetEventDatas to skip
  // rows.
  CampaignSystemEvent* GetEvent(const std::string& id) const { return Lookup(CampaignStstemEventDic, id); }
  std::vector<CampaignSystem*> GetAllCampaignSystem() const;
  std::vector<ExchangeOfficePage*> GetAllPage(const std::string& officeId) const;
  // The level that the player's count of the system's battlefield item has reached.
  int GetBattlefieldLevel(const CampaignSystem& system) const;

  void SetUserData(const Json& rows);
  void InitNewUserData(const Json& rows);
  void SetUserDataReward(const std::string& systemId, std::string_view flags);
  void SetFileMessage(const std::string& systemId, std::string_view noteIds);
  // Starts the list if the system has none. It does not check for a note already listed.
  void AddFileMessage(const std::string& systemId, const std::string& noteId) {
    UserFileDic[systemId].push_back(noteId);
  }
  void SetUserDataExchange(const std::string& systemId, const Json& flags, int total);
  void SetUserExchangeTotal(const std::string& systemId, int total);
  void UpdateUserExchange(const std::string& systemId, std::string_view flags);
  void SetExPageItemGetList(const Json& pages);
  void UpdateExPageItemGetList(std::string_view counts, const std::string& pageId);

  // The system whose screens are open.
  std::string CampaignSystemID;
  // "1" while the system's exchange office has news.
  std::string newExchangeOffice;
  RecordTable<CampaignSystemEvent> CampaignStstemEventDic;
  RecordTable<CampaignSystem> CampaignSystemDic;
  ListsById<CampaignSystemCampaign> CampaignSystemCampaignDic;
  ListsById<CampaignSystemBattleField> CampaignSystemBattleFieldDic;
  // The member has the same name as its type, so the type has to be written with its namespace.
  velkars::CampaignSystemConfig CampaignSystemConfig;
  ListsById<CampaignSystemNoteData> CampaignSystemNoteDataDic;
  ListsById<CampaignSystemPhotoData> CampaignSystemPhotoDataDic;
  RecordTable<MoblistTriggerData> MoblistTriggerDataDic;
  RecordTable<ExchangeOfficePage> ExchangeOfficePageDic;
  // Owns the goods that the pages point to, so the two tables must be reloaded together, as
  // InstExchangeOfficeFromJson does.
  RecordTable<ExchangeOfficeItem> ExchangeOfficeItemDic;
  ListsById<ExchangeOfficeCost> ExchangeOfficeCostDic;

  RecordTable<UserCampaignSystem> UserCampaignSystemDic;
  ListsById<std::string> UserFileDic;  // The notes that were read.
};

}  // namespace velkars
