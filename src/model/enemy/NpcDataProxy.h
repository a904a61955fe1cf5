#pragma once

#include <memory>
#include <string>

#include "engine/mvc/Facade.h"
#include "model/enemy/NpcBaseInfo.h"

namespace velkars {

// Holds the static data of lent units and their teams.
class NpcDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "NpcDataProxy";

  NpcDataProxy() : Proxy(NAME) {}

  void SetNpcBaseInfoData(const Json& rows);
  void SetNpcTeamData(const Json& rows);
  NpcBaseInfo* GetNpcBaseInfoData(const std::string& npcId) const;
  const NpcBaseInfo& RequireNpc(const std::string& npcId) const;
  // Nothing here belongs to a user.
  void ResetUserState() {}

  NpcTable NpcBaseInfoDic;
  OrderedMap<std::string, std::shared_ptr<NpcTeam>> NpcTeamDic;
};

}  // namespace velkars
