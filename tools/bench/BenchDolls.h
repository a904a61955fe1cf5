#pragma once

#include <memory>

#include "app/Game.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

// Makes the owned dolls of the type (0 for both) `count`, with copies at several levels.
inline void OwnCopiesOfDolls(size_t count, int type = 0) {
  DollsDataProxy& dolls = *Model().DollData();
  const std::vector<Doll*> originals = dolls.GetUnLockDollList(type);
  for (size_t index = originals.size(); index < count; ++index) {
    const Doll& original = *originals[index % originals.size()];
    auto copy = std::make_shared<Doll>(original);
    copy->Lv = 1 + index * 7 % 60;
    dolls.DollDic[fmt::format("{}-{}", original.CharID, index)] = copy;
  }
}

}  // namespace velkars
