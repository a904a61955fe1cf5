/*
 * Reads the store layout file into one record for each page, keyed by page number. A file that is
 * missing or empty gives an empty map, so callers can loop over the result without a separate
 * check.
 */
#include "model/shop/ShopData.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "model/FileTool.h"

namespace velkars {

OrderedMap<std::string, ShopData> ShopData::ReadLayout(const std::string& folder) {
  OrderedMap<std::string, ShopData> pages;
  const std::string text = FileTool::ReadStringFromFile(Files::Join(folder, "ShopDataCN"));
  if (text.empty() || text == FileTool::kNoFile) return pages;
  // A repeated TypeNum lands on the same record, and since SetData fills every field, the later
  // row wins.
  for (const Json& row : Json::Parse(text)) pages[row.Text("TypeNum")].SetData(row);
  return pages;
}

void ShopData::SetData(const Json& row) {
  TypeNum = row.Text("TypeNum");
  TypeName = row.Text("TypeName");
  SkinShopAd = row.TextOr("SkinShopAd");
  UseRes = row.TextOr("UseRes");
  TagName = row.TextOr("TagName");
  ResDes = row.TextOr("ResDes");
  StoreType = row.Int("StoreType");
  Lock = row.IntOr("Lock");
  ShowRes = row.IntOr("ShowRes");
  CanBuyMore = row.IntOr("CanBuyMore");
  ShowType = row.IntOr("ShowType");
}

}  // namespace velkars
