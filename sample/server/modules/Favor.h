#pragma once

#include <string>

#include "sample/server/core/Account.h"

// A doll's favor: points towards the next level, its stories, its claimed rewards and her marriage.
namespace velkars::standin {

// The account's favor state of the doll, begun at level 0 when she has none yet.
Json& FavorOf(Account& account, const std::string& dollId);
int FavorLevelCount(const std::string& dollId);
// Adds points, rising through the doll's levels; at the top level the points stay at those of that level.
void AddFavor(Json& favor, int points);

}  // namespace velkars::standin
