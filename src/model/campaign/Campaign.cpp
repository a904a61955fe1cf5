/*
 * Turns table rows into zones and campaigns and lays the player's progress over them. SetBaseData
 * runs on a fresh Campaign and sizes the reward table before filling it; AddEventId and
 * AddMainCampaignEvent then index the campaign's events, while SetData and ReSet change only the
 * player's part. The reward and requirement getters read what SetBaseData stored.
 */
#include "model/campaign/Campaign.h"

#include "engine/core/Strings.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

constexpr size_t kShortestRewardText = 5;
constexpr int kMostLevels = 100;

}  // namespace

void Zone::SetBaseDataFromJson(const Json& json) {
  ZoneID = json.Text("zoneid");
  ZoneName = json.Text("zoneName");
  Dec = json.Text("description");
  std::vector<std::string> required;
  // Both separators feed one flat group: "[A_1&B_2|C_3]" gives {A, B, C}, with the part from '_'
  // on dropped.
  for (const std::string& group : SplitList(RemoveChars(json.Text("reqCampaign"), "[]()"), '|')) {
    for (const std::string& piece : SplitList(group, '&')) required.push_back(piece.substr(0, piece.find('_')));
  }
  UnlockCondition = {required};
}

void CampaignSimpleData::SetData(const Json& json) {
  CampaignId = json.Text("campaignid");
  Progress = json.Int("lvProgress");
  Campaignlv = json.Int("campaignlv");
  SaveLevel = json.Int("saveLevel");
  const auto flags = row::IntsOf(json, "isFirstPass");
  if (flags.size() % 2 != 0) Fail("key \"isFirstPass\" holds no pairs");
  IsFirstPass.clear();
  for (size_t i = 0; i < flags.size(); i += 2) IsFirstPass.push_back({flags[i], flags[i + 1]});
}

std::vector<CampaignSimpleData> CampaignSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<CampaignSimpleData>(rows);
}

void Campaign::SetBaseData(const std::string& zoneId, const Json& json) {
  ZoneID = zoneId;
  CampaignID = json.Text("campaignid");
  CampaignName = json.Text("campaignName");
  Dec = json.Text("description");
  Landid = json.Text("landid");
  MaxFood = json.Int("initialReinforcement");
  CampaignLevelMax = json.Int("campaignLeveMax");
  // Checked before the cast below, where a negative level count would become a huge size.
  if (CampaignLevelMax < 0 || CampaignLevelMax > kMostLevels) Fail("key \"campaignLeveMax\" is out of range");
  ReadRequirements(json);
  rewards_.assign(static_cast<size_t>(CampaignLevelMax), {});
  ReadRewards(json, "firstPassPriceRewardStr", '_',
              [](CampaignReward& reward, const std::string& text) { reward.Price = row::Amounts(text); });
  ReadRewards(json, "firstPassItemRewardStr", '_',
              [](CampaignReward& reward, const std::string& text) { reward.Items = row::FlatPairs(text); });
  ReadRewards(json, "firstPassCharRewardStr", ',',
              [](CampaignReward& reward, const std::string& text) { reward.CharId = text; });
  IsUnlock = false;
}

// Pairs id groups with level groups by position: "A,B|C" with "1,2|3" gives ids {A, B}, {C} and
// levels {1, 2}, {3}. It appends, so it expects empty lists.
void Campaign::ReadRequirements(const Json& json) {
  const auto idGroups = SplitList(json.Text("campaignReqsStr"), '|');
  ParseKey(json, "campaignLeveReqsStr", [&](const std::string& text) {
    const auto levelGroups = Split(text, '|');
    for (size_t i = 0; i < idGroups.size(); ++i) {
      ReqCampIds.push_back(Split(idGroups[i], ','));
      ReqCampLevs.push_back(SplitInts(i < levelGroups.size() ? levelGroups[i] : ""));
      if (ReqCampLevs.back().size() < ReqCampIds.back().size()) Fail("a required campaign has no level");
    }
  });
}

// The group's index is the level and the part's index the slot in rewards_, so each key fills its
// own field of the same reward. Too many groups fail, parts beyond the fifth are dropped, and
// missing ones keep the empty default.
void Campaign::ReadRewards(const Json& json, std::string_view key, char separator, StoreReward store) {
  ParseKey(json, key, [&](const std::string& text) {
    if (text.size() < kShortestRewardText) return;
    const auto groups = row::BracketGroups(text);
    if (groups.size() > rewards_.size()) Fail("more reward groups than levels");
    for (size_t i = 0; i < groups.size(); ++i) {
      const auto parts = SplitList(groups[i], separator);
      for (size_t part = 0; part < parts.size() && part < rewards_[i].size(); ++part)
        store(rewards_[i][part], parts[part]);
    }
  });
}

// Types above 3 go to the resource list, the others to the battle list. The id lists keep the
// order of the calls.
void Campaign::AddEventId(const std::string& eventId, int type, int category) {
  EventIdList.push_back(eventId);
  (type > 3 ? ResEventIdList : BatEventIdList).push_back(eventId);
  if (category == CampaignEvent::kMainLine) MainEventIdList.push_back(eventId);
  if (category == CampaignEvent::kRandom) RandomEventIdList.push_back(eventId);
  if (category == CampaignEvent::kFeeder) FeederEventIdList.push_back(eventId);
}

void Campaign::AddMainCampaignEvent(CampaignCombatEvent* event) {
  if (event->EventCategory == CampaignEvent::kMainLine) MainCampaignEventDic[event->Level].push_back(event);
}

void Campaign::SetData(const CampaignSimpleData& data) {
  IsUnlock = true;
  progress = data.Progress;
  level = data.Campaignlv;
  saveLevel = data.SaveLevel;
  isFirstPass_ = data.IsFirstPass;
}

void Campaign::ReSet() {
  SetData({});
  // SetData has just set this to true, so it must be cleared afterwards.
  IsUnlock = false;
  maxProgress = 10000;
}

std::string Campaign::ReqCampId() const {
  return ReqCampIds.empty() || ReqCampIds[0][0] == kNoId ? "" : ReqCampIds[0][0];
}

int Campaign::ReqCampLev() const { return ReqCampLevs.empty() ? 0 : ReqCampLevs[0][0]; }

// Whole percent, rounded down: 2599 of 10000 gives 25. The 64-bit product keeps large progress
// values from overflowing.
int Campaign::GetProgress() const {
  return maxProgress == 0 ? 0 : static_cast<int>(int64_t{progress} * 100 / maxProgress);
}

// An out-of-range difficulty yields false, but a kind other than 0 or 1 throws from at().
bool Campaign::IsFirstPassReceived(int difficulty, int kind) const {
  return difficulty >= 0 && difficulty < std::ssize(isFirstPass_) && isFirstPass_[difficulty].at(kind) == 1;
}

const CampaignReward& Campaign::FirstPassReward(int difficulty, int kind) const {
  return rewards_.at(difficulty).at(kind);
}

// Grades follow the two first-pass slots: grade 1 reads slot 2 and grade 3 slot 4, the last.
const CampaignReward& Campaign::SearchReward(int difficulty, int grade) const {
  return rewards_.at(difficulty).at(kAllGradeS + grade);
}

}  // namespace velkars
