#pragma once

#include <optional>
#include <string>

#include "model/RowFormats.h"

namespace velkars {

// A doll that a reply grants: a new one, or a duplicate with what it was converted to.
struct BuildResult {
  // Reads "userChar" and "userArms". A new doll and its arms are merged into their records at once.
  void SetData(const Json& json);
  // Reads one element of a draw's "datas": "userchar", "userarms" and "userprice". A preview merges nothing.
  void SetDrawData(const Json& json, bool merge);
  void SetPrice(std::string_view text) { Price = row::Amounts(text); }

  bool IsNewDoll = false;
  std::string DollID, ArmsID;
  std::optional<ResourceAmounts> Price;
  std::string itemid;
  int itemNum = 0;
};

}  // namespace velkars
