#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

// One page of the store, from the layout file.
struct ShopData {
  // By page number. A missing file gives no pages.
  static OrderedMap<std::string, ShopData> ReadLayout(const std::string& folder);
  void SetData(const Json& row);

  std::string TypeNum, TypeName, SkinShopAd, UseRes, TagName, ResDes;
  int StoreType = 0, Lock = 0, ShowRes = 0, CanBuyMore = 0, ShowType = 0;
};

}  // namespace velkars
