/*
 * Gives the campaign's views short access to the model and resolves ids to records. The Require
 * functions pass their lookups through Known, which turns a null into an error with the kind and
 * id, so callers need not test the result.
 */
#include "campaign/CampaignLookup.h"

#include "app/Shortcuts.h"
#include "engine/core/Error.h"
#include "model/GameMainModel.h"
#include "model/campaign/StoryContentDataProxy.h"

namespace velkars {
namespace {

template <class Record>
Record& Known(Record* record, std::string_view kind, const std::string& id) {
  if (!record) Fail("no {} has the id \"{}\"", kind, id);
  return *record;
}

}  // namespace

CampaignDataProxy& Campaigns() { return *Model().CampaignData(); }
ActiveStageDataProxy& ActiveStage() { return *Model().ActiveStageData(); }
Campaign& RequireCampaign(const std::string& id) { return Known(Campaigns().GetCampaign(id), "campaign", id); }
Campaign& ActiveCampaign() { return RequireCampaign(ActiveStage().ActiveCampaignID); }
CampaignEvent& RequireEvent(const std::string& id) { return Known(Campaigns().GetEvent(id), "event", id); }
CampaignResEvent& RequireResourceSpot(const std::string& id) { return Known(Campaigns().GetResEvent(id), "spot", id); }

// The id's prefix picks the source: "EPE" stages come from the story content, others from the
// campaign's battle events.
CampaignCombatEvent& RequireStage(const std::string& id) {
  return Known(id.starts_with("EPE") ? Model().StoryContentData()->GetEvent(id) : Campaigns().GetBatEvent(id), "stage",
               id);
}

const CampaignMopup* FindRunningMopup(const std::string& eventId) {
  const auto mopup = Campaigns().CampaignMopupDic.ValueOr(eventId);
  // The dictionary's entry owns the record, so callers should not keep this raw pointer across
  // updates of the mop-ups.
  return mopup && mopup->State == 0 ? mopup.get() : nullptr;
}

bool IsCombat(const CampaignEvent& event) {
  return event.EventType < 4 || event.EventType == CampaignEvent::kScriptedType;
}

// The first mob gives the icon; a stage without mobs gets "Icon_Emy_AVG".
std::string LeaderIconName(const CampaignCombatEvent& stage) {
  return "Icon_Emy_" + (stage.MobDataArray.empty() ? "AVG" : stage.MobDataArray.front().SkinID);
}

}  // namespace velkars
