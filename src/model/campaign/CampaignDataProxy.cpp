/*
 * Builds the tables of zones, campaigns and events from the base rows, lays the player's state
 * over them and answers questions about stages. events_ owns the event objects, while the family
 * tables and the campaigns hold plain pointers to them, so a reload invalidates event pointers
 * handed out earlier. The base rows must be read first, because progress and daily counts are
 * stored only on entries that already exist. GetEvent picks the table from the id's prefix, and
 * the typed lookups build on it.
 */
#include "model/campaign/CampaignDataProxy.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/battle/BattleTeam.h"
#include "model/battle/Team.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/campaign/SearchDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

// The base table passes ints and the replies pass text, and both must give the same key: 2, 1, 3,
// 5 becomes "2_1_3_5" either way.
template <class Part>
std::string DailyKey(const Part& category, const Part& type, const Part& label, const Part& day) {
  return fmt::format("{}_{}_{}_{}", category, type, label, day);
}

std::string StageKey(const std::string& campaignId, const std::string& eventId) { return campaignId + "_" + eventId; }

// A set id that is not a number gives 0, which SearchChain leaves out.
int ChainPosition(const CampaignEvent* event) { return TryParseInt(event->EventSetID).value_or(0); }

// Judges by grade, not by State, so it can differ from IsCleared.
bool IsPassed(const CampaignEvent* event) { return event->GradeId == 1 || event->GradeId == 2; }

}  // namespace

void CampaignDataProxy::InstCampaignBaseDataFromJson(const Json& rows) {
  ZoneDic.clear();
  CampaignDic.clear();
  ZoneIdList = CampaignIdList = CampaignEventIdList = {};
  MainCampaignEventDic = DayCampaignEventDic = SearchCampaignEventDic = {};
  FeederCampaignEventDic = ResourceCampaignEventDic = CourseCampaignEventDic = {};
  // Destroyed after the tables and campaigns that point at these objects.
  events_.clear();
  ForEachRow(rows, [this](const Json& json) {
    Zone& zone = ZoneDic.Add(json.Text("zoneid"), {});
    zone.SetBaseDataFromJson(json);
    ZoneIdList.push_back(zone.ZoneID);
    ForEachRowOf(json, "campaignList", [&](const Json& campaign) { ReadCampaign(zone, campaign); });
  });
}

void CampaignDataProxy::ReadCampaign(Zone& zone, const Json& json) {
  Campaign campaign;
  campaign.SetBaseData(zone.ZoneID, json);
  // A copy, because campaign is moved into CampaignDic while id serves as its key.
  const std::string id = campaign.CampaignID;
  ForEachRowOf(json, "comevents", [&](const Json& eventRow) {
    auto event = std::make_unique<CampaignCombatEvent>();
    event->SetBaseDataFromJson(eventRow);
    // Takes the raw pointer while event still owns the object; the next line hands the ownership
    // on to events_, which leaves the address unchanged.
    campaign.AddMainCampaignEvent(event.get());
    AddEvent(campaign, std::move(event));
  });
  ForEachRowOf(json, "resevents", [&](const Json& eventRow) {
    auto event = std::make_unique<CampaignResEvent>();
    event->SetBaseDataFromJson(eventRow, id);
    AddEvent(campaign, std::move(event));
  });
  zone.CampaignIDList.push_back(id);
  CampaignIdList.push_back(id);
  // The first campaign with an id is kept. A repeat still appears in both id lists, and its events
  // are still owned by events_.
  if (!CampaignDic.contains(id)) CampaignDic.Add(id, std::move(campaign));
}

void CampaignDataProxy::AddEvent(Campaign& campaign, std::unique_ptr<CampaignEvent> event) {
  const std::string& id = event->EventID;
  // The first event with an id wins the table entry. One with an unknown prefix gets no entry, but
  // is still listed and owned.
  if (EventTable* family = FamilyOf(id); family && !family->contains(id)) family->Add(id, event.get());
  campaign.AddEventId(id, event->EventType, event->EventCategory);
  CampaignEventIdList.push_back(id);
  events_.push_back(std::move(event));
}

// The first three letters alone decide; null tells GetEvent to try the tables of other proxies.
CampaignDataProxy::EventTable* CampaignDataProxy::FamilyOf(std::string_view eventId) {
  if (eventId.starts_with("EVE")) return &MainCampaignEventDic;
  if (eventId.starts_with("DVE")) return &DayCampaignEventDic;
  if (eventId.starts_with("SVE")) return &SearchCampaignEventDic;
  if (eventId.starts_with("FVE")) return &FeederCampaignEventDic;
  if (eventId.starts_with("RVE")) return &ResourceCampaignEventDic;
  if (eventId.starts_with("TVE")) return &CourseCampaignEventDic;
  return nullptr;
}

void CampaignDataProxy::InstCampaignCombateventCountDataFromJson(const Json& rows) {
  CampaignCombateventCountDic.clear();
  ForEachRow(rows, [this](const Json& json) {
    CampaignCombateventCount counter;
    counter.eventCategory = json.Int("eventCategory");
    counter.dailyEventType = json.Int("dailyEventType");
    counter.dailyLabelType = json.Int("dailyLabelType");
    counter.maxCount = json.Int("maxCount");
    counter.freeCount = json.Int("freeCount");
    counter.eventDay = json.Int("eventDay");
    std::tie(counter.itemCostId, counter.itemCostNum) = row::PairOf(json, "itemCostStr");
    CampaignCombateventCountDic.Add(
        DailyKey(counter.eventCategory, counter.dailyEventType, counter.dailyLabelType, counter.eventDay), counter);
  });
}

void CampaignDataProxy::InstCampaignCombateventMainCountDataFromJson(const Json& rows) {
  CampaignCombateventMainCountDic.clear();
  ForEachRow(rows, [this](const Json& json) {
    CampaignCombateventMainCount tier;
    tier.level = json.Int("level");
    tier.freeCount = json.Int("freeCount");
    tier.maxResetCount = json.Int("maxResetCount");
    tier.itemCostNum = json.Int("itemCostNum");
    tier.priceCost = json.Int("priceCost");
    tier.itemCostId = json.Text("itemCostId");
    CampaignCombateventMainCountDic.Add(tier.level, tier);
  });
}

void CampaignDataProxy::ResetUserState() {
  ReSetAllCompaigns();
  ReSetAllEvents();
  // An empty array zeroes the daily counts and then updates none.
  ResetAndUpdateCampaignCombateventCountsDataFromUserJson(Json::Array());
  ClearMaineventCounts();
  CampaignMopupDic.clear();
  CampaignMopupAll = {};
  cleardvBattleTeam();
}

CampaignEvent* CampaignDataProxy::GetEvent(const std::string& eventId) {
  // A family match ends the search even when the table lacks the id, and the result is then null.
  if (const EventTable* family = FamilyOf(eventId)) return family->ValueOr(eventId);
  const GameMainModel& model = GameMainModel::Instance();
  if (eventId.starts_with("STE")) return model.CollecteStoryDataProxy()->GetEvent(eventId);
  if (eventId.starts_with("CSE")) return model.CampaignSystemDataProxy()->GetEvent(eventId);
  return nullptr;
}

bool CampaignDataProxy::IsCleared(const std::string& eventId) {
  const CampaignEvent* event = GetEvent(eventId);
  return event && event->State == CampaignEvent::kCleared;
}

std::string CampaignDataProxy::EventNameOf(const std::string& eventId) {
  const CampaignEvent* event = GetEvent(eventId);
  return event ? event->EventName : eventId;
}

CampaignCombatEvent* CampaignDataProxy::GetBatEvent(const std::string& eventId) {
  auto* event = dynamic_cast<CampaignCombatEvent*>(GetEvent(eventId));
  // The cast alone is not enough: the type must also be at most 3 or the scripted one.
  return event && (event->EventType <= 3 || event->EventType == CampaignEvent::kScriptedType) ? event : nullptr;
}

CampaignResEvent* CampaignDataProxy::GetResEvent(const std::string& eventId) {
  auto* event = dynamic_cast<CampaignResEvent*>(GetEvent(eventId));
  return event && (event->EventType == 4 || event->EventType == 5) ? event : nullptr;
}

Zone* CampaignDataProxy::GetZone(const std::string& zoneId) {
  return ZoneDic.Find(zoneId.empty() ? defaultzoneid : zoneId);
}

Campaign* CampaignDataProxy::GetCampaign(const std::string& campaignId) { return CampaignDic.Find(campaignId); }

const std::vector<std::string>& CampaignDataProxy::GetCampaignIDListInZone(const std::string& zoneId) {
  const Zone* zone = GetZone(zoneId);
  if (!zone) Fail("unknown zone {}", zoneId);
  return zone->CampaignIDList;
}

CampaignCombateventCount* CampaignDataProxy::getCampaignCombateventCount(const CampaignCombatEvent& event, int day) {
  return CampaignCombateventCountDic.Find(
      DailyKey(event.EventCategory, event.DailyEventType, event.DailyLabelType, day));
}

std::vector<CampaignCombatEvent*> CampaignDataProxy::getCombatEventDayList(int day) const {
  std::vector<CampaignCombatEvent*> stages;
  for (const auto& [id, event] : DayCampaignEventDic) {
    auto* stage = dynamic_cast<CampaignCombatEvent*>(event);
    if (stage && Contains(stage->EventDay, std::to_string(day))) stages.push_back(stage);
  }
  return stages;
}

CampaignEvent* CampaignDataProxy::GetRandomEventBySetId(const std::string& campaignId, const std::string& setId) {
  const Campaign* campaign = GetCampaign(campaignId);
  if (!campaign) return nullptr;
  for (const std::string& id : campaign->RandomEventIdList) {
    CampaignEvent* event = GetEvent(id);
    if (!event || event->EventSetID != setId) continue;
    // Other states are passed over, so a later event with the same set id can still be found.
    if (event->State == CampaignEvent::kOpen || event->State == CampaignEvent::kGathering) return event;
  }
  return nullptr;
}

// Combat stages of one campaign's search, in the order of their set numbers. Set ids "2", "x" and
// "1" give 1, 2, and "x" is dropped because it reads as 0. Equal numbers keep the table's order.
std::vector<CampaignEvent*> CampaignDataProxy::SearchChain(const std::string& campaignId) {
  if (!GetCampaign(campaignId)) return {};
  std::vector<CampaignEvent*> chain = SearchCampaignEventDic.Values();
  std::erase_if(chain, [&](CampaignEvent* event) {
    return event->CampaignID != campaignId || ChainPosition(event) <= 0 || !dynamic_cast<CampaignCombatEvent*>(event);
  });
  std::ranges::stable_sort(chain, {}, ChainPosition);
  return chain;
}

bool CampaignDataProxy::IsRandomEventUnlock(const std::string& campaignId, const std::string& eventId) {
  const auto chain = SearchChain(campaignId);
  const auto found = std::ranges::find(chain, eventId, &CampaignEvent::EventID);
  // The first stage is open from the start, a later one once its predecessor is cleared. found[-1]
  // is valid only because the test for begin comes first.
  return found != chain.end() && (found == chain.begin() || found[-1]->State == CampaignEvent::kCleared);
}

std::string CampaignDataProxy::GetRandomEventInfo(const std::string& campaignId) {
  const auto chain = SearchChain(campaignId);
  if (chain.empty()) return {};
  // Counts the passed stages up to the first gap: with grades 1, 0 and 2 the result is "1_3", as
  // the third does not count.
  return fmt::format("{}_{}", std::ranges::find_if_not(chain, IsPassed) - chain.begin(), chain.size());
}

std::optional<CampaignDataProxy::ChainProgress> CampaignDataProxy::GetRandomEventProgress(
    const std::string& campaignId) {
  const std::vector<std::string> progress = Split(GetRandomEventInfo(campaignId), '_');
  if (progress.size() != 2) return std::nullopt;
  return ChainProgress{ParseInt(progress[0]), ParseInt(progress[1])};
}

// Tries the signs of an occupied campaign in order: a running search, an open search stage not yet
// passed, an open resource event, and an expedition on a random event of the searched campaign.
// The second and third return the campaign of the event found, which need not be the searched one.
std::string CampaignDataProxy::GetActiveCampaign() {
  const GameMainModel& model = GameMainModel::Instance();
  const std::string& searched = model.SearchData()->CampaignID;
  // With no search this returns the empty id at once, so the later checks run only for a search
  // that is not in the running state.
  if (searched.empty() || model.SearchData()->State == SearchDataProxy::kRunning) return searched;
  for (const auto& [id, event] : SearchCampaignEventDic) {
    if (event->State >= CampaignEvent::kOpen && !IsPassed(event)) return event->CampaignID;
  }
  for (const auto& [id, event] : ResourceCampaignEventDic) {
    if (event->State == CampaignEvent::kOpen) return event->CampaignID;
  }
  for (const auto& [id, expedition] : model.ExpeditionData()->ExpeditionDic) {
    const CampaignEvent* event = GetEvent(id);
    if (event && event->CampaignID == searched && event->EventCategory == CampaignEvent::kRandom) return searched;
  }
  return {};
}

CampaignCombatEvent* CampaignDataProxy::getNewestEventidByLv(const std::string& campaignId, int level) {
  const Campaign* campaign = GetCampaign(campaignId);
  if (!campaign) return nullptr;
  CampaignCombatEvent* newest = nullptr;
  for (const std::string& id : campaign->MainEventIdList) {
    auto* stage = dynamic_cast<CampaignCombatEvent*>(GetEvent(id));
    if (!stage || stage->State <= CampaignEvent::kLocked || stage->Level != level) continue;
    // The strict comparison keeps the earlier stage when two require the same progress.
    if (!newest || stage->CampaignProgressReq > newest->CampaignProgressReq) newest = stage;
  }
  return newest;
}

// With 3 teams, one running mop-up, a limit of 10, 5 more from the week card and 12 runs used, the
// result is {2, 3, 3, 15}. Without the card the limit is 10, and the runs left stop at 0 rather
// than -2.
std::array<int, 4> CampaignDataProxy::GetCampaignMopupNum() const {
  int running = 0;
  // A mop-up waiting to be collected also has State 0, so it still occupies its team.
  for (const auto& [id, mopup] : CampaignMopupDic) running += mopup->State == 0;
  const auto& all = CampaignMopupAll;
  const int limit = all.MopupLimit + (GameMainModel::Instance().ItemData()->HasWeekCard() ? all.WeekNum : 0);
  return {std::max(0, all.TeamNum - running), all.TeamNum, std::max(0, limit - all.AllCount), limit};
}

std::vector<std::string> CampaignDataProxy::GetAllChars(const std::string& eventId) const {
  const auto mopup = CampaignMopupDic.ValueOr(eventId);
  if (!mopup) return {};
  Team team(-1);
  team.SetTeamData(mopup->TeamData, "");
  return team.UnitDic.Keys();
}

int CampaignDataProxy::GetMaineventCount(const CampaignEvent& event) const {
  // A stage with no entry reads as a default record, whose count is 0.
  return CampaignCombatMaineventCountDic.ValueOr(StageKey(event.CampaignID, event.EventID)).count;
}

int CampaignDataProxy::MopupRunsLimit(const CampaignCombatEvent& stage) const {
  // SettlecountLimit only tells whether today's battles are subtracted; the number itself is
  // CountLimit. With 10 allowed, 4 fought leave 6, and 12 leave 0.
  if (stage.SettlecountLimit < 1) return stage.CountLimit;
  return std::max(0, stage.CountLimit - GetMaineventCount(stage));
}

void CampaignDataProxy::ResetMaineventCount(const CampaignEvent& event) {
  if (auto* counter = CampaignCombatMaineventCountDic.Find(StageKey(event.CampaignID, event.EventID)))
    counter->count = 0;
}

void CampaignDataProxy::SetCompaignsData(const CampaignSimpleData& data) {
  if (Campaign* campaign = GetCampaign(data.CampaignId)) return campaign->SetData(data);
  Log::Debug("progress for unknown campaign {}", data.CampaignId);
}

void CampaignDataProxy::SetCompaignDatas(const std::vector<CampaignSimpleData>& rows) {
  for (const CampaignSimpleData& data : rows) SetCompaignsData(data);
}

void CampaignDataProxy::ReSetAllCompaigns() {
  for (auto& [id, campaign] : CampaignDic) campaign.ReSet();
}

void CampaignDataProxy::SetEventData(const CampaignEventSimpleData& data) {
  if (CampaignEvent* event = GetEvent(data.EventId)) return event->SetData(data);
  Log::Debug("progress for unknown event {}", data.EventId);
}

void CampaignDataProxy::SetEventDatas(const std::vector<CampaignEventSimpleData>& rows) {
  for (const CampaignEventSimpleData& data : rows) SetEventData(data);
}

void CampaignDataProxy::ReSetAllEvents() {
  // Walks the owner list rather than the family tables, so events without a table entry are reset
  // too. Events held by other proxies are not in it.
  for (const auto& event : events_) event->ReSet();
}

void CampaignDataProxy::ReSetEvents(const std::vector<std::string>& eventIds) {
  for (const std::string& id : eventIds) {
    // GetEvent also reaches events of the story and system proxies, which ReSetAllEvents does not.
    if (CampaignEvent* event = GetEvent(id)) event->ReSet();
  }
}

void CampaignDataProxy::ResetAndUpdateCampaignCombateventCountsDataFromUserJson(const Json& rows) {
  // Groups missing from the rows must end at 0, so all are cleared before the update.
  for (auto& [key, counter] : CampaignCombateventCountDic) counter.count = 0;
  UpdateCampaignCombateventCountsDataFromUserJson(rows);
}

void CampaignDataProxy::UpdateCampaignCombateventCountsDataFromUserJson(const Json& rows) {
  ForEachRow(rows, [this](const Json& json) { UpdateCampaignCombateventCountDataFromUserJson(json); });
}

void CampaignDataProxy::UpdateCampaignCombateventCountDataFromUserJson(const Json& json) {
  const std::string key =
      DailyKey(json.Text("eventCategory"), json.Text("dailyEventType"), json.Text("dailyLabelType"), json.Text("day"));
  // Counts are kept only for groups in the base table, since the limits stand there.
  if (auto* counter = CampaignCombateventCountDic.Find(key)) counter->count = json.Int("count");
}

void CampaignDataProxy::UpdateCampaignCombatMaineventCountsDataFromUserJson(const Json& rows) {
  ForEachRow(rows, [this](const Json& json) { UpdateCampaignCombatMaineventCountDataFromUserJson(json); });
}

void CampaignDataProxy::UpdateCampaignCombatMaineventCountDataFromUserJson(const Json& json) {
  const CampaignCombatMaineventCount counter{json.Text("campaignid"), json.Text("eventid"), json.Int("count")};
  // Unlike the daily counts, these have no base rows, so an entry is created on first sight.
  CampaignCombatMaineventCountDic.Set(StageKey(counter.campaignid, counter.eventid), counter);
}

void CampaignDataProxy::SetCampaignMopupData(const Json& rows) {
  const auto mopups = ReadRecords(rows, &CampaignMopup::SetDataFromJson);
  // Replaces the whole table, so a mop-up missing from the rows disappears. The key is the stage,
  // which allows one mop-up per stage.
  CampaignMopupDic.clear();
  for (const CampaignMopup& mopup : mopups) CampaignMopupDic.Set(mopup.Eventid, std::make_shared<CampaignMopup>(mopup));
}

void CampaignDataProxy::SetEventBattleTeam(const Json& rows, const std::string& eventId) {
  std::vector<std::shared_ptr<BattleTeam>> members;
  ForEachRow(rows, [&](const Json& json) {
    members.push_back(std::make_shared<BattleTeam>(BattleTeam::NewInfoFromJson(json)));
  });
  // Replaces the stage's previous team; empty rows leave an empty list under the id.
  BattleTeamList.Set(eventId, std::move(members));
}

}  // namespace velkars
