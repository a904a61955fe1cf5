#pragma once

#include <memory>

namespace velkars {

class Json;
struct Settlement;

// What a claimed quest paid.
struct QuestReward {
  void SetDataFromJson(const Json& row);
  QuestReward();

  std::shared_ptr<Settlement> settlement;
};

}  // namespace velkars
