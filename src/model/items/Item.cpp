/*
 * Fills in the columns that all kinds of item share from one data row, giving an empty rarity the
 * value "1", and changes the held count as items are gained and spent.
 */
#include "model/items/Item.h"

#include <algorithm>

#include "model/RowReading.h"

namespace velkars {

Item::Item(const Json& json, velkars::ItemType type)
    : ID(json.Text("itemid")),
      ItemType(type),
      Name(json.Text("name")),
      Dec(json.Text("description")),
      Icon(json.Text("icon")),
      UpIcon(json.Text("upicon")),
      Rare(json.Text("rarity")),
      MaxStack(json.Int("maxStack")),
      Kind(json.TextOr("kind")),
      DropFrom(json.Text("dropFrom")) {
  if (Rare.empty()) Rare = "1";
  if (!json.Text("sellPriceStr").empty()) SellPrice = row::SixAmountsOf(json, "sellPriceStr");
  SellItem = ParseKey(json, "sellItem", [](const std::string& text) { return row::FlatPairs(row::Unbracket(text)); });
}

// A negative count is lifted to 0 before the sum, so -1 plus 5 gives 5.
void Item::AddItem(int count) { NowNum = std::max(NowNum, 0) + count; }

void Item::DeleteItem(int count) {
  if (NowNum > 0) NowNum = std::max(0, NowNum - count);
}

}  // namespace velkars
