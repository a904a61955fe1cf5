#include <set>

#include "sample/server/Module.h"

// The items an account starts with.
namespace velkars::standin {
namespace {

// What a veteran holds of each item in an array. Of the kinds not listed it is one, and the last is left to be earned.
const std::map<std::string, int, std::less<>> kVeteranStock = {{"itemconsumables", 10}, {"itemequipments", 6},
                                                               {"itemmaterials", 200},  {"itemintensives", 99},
                                                               {"itemFavorite", 20},    {"tbItemFurnitureList", 2}};

// A veteran has a single reset pass, so that the second reset of a day is paid in tokens.
constexpr char kResetPass[] = "IM0005";
constexpr char kSkinPage[] = "198";
constexpr char kSkinGoods[] = "3";

// The outfits of the store are left for a veteran to buy.
std::set<std::string> SkinsOnSale() {
  std::set<std::string> skins;
  for (const Json& good : Table("ShopSet")) {
    if (good.Text("type") == kSkinPage || good.Text("displayType") == kSkinGoods)
      skins.insert(SplitList(good.Text("itemReward"), ',').at(0));
  }
  return skins;
}

void SeedVeteran(Account& account) {
  const std::set<std::string> onSale = SkinsOnSale();
  for (const auto& [array, rows] : Table("ItemSet").Members()) {
    // A pass is the battle pass's to hand out.
    if (array == "itembattlepass") continue;
    const auto stock = kVeteranStock.find(array);
    const bool isStocked = stock != kVeteranStock.end();
    for (size_t index = 0; index < rows.size(); ++index) {
      if (!isStocked && index > 0 && index + 1 == rows.size()) break;
      const std::string itemId = rows[index].Text("itemid");
      if (onSale.contains(itemId)) continue;
      Reward(account).Item(itemId, itemId != kResetPass && isStocked ? stock->second : 1);
    }
  }
}

void ItemsSeed(Account& account) {
  if (account.Is(AccountKind::Veteran)) SeedVeteran(account);
  if (account.Is(AccountKind::Novice)) account.AddItem(Config().Text("changeNameItemId"), 1);
}

void ItemsAddToLogin(Account& account, Json& reply) {
  reply["useritems"] = Json::Array();
  for (const std::string& itemId : account["items"].Members().Keys())
    reply["useritems"].Append(account.ItemRow(itemId));
  reply["userpremiums"] = Rows(account["premiums"]);
}

void ItemsAddToSnapshot(Account& account, Json& snapshot) {
  Json& items = snapshot["items"] = Json::Object();
  for (const auto& [itemId, count] : account["items"].Members()) {
    if (count.Int() != 0) items[itemId] = count;
  }
}

const Module kItemsModule =
    ModuleBuilder("items", -20).OnSeed(ItemsSeed).OnLogin(ItemsAddToLogin).OnSnapshot(ItemsAddToSnapshot);

}  // namespace
}  // namespace velkars::standin
