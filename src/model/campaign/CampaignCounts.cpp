/*
 * Reads mop-up, allowance and bonus-period rows, and keeps a mop-up's timer going between replies
 * by adding local run time to the elapsed seconds last received.
 */
#include "model/campaign/CampaignCounts.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "model/GameMainModel.h"
#include "model/RunClock.h"
#include "model/campaign/CampaignDataProxy.h"

namespace velkars {

void CampaignMopup::SetDataFromJson(const Json& json) {
  Campaignid = json.Text("campaignid");
  Eventid = json.Text("eventid");
  TeamData = json.Text("teamData");
  State = json.Int("state");
  Count = json.Int("count");
  Mopupumsecond = json.Int("mopupumsecond");
  StarttimeT = json.Long("starttimeT");
  // Marks when Mopupumsecond was read; GetSecond counts on from here, so both must be set
  // together.
  SignTime = RunClock::Seconds();
}

int CampaignMopup::GetSecond() const { return Mopupumsecond + RunClock::WholeSecondsSince(SignTime); }

// A Costtime of 600 with Count 3 and 700 seconds elapsed leaves 1100. An id that is no battle
// stage also gives 0, so 0 alone does not prove that the mop-up is finished.
int CampaignMopup::GetSecondLeft() const {
  const CampaignCombatEvent* stage = GameMainModel::Instance().CampaignData()->GetBatEvent(Eventid);
  return stage ? std::max(0, stage->Costtime * Count - GetSecond()) : 0;
}

void CampaignMopupAll::SetDataFromJson(const Json& json) {
  TeamNum = json.Int("teamNum");
  AllCount = json.Int("allCount");
  MopupLimit = json.Int("mopupLimit");
  WeekNum = json.Int("weekNum");
  RefreshtimeT = json.Long("refreshtimeT");
}

void CampaignEventRewardMultiple::SetBaseDataFromJson(const Json& json) {
  Type = static_cast<uint8_t>(row::ByteOf(json, "eventType"));
  GoldRewardMultiple = row::ByteOf(json, "goldRewardMultiple");
  ItemRewardMultiple = row::ByteOf(json, "itemRewardMultiple");
  CharRewardMultiple = row::ByteOf(json, "charRewardMultiple");
  StartTimeT = json.Long("startTimeT");
  EndTimeT = json.Long("endTimeT");
}

}  // namespace velkars
