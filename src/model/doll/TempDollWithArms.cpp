/*
 * Builds a shared pair from the doll's current arms id and fills in DollInfo, which the
 * constructor leaves empty.
 */
#include "model/doll/TempDollWithArms.h"

#include "model/GameMainModel.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

std::shared_ptr<TempDollWithArms> TempDollWithArms::OfOwned(velkars::Doll& doll) {
  auto pair =
      std::make_shared<TempDollWithArms>(&doll, GameMainModel::Instance().DollData()->GetArmsData(doll.NowArmsID));
  pair->DollInfo = doll.getDollInfo();
  return pair;
}

}  // namespace velkars
