#pragma once

#include <memory>
#include <vector>

#include "model/player/BuildResult.h"
#include "model/recruit/CharPool.h"

namespace velkars {

// How the church's requests carry their records in a notification's body.
using PoolRef = std::shared_ptr<CharPool>;
using PoolGroups = std::vector<std::shared_ptr<CharPoolGroup>>;
using DrawResults = std::vector<BuildResult>;

}  // namespace velkars
