#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

Json Resources() {
  const PlayerDataProxy& player = *GameMainModel::Instance().PlayerData();
  return Json::Array({player.OilCount, player.IronCount, player.GoldCount, player.IntenCoin, player.BulidCoin,
                      player.Token, player.TokenMoney});
}

Json Items() {
  Json counts = Json::Object();
  for (const auto& [id, item] : GameMainModel::Instance().ItemData()->PlayerItem) {
    if (item->NowNum != 0) counts[id] = item->NowNum;
  }
  return counts;
}

Json Dolls() {
  Json dolls = Json::Object();
  for (const Doll* doll : GameMainModel::Instance().DollData()->GetUnLockDollList()) {
    dolls[doll->CharID] = Json::Object(
        {{"level", doll->Lv}, {"exp", doll->Exp}, {"armsid", doll->NowArmsID}, {"upgradeLevel", doll->UpgradeLevel}});
  }
  return dolls;
}

[[maybe_unused]] const bool kRegistered =
    AddSyncedMember("name", [] { return Json(GameMainModel::Instance().PlayerData()->Nick); }) &&
    AddSyncedMember("resources", Resources) && AddSyncedMember("items", Items) && AddSyncedMember("dolls", Dolls);

}  // namespace
}  // namespace velkars
