/*
 * Sends the campaign system's requests to the server and writes the replies into the local model.
 * Each command posts the arguments of its notification and gives Post a callback name ending in
 * "Back"; OnSuccess then updates the proxies. The commands that pay out rewards apply the
 * settlement first, then record what was claimed, and pass the settlement on through Carry.
 * Several replies do not say which system they concern, so OnSuccess reads it from the original
 * arguments with Request(), and the order of those arguments matters to every sender.
 */
#include <memory>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

// Ends in a slash because PathOf only joins the two parts: "init" becomes "campaignSystem/init".
constexpr char kPath[] = "campaignSystem/";
// Level rewards and the exchange office.
constexpr int kCampaignSystemSettlement = 16;

CampaignSystemDataProxy& Systems() { return *Model().CampaignSystemDataProxy(); }

std::string PathOf(std::string_view operation) { return std::string(kPath) + std::string(operation); }

class GetCampaignSystemInfo : public RequestCommand {
  void Execute(const Notification&) override {
    Post(PathOf("unlockCampaignSystemEvent"), {}, "GetCampaignSystemInfoBack");
  }
  void OnSuccess(const Json& reply) override { Systems().SetUserData(reply["userCampaignSystem"]); }
};
REGISTER_COMMAND("GetCampaignSystemInfo", GetCampaignSystemInfo);

class InitCampaignSystemInfo : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("init"), {{"c", note.Text(0)}}, "InitCampaignSystemInfoBack");
  }
  void OnSuccess(const Json& reply) override {
    Systems().InitNewUserData(reply["userCampaignSystem"]);
    // Both this field and the event rows may be missing from the reply; without rows, the event
    // data is left as it was.
    Systems().newExchangeOffice = reply.TextOr("newExchangeOffice");
    // Entering opens the system's first events.
    if (const Json* rows = reply.FindFilled("usercampaigncampaignsystem")) Systems().SetEventDatas(*rows);
  }
};
REGISTER_COMMAND("InitCampaignSystemInfo", InitCampaignSystemInfo);

// Expects the system's id and then the level.
class GetCampaignSystemReward : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("battlefieldReward"), {{"csi", note.Text(0)}, {"level", note.Text(1)}}, "GetCampaignSystemRewardBack");
  }
  void OnSuccess(const Json& reply) override {
    auto settlement = Model().ApplySettlementOf(reply["settlement"], kCampaignSystemSettlement);
    // The claimed levels come from the reply, but the system they belong to is known only from the
    // request.
    Systems().SetUserDataReward(Request().Text(0), reply.Text("rewardGet"));
    Carry(settlement);
  }
};
REGISTER_COMMAND("GetCampaignSystemReward", GetCampaignSystemReward);

class GetCampaignSystemPhoto : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("fileMessage"), {{"csi", note.Text(0)}}, "GetCampaignSystemPhotoBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json* files = reply.Find("userCampaignSystemFiles");
    // A reply without files, or without the item's id, stores an empty text, so an earlier message
    // does not linger.
    Systems().SetFileMessage(Request().Text(0), files ? files->TextOr("fileItemId") : "");
  }
};
REGISTER_COMMAND("GetCampaignSystemPhoto", GetCampaignSystemPhoto);

class SetCampaignSystemPhoto : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("file"), {{"csi", note.Text(0)}, {"i", note.Text(1)}}, "SetCampaignSystemPhotoBack");
  }
  // The reply's content is not used: the system and the item come from the request, and they are
  // recorded only once the server has accepted them.
  void OnSuccess(const Json&) override { Systems().AddFileMessage(Request().Text(0), Request().Text(1)); }
};
REGISTER_COMMAND("SetCampaignSystemPhoto", SetCampaignSystemPhoto);

class GetCampaignSystemShop : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("exchangeOfficeMessage"), {{"csi", note.Text(0)}}, "GetCampaignSystemShopBack");
  }
  void OnSuccess(const Json& reply) override {
    // One reply can refresh several systems, each named by its own row; the list of exchange
    // offices after the loop is stored once for all of them.
    for (const Json& system : reply["campaignSystems"].Items()) {
      Systems().SetUserDataExchange(system.Text("campaignSystemId"), system["exchangeCostList"],
                                    system.Int("campaignSystemItemNum"));
    }
    Systems().SetExPageItemGetList(reply["exchangeOffices"]);
  }
};
REGISTER_COMMAND("GetCampaignSystemShop", GetCampaignSystemShop);

// Takes three arguments but posts only the first two. The third stays behind for OnSuccess, which
// needs it to update the page's list.
class BuyCampaignSystemShop : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("exchangeOffice"), {{"eid", note.Text(0)}, {"n", note.Text(1)}}, "BuyCampaignSystemShopBack");
  }
  void OnSuccess(const Json& reply) override {
    auto settlement = Model().ApplySettlementOf(reply["settlement"], kCampaignSystemSettlement);
    const std::string& itemId = reply.Text("itemId");
    const int itemCost = reply.Int("itemCost");
    // The item's price comes as an amount to take, so a cost of 30 is added as -30. A purchase
    // with an empty itemId changes no item.
    if (!itemId.empty()) Model().ItemData()->AddItem(itemId, -itemCost);
    // The two token values are new balances, not differences, so they replace the old ones, and a
    // repeated write does no harm.
    Model().PlayerData()->SetToken(reply.Int("token"));
    Model().PlayerData()->SetTokenMoney(reply.Int("tokenMoney"));
    // The request names only an exchange entry, so the new total goes to the system currently held
    // in CampaignSystemID.
    Systems().SetUserExchangeTotal(Systems().CampaignSystemID, reply.Int("sumCost"));
    Systems().UpdateExPageItemGetList(reply.Text("rewardGet"), Request().Text(2));
    Carry(settlement);
  }
};
REGISTER_COMMAND("BuyCampaignSystemShop", BuyCampaignSystemShop);

// Claims a reward of the exchange's spending total; as with the level rewards, the system's id is
// taken from the first argument.
class GetCampaignSystemShopReward : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("exchangeOfficeCost"), {{"csi", note.Text(0)}, {"n", note.Text(1)}}, "GetCampaignSystemShopRewardBack");
  }
  void OnSuccess(const Json& reply) override {
    auto settlement = Model().ApplySettlementOf(reply["settlement"], kCampaignSystemSettlement);
    Systems().UpdateUserExchange(Request().Text(0), reply.Text("rewardGet"));
    Carry(settlement);
  }
};
REGISTER_COMMAND("GetCampaignSystemShopReward", GetCampaignSystemShopReward);

// The boss rush's operation; a refusal or an answer without "skillids" adds no skill.
class csGetEnemySkillInfo : public RequestCommand {
  void Execute(const Notification& note) override {
    // Written out in full because PathOf would put it under kPath.
    Post("bossRush/getEnemySkillInfo", {{"cis", note.Text(0)}}, "CampaignSystemGetEnemySkillBack");
  }
  void OnSuccess(const Json& reply) override { Carry(reply.TextOr("skillids")); }
  // Carries a string just as success does, so a listener can read the result without first asking
  // which of the two happened.
  void OnFailure(const std::string&, const Json&) override { Carry(std::string()); }
};
REGISTER_COMMAND("CampaignSystemGetEnemySkill", csGetEnemySkillInfo);

}  // namespace
}  // namespace velkars
