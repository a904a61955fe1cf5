#include "app/Game.h"
#include "model/battle/TeamDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/player/PlayerDataProxy.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameVerbs.h"

namespace velkars {
namespace {

// sortie EVENT [mopup]: opens the team set-up for a stage, as the map does.
void Sortie(const DriverLine& line) {
  WaitUntilIdle();
  const std::string mode = line.words.size() > 1 ? line.Word(1) : "";
  Model().ActiveStageData()->ActiveEventID = line.Word(0);
  NotificationHandler::Send("ChangeSetBattleScene", {mode == "mopup" ? "2" : "1"});
}

// pretend oil N | pretend nodefault|nostage|notokens | pretend away|mopup|free DOLL | pretend command DOLL N:
// changes what the client believes, behind the server's back.
void Pretend(const DriverLine& line) {
  if (line.Word(0) == "oil") return Model().PlayerData()->SetOil(static_cast<int>(line.Number(1)));
  if (line.Word(0) == "notokens") return void(Model().PlayerData()->Token = Model().PlayerData()->TokenMoney = 0);
  if (line.Word(0) == "nostage") return Model().ActiveStageData()->ActiveEventID.clear();
  if (line.Word(0) == "nodefault") {
    for (Team& team : Model().TeamData()->GetStageTeamData().Teams) team.Default = 0;
    return;
  }
  Doll& doll = OwnedDoll(line.Word(1));
  if (line.Word(0) == "command") {
    WornArms(doll).BaseCmdValue = static_cast<int>(line.Number(2));
    return;
  }
  doll.AllState[2] = line.Word(0) == "away" ? 2 : 1;
  doll.AllState[3] = line.Word(0) == "mopup" ? 2 : 1;
}

[[maybe_unused]] const bool kTeamVerbsRegistered =
    Driver::AddVerb("sortie", Sortie) && Driver::AddVerb("pretend", Pretend);

}  // namespace
}  // namespace velkars
