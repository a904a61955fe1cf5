/*
 * Copies one data row into a recipe or a draw pool, leaving the splitting of packed columns to the
 * row readers.
 */
#include "model/items/ItemCraft.h"

#include <tuple>

#include "engine/core/Json.h"

namespace velkars {

void ItemCraft::SetBaseDataFromJson(const Json& json) {
  Craftid = json.Text("craftid");
  ItemidReward = json.Text("itemid");
  CampaignEventReq = json.Text("campaignEventReq");
  // The one column holds both the required item and its number, so the two fields are set together
  // from a single parse.
  std::tie(ItemidReq, ItemNumReq) = row::PairOf(json, "itemReqStr");
  ResourceReq = row::AmountsOf(json, "resourceReqStr");
  ItemNumReward = row::ByteOf(json, "itemRewardNum");
  BuildReq = row::ByteOf(json, "buildReq");
  Tier = row::ByteOf(json, "tier");
  Sort = json.Int("sort");
}

void ItemPool::SetDataFromJson(const Json& json) {
  ID = json.Text("poolid");
  Name = json.Text("poolName");
  Itemid = json.Text("itemid");
  DescriptionOne = json.Text("descriptionOne");
  DescriptionTen = json.Text("descriptionTen");
  PriceReqOne = row::SixAmountsOf(json, "priceReqOneStr");
  PriceReqTen = row::SixAmountsOf(json, "priceReqTenStr");
}

}  // namespace velkars
