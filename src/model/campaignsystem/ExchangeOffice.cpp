/*
 * Reads the goods, pages and spending rewards of an exchange office and puts the player's purchase
 * counts on the goods. Counts arrive without ids and are matched purely by position, so the order
 * of a page's goods decides which good gets which count. The JSON overload sets that order, and
 * the text overload relies on it.
 */
#include "model/campaignsystem/ExchangeOffice.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"

namespace velkars {

void ExchangeOfficeItem::SetDataFromJson(const Json& row) {
  id = row.Text("exchangeItemId");
  pageId = row.Text("exchangeofficepageid");
  order = row.Text("exchangeOfficePageOrder");
  eventCondition = row.Text("eventcondition");
  itemCondition = row.Text("itemCondition");
  tokencost = row.IntOr("tokencost");
  itemCanBuyNum = row.IntOr("itemNum");
  csItemCost = row.IntOr("campaignsystemitemcost");
  csItemNumCondition = row.IntOr("campaignsystemitemnumcondition");
  bfLevelCondition = row.IntOr("battlefieldlevelcondition");
  openTimeCondition = row.LongOr("opentimecondition");
  closeTimeCondition = row.LongOr("closeTimeCondition");
  // Splits "itemId,count", so "1001,5" gives the id "1001" and a count of 5.
  std::tie(rewardItemId, rewardItemCount) = row::Pair(row.Text("itemReward"), ',');
}

void ExchangeOfficePage::SetDataFromJson(const Json& row) {
  exchangeofficepageid = row.Text("exchangeofficepageid");
  exchangeofficepagename = row.Text("exchangeofficepagename");
  exchangeofficeid = row.Text("exchangeofficeid");
  orderid = row.Text("orderid");
  opentime = row.LongOr("opentime");
  closetime = row.LongOr("closetime");
}

void ExchangeOfficeCost::SetDataFromJson(const Json& row) {
  costId = row.Text("costId");
  exchangeofficeid = row.Text("exchangeofficeid");
  itemreward = row.Text("itemreward");
  resourcereward = row.Text("resourcereward");
  campaignsystemitemnum = row.Int("campaignsystemitemnum");
}

void ExchangeOfficePage::SetItemGetList(const Json& counts) {
  std::ranges::stable_sort(exchangeOfficeItemList, {}, &ExchangeOfficeItem::order);
  // The cast picks the text overload, which does the actual matching. The joined string is a
  // temporary that lives until that call returns.
  SetItemGetList(std::string_view(Join(row::Texts(counts))));
}

// Does not sort. Goods ordered "1", "10", "2" with counts 3,0,1 get 3, 0 and 1 in that sequence.
// Extra counts are ignored, and goods beyond the last count keep their number.
void ExchangeOfficePage::SetItemGetList(std::string_view counts) {
  const auto bought = SplitInts(counts);
  for (size_t i = 0; i < std::min(bought.size(), exchangeOfficeItemList.size()); ++i)
    exchangeOfficeItemList[i]->itemBuyNum = bought[i];
}

}  // namespace velkars
