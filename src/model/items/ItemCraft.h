#pragma once

#include <string>

#include "model/RowFormats.h"

namespace velkars {

// A recipe of the black market.
struct ItemCraft {
  void SetBaseDataFromJson(const Json& json);

  std::string Craftid, ItemidReward, ItemidReq, CampaignEventReq;
  int ItemNumReward = 0, ItemNumReq = 0, BuildReq = 0, Sort = 0, Tier = 0;
  ResourceAmounts ResourceReq{};
};

// A pool from which items are drawn one or ten at a time.
struct ItemPool {
  void SetDataFromJson(const Json& json);

  std::string ID, Name, Itemid, DescriptionOne, DescriptionTen;
  ResourceAmounts PriceReqOne{}, PriceReqTen{};
};

}  // namespace velkars
