#pragma once

#include <string>

#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"

// What every view of the campaign asks of the model. Those that answer a reference throw for an unknown id.
namespace velkars {

CampaignDataProxy& Campaigns();
ActiveStageDataProxy& ActiveStage();
Campaign& RequireCampaign(const std::string& campaignId);
Campaign& ActiveCampaign();
CampaignEvent& RequireEvent(const std::string& eventId);
// Side-story stages too.
CampaignCombatEvent& RequireStage(const std::string& eventId);
CampaignResEvent& RequireResourceSpot(const std::string& eventId);
// None unless the stage's mop-up runs or waits to be collected.
const CampaignMopup* FindRunningMopup(const std::string& eventId);

bool IsCombat(const CampaignEvent& event);
std::string LeaderIconName(const CampaignCombatEvent& stage);

}  // namespace velkars
