/*
 * Creates, fetches and resets the proxies of the model, and pays settlements out to them.
 * ForEachProxy is the one list behind all three, and RegisterProxies has to come before InstProxy,
 * which fetches what the facade then holds. ApplySettlementOf parses a reply and passes it to
 * UpdateUserSettlement, which spreads the rewards over the player, doll, item and favorite
 * proxies.
 */
#include "model/GameMainModel.h"

#include <utility>

#include "model/TestDataProxy.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/base/OrderDataProxy.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/battle/TeamDataProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/campaign/SearchDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/city/BuildDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/MyroomDataProxy.h"
#include "model/enemy/NpcDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestDataProxy.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/scout/ScoutDataProxy.h"
#include "model/social/FriendDataProxy.h"
#include "model/story/AVGTriggerDataProxy.h"

namespace velkars {

namespace {

void ReportPurchase(const GameMainModel& model, int source, PurchaseKind kind) {
  if (source == GameMainModel::kShopSource && model.Purchased) model.Purchased(kind);
}

// The price is optional and is credited to the player's resources; the item is added either way.
void PayConversion(const GameMainModel& model, const BuildResult& result) {
  if (result.Price) model.PlayerData()->AddRes(*result.Price);
  model.ItemData()->AddItem(result.itemid, result.itemNum);
}

// Turns the type of a visited member, a reference to a pointer, into the proxy class itself.
template <class Type>
using ProxyClass = std::remove_pointer_t<std::remove_reference_t<Type>>;

}  // namespace

GameMainModel& GameMainModel::Instance() {
  static GameMainModel instance;
  return instance;
}

// Hands over each member by reference, so a visitor can reassign it. A proxy left out here is
// neither registered, fetched nor reset.
template <class Visit>
void GameMainModel::ForEachProxy(Visit visit) {
  visit(testData_);
  visit(playerData_);
  visit(dollData_);
  visit(campaignData_);
  visit(itemData_);
  visit(expeditionData_);
  visit(buildSystem_);
  visit(orderSystem_);
  visit(searchData_);
  visit(teamData_);
  visit(upgradeData_);
  visit(activeStageData_);
  visit(battleSystem_);
  visit(questData_);
  visit(avgTriggerData_);
  visit(myroomData_);
  visit(storyContentData_);
  visit(trainExpeditionData_);
  visit(activityData_);
  visit(roguelikeData_);
  visit(npcData_);
  visit(userBattlePassReward_);
  visit(favoriteData_);
  visit(bossRushData_);
  visit(friendData_);
  visit(scoutData_);
  visit(collecteStoryDataProxy_);
  visit(campaignSystemDataProxy_);
  visit(roomData_);
  visit(workshopData_);
}

void GameMainModel::RegisterProxies() {
  Instance().ForEachProxy([](auto& proxy) {
    // Cleared before the facade takes the replacement, so that the member does not point at the
    // replaced proxy; InstProxy fills it again.
    proxy = nullptr;
    Facade::Instance().RegisterProxy(std::make_unique<ProxyClass<decltype(proxy)>>());
  });
}

void GameMainModel::InstProxy() {
  ForEachProxy([](auto& proxy) {
    using Type = ProxyClass<decltype(proxy)>;
    proxy = Facade::Instance().RetrieveProxy<Type>(Type::NAME);
  });
}

void GameMainModel::ResetUserState() {
  ForEachProxy([](auto* proxy) {
    // The test allows a reset before InstProxy has run.
    if (proxy) proxy->ResetUserState();
  });
}

void GameMainModel::UpdateUserSettlement(Settlement& settlement, int source) {
  // Marked first, so that a failure half-way cannot lead to paying twice.
  if (std::exchange(settlement.IsUsed, true)) return;
  // Raised on the player proxy while the rewards land; the model's own field of the same name is
  // not touched.
  playerData_->IsUpdateing = true;
  playerData_->AddExp(settlement.Exp);
  playerData_->AddRes(settlement.Resources());
  dollData_->UpdateUnLockDolls(settlement.UserDolls);
  for (const ItemSimpleData& item : settlement.UserItems) {
    // Reports once for each skin entry, whatever its AddNum, and before the item is added.
    if (itemData_->GetItemSkin(item.ItemID)) ReportPurchase(*this, source, PurchaseKind::Skin);
    itemData_->AddItem(item.ItemID, item.AddNum);
  }
  for (const ItemPremiumSimpleData& item : settlement.UserPremiumItems) {
    // The id and the lookup decide only about the report; the premium item is updated in any case.
    if (item.ItemID == "IP0001" && itemData_->GetItemPremium(item.ItemID))
      ReportPurchase(*this, source, PurchaseKind::Card);
    itemData_->UpdateItemPremiumData(item);
  }
  // The single result and the list are both paid, so one conversion must not stand in both.
  if (settlement.BuildResult) PayConversion(*this, *settlement.BuildResult);
  for (const BuildResult& result : settlement.BuildResults) PayConversion(*this, result);
  for (const auto& [dollId, favorite] : settlement.UserFavorites) favoriteData_->updateUserFavoritesByBattle(*favorite);
  playerData_->IsUpdateing = false;
  // Comes last, so listeners see all rewards in place. A settlement that was already used returns
  // earlier and does not call it.
  if (Settled) Settled();
}

std::shared_ptr<Settlement> GameMainModel::ApplySettlementOf(const Json& json, int source) {
  auto settlement = std::make_shared<Settlement>();
  settlement->SetData(json);
  UpdateUserSettlement(*settlement, source);
  // The settlement is marked as used by now, so a view that applies it again changes nothing.
  return settlement;
}

}  // namespace velkars
