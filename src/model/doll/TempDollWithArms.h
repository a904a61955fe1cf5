#pragma once

#include <memory>
#include <optional>

#include "model/doll/DollInfo.h"

namespace velkars {

struct Arms;
struct Doll;

// A doll with one of her arms, as lists and cards pass her around. Lists share pairs and compare them by identity.
struct TempDollWithArms {
  TempDollWithArms(velkars::Doll* doll, velkars::Arms* arms) : Doll(doll), Arms(arms) {}

  // An owned doll with her current arms and values.
  static std::shared_ptr<TempDollWithArms> OfOwned(velkars::Doll& doll);

  velkars::Doll* Doll;
  velkars::Arms* Arms;
  // Always of the doll's current arms, whichever arms the pair holds.
  std::optional<velkars::DollInfo> DollInfo;
  int CurrState = 0;
  bool IsLeader = false;
};

}  // namespace velkars
