#pragma once

#include <string>

#include "app/FixedTimes.h"

namespace velkars {

// When each red dot shows. Whether a timed feature is open is in app/FixedTimes.h.
struct RedIconCtrl {
  // Once the favor dot has been found it stays, until a claimed reward or an unlocked story clears this.
  static inline bool TempFavoritesRedIcon = false;

  static bool CheckOrderRedIcon();
  static bool CheckMainCityRedIcon();
  static bool CheckFavoritesRedIcon();
  static bool CheckFavoritesRedIconByCharId(const std::string& charId);
  static bool CheckFavoritesAVGRedIconByCharId(const std::string& charId);
  static bool CheckHasFavoritesAVGByCharId(const std::string& charId);
  static bool CheckStackUpRedIcon();
  static bool GetStackUpSceneLock();  // True when the feature is open.
  static bool CheckBuildRedIcon();
};

}  // namespace velkars
