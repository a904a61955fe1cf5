#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "model/GameMainModel.h"
#include "model/StaticDataSteps.h"
#include "model/player/PlayerDataProxy.h"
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

// The server's clock in milliseconds, as a refresh of the player's state tells it with nothing else to report.
inline void TellServerTime(GameMainModel& model, int64_t milliseconds) {
  model.PlayerData()->PlayerState.UpdateDataFromJson(Json::Object({{"questsComplete", 0},
                                                                   {"emailNumber", 0},
                                                                   {"isRefresh", 0},
                                                                   {"isCopTE", 0},
                                                                   {"isCopMP", 0},
                                                                   {"studioIsComplete", 0},
                                                                   {"serverTime", milliseconds}}));
}

}  // namespace velkars
