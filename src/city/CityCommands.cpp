/*
 * Turns notifications about buildings and crafting into server requests and brings the client's
 * model up to date when they succeed. The building commands share one base, which posts the
 * building's type, stores the building from the reply and passes any settlement to Settle, where
 * the concrete command decides whether it is spent or handed on as a whole. Crafting stands apart
 * and computes its result from the recipe and the request.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/BaseDataLibrary.h"
#include "model/city/BuildDataProxy.h"
#include "model/items/ItemCraft.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

// A request about one building, whose type is the body.
class BuildCommand : public RequestCommand {
 protected:
  // The views are stored without copying the text, so arguments must outlive the command; the
  // commands below pass string literals.
  BuildCommand(std::string_view path, std::string_view replyName) : path_(path), replyName_(replyName) {}
  // Does nothing by default, so a command without its own Settle ignores a settlement in the
  // reply.
  virtual void Settle(Settlement&) {}

 private:
  void Execute(const Notification& note) override { Post(path_, {{"but", note.Int()}}, replyName_); }
  // Both parts of the reply are optional and handled separately: a missing building does not keep
  // the settlement from being applied.
  void OnSuccess(const Json& reply) override {
    if (const Json* building = reply.FindFilled("userBuild")) Model().BuildSystem()->SetBuildOneData(*building);
    if (const Json* json = reply.FindFilled("settlement")) {
      Settlement settlement;
      settlement.SetData(*json);
      Settle(settlement);
    }
  }

  std::string_view path_, replyName_;
};

struct StartUpgradeBuildCommand : BuildCommand {
  StartUpgradeBuildCommand() : BuildCommand("build/upgradeBuild", "BuildUpgradeStartCallBack") {}
  void Settle(Settlement& cost) override {
    Model().PlayerData()->UseRes(cost.Resources());
    // In this reply the settlement is a cost, so AddNum is the amount to take away.
    for (const ItemSimpleData& item : cost.UserItems) Model().ItemData()->UseItem(item.ItemID, item.AddNum);
  }
};
REGISTER_COMMAND("BuildUpgradeStart", StartUpgradeBuildCommand);

struct EndUpgradeBuildCommand : BuildCommand {
  EndUpgradeBuildCommand() : BuildCommand("build/upgradeEndBuild", "BuildUpgradeEndCallBack") {}
};
REGISTER_COMMAND("BuildUpgradeEnd", EndUpgradeBuildCommand);

struct FastEndUpgradeBuildCommand : BuildCommand {
  FastEndUpgradeBuildCommand() : BuildCommand("build/instantlyBuild", "BuildUpgradeEndFastCallBack") {}
  // Spends resources alone; items listed in the settlement are not touched.
  void Settle(Settlement& cost) override { Model().PlayerData()->UseRes(cost.Resources()); }
};
REGISTER_COMMAND("BuildUpgradeEndFast", FastEndUpgradeBuildCommand);

struct ChargeBuildCommand : BuildCommand {
  static constexpr int kFromBuilding = 7;
  ChargeBuildCommand() : BuildCommand("build/chargeBuild", "BuildChargeCallBack") {}
  // Passes the whole settlement on instead of spending it, unlike the upgrade commands.
  void Settle(Settlement& output) override { Model().UpdateUserSettlement(output, kFromBuilding); }
};
REGISTER_COMMAND("BuildCharge", ChargeBuildCommand);

// The reply says nothing of the craft, so the client works it out from the recipe.
class ItemCraftCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("build/itemCraftExchange", {{"ci", note.Text(0)}, {"n", note.Int(1)}}, "ItemCraftCallBack");
  }
  void OnSuccess(const Json&) override {
    // Reads the same two positions that Execute posted: the recipe's id at 0, the number of crafts
    // at 1.
    const ItemCraft& recipe = *BaseDataLibrary::Instance().ItemCraftDic.at(Request().Text(0));
    const int times = Request().Int(1);
    // For 3 crafts of a recipe that takes 5 and yields 2, 15 are removed here and 6 added below.
    // The resource call gets times as its own argument.
    if (Item* taken = Model().ItemData()->GetItem(recipe.ItemidReq)) taken->DeleteItem(recipe.ItemNumReq * times);
    Model().PlayerData()->UseResEitherToken(recipe.ResourceReq, times);
    if (Item* made = Model().ItemData()->GetItem(recipe.ItemidReward)) made->AddItem(recipe.ItemNumReward * times);

    const auto settlement = std::make_shared<Settlement>();
    // Lists the reward for whoever receives the settlement. The stock was already raised above, so
    // adding it to the model again would count the reward twice.
    settlement->UserItems.push_back({.ItemID = recipe.ItemidReward, .AddNum = recipe.ItemNumReward * times});
    Carry(settlement);
  }
};
REGISTER_COMMAND("ItemCraft", ItemCraftCommand);

}  // namespace
}  // namespace velkars
