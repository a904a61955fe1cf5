/*
 * Loads the campaign-system tables, either as one record per id or as lists grouped by id, and
 * applies the player's replies to them. Tables must be loaded before replies: event progress for
 * an unknown id is skipped, while the setters that use at() need the system or page to be there.
 * The exchange office ties two tables together, as its pages point at goods owned by the item
 * table. Resetting the user state clears progress, claims, read notes and purchase counts but
 * keeps the tables.
 */
#include "model/campaignsystem/CampaignSystemDataProxy.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/TableReading.h"
#include "model/campaign/CampaignEvent.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

// The member pointer picks the field to group by. Rows keep their table order within a group,
// which GetBattlefieldLevel depends on, and an id without rows gets no entry at all.
template <class Record>
OrderedMap<std::string, std::vector<Record>> ReadGrouped(const Json& rows, std::string Record::* group) {
  OrderedMap<std::string, std::vector<Record>> lists;
  for (const Record& record : ReadRecords(rows, &Record::SetDataFromJson)) lists[record.*group].push_back(record);
  return lists;
}

// One record per id; when an id repeats, the first row stays.
template <class Record>
RecordTable<Record> ReadKeyed(const Json& rows, std::string Record::* key) {
  return ReadTable(rows, &Record::SetDataFromJson, key, OnRepeat::KeepFirst);
}

}  // namespace

void CampaignSystemDataProxy::ResetUserState() {
  ReSetAll();
  UserCampaignSystemDic.clear();
  UserFileDic.clear();
  // Purchase counts live on the table's own goods, so they are zeroed one by one instead of
  // dropping the goods.
  for (const auto& [id, item] : ExchangeOfficeItemDic) item->itemBuyNum = 0;
}

void CampaignSystemDataProxy::InstBaseDataFromJson(const Json& data) {
  CampaignSystemCampaignDic = ReadGrouped(data["campaignSystemCampaign"], &CampaignSystemCampaign::CampaignSystemID);
  CampaignSystemDic = ReadKeyed(data["campaignSystem"], &CampaignSystem::CampaignSystemID);
  CampaignSystemBattleFieldDic = ReadGrouped(data["battlefield"], &CampaignSystemBattleField::BattlefieldID);
  // Must come before the loop: the repeat check looks in this same map, so events left from an
  // earlier load would be taken for duplicates and keep their old data.
  CampaignStstemEventDic.clear();
  for (const auto& event :
       ReadSharedRows(data["campaignCombatEventCampaignSystem"], &CampaignSystemEvent::SetBaseDataFromJson)) {
    // The first row with an id wins, and later ones are only logged.
    if (GetEvent(event->EventID))
      Log::Debug("重复的战役Event{}", event->EventID);
    else
      CampaignStstemEventDic.Add(event->EventID, event);
  }
}

void CampaignSystemDataProxy::InstMoblistTriggerFromJson(const Json& rows) {
  MoblistTriggerDataDic =
      ReadTable(rows, &MoblistTriggerData::SetBaseDataFromJson, &MoblistTriggerData::triggerId, OnRepeat::KeepFirst);
}

void CampaignSystemDataProxy::InstCampaignSystemFileFromJson(const Json& data) {
  CampaignSystemNoteDataDic = ReadGrouped(data["file"], &CampaignSystemNoteData::CampaignSystemId);
  CampaignSystemPhotoDataDic = ReadGrouped(data["filePhoto"], &CampaignSystemPhotoData::CampaignSystemId);
}

void CampaignSystemDataProxy::InstExchangeOfficeFromJson(const Json& data) {
  ExchangeOfficePageDic = ReadKeyed(data["exchangeOfficePage"], &ExchangeOfficePage::exchangeofficepageid);
  ExchangeOfficeItemDic = ReadKeyed(data["exchangeOfficeItem"], &ExchangeOfficeItem::id);
  // Pages were rebuilt just above, so their lists start empty and hold no pointers to earlier
  // goods. Each good must name a page that exists, as at() has no fallback.
  for (const auto& [id, item] : ExchangeOfficeItemDic)
    ExchangeOfficePageDic.at(item->pageId)->exchangeOfficeItemList.push_back(item.get());
  ExchangeOfficeCostDic = ReadGrouped(data["exchangeOfficeCost"], &ExchangeOfficeCost::exchangeofficeid);
}

void CampaignSystemDataProxy::ReSetAll() {
  for (const auto& [id, event] : CampaignStstemEventDic) event->ReSet();
}

// Merges the rows into the events and resets nothing, so a partial reply leaves other events as
// they were. Unknown ids are passed over without a log.
void CampaignSystemDataProxy::SetEventDatas(const Json& rows) {
  for (const auto& progress : CampaignEventSimpleData::GetDataArrayFromJson(rows)) {
    if (CampaignSystemEvent* event = GetEvent(progress.EventId)) event->SetData(progress);
  }
}

std::vector<CampaignSystem*> CampaignSystemDataProxy::GetAllCampaignSystem() const {
  auto systems = Select(CampaignSystemDic, [](const CampaignSystem&) { return true; });
  // Systems with the same Orderid keep their table order.
  std::ranges::stable_sort(systems, {}, &CampaignSystem::Orderid);
  return systems;
}

std::vector<ExchangeOfficePage*> CampaignSystemDataProxy::GetAllPage(const std::string& officeId) const {
  auto pages =
      Select(ExchangeOfficePageDic, [&](const ExchangeOfficePage& page) { return page.exchangeofficeid == officeId; });
  // orderid is text here, so page "10" sorts before page "2".
  std::ranges::stable_sort(pages, {}, &ExchangeOfficePage::orderid);
  return pages;
}

int CampaignSystemDataProxy::GetBattlefieldLevel(const CampaignSystem& system) const {
  const Item* item = GameMainModel::Instance().ItemData()->GetItem(system.BattlefieldItemID);
  // An item that cannot be found counts as none held, which gives level 1.
  const int held = item ? item->NowNum : 0;
  int level = 1;
  for (const CampaignSystemBattleField& step : CampaignSystemBattleFieldDic.at(system.BattlefieldID)) {
    // Stops at the first step out of reach, so the steps must be listed by rising LevelItemNum.
    // With level 2 at 100 and level 3 at 250, a count of 180 passes the first, fails the second
    // and returns 2.
    if (held < step.LevelItemNum) break;
    level = step.BattlefieldLevel;
  }
  return level;
}

void CampaignSystemDataProxy::SetUserData(const Json& rows) {
  UserCampaignSystemDic = ReadKeyed(rows, &UserCampaignSystem::CampaignSystemId);
}

// Adds records for systems that have none yet; a system already present keeps its record and
// claims. SetUserData instead replaces the whole table.
void CampaignSystemDataProxy::InitNewUserData(const Json& rows) {
  AddRows(UserCampaignSystemDic, rows, &UserCampaignSystem::SetDataFromJson, &UserCampaignSystem::CampaignSystemId,
          OnRepeat::KeepFirst);
}

void CampaignSystemDataProxy::SetUserDataReward(const std::string& systemId, std::string_view flags) {
  UserCampaignSystemDic.at(systemId)->SetReward(flags);
}

// Replaces the list of read notes, creating it if needed, while AddFileMessage appends to it.
void CampaignSystemDataProxy::SetFileMessage(const std::string& systemId, std::string_view noteIds) {
  UserFileDic[systemId] = SplitList(noteIds);
}

void CampaignSystemDataProxy::SetUserDataExchange(const std::string& systemId, const Json& flags, int total) {
  UserCampaignSystemDic.at(systemId)->SetExchange(flags, total);
}

void CampaignSystemDataProxy::SetUserExchangeTotal(const std::string& systemId, int total) {
  UserCampaignSystemDic.at(systemId)->SetExchangeTotal(total);
}

void CampaignSystemDataProxy::UpdateUserExchange(const std::string& systemId, std::string_view flags) {
  UserCampaignSystemDic.at(systemId)->SetExchange(flags);
}

void CampaignSystemDataProxy::SetExPageItemGetList(const Json& pages) {
  for (const Json& entry : pages) {
    // A page missing from the table is skipped here, whereas UpdateExPageItemGetList requires it
    // to exist. This call passes JSON and so also sorts the page's goods.
    if (auto* page = Lookup(ExchangeOfficePageDic, entry.Text("exchangeOfficePageId")))
      page->SetItemGetList(entry["itemGetList"]);
  }
}

void CampaignSystemDataProxy::UpdateExPageItemGetList(std::string_view counts, const std::string& pageId) {
  ExchangeOfficePageDic.at(pageId)->SetItemGetList(counts);
}

}  // namespace velkars
