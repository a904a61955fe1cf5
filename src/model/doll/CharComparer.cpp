/*
 * Orders doll ids by up to three integer keys per doll. Each public sort supplies only a key
 * function, and SortBy looks up the dolls, sorts and strips the keys again.
 */
#include "model/doll/CharComparer.h"

#include <algorithm>
#include <array>

#include "model/GameMainModel.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"

namespace velkars {

namespace {

using Ids = std::vector<std::string>;
using Keys = std::array<int, 3>;

Ids SortBy(const Ids& charIds, Keys (*keysOf)(const Doll&)) {
  std::vector<std::pair<Keys, std::string>> entries;
  for (const std::string& id : charIds)
    entries.emplace_back(keysOf(GameMainModel::Instance().DollData()->getDolls(id)), id);
  // Pairs compare key by key and then by id, so {5, 1, 0} comes before {5, 2, 0} whatever the ids
  // are.
  std::ranges::sort(entries);
  Ids sorted;
  for (auto& [keys, id] : entries) sorted.push_back(std::move(id));
  return sorted;
}

}  // namespace

Ids CharComparer::SortByReform(const Ids& charIds) {
  return SortBy(charIds, [](const Doll& doll) { return Keys{doll.ReformDegree, 0, 0}; });
}

Ids CharComparer::SortByLv(const Ids& charIds) {
  return SortBy(charIds, [](const Doll& doll) { return Keys{doll.Lv, doll.ReformDegree, 0}; });
}

Ids CharComparer::SortByFav(const Ids& charIds) {
  return SortBy(charIds, [](const Doll& doll) {
    const auto favor = GameMainModel::Instance().FavoriteData()->FindUserFavorite(doll.CharID);
    // A doll without a favor record counts as level 0 with 0 points, so it sorts to the front.
    return Keys{favor ? favor->FavoriteLevel : 0, favor ? favor->FavoriteNum : 0, doll.ReformDegree};
  });
}

Ids CharComparer::SortByRare(const Ids& charIds) {
  return SortBy(charIds, [](const Doll& doll) { return Keys{doll.BaseRare, doll.Rare(), doll.ReformDegree}; });
}

// Swaps the first two keys of SortByRare: BaseRare 3 with Rare() 5 comes before 4 and 4 there, but
// after it here.
Ids CharComparer::SortByStar(const Ids& charIds) {
  return SortBy(charIds, [](const Doll& doll) { return Keys{doll.Rare(), doll.BaseRare, doll.ReformDegree}; });
}

}  // namespace velkars
