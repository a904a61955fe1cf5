/*
 * Reports the player's name, resources, items, dolls and cleared stages from the model as synced
 * members. Each function reads its proxy and returns a new Json value, leaving the model
 * unchanged.
 */
#include "model/GameMainModel.h"
#include "model/campaign/CampaignDataProxy.h"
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
  // The amounts carry no names, so their position alone tells them apart; reordering them changes
  // what a reader of the list sees.
  return Json::Array({player.OilCount, player.IronCount, player.GoldCount, player.IntenCoin, player.BulidCoin,
                      player.Token, player.TokenMoney});
}

Json Items() {
  Json counts = Json::Object();
  for (const auto& [id, item] : GameMainModel::Instance().ItemData()->PlayerItem) {
    // An item that has run down to 0 is left out, so it looks the same as one that was never
    // owned.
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

Json ClearedStages() {
  Json grades = Json::Object();
  const CampaignDataProxy& campaigns = *GameMainModel::Instance().CampaignData();
  // Both kinds of stage share one object. Should an id occur in both, the grade from the second
  // dictionary replaces the first.
  for (const auto* stages : {&campaigns.MainCampaignEventDic, &campaigns.CourseCampaignEventDic}) {
    for (const auto& [id, stage] : *stages) {
      if (stage->State == CampaignEvent::kCleared) grades[id] = stage->GradeId;
    }
  }
  return grades;
}

// Runs during static initialisation. The chain stops at the first AddSyncedMember that returns
// false, and the members after it are then not added.
[[maybe_unused]] const bool kBelongingsRegistered =
    AddSyncedMember("name", [] { return Json(GameMainModel::Instance().PlayerData()->Nick); }) &&
    AddSyncedMember("resources", Resources) && AddSyncedMember("items", Items) && AddSyncedMember("dolls", Dolls) &&
    AddSyncedMember("clearedStages", ClearedStages);

}  // namespace
}  // namespace velkars
