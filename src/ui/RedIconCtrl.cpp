/*
 * Decides from the model's present state whether a red dot shows for orders, buildings, favor
 * rewards and stories, stack upgrades and construction slots. The main city's dot combines the
 * orders, the buildings and the favor check. The favor check alone keeps its result: after a find
 * it answers from TempFavoritesRedIcon without looking again, until the flag is cleared, as
 * happens here when a user's state is loaded.
 */
#include "ui/RedIconCtrl.h"

#include <algorithm>
#include "app/GameHooks.h"
#include "app/KeltoHelper.h"
#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/base/OrderDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/city/BuildDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/StackUpRule.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/recruit/UserConstruction.h"

namespace velkars {

namespace {

constexpr int kOrderPlaced = 2;
constexpr int kConstructionComplete = 1, kConstructionRunning = 2;

// The remembered dot belongs to one account.
const bool kRedIconHooked = Hooks().UserStateLoaded.Add([] { RedIconCtrl::TempFavoritesRedIcon = false; });

const GameConfig& Config() { return *BaseDataLibrary::Instance().GameConfig; }

// True when an upgrade has no time left or the output has reached its cap. A building with an
// upgrade time set is judged by the upgrade alone, and its output is not looked at.
bool NeedsAttention(const BuildInfo& building) {
  const BuildDataProxy& city = *Model().BuildSystem();
  const Build* current = city.FindBuild(building.BuildType, building.Buildlevel);
  if (!current) return false;
  if (building.UpgradeTime != 0) {
    const Build* next = city.FindBuild(building.BuildType, building.Buildlevel + 1);
    return next && building.GetUpgradeTime(*next) == 0;
  }
  if (building.LastTime == 0 || building.BuildType == BuildDataProxy::kBlackMarketType) return false;
  const BuildOutput output = building.GetCurrRewardCount(*current);
  // Without the first test, a building with no cap would count as full at 0 of 0.
  return output.cap != 0 && output.count == output.cap;
}

// An index outside the list counts as already taken, so a list shorter than the table raises no
// dot for the levels it lacks.
bool IsUnset(const std::vector<std::string>& flags, int index) {
  return index >= 0 && index < std::ssize(flags) && flags[index] == "0";
}

enum class Walk { Unclaimed, OutOfReach, AllClaimed };

// Ends at the first level out of reach, so the resource rewards count only once every item level is claimed.
template <class Rewards>
Walk WalkRewards(const Rewards& rewards, const UserFavorite& favor) {
  // Relies on ascending levels. With favor level 3 and rewards at levels 2 and 5, flag 1 is
  // checked first, and then level 5 ends the walk as OutOfReach.
  for (const auto& [level, reward] : rewards) {
    if (level > favor.FavoriteLevel) return Walk::OutOfReach;
    if (IsUnset(favor.GetReward, level - 1)) return Walk::Unclaimed;
  }
  return Walk::AllClaimed;
}

// An event that the model does not hold counts as not passed.
bool IsPassed(const std::string& eventId) {
  const CampaignEvent* event = Model().CampaignData()->GetEvent(eventId);
  return event && event->State > CampaignEvent::kOpen;
}

}  // namespace

bool RedIconCtrl::CheckOrderRedIcon() {
  return std::ranges::any_of(Model().OrderSystem()->GetAllOrderData(), [](const OrderSimpleData& order) {
    // Equality counts: an order that needs 600 seconds shows its dot when the sum reaches 600.
    return order.State == kOrderPlaced && order.BuildSumSecond >= order.TotalTimeNeed;
  });
}

bool RedIconCtrl::CheckMainCityRedIcon() {
  if (CheckOrderRedIcon()) return true;
  for (const auto& [type, building] : Model().BuildSystem()->BuildInfoDic) {
    if (NeedsAttention(*building)) return true;
  }
  return CheckFavoritesRedIcon();
}

bool RedIconCtrl::CheckFavoritesRedIcon() {
  if (TempFavoritesRedIcon) return true;
  TempFavoritesRedIcon = std::ranges::any_of(Model().DollData()->GetUnLockDollList(), [](const Doll* doll) {
    return CheckFavoritesRedIconByCharId(doll->CharID) || CheckFavoritesAVGRedIconByCharId(doll->CharID);
  });
  return TempFavoritesRedIcon;
}

bool RedIconCtrl::CheckFavoritesRedIconByCharId(const std::string& charId) {
  const Favorite* table = Model().FavoriteData()->FindFavorite(charId);
  const auto favor = Model().FavoriteData()->FindUserFavorite(charId);
  if (!table || !favor || favor->FavoriteLevel == 0) return false;
  const Walk items = WalkRewards(table->ItemCondition, *favor);
  if (items != Walk::AllClaimed) return items == Walk::Unclaimed;
  return WalkRewards(table->ResourceCondition, *favor) == Walk::Unclaimed;
}

bool RedIconCtrl::CheckFavoritesAVGRedIconByCharId(const std::string& charId) {
  const Favorite* table = Model().FavoriteData()->FindFavorite(charId);
  const auto favor = Model().FavoriteData()->FindUserFavorite(charId);
  if (!table || !favor || favor->FavoriteLevel == 0) return false;
  int position = 0;
  for (const auto& [level, story] : table->PlotCondition) {
    if (level > favor->FavoriteLevel) break;
    // Story flags go by position in the table, not by level as the reward flags do: stories at
    // levels 2 and 5 use flags 0 and 1.
    if (IsUnset(favor->PlotUnlock, position++)) return true;
  }
  return false;
}

bool RedIconCtrl::CheckHasFavoritesAVGByCharId(const std::string& charId) {
  const Favorite* table = Model().FavoriteData()->FindFavorite(charId);
  return table && !table->PlotCondition.empty();
}

bool RedIconCtrl::CheckStackUpRedIcon() {
  return std::ranges::any_of(Model().DollData()->GetUnLockDollList(), [](const Doll* doll) {
    // A level out of range is only logged, and IsReady still decides. The search ends at the first
    // ready doll, so those after her are not checked.
    const bool isOutOfRange = doll->CmdLevel < 0 || doll->CmdLevel > StackUpRule::kTopLevel;
    if (isOutOfRange && !Config().CharCmdCampaigneventReq.empty()) Log::Error("-----堆叠升级次数配置有误-----");
    return StackUpRule::IsReady(*doll);
  });
}

bool RedIconCtrl::GetStackUpSceneLock() {
  // Only the first event of the list counts. With an empty list the feature stays closed.
  return !Config().CharCmdCampaigneventReq.empty() && IsPassed(Config().CharCmdCampaigneventReq.front());
}

bool RedIconCtrl::CheckBuildRedIcon() {
  for (const auto& [id, slot] : Model().DollData()->ConstructionDic) {
    if (slot->State == kConstructionComplete) return true;
    if (slot->State == kConstructionRunning && KeltoHelper::ComPareTime(slot->ReadyEndTime) >= 0) return true;
  }
  return false;
}

}  // namespace velkars
