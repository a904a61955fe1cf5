#include "app/RequestCommand.h"
#include "base/tactical/TacticalRules.h"
#include "engine/core/Log.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {
namespace {

// Promotes one tactical job by a level. The reply says what was spent and gives every job's level anew.
class UserJobUpgrade : public RequestCommand {
  void Execute(const Notification& note) override {
    jobid = std::to_string(note.Int());
    Post("actor/upgradeUserJob", {{"j", jobid}}, "JobUpgradeBack");
  }

  void OnSuccess(const Json& reply) override {
    GameMainModel& model = GameMainModel::Instance();
    if (const Json* items = reply.Find("itemCost")) {
      for (const auto& [itemId, count] : ParseJobItemCost(items->Text())) model.ItemData()->UseItem(itemId, count);
    }
    if (const Json* cost = reply.Find("cost")) {
      Log::Debug("job promotion cost {}", cost->Text());
      model.PlayerData()->UseRes(ParseJobCost(cost->Text()));
    }
    if (const Json* levels = reply.Find("userjoblevels")) model.DollData()->SetJobLvData(*levels);
  }

  std::string jobid;
};
REGISTER_COMMAND("JobUpgrade", UserJobUpgrade);

}  // namespace
}  // namespace velkars
