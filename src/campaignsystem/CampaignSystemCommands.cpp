#include <memory>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

constexpr char kPath[] = "campaignSystem/";
// Level rewards and the exchange office.
constexpr int kCampaignSystemSettlement = 16;

CampaignSystemDataProxy& Systems() { return *Model().CampaignSystemDataProxy(); }

std::string PathOf(std::string_view operation) { return std::string(kPath) + std::string(operation); }

std::shared_ptr<Settlement> ApplySettlement(const Json& reply) {
  auto settlement = std::make_shared<Settlement>();
  settlement->SetData(reply["settlement"]);
  Model().UpdateUserSettlement(*settlement, kCampaignSystemSettlement);
  return settlement;
}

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
    Systems().newExchangeOffice = reply.TextOr("newExchangeOffice");
    // Entering opens the system's first events.
    if (const Json* rows = reply.FindFilled("usercampaigncampaignsystem")) Systems().SetEventDatas(*rows);
  }
};
REGISTER_COMMAND("InitCampaignSystemInfo", InitCampaignSystemInfo);

class GetCampaignSystemReward : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("battlefieldReward"), {{"csi", note.Text(0)}, {"level", note.Text(1)}}, "GetCampaignSystemRewardBack");
  }
  void OnSuccess(const Json& reply) override {
    auto settlement = ApplySettlement(reply);
    Systems().SetUserDataReward(Request().Text(0), reply.Text("rewardGet"));
    Carry(settlement);
  }
};
REGISTER_COMMAND("GetCampaignSystemReward", GetCampaignSystemReward);

}  // namespace
}  // namespace velkars
