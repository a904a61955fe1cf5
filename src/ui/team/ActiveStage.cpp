/*
 * Looks up what belongs to the stage named by ActiveEventID, and starts its battle or ends its
 * story. The id's text decides which data proxy holds the event, so it must be set before these
 * lookups.
 */
#include "ui/team/ActiveStage.h"

#include "app/Game.h"
#include "model/GameDataCache.h"
#include "model/battle/TeamDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"

namespace velkars {

namespace {
// The family may stand anywhere in the id, not just at its start.
bool IsOfFamily(std::string_view family) { return ActiveEventId().find(family) != std::string::npos; }
}  // namespace

const std::string& ActiveEventId() { return Model().ActiveStageData()->ActiveEventID; }

// Null when the proxy has no such event; ActiveEvent fails instead.
CampaignCombatEvent* FindActiveEvent() {
  if (IsOfFamily("EPE")) return Model().StoryContentData()->GetEvent(ActiveEventId());
  return Model().CampaignData()->GetBatEvent(ActiveEventId());
}

CampaignCombatEvent& ActiveEvent() {
  CampaignCombatEvent* event = FindActiveEvent();
  if (!event) Fail("the active stage \"{}\" is unknown", ActiveEventId());
  return *event;
}

Team& SavedTeam(int teamId) { return Model().TeamData()->GetStageTeamData().GetTeamById(teamId); }

int DefaultTeamId() {
  const Team* team = Model().TeamData()->GetStageTeamData().GetDefaultTeam();
  return team ? team->TeamID : kNoTeam;
}

// The list is a copy, but its teams are shared with the campaign data.
std::vector<std::shared_ptr<BattleTeam>> AgentTeam() {
  const auto* team = Model().CampaignData()->BattleTeamList.Find(ActiveEventId());
  return team ? *team : std::vector<std::shared_ptr<BattleTeam>>();
}

void StartBattle(int teamId) {
  // For other families the campaign and zone are set before the battle is announced. An unknown
  // event fails here, while an unknown campaign leaves ActiveZoneID unchanged.
  if (!IsOfFamily("EPE") && !IsOfFamily("STE") && !IsOfFamily("CSE")) {
    ActiveStageDataProxy& active = *Model().ActiveStageData();
    active.ActiveCampaignID = ActiveEvent().CampaignID;
    const Campaign* campaign = Model().CampaignData()->GetCampaign(active.ActiveCampaignID);
    if (campaign) active.ActiveZoneID = campaign->ZoneID;
  }
  GameDataCache::Instance().INBATTLE();
  NotificationHandler::Send("Battle", {ActiveEventId(), teamId});
}

void EndStoryStage() {
  GameDataCache::Instance().BATTLEOVER();
  // Once this is cleared, ActiveEvent can no longer find the stage, so anything needed from it
  // must be read earlier.
  Model().ActiveStageData()->ActiveEventID.clear();
  PanelManager::Instance().PanelBack();
}

}  // namespace velkars
