#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

Json ArmsJobs() {
  Json jobs = Json::Object();
  const DollsDataProxy& dolls = *GameMainModel::Instance().DollData();
  for (const auto& [armsId, arms] : dolls.ArmsDic) {
    if (arms->IsUnlock) jobs[armsId] = arms->Jobid();
  }
  return jobs;
}

// Only the schools that were chosen.
Json ArmsNations() {
  Json nations = Json::Object();
  for (const auto& [armsId, arms] : GameMainModel::Instance().DollData()->ArmsDic) {
    if (arms->IsUnlock && arms->NationChoice >= 1) nations[armsId] = arms->NationChoice;
  }
  return nations;
}

[[maybe_unused]] const bool kRegistered =
    AddSyncedMember("armsJobs", ArmsJobs) && AddSyncedMember("armsNations", ArmsNations);

}  // namespace
}  // namespace velkars
