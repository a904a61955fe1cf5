#pragma once

#include <string>

namespace velkars {

class Json;

// One of the player's timed construction slots.
struct UserConstruction {
  void setConstructionBaseData(const Json& row);

  int ConstructionId = 0;
  int State = 0;  // 0 idle, 1 waiting to be collected, 2 building.
  std::string Expections;
  std::string ItemId;
  std::string ReadyBeginTime;
  std::string ReadyEndTime;
};

}  // namespace velkars
