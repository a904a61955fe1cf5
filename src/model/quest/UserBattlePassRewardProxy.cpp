/*
 * Fills the battle pass state that the proxy inherits from BattlePassState. Base data replaces the
 * three claim tables, the shop step copies the ids of a pass item, and the red point text is
 * edited one cycle at a time.
 */
#include "model/quest/UserBattlePassRewardProxy.h"

#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

std::map<int, int> ClaimFlags(const std::vector<int>& flags) {
  std::map<int, int> byPosition;
  // The size before the insert serves as the key, so the flags 1,0,1 become {0:1, 1:0, 2:1}.
  for (int flag : flags) byPosition.emplace(static_cast<int>(byPosition.size()), flag);
  return byPosition;
}

}  // namespace

// Assigning through the base reference restores the defaults, IsDouble "0" included, and leaves
// the Proxy part alone.
void UserBattlePassRewardProxy::ResetUserState() { static_cast<BattlePassState&>(*this) = {}; }

void UserBattlePassRewardProxy::setBaseData(const Json& data) {
  RewardH = ClaimFlags(SplitInts(data.Text("reward_H")));
  RewardL = ClaimFlags(SplitInts(data.Text("reward_L")));
  // A season without a special track has nothing to claim there.
  RewardS = ClaimFlags(data.Has("reward_S") ? SplitInts(data.Text("reward_S")) : std::vector<int>(50, 1));
  // Without flags for the high track the other two tables are emptied too, even the 50 entries
  // filled in for a missing special track.
  if (RewardH.empty()) {
    RewardL.clear();
    RewardS.clear();
  }
  // A count that the reply leaves out keeps its former value.
  if (data.Has("payItemNum")) CurrBuyTopValue = data.Int("payItemNum");
  if (data.Has("questItemNum")) CurrTopValue = data.Int("questItemNum");
}

void UserBattlePassRewardProxy::setBattlePassShop(const std::string& passItemId) {
  const ItemBattlePass* pass = GameMainModel::Instance().ItemData()->GetItemBattlePass(passItemId);
  if (!pass) Fail("unknown battle pass item: {}", passItemId);
  PassItemId = passItemId;
  QusetType = pass->QuestType;
  ShopId = pass->HightShopId;
  PassId = pass->Passid;
}

void UserBattlePassRewardProxy::SetCycleRedPoint(int cycle, int claimable) {
  auto counts = SplitList(QuestsRedPoint);
  // A cycle outside the list changes nothing. With "3,0,2", cycle 2 and claimable 5 the text
  // becomes "3,5,2".
  if (cycle < 1 || cycle > std::ssize(counts)) return;
  counts[cycle - 1] = std::to_string(claimable);
  QuestsRedPoint = Join(counts, ",");
}

}  // namespace velkars
