#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// The levels of the raised nodes of every owned arms, in the order in which they were first raised.
Json ArmsNodes() {
  Json nodes = Json::Object();
  for (const auto& [armsId, arms] : GameMainModel::Instance().DollData()->ArmsDic) {
    if (!arms->IsUnlock || arms->ValuedUpGrades.empty()) continue;
    std::vector<std::string> entries;
    for (const auto& [id, level] : arms->ValuedUpGrades) entries.push_back(id + "," + std::to_string(level));
    nodes[armsId] = Join(entries, "|");
  }
  return nodes;
}

// The parts that every owned arms may fit, the ones that its nodes unlocked included.
Json ArmsParts() {
  Json parts = Json::Object();
  for (const auto& [armsId, arms] : GameMainModel::Instance().DollData()->ArmsDic) {
    if (arms->IsUnlock) parts[armsId] = Join(arms->UnlockImproveIds, ",");
  }
  return parts;
}

[[maybe_unused]] const bool kUpgradesRegistered =
    AddSyncedMember("armsNodes", ArmsNodes) && AddSyncedMember("armsParts", ArmsParts);

}  // namespace
}  // namespace velkars
