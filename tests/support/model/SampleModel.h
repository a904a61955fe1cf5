#pragma once

#include "model/GameMainModel.h"
#include "model/StaticDataSteps.h"
#include "tests/support/TestPaths.h"

namespace velkars {

// Fresh proxies that hold no data.
inline GameMainModel& MakeEmptyModel() {
  GameMainModel::RegisterProxies();
  GameMainModel::Instance().InstProxy();
  return GameMainModel::Instance();
}

// Fresh proxies with all the packed sample data, and nobody logged in.
inline GameMainModel& LoadSampleModel() {
  GameMainModel& model = MakeEmptyModel();
  LoadStaticData(PackPath("files"));
  return model;
}

}  // namespace velkars
