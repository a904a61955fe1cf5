#pragma once

#include <memory>
#include <string>

#include "engine/mvc/Facade.h"

namespace velkars {

struct Settlement;
struct TeamSimpleData;

// What the player has chosen on the way to a battle. An empty id is none.
class ActiveStageDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "ActiveStageDataProxy";
  static constexpr char defaultzoneid[] = "ZON01";

  ActiveStageDataProxy() : Proxy(NAME) {}

  void ClearData();
  void ResetUserState();

  std::string ActiveZoneID, ActiveCampaignID, ActiveEventID, WinFactor, ActiveChapterID, ActiveEpisodeID, Code;
  int ActiveBossRushAreaID = -1;
  std::shared_ptr<TeamSimpleData> TeamData;
  // The settlement of the last finished expedition.
  std::shared_ptr<Settlement> TempSettlement;
};

}  // namespace velkars
