/*
 * Clears the player's stage choice, either the ids and win factor alone or the whole object at
 * once.
 */
#include "model/campaign/ActiveStageDataProxy.h"

namespace velkars {

void ActiveStageDataProxy::ClearData() {
  ActiveZoneID = ActiveCampaignID = ActiveEventID = WinFactor = ActiveChapterID = ActiveEpisodeID = "";
  ActiveBossRushAreaID = -1;
}

void ActiveStageDataProxy::ResetUserState() { *this = ActiveStageDataProxy(); }

}  // namespace velkars
