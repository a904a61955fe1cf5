/*
 * Turns raw layout rows into store pages and works out what a good costs at its current step.
 * FromRow resolves a page's currencies against the player's resources and items, so the counts in
 * it are a snapshot. ShopStep reads the step that the good's Index points at, and its pay kind
 * then decides how MostAtOnce limits a purchase. PriceIcon takes the slot that ShopStep found, and
 * HeldText shortens large holdings for display.
 */
#include "model/shop/ShopLayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {
namespace {

constexpr int kMostShown = 99999999;

int ResourceCount(std::string_view icon, const PlayerDataProxy& player) {
  if (icon == "Icon_Res_1") return player.OilCount;
  if (icon == "Icon_Res_2") return player.IronCount;
  if (icon == "Icon_Res_3") return player.GoldCount;
  if (icon == "Icon_Res_4") return player.IntenCoin;
  if (icon == "Icon_Res_5") return player.BulidCoin;
  if (icon == "Icon_Res_6") return player.TokenAll();
  return 0;
}

std::string Help(std::string_view text) { return Replace(std::string(text), "\\n", "\n"); }

}  // namespace

ShopPanelType ShopPanelType::FromRow(const ShopData& row, const PlayerDataProxy& player, const ItemsDataProxy& items) {
  ShopPanelType page{.StoreType = row.StoreType,
                     .Type = ParseInt(row.TypeNum),
                     .SkinShopAdArray = Split(row.SkinShopAd, ','),
                     .Name = row.TypeName,
                     .Lock = row.Lock == 1,
                     .ShowRes = row.ShowRes == 1,
                     .CanBuyMoreNum = row.CanBuyMore == 1,
                     .TagName = row.TagName,
                     .ShowType = row.ShowType};
  for (const std::string& entry : SplitList(row.UseRes, '*')) {
    if (entry.empty()) continue;
    // These two markers go to SPName and take no currency place: "SP1*Icon_Res_3" leaves
    // ShopResData1 to Icon_Res_3.
    if (entry == "SP1" || entry == "SP2") {
      page.SPName = entry;
      continue;
    }
    ShopResData currency;
    if (entry.find("Res") != std::string::npos) {
      currency = {.IconName = entry, .Count = ResourceCount(entry, player)};
    } else if (const Item* item = items.GetItem(entry)) {
      currency = {.IconName = "Icon_Item_" + item->Icon, .Count = item->Spendable()};
    } else {
      Log::Error("store page {} names an unknown currency in {}", row.TypeNum, row.UseRes);
      continue;
    }
    if (!page.ShopResData1) {
      page.ShopResData1 = currency;
    } else if (!page.ShopResData2) {
      page.ShopResData2 = currency;
    }
  }
  // Help texts go by position, and a short list reads as empty ones. On a page without SPName,
  // "a*b" gives a to the first currency and b to the second. With SPName set the first text is
  // passed over, so in "a*b*c" b goes to the first currency and c to the second.
  const std::vector<std::string> helps = Split(row.ResDes, '*');
  const auto help = [&](size_t index) { return index < helps.size() ? Help(helps[index]) : ""; };
  if (page.SPName.empty() && !help(0).empty() && page.ShopResData1) page.ShopResData1->Help = help(0);
  if (!help(1).empty()) {
    if (page.ShopResData1 && page.ShopResData1->Help.empty()) {
      page.ShopResData1->Help = help(1);
    } else if (page.ShopResData2) {
      page.ShopResData2->Help = help(1);
    }
  }
  if (!help(2).empty() && page.ShopResData2) page.ShopResData2->Help = help(2);
  return page;
}

void SortGoods(ShopList& goods) {
  std::ranges::stable_sort(goods, [](const auto& a, const auto& b) {
    return a->SortIndex != b->SortIndex ? a->SortIndex < b->SortIndex : a->ID < b->ID;
  });
}

ShopStep::ShopStep(const Shop& shop) {
  // A negative Index becomes a huge size_t here, fails each bound check below and leaves the
  // defaults: free and without end.
  const auto step = static_cast<size_t>(shop.Index);
  if (step < shop.Interval.size()) {
    const auto [from, to] = shop.Interval[step];
    // The interval counts both ends: 3 to 7 gives a total of 5, and 4 bought so far leave 3. A
    // `to` of 0 keeps the 999 defaults.
    if (to != 0) {
      total = to - from + 1;
      left = to - shop.BuyCountNow();
      isSoldOut = shop.BuyCountNow() >= to;
    }
  }
  // Resource prices go before items, and items before money: the first one found returns, so a
  // step has one kind of payment.
  if (step < shop.PriceReq.size()) {
    const auto& prices = shop.PriceReq[step];
    if (const auto found = std::ranges::find_if(prices, [](int amount) { return amount != 0; });
        found != prices.end()) {
      pay = Pay::Resource;
      slot = static_cast<int>(found - prices.begin());
      price = static_cast<float>(*found);
      return;
    }
  }
  if (step < shop.ItemCost.size() && !shop.ItemCost[step].empty()) {
    pay = Pay::Item;
    const auto& [id, count] = *shop.ItemCost[step].begin();
    itemId = id;
    price = static_cast<float>(count);
    return;
  }
  if (step < shop.MoneyReq.size() && shop.MoneyReq[step] != 0) {
    pay = Pay::Money;
    price = shop.MoneyReq[step];
  }
}

int MostAtOnce(const ShopStep& step, int left, int held) {
  switch (step.pay) {
    case ShopStep::Pay::Money:
      return 1;
    case ShopStep::Pay::Free:
      return left;
    default:
      if (held == 0 || static_cast<float>(held) < step.price) return 0;
      // With 250 held, a price of 100 and 5 left, 2.5 is cut to 2.
      return std::min(left, static_cast<int>(static_cast<float>(held) / step.price));
  }
}

// Looks for a price in the same order as ShopStep, but at a given step instead of the good's
// Index.
std::optional<int> UnitPriceAt(const Shop& good, size_t step) {
  if (step < good.PriceReq.size()) {
    for (const int amount : good.PriceReq[step]) {
      if (amount != 0) return amount;
    }
  }
  if (step < good.ItemCost.size() && !good.ItemCost[step].empty()) return good.ItemCost[step].begin()->second;
  return std::nullopt;
}

std::string PriceIcon(int slot) { return slot == 6 ? "Icon_Res_6_7" : fmt::format("Icon_Res_{}", slot + 1); }

std::string HeldText(int count) { return count > kMostShown ? "99999999+" : std::to_string(count); }

}  // namespace velkars
