/*
 * Fills the campaign-system records from JSON rows, with small parsers for the fields that pack a
 * list into one text. Most records are plain copies of a row. The player's claims in
 * UserCampaignSystem are different: a JSON array sets the whole flag list and its length, and
 * later comma-separated texts overwrite flags in place. The array therefore has to come before the
 * text, or there are no flags to overwrite.
 */
#include "model/campaignsystem/CampaignSystem.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowFormats.h"
#include "model/RowGroups.h"

namespace velkars {

namespace {

// "[a_1,b_2],[c_3]" gives a and b: brackets of either kind bound the first group.
std::vector<std::string> FirstGroupItems(std::string_view text) {
  // Both brackets become "#", so the example turns into "#a_1,b_2#,#c_3#" and the gap between
  // groups is always "#,#".
  std::string marked = Replace(Replace(text, "[", "#"), "]", "#");
  // Cuts at the first gap, leaving "#a_1,b_2". With a single group find gives npos, and min then
  // keeps the full length.
  marked.resize(std::min(marked.size(), marked.find("#,#")));
  std::vector<std::string> ids;
  for (const std::string& entry : SplitList(RemoveChars(marked, "#"))) {
    // Keeps what stands before "_"; an entry without one is kept whole. Empty ids are dropped, so
    // an empty text gives an empty list.
    if (const std::string id = entry.substr(0, entry.find('_')); !id.empty()) ids.push_back(id);
  }
  return ids;
}

// Overwrites from the front and never changes the length: flags 0,0,0 with the text "1,1" become
// 1,1,0. Surplus values in the text are ignored.
void OverwriteFlags(std::vector<std::string>& flags, std::string_view text) {
  const auto given = SplitList(text);
  std::copy_n(given.begin(), std::min(given.size(), flags.size()), flags.begin());
}

}  // namespace

void CampaignSystemEvent::SetBaseDataFromJson(const Json& row) {
  EventID = row.Text("eventID");
  EventName = row.Text("eventName");
  EventType = row.Int("eventType");
  EventTypeCN = row.Text("eventTypeCN");
  EventCategory = row.Int("eventCategory");
  CampaignID = row.Text("campaignid");
  Describe = row.Text("describe");
  EventPoint = row.Text("eventPoint");
  Level = row.Int("level");
  WinFactor = row.Text("winFactorId");
  LandEsid = row.Text("landesid");
  StaminaCount = row.Int("staminacount");
  NpcList = row.Text("npcList");
  Bgm = row.Text("eventbgm");
  MobDataArray = ReadMobs(row.Text("mobData"), UnknownEnemy::Keep);
  EventIDCondition = row.Text("eventidcondition");
  ItemCost = row.Text("itemcost");
  DollsId = row.Text("dollsId");
  Type = row.Int("type");
  BattlefieldLevelCondition = row.Int("battlefieldlevelcondition");
  TimeCondition = row.LongOr("timecondition");
  FirstTokenReward = row.IntOr("firsttokenreward");
  // Only the ids of the first group are kept; their counts and any later groups are discarded.
  ItemRewardSet = FirstGroupItems(row.Text("itemrewardset"));
}

void CampaignSystem::SetDataFromJson(const Json& row) {
  CampaignSystemID = row.Text("campaignsystemid");
  BattlefieldID = row.Text("battlefieldid");
  CampaignSystemItemID = row.Text("campaignSystemItemId");
  Icon1 = row.Text("icon1");
  Icon2 = row.Text("icon2");
  Title = row.Text("title");
  BattlefieldBg = row.Text("battlefieldBg");
  ExchangeOfficeId = row.Text("exchangeOfficeId");
  BattlefieldItemID = row.Text("battlefielditemid");
  Orderid = row.Int("orderid");
  BattleFieldItemNumMax = row.Int("battlefieldItemNumMax");
  QuestTypeId = row.IntOr("questTypeId");
}

void CampaignSystemCampaign::SetDataFromJson(const Json& row) {
  CampaignSystemID = row.Text("campaignsystemid");
  CampaignID = row.Text("campaignid");
  Icon1 = row.Text("icon1");
  Icon2 = row.Text("icon2");
  // The name is stored under "campaignSystemName" in the row, although the field is that of a
  // campaign.
  CampaignName = row.TextOr("campaignSystemName");
  Orderid = row.Int("orderid");
  BattlefieldLevelCondition = row.IntOr("battlefieldlevelcondition");
  TimeCondition = row.LongOr("timecondition");
}

void CampaignSystemBattleField::SetDataFromJson(const Json& row) {
  BattlefieldID = row.Text("battlefieldid");
  ItemReward = row.Text("itemreward");
  ResourceReward = row.Text("resourcereward");
  Icon = row.Text("icon");
  BattlefieldLevel = row.Int("battlefieldlevel");
  LevelItemNum = row.Int("levelitemnum");
  Bonus = row.Int("bonus");
}

void CampaignSystemConfig::SetDataFromJson(const Json& row) {
  latestCampaignCover = row.Text("latestCampaignCover");
  latestStoryCollectionCover = row.Text("latestStoryCollectionCover");
  reengravedEventCover = row.Text("reengravedEventCover");
  BannerIcon = row.Text("banner");
  storyPos = row.Text("storyPos");
  overflowItemId = row.Text("overflowItemId");
  // The config object is filled in place on each load, so without this the zones of an earlier
  // load would remain.
  mainStoryChapterCover.clear();
  for (const std::string& entry : SplitList(row.Text("mainStoryChapterCover"))) {
    // An entry has the form zone#sprite: "3#cover" files "cover" under zone "3".
    const auto zoneAndSprite = row::Parts(entry, '#', 2);
    mainStoryChapterCover.Add(zoneAndSprite[0], zoneAndSprite[1]);
  }
}

void CampaignSystemNoteData::SetDataFromJson(const Json& row) {
  CampaignSystemId = row.Text("campaignsystemid");
  Id = row.Text("id");
  ItemId = row.Text("itemid");
  Title = row.Text("title");
  Value = row.Text("value");
  Icon = row.Text("icon");
}

void CampaignSystemPhotoData::SetDataFromJson(const Json& row) {
  CampaignSystemId = row.Text("campaignsystemid");
  AlbumName = row.Text("albumname");
  AlbumIcon = row.Text("albumicon");
  EventId = row.Text("eventid");
}

void MoblistTriggerData::SetBaseDataFromJson(const Json& row) {
  triggerId = row.Text("triggerId");
  triggerName = row.Text("triggerName");
}

// The reply spells its keys in camel case, unlike the lower-case "campaignsystemid" of the table
// rows. exchangeTotal is not part of this row and comes through SetExchange or SetExchangeTotal.
void UserCampaignSystem::SetDataFromJson(const Json& row) {
  CampaignSystemId = row.Text("campaignSystemId");
  CampaignSystemNum = row.Int("campaignSystemItemNum");
  BattlefieldRewardGet = row::Texts(row["rewardGetList"]);
  exchangeReward = row::Texts(row["exchangeCostList"]);
}

// Needs BattlefieldRewardGet to have its full length already, since the text cannot add flags.
void UserCampaignSystem::SetReward(std::string_view flags) { OverwriteFlags(BattlefieldRewardGet, flags); }

// Replaces the whole list, length included, along with the total. The text overload below leaves
// the total alone and keeps the length.
void UserCampaignSystem::SetExchange(const Json& flags, int total) {
  exchangeTotal = total;
  exchangeReward = row::Texts(flags);
}

void UserCampaignSystem::SetExchange(std::string_view flags) { OverwriteFlags(exchangeReward, flags); }

}  // namespace velkars
