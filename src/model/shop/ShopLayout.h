#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/shop/Shop.h"
#include "model/shop/ShopData.h"

namespace velkars {

class ItemsDataProxy;
class PlayerDataProxy;

// One currency that a store page shows at the top, with the amount held when the layout was read.
struct ShopResData {
  std::string IconName;
  int Count = 0;
  std::string Help;  // Empty: no help button.
};

// One page of the store as the views use it.
struct ShopPanelType {
  static ShopPanelType FromRow(const ShopData& row, const PlayerDataProxy& player, const ItemsDataProxy& items);

  int StoreType = 0;
  int Type = 0;
  std::vector<std::string> SkinShopAdArray;
  std::string Name;
  bool Lock = false, ShowRes = false, CanBuyMoreNum = false;
  std::string TagName;
  int ShowType = 0;
  std::string SPName;
  std::optional<ShopResData> ShopResData1, ShopResData2;
};

using ShopList = std::vector<std::shared_ptr<Shop>>;

// Display order within a page: by sort index, then by id as text.
void SortGoods(ShopList& goods);

// What a good costs and how much of it is left at its current step.
struct ShopStep {
  enum class Pay { Resource, Item, Money, Free };

  explicit ShopStep(const Shop& shop);

  Pay pay = Pay::Free;
  int slot = -1;       // Of a resource price.
  std::string itemId;  // Of an item price.
  float price = 0;     // One unit.
  int left = 999;      // Purchases left in the step; 999 for no end.
  int total = 999;     // The step's size; 999 for no end.
  bool isSoldOut = false;
};

// How many the player could take at once: what is left of the step, as far as `held` pays for it; money buys one at a
// time. 0 when the holding pays for none. The buy popup's count stops at 999 below it.
int MostAtOnce(const ShopStep& step, int left, int held);
// A step's own price of one, in resources or else in items; none for a step paid with money or free.
std::optional<int> UnitPriceAt(const Shop& good, size_t step);

// The icon of a price slot: "Icon_Res_1" to "Icon_Res_6", paid tokens "Icon_Res_6_7".
std::string PriceIcon(int slot);
// A holding as the store writes it.
std::string HeldText(int count);

}  // namespace velkars
