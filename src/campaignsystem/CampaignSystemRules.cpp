/*
 * Works out whether a campaign system's event is still closed, along with the level and time text
 * that go with such conditions.
 */
#include "campaignsystem/CampaignSystemRules.h"

#include "app/Game.h"
#include "engine/core/DateTime.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"

namespace velkars {

int CurrentBattlefieldLevel() {
  CampaignSystemDataProxy& systems = *Model().CampaignSystemDataProxy();
  const CampaignSystem* system = Lookup(systems.CampaignSystemDic, systems.CampaignSystemID);
  // An unknown system counts as level 1, so every level condition stays unmet.
  return system ? systems.GetBattlefieldLevel(*system) : 1;
}

std::string ConditionTime(int64_t milliseconds) {
  return DateTime::LocalFromUnixMs(milliseconds).Format("yyyy-MM-dd HH:mm:ss");
}

// Only the first kind of condition present is tested: event ids, then level, then time. An event
// with both ids and a time opens once the ids are met, whatever the clock says.
bool IsEventLocked(const CampaignSystemEvent& event) {
  if (!event.EventIDCondition.empty()) {
    for (const std::string& id : SplitList(event.EventIDCondition)) {
      const CampaignEvent* needed = Model().CampaignData()->GetEvent(id);
      // One unknown event, or one in another state, is enough to lock.
      if (!needed || needed->State != 2) return true;
    }
    return false;
  }
  // A condition of 0 or 1 counts as none. With 3, level 2 is locked and level 3 is open.
  if (event.BattlefieldLevelCondition >= 2) return CurrentBattlefieldLevel() < event.BattlefieldLevelCondition;
  return event.TimeCondition != 0 && ServerTime() < event.TimeCondition;
}

}  // namespace velkars
