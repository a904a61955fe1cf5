#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velkars {

class Json;

// Ids and counts in the order the ids first appear.
using ScoutRewardTable = std::vector<std::pair<std::string, int>>;

// The six tables that an end of a run carries, in this order.
struct ScoutRewardTables {
  ScoutRewardTable guaranteedItems, guaranteedResources, successItems, successResources, boxItems, boxResources;
};

// The entries of a list "id:count,..." in order, as they stand; a count that is missing or no whole number reads 0.
ScoutRewardTable ReadScoutList(const std::string& list);
// Adds one reward list ("id:count,...") to the player: items the player's table knows, the rest as resources.
// Throws, adding nothing, on an entry without ":" or with a count that is no whole number.
void ApplyScoutRewardList(const std::string& list, ScoutRewardTable& items, ScoutRewardTable& resources);
// "grewards", "srewards" and "brewards" of a reply, each when present.
ScoutRewardTables ApplyScoutRewards(const Json& reply);

}  // namespace velkars
