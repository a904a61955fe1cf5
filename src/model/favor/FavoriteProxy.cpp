/*
 * Keeps the favor and marriage tables beside the user's own favor state. Loading a table replaces
 * it whole, while the user's state is replaced or merged doll by doll, and ResetUserState drops
 * that state without touching the tables.
 */
#include "model/favor/FavoriteProxy.h"

#include "model/RowReading.h"

namespace velkars {

void FavoriteProxy::SetBaseDataFromJson(const Json& rows) {
  Charfavorite.clear();
  ForEachRow(rows, [&](const Json& row) { Charfavorite.Set(row.Text("dollid"), ReadShared<Favorite>(row)); });
}

void FavoriteProxy::SetMarriageData(const Json& rows) {
  CharMarryInfo.clear();
  ForEachRow(rows, [&](const Json& row) {
    const auto marriage = ReadShared(row, &MarryInfo::SetDataFromJson);
    // The first row for a doll wins, and later ones are ignored.
    if (!CharMarryInfo.contains(marriage->CharID)) CharMarryInfo.Add(marriage->CharID, marriage);
  });
}

void FavoriteProxy::setUserFavorite(const Json& rows, bool clear) {
  // All rows are read before anything is cleared, so a row that throws leaves the old state whole.
  const std::vector<UserFavorite> states = ReadRecords(rows, &UserFavorite::SetBaseDataFromJson);
  if (clear) userFavorites.clear();
  for (const UserFavorite& state : states) updateUserFavoritesByBattle(state);
}

void FavoriteProxy::updateUserFavorite(const Json& row) {
  userFavorites.Set(row.Text("dollId"), ReadShared<UserFavorite>(row));
}

void FavoriteProxy::updateUserFavoritesByBattle(const UserFavorite& state) {
  // A new object takes the place of the old one, so a pointer obtained earlier keeps showing the
  // earlier state.
  userFavorites.Set(state.Dollid, std::make_shared<UserFavorite>(state));
}

void FavoriteProxy::setUserUsedCount(const Json& object) { UserFavoriteCounts = ReadShared<UserFavoriteCount>(object); }

void FavoriteProxy::ResetUserState() {
  userFavorites.clear();
  UserFavoriteCounts.reset();
}

const Favorite* FavoriteProxy::FindFavorite(const std::string& dollId) const {
  const auto* found = Charfavorite.Find(dollId);
  return found ? found->get() : nullptr;
}

const MarryInfo* FavoriteProxy::FindMarryInfo(const std::string& dollId) const {
  const auto* found = CharMarryInfo.Find(dollId);
  return found ? found->get() : nullptr;
}

// The shared pointer keeps the state alive for its holder even after a reset.
std::shared_ptr<UserFavorite> FavoriteProxy::FindUserFavorite(const std::string& dollId) const {
  return userFavorites.ValueOr(dollId);
}

}  // namespace velkars
