#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/mvc/Facade.h"
#include "model/favor/Favorite.h"
#include "model/favor/UserFavorite.h"

namespace velkars {

// Holds the favor and marriage tables and the user's favor state, all by doll id.
class FavoriteProxy : public Proxy {
 public:
  static constexpr char NAME[] = "FavoriteDataProxy";

  FavoriteProxy() : Proxy(NAME) {}

  void SetBaseDataFromJson(const Json& rows);
  // A null value, for a missing file, leaves the table empty.
  void SetMarriageData(const Json& rows);
  void setUserFavorite(const Json& rows, bool clear);
  void updateUserFavorite(const Json& row);
  void updateUserFavoritesByBattle(const UserFavorite& state);
  void setUserUsedCount(const Json& object);
  void ResetUserState();

  const Favorite* FindFavorite(const std::string& dollId) const;
  const MarryInfo* FindMarryInfo(const std::string& dollId) const;
  std::shared_ptr<UserFavorite> FindUserFavorite(const std::string& dollId) const;

  OrderedMap<std::string, std::shared_ptr<Favorite>> Charfavorite;
  OrderedMap<std::string, std::shared_ptr<MarryInfo>> CharMarryInfo;
  OrderedMap<std::string, std::shared_ptr<UserFavorite>> userFavorites;
  // None before the login reply.
  std::shared_ptr<UserFavoriteCount> UserFavoriteCounts;
};

}  // namespace velkars
