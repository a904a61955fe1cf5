/*
 * Tracks dolls gathering at resource spots and estimates their progress between replies. Each
 * Expedition stores the server's count of seconds with the moment it arrived, and works out the
 * current count, stacks and rate from the run clock on demand. The proxy keeps one expedition per
 * event id. Campaign data, including a spot's progress, must be in place before expeditions are
 * added, since the limits are copied once.
 */
#include "model/campaign/ExpeditionDataProxy.h"

#include <algorithm>

#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/RunClock.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

void ExpeditionSimpleData::SetData(const Json& json) {
  CharId = json.Text("charid");
  EventId = json.Text("eventid");
  Gathersumsecond = json.Int("gathersumsecond");
}

std::vector<ExpeditionSimpleData> ExpeditionSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<ExpeditionSimpleData>(rows);
}

void Expedition::ReSetExpedition(const ExpeditionSimpleData& data) {
  CharID = data.CharId;
  EventID = data.EventId;
  gathersumsecond_ = data.Gathersumsecond;
  const CampaignResEvent* spot = GameMainModel::Instance().CampaignData()->GetResEvent(EventID);
  // Without a spot both limits become 0, and GatherStack then gives 0.
  ExploreTime = spot ? spot->ExploreTime : 0;
  MaxGatherStack = spot ? spot->MaxGatherStack : 0;
  // Must be taken together with the server's count, as Gathersumsecond adds the seconds passed
  // since this moment.
  SignTime = RunClock::Seconds();
}

int Expedition::Gathersumsecond() const { return gathersumsecond_ + RunClock::WholeSecondsSince(SignTime); }

int Expedition::GatherStack() const {
  return ExploreTime <= 0 ? 0 : std::min(Gathersumsecond() / ExploreTime, MaxGatherStack);
}

float Expedition::GathersumsecondRate() const {
  // The cap is tested first, or the remainder below would start over at 0 once the last stack is
  // full. With ExploreTime 600 and a cap of 3, 1500 seconds give 2 stacks and a rate of 0.5; 1800
  // seconds give 3 stacks and a rate of 1.
  if (GatherStack() >= MaxGatherStack) return 1;
  if (ExploreTime <= 0) return 0;
  return static_cast<float>(Gathersumsecond() % ExploreTime) / static_cast<float>(ExploreTime);
}

void ExpeditionDataProxy::ReSetExpeditions(const std::vector<ExpeditionSimpleData>& rows) {
  // Clearing comes first because AddExpedition skips event ids it already holds, which would leave
  // old counts in place.
  ExpeditionDic.clear();
  for (const ExpeditionSimpleData& data : rows) AddExpedition(data);
}

void ExpeditionDataProxy::AddExpedition(const ExpeditionSimpleData& data) {
  if (ExpeditionDic.contains(data.EventId)) return;
  ExpeditionDic.Add(data.EventId, std::make_shared<Expedition>())->ReSetExpedition(data);
}

std::shared_ptr<Expedition> ExpeditionDataProxy::GetExpeditionByEventID(const std::string& eventId) const {
  return ExpeditionDic.ValueOr(eventId);
}

void ExpeditionDataProxy::BringHome(const std::string& eventId) {
  const auto expedition = GetExpeditionByEventID(eventId);
  if (!expedition) return;
  // The doll is freed before the entry that names it goes. If the doll is not found, the
  // expedition still ends.
  if (Doll* doll = GameMainModel::Instance().DollData()->GetDollData(expedition->CharID)) doll->State = kDollIdle;
  RemoveExpedition(eventId);
}

}  // namespace velkars
