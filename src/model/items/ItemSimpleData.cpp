/*
 * Reads the rows of a server reply into plain records, which ItemsDataProxy then matches to its
 * items by ItemID.
 */
#include "model/items/ItemSimpleData.h"

#include "model/RowReading.h"

namespace velkars {

void ItemSimpleData::SetData(const Json& json) {
  ItemID = json.Text("itemid");
  Number = json.Int("number");
  LockCount = json.Int("lockCount");
  // UpdateItemData does not use this number; it sets the held and locked counts from Number and
  // LockCount.
  AddNum = json.Int("addnumber");
}

std::vector<ItemSimpleData> ItemSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<ItemSimpleData>(rows);
}

void ItemPremiumSimpleData::SetData(const Json& json) {
  ItemID = json.Text("itemid");
  GetDateTimeT = json.Long("getDateTimeT");
  DeadlineT = json.Long("deadlineT");
}

std::vector<ItemPremiumSimpleData> ItemPremiumSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords<ItemPremiumSimpleData>(rows);
}

}  // namespace velkars
