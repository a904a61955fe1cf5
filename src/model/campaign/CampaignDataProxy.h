#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/campaign/Campaign.h"
#include "model/campaign/CampaignCounts.h"

namespace velkars {

struct BattleTeam;

// Owns the zones, campaigns and their events, the battle counters, the mop-ups and the agent teams.
class CampaignDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "CampaignDataProxy";
  static constexpr char defaultzoneid[] = "ZON01";

  using EventTable = OrderedMap<std::string, CampaignEvent*>;

  CampaignDataProxy() : Proxy(NAME) {}

  void InstCampaignBaseDataFromJson(const Json& rows);
  void InstCampaignCombateventCountDataFromJson(const Json& rows);
  void InstCampaignCombateventMainCountDataFromJson(const Json& rows);
  void ResetUserState();

  // Routes by the id's family, also to the story collections and campaign systems, but not to side stories.
  CampaignEvent* GetEvent(const std::string& eventId);
  // Whether the event is cleared; one that the tables lack is not.
  bool IsCleared(const std::string& eventId);
  // The event's name, or its id when the tables lack it.
  std::string EventNameOf(const std::string& eventId);
  CampaignCombatEvent* GetBatEvent(const std::string& eventId);
  CampaignResEvent* GetResEvent(const std::string& eventId);
  // An empty id stands for the default zone.
  Zone* GetZone(const std::string& zoneId);
  Campaign* GetCampaign(const std::string& campaignId);
  const std::vector<std::string>& GetCampaignIDListInZone(const std::string& zoneId);
  CampaignCombateventCount* getCampaignCombateventCount(const CampaignCombatEvent& event, int day);
  std::vector<CampaignCombatEvent*> getCombatEventDayList(int day) const;
  CampaignEvent* GetRandomEventBySetId(const std::string& campaignId, const std::string& setId);
  bool IsRandomEventUnlock(const std::string& campaignId, const std::string& eventId);
  // "passed_total" of the campaign's search chain; empty when it has none.
  std::string GetRandomEventInfo(const std::string& campaignId);
  // The same read back as numbers, as the map's lines and the reward panel show it.
  struct ChainProgress {
    int passed = 0;
    int total = 0;
  };
  std::optional<ChainProgress> GetRandomEventProgress(const std::string& campaignId);
  // The id of the campaign that the player's search occupies; empty for none.
  std::string GetActiveCampaign();
  CampaignCombatEvent* getNewestEventidByLv(const std::string& campaignId, int level);
  // Free teams, all teams, runs left today, runs allowed today.
  std::array<int, 4> GetCampaignMopupNum() const;
  // The dolls of the stage's mop-up.
  std::vector<std::string> GetAllChars(const std::string& eventId) const;
  // Battles fought today on a limited main stage.
  int GetMaineventCount(const CampaignEvent& event) const;
  // The most runs one mop-up of the stage may have now: on a stage with a daily limit, at any level, what today's
  // battles and runs left of it, as the server counts them.
  int MopupRunsLimit(const CampaignCombatEvent& stage) const;

  void SetCompaignsData(const CampaignSimpleData& data);
  void SetCompaignDatas(const std::vector<CampaignSimpleData>& rows);
  void ReSetAllCompaigns();
  void SetEventData(const CampaignEventSimpleData& data);
  void SetEventDatas(const std::vector<CampaignEventSimpleData>& rows);
  void ReSetAllEvents();
  void ReSetEvents(const std::vector<std::string>& eventIds);
  void ResetAndUpdateCampaignCombateventCountsDataFromUserJson(const Json& rows);
  void UpdateCampaignCombateventCountsDataFromUserJson(const Json& rows);
  void UpdateCampaignCombateventCountDataFromUserJson(const Json& json);
  void UpdateCampaignCombatMaineventCountsDataFromUserJson(const Json& rows);
  void UpdateCampaignCombatMaineventCountDataFromUserJson(const Json& json);
  // Replies only merge these counts, so a login and a new day must empty them, and a paid reset one stage's.
  void ClearMaineventCounts() { CampaignCombatMaineventCountDic.clear(); }
  void ResetMaineventCount(const CampaignEvent& event);
  void SetCampaignMopupData(const Json& rows);
  void SetCampaignMopupAllData(const Json& json) { CampaignMopupAll.SetDataFromJson(json); }
  void SetEventBattleTeam(const Json& rows, const std::string& eventId);
  void SetEventBattleTeam(const std::string& eventId) { BattleTeamList[eventId].clear(); }
  void cleardvBattleTeam() { BattleTeamList.clear(); }

  std::vector<std::string> ZoneIdList, CampaignIdList, CampaignEventIdList;
  OrderedMap<std::string, Zone> ZoneDic;
  OrderedMap<std::string, Campaign> CampaignDic;
  EventTable MainCampaignEventDic, DayCampaignEventDic, SearchCampaignEventDic;
  EventTable FeederCampaignEventDic, ResourceCampaignEventDic, CourseCampaignEventDic;
  OrderedMap<std::string, CampaignCombateventCount> CampaignCombateventCountDic;
  OrderedMap<int, CampaignCombateventMainCount> CampaignCombateventMainCountDic;
  OrderedMap<std::string, CampaignCombatMaineventCount> CampaignCombatMaineventCountDic;
  OrderedMap<std::string, std::shared_ptr<CampaignMopup>> CampaignMopupDic;
  velkars::CampaignMopupAll CampaignMopupAll;
  OrderedMap<std::string, std::vector<std::shared_ptr<BattleTeam>>> BattleTeamList;

 private:
  EventTable* FamilyOf(std::string_view eventId);
  void ReadCampaign(Zone& zone, const Json& json);
  void AddEvent(Campaign& campaign, std::unique_ptr<CampaignEvent> event);
  std::vector<CampaignEvent*> SearchChain(const std::string& campaignId);

  std::vector<std::unique_ptr<CampaignEvent>> events_;
};

}  // namespace velkars
