/*
 * Fills a sign-in track and its days from JSON rows; the track reads its own columns and hands the
 * rows under "signeds" to the reader of the single day.
 */
#include "model/quest/SignedGroup.h"

#include "engine/core/Json.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

void Signed::SetDataFromJson(const Json& row) {
  Day = row.Int("day");
  Charid = row.Text("charid");
  PriceReward = row::Required<6>(row.Text("priceRewardStr"));
  ItemReward = ParseKey(row, "itemReward", row::GroupPairs);
}

void SignedGroup::SetDataFromJson(const Json& row) {
  Code = row.Text("signedCode");
  Name = row.Text("signedName");
  DateBegin = row.Long("dateBeginLong");
  DateEnd = row.Long("dateEndLong");
  Signeds = ReadRecords(row["signeds"], &Signed::SetDataFromJson);
}

}  // namespace velkars
