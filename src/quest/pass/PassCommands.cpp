/*
 * Sends requests to the server and writes successful replies into the model. The commands for
 * state, claims and purchases share one UserBattlePassRewardProxy, which the scene and its views
 * read when they redraw. What a command hands to Carry travels with the reply notification, and
 * the scene's mediator picks it up there as argument 1.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "model/shop/Shop.h"

// The player's battle pass: its state, the claim of level rewards and the purchase of pass experience.
namespace velkars {
namespace {

constexpr char kStatePath[] = "battlePass/selectBattlePassByUserId";
constexpr int kPassRewardSource = 2;

UserBattlePassRewardProxy& PassCommandsPass() { return *Model().UserBattlePassReward(); }

// Two notifications post the same request under different reply names: BattlePassBack makes the
// scene load or refresh a panel, while UpdateBattlePassBack redraws the top bar alone.
template <const char* kReply>
class PassStateCommand : public RequestCommand {
  void Execute(const Notification&) override { Post(kStatePath, {}, kReply); }
  void OnSuccess(const Json& reply) override {
    // A key missing from the reply leaves the proxy's earlier value in place.
    if (reply.Has("userBattlePass")) PassCommandsPass().setBaseData(reply["userBattlePass"]);
    if (reply.Has("shopFlag")) PassCommandsPass().ShopFlag = reply.Int("shopFlag");
    if (reply.Has("itemid")) PassCommandsPass().setBattlePassShop(reply.Text("itemid"));
    if (reply.Has("endTime")) PassCommandsPass().EndTime = reply.Long("endTime");
    if (reply.Has("questRedPoint")) PassCommandsPass().QuestsRedPoint = reply.Text("questRedPoint");
    if (reply.Has("isDouble")) PassCommandsPass().IsDouble = reply.Text("isDouble");
  }
};
constexpr char kStateReply[] = "BattlePassBack", kUpdateReply[] = "UpdateBattlePassBack";
using GetUserBattlePassCommand = PassStateCommand<kStateReply>;
using UpdateUserBattlePassCommand = PassStateCommand<kUpdateReply>;
REGISTER_COMMAND("BattlePass", GetUserBattlePassCommand);
REGISTER_COMMAND("UpdateBattlePass", UpdateUserBattlePassCommand);

class GetBattlePassRewardCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("battlePass/getBattlePassReward", {{"level", note.Text(0)}}, "BattlePassRewardBack");
  }
  void OnSuccess(const Json& reply) override {
    // The settlement and the new pass state are both in the model before Carry passes the
    // settlement on, because the scene rebuilds the track from the proxy.
    auto settlement = Model().ApplySettlementOf(reply["settlement"], kPassRewardSource);
    PassCommandsPass().setBaseData(reply["userBattlePassReward"]);
    Carry(std::move(settlement));
  }
};
REGISTER_COMMAND("BattlePassReward", GetBattlePassRewardCommand);

class BuyBattlePassLevelCommand : public RequestCommand {
  // The field is called level but carries an amount of items: three steps in PassLevelUpPop arrive
  // here as "300".
  void Execute(const Notification& note) override {
    Post("battlePass/buyBattlePassLevel", {{"level", note.Text(0)}}, "BattlePassLevelBack");
  }
  void OnSuccess(const Json& reply) override {
    // Seven slots, zero by default: two amounts in the reply fill the first two and leave five
    // zeros, and amounts after the seventh are dropped.
    std::array<int, 7> cost{};
    const std::vector<int> amounts = SplitInts(reply.Text("cost"));
    std::copy_n(amounts.begin(), std::min(amounts.size(), cost.size()), cost.begin());
    Model().PlayerData()->UseRes(cost, 1);
    // PassLevelUpPop subtracts this total from PassPayItemNumMax to find how much more may be
    // bought.
    PassCommandsPass().CurrBuyTopValue = reply.Int("hasPay");
    Carry(Model().ApplySettlementOf(reply["settlement"], kPassRewardSource));
  }
};
REGISTER_COMMAND("BattlePassLevel", BuyBattlePassLevelCommand);

class GetBattlePassShopId : public RequestCommand {
  void Execute(const Notification&) override { Post("shop/getBattlePassShopId", {}, "BattlePassGetShopBack"); }
  void OnSuccess(const Json& reply) override {
    std::vector<std::shared_ptr<Shop>> goods;
    for (const Json& entry : reply["shopreturns"]) {
      goods.push_back(Shop::FromOffer(entry));
      goods.back()->SetCoverData(entry.TextOr("newInterval"));
    }
    Carry(std::move(goods));
  }
};
REGISTER_COMMAND("BattlePassGetShop", GetBattlePassShopId);

}  // namespace
}  // namespace velkars
