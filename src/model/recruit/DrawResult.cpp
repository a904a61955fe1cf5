/*
 * Joins drawn dolls with the records that their presentation needs. DrawResult turns each reply
 * entry into a BuildResultEx, whose constructor fails on a doll or arms without a record, so
 * IsKnown is the test to make beforehand.
 */
#include "model/recruit/DrawResult.h"

#include "engine/core/Error.h"
#include "model/GameMainModel.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

BuildResultEx::BuildResultEx(const BuildResult& result) : Result(result), IsNewDoll(result.IsNewDoll) {
  DollsDataProxy* dolls = GameMainModel::Instance().DollData();
  DollData = dolls->GetDollData(result.DollID);
  ArmsData = DollData ? dolls->GetArmsData(DollData->BaseArmsID) : nullptr;
  // A missing doll leaves ArmsData null as well, so this one test covers both records.
  if (!ArmsData) Fail("obtained an unknown doll: {}", result.DollID);
  IsTop = DollData->BaseRare == 3;
}

bool BuildResultEx::IsKnown(const BuildResult& result) {
  DollsDataProxy* dolls = GameMainModel::Instance().DollData();
  const Doll* doll = dolls->GetDollData(result.DollID);
  return doll && dolls->GetArmsData(doll->BaseArmsID);
}

DrawResult::DrawResult(const std::vector<BuildResult>& results, bool isNovice)
    : IsNovice(isNovice), ListBuildResultEx(results.begin(), results.end()) {}

}  // namespace velkars
