/*
 * Reports raised command levels as a synced member.
 */
#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// The command levels that have been raised.
Json DollCmdLevels() {
  Json levels = Json::Object();
  for (const auto& [dollId, doll] : GameMainModel::Instance().DollData()->DollDic) {
    // Both tests are needed: a doll in state 0 is left out whatever its level, and so is one at
    // level 0.
    if (doll->State != 0 && doll->CmdLevel > 0) levels[dollId] = doll->CmdLevel;
  }
  return levels;
}

[[maybe_unused]] const bool kStackUpRegistered = AddSyncedMember("dollCmdLevels", DollCmdLevels);

}  // namespace
}  // namespace velkars
