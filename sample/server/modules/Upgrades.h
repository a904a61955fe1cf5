#pragma once

#include <string>

#include "sample/server/core/Account.h"

namespace velkars::standin {

// Every node on the pages of an owned arms' tree at its top, free, with the parts that they give: what a box of levels
// does to a doll's arms. Remodel points lie on no page, so their arms stay locked.
void CompleteRankTree(Account& account, const std::string& armsId);

}  // namespace velkars::standin
