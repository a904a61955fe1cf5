// What must be fetched before the doors to the roguelike and the trains can be shown.
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {
namespace {

// Fetches the roguelike tables and unlocks the train expeditions, then stores what the server
// returns in the matching data proxies. Both commands post an empty body and do their storing in
// OnSuccess, one table at a time. A table the reply leaves out keeps the rows it had.
class GetRoguelikeInfoCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("roguelike/getRoguelikeInfo", {}, "GetRoguelikeInfoBack"); }
  void OnSuccess(const Json& reply) override {
    using Run = RoguelikeDataProxy;
    // Pairs each reply key with the proxy method that replaces its rows. The maps are not listed
    // because they are parsed into objects first and need two calls.
    static constexpr std::pair<std::string_view, void (Run::*)(const Json&)> kTables[] = {
        {"userroguelikerooms", &Run::ClearAndSetRoguelikeRoom},
        {"userroguelikechars", &Run::ClearAndSetRoguelikeChar},
        {"userroguelikearmss", &Run::ClearAndSetRoguelikeArms},
        {"userroguelikesingleteams", &Run::ClearAndSetUserRoguelikeSingleTeam},
        {"userroguelikemonsters", &Run::ClearAndSetRoguelikeMonster},
        {"userroguelikeitems", &Run::ClearAndSetRoguelikeItem},
        {"userroguelikeitrainlines", &Run::ClearAndSetRoguelikeTrainLine},
        {"userroguelikeorder", &Run::ClearAndSetRoguelikeOrder},
    };
    Run& run = *Model().RoguelikeData();
    // The old runs are dropped only when the reply carries maps, and only after the new ones have
    // been parsed.
    if (const Json* rows = reply.Find("userroguelikemaps")) {
      const auto maps = RoguelikeMapSimpleData::GetDataArrayFromJson(*rows);
      run.ReSetRoguelikes();
      run.SetRoguelikeDatas(maps);
    }
    for (const auto& [key, replace] : kTables) {
      if (const Json* rows = reply.Find(key)) (run.*replace)(*rows);
    }
    run.UpdateDataLoad();
  }
};
REGISTER_COMMAND("GetRoguelikeInfo", GetRoguelikeInfoCommand);

class UnlockTrainExpeditionCommand : public RequestCommand {
  void Execute(const Notification&) override {
    Post("trainexpedition/unlockexpedition", {}, "UnlockTrainExpeditionCallBack");
  }
  void OnSuccess(const Json& reply) override {
    TrainExpeditionDataProxy& trains = *Model().TrainExpeditionData();
    // Regions and tracks are stored independently, so a reply with just one of them still updates
    // that one. changeStateAll runs in either case, after both.
    if (const Json* rows = reply.FindFilled("userexpeditionregion"))
      trains.SetExpeditionRegionDatas(ExpeditionRegionSimpleData::GetDataArrayFromJson(*rows));
    if (const Json* rows = reply.FindFilled("userexpeditiontrack"))
      trains.SetExpeditionTrackDatas(ExpeditionTrackSimpleData::GetDataArrayFromJson(*rows));
    trains.changeStateAll();
  }
};
REGISTER_COMMAND("UnlockTrainExpedition", UnlockTrainExpeditionCommand);

}  // namespace
}  // namespace velkars
