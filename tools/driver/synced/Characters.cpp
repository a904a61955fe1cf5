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

[[maybe_unused]] const bool kRegistered = AddSyncedMember("armsJobs", ArmsJobs);

}  // namespace
}  // namespace velkars
