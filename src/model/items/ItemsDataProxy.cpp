/*
 * Loads the item records from the static data, then lays the player's counts, locks and premium
 * times over them. Loading creates each record once and enters it both in PlayerItem and in the
 * table of its kind, so a change made through one is seen through the other. Replies are parsed
 * into simple records first and then applied by id, with unknown ids passed over. The static data
 * has to be loaded before any reply is applied, because a reply never creates an item. The list
 * methods filter these tables, or records_ when kinds are mixed.
 */
#include "model/items/ItemsDataProxy.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/dorm/DormDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Collects pointers in table order; the records still belong to the proxy. The test takes a
// reference to the record, so one written for Item, such as IsHeld, works for every kind.
template <class Kind, class Test>
std::vector<Kind*> ItemsWhere(const ItemsDataProxy::Table<Kind>& table, Test test) {
  std::vector<Kind*> selected;
  for (const auto& [id, item] : table) {
    if (test(*item)) selected.push_back(item);
  }
  return selected;
}

bool IsHeld(const Item& item) { return item.IsUnLock(); }

// True as soon as one arms id occurs in both lists; if either list is empty the answer is false.
bool FitsAny(const ItemSkin& skin, const std::vector<std::string>& armsIds) {
  return std::ranges::find_first_of(skin.Armsids, armsIds) != skin.Armsids.end();
}

}  // namespace

// Builds a record for each row under the key and enters it in both tables. A missing key is passed
// over only for Optional kinds.
template <class Kind>
void ItemsDataProxy::ReadKind(const Json& itemSet, const char* key, Presence presence, Table<Kind>& table) {
  if (presence == Presence::Optional && !itemSet.Has(key)) return;
  ForEachRowOf(itemSet, key, [&](const Json& json) {
    auto item = std::make_unique<Kind>(json);
    // For this kind the first row with an id wins. The check has to come before the tables are
    // filled, since returning here destroys the new item and would leave dangling pointers in
    // them.
    if (item->ItemType == ItemType::Item_Intensive && table.contains(item->ID)) return;
    PlayerItem.Add(item->ID, item.get());
    table.Add(item->ID, item.get());
    // Moved last, because item is null afterwards. The record itself stays where it is on the
    // heap, so the pointers in the tables remain valid while records_ grows.
    records_.push_back(std::move(item));
  });
}

// Starts again from an empty proxy, which destroys every earlier record. Item pointers obtained
// before this call must not be used after it, and all counts are 0 until the next reply sets them.
void ItemsDataProxy::ReSetItemBaseDataFromJson(const Json& itemSet) {
  *this = ItemsDataProxy();
  ReadKind(itemSet, "itemconsumables", Presence::Required, UserItemConsumables);
  ReadKind(itemSet, "itemequipments", Presence::Required, UserEquipments);
  ReadKind(itemSet, "itemmaterials", Presence::Required, UserMaterials);
  ReadKind(itemSet, "itemintensives", Presence::Required, UserIntensive);
  ReadKind(itemSet, "itemskins", Presence::Required, UserSkins);
  ReadKind(itemSet, "itempremiums", Presence::Required, UserPremiums);
  ReadKind(itemSet, "itemdiarys", Presence::Required, UserDiarys);
  ReadKind(itemSet, "tbItemClassSuitList", Presence::Optional, ItemSuitsDic);
  ReadKind(itemSet, "itembattlepass", Presence::Optional, UserItemBattlePass);
  ReadKind(itemSet, "itemFavorite", Presence::Optional, UserFavorite);
  ReadKind(itemSet, "itemCollection", Presence::Optional, CollectionDic);
  ReadKind(itemSet, "itemAppearance", Presence::Optional, UserAppearance);
  ReadKind(itemSet, "itemMainsceneBackground", Presence::Optional, BackgroundDic);
  ReadKind(itemSet, "itemSkinPlaces", Presence::Optional, ItemRoomSkinDic);
  ReadKind(itemSet, "tbItemFurnitureList", Presence::Optional, ItemRoomDic);
  if (itemSet.Has("tbItemFurnitureList")) IndexFurniture();
}

// Groups the furniture ids by goods type, then first tag, then second tag: GoodsType 2 with the
// tags 3 and 7 lands in [2][3][7]. Furniture without tags falls under [0][0]. The index belongs to
// the dorm data, which is why a const method can fill it. It is cleared first so that a reload
// does not list ids twice.
void ItemsDataProxy::IndexFurniture() const {
  auto& index = GameMainModel::Instance().RoomData()->ItemByTag;
  index.clear();
  for (const auto& [id, item] : ItemRoomDic) index[item->GoodsType][item->Tag[0]][item->Tag[1]].push_back(id);
}

// Clears what belongs to the player but keeps the records, so pointers to them stay valid.
void ItemsDataProxy::ResetUserState() {
  ReSetItemsData();
  ResetItemPremiumsData();
}

// Replaces all counts: items that the rows do not mention end at 0. The rows are parsed before the
// reset, so an exception while parsing leaves the old counts in place.
void ItemsDataProxy::SetItemsDataFromJson(const Json& rows) {
  const auto counts = ItemSimpleData::GetDataArrayFromJson(rows);
  ReSetItemsData();
  UpdateItemsData(counts);
}

void ItemsDataProxy::ReSetItemsData() {
  for (const auto& item : records_) {
    item->ReSet();
    // ReSet does not touch the lock count. Left at 2 with nothing held, it would make Spendable
    // answer -2.
    item->SetLockNum(0);
  }
}

// Touches only the items named in the rows; if an id occurs twice, the later row stands.
void ItemsDataProxy::UpdateItemsData(const std::vector<ItemSimpleData>& rows) {
  for (const ItemSimpleData& data : rows) UpdateItemData(data);
}

// The numbers are new totals that overwrite the old ones, not amounts to add.
void ItemsDataProxy::UpdateItemData(const ItemSimpleData& data) {
  Item* item = GetItem(data.ItemID);
  if (!item) return;
  item->SetItemNum(data.Number);
  item->SetLockNum(data.LockCount);
}

// Works like SetItemsDataFromJson: parse, clear, then apply, so premium goods missing from the
// rows lose their times.
void ItemsDataProxy::SetItemPremiumsDataFromJson(const Json& rows) {
  const auto times = ItemPremiumSimpleData::GetDataArrayFromJson(rows);
  ResetItemPremiumsData();
  UpdateItemPremiumsData(times);
}

void ItemsDataProxy::ResetItemPremiumsData() {
  // A deadline of 0 lies before any present-day server time, so HasWeekCard then answers false.
  for (const auto& [id, item] : UserPremiums) item->GetDateTimeT = item->DeadlineT = 0;
}

void ItemsDataProxy::UpdateItemPremiumsData(const std::vector<ItemPremiumSimpleData>& rows) {
  for (const ItemPremiumSimpleData& data : rows) UpdateItemPremiumData(data);
}

void ItemsDataProxy::UpdateItemPremiumData(const ItemPremiumSimpleData& data) {
  ItemPremium* item = GetItemPremium(data.ItemID);
  if (!item) return;
  item->GetDateTimeT = data.GetDateTimeT;
  item->DeadlineT = data.DeadlineT;
}

// The count stops at 0: using 5 of 3 leaves 0. The lock count is not consulted, so a caller that
// must respect locks has to ask Spendable first.
void ItemsDataProxy::UseItem(const std::string& id, int count) {
  if (Item* item = GetItem(id)) item->DeleteItem(count);
}

void ItemsDataProxy::AddItem(const std::string& id, int count) {
  // The sum comes from AddSaturated, not from Item::AddItem, so that method's treatment of
  // negative counts does not apply here.
  if (Item* item = GetItem(id)) item->NowNum = AddSaturated(item->NowNum, count);
}

// Finds an item of any kind. The typed lookups below search one table each, so they answer null
// for an id that exists under another kind.
Item* ItemsDataProxy::GetItem(const std::string& id) const { return PlayerItem.ValueOr(id); }
ItemConsumable* ItemsDataProxy::GetConsumable(const std::string& id) const { return UserItemConsumables.ValueOr(id); }
Equipment* ItemsDataProxy::GetEquipment(const std::string& id) const { return UserEquipments.ValueOr(id); }
ItemMaterial* ItemsDataProxy::GetMaterial(const std::string& id) const { return UserMaterials.ValueOr(id); }
ItemIntensive* ItemsDataProxy::GetIntensive(const std::string& id) const { return UserIntensive.ValueOr(id); }
ItemSkin* ItemsDataProxy::GetItemSkin(const std::string& id) const { return UserSkins.ValueOr(id); }
ItemPremium* ItemsDataProxy::GetItemPremium(const std::string& id) const { return UserPremiums.ValueOr(id); }
ItemDiary* ItemsDataProxy::GetItemDiary(const std::string& id) const { return UserDiarys.ValueOr(id); }
ItemBattlePass* ItemsDataProxy::GetItemBattlePass(const std::string& id) const {
  return UserItemBattlePass.ValueOr(id);
}
ItemFavorite* ItemsDataProxy::GetFavorite(const std::string& id) const { return UserFavorite.ValueOr(id); }
ItemSuit* ItemsDataProxy::GetItemSuit(const std::string& id) const { return ItemSuitsDic.ValueOr(id); }
ItemRoom* ItemsDataProxy::GetItemRoom(const std::string& id) const { return ItemRoomDic.ValueOr(id); }
ItemRoomSkin* ItemsDataProxy::GetItemRoomSkin(const std::string& id) const { return ItemRoomSkinDic.ValueOr(id); }

int ItemsDataProxy::Count(const std::string& id) const {
  const Item* item = GetItem(id);
  return item ? item->NowNum : 0;
}

int ItemsDataProxy::Spendable(const std::string& id) const {
  const Item* item = GetItem(id);
  return item ? item->Spendable() : 0;
}

// Gathers held, visible items of all kinds in load order. Count is a copy taken now and does not
// follow later changes.
std::vector<TempItem> ItemsDataProxy::GetKindItem(const std::string& kind) const {
  std::vector<TempItem> entries;
  // Items without a kind have an empty Kind, so an empty argument would otherwise match all of
  // them.
  if (kind.empty()) return entries;
  for (const auto& item : records_) {
    if (item->Kind == kind && item->IsUnLock() && !item->Invisible)
      entries.push_back({item.get(), false, item->NowNum});
  }
  return entries;
}

std::vector<ItemMaterial*> ItemsDataProxy::GetBuildMaterialAvailable() const {
  return ItemsWhere(UserMaterials, [](const ItemMaterial& item) { return item.IsBuildMaterial() && item.IsUnLock(); });
}

std::vector<ItemConsumable*> ItemsDataProxy::GetUnLockConsumableList() const {
  // The test is at least 0, so consumables of which none are held are listed too, unlike in the
  // lists that use IsHeld.
  return ItemsWhere(UserItemConsumables, [](const Item& item) { return item.NowNum >= 0; });
}

std::vector<ItemMaterial*> ItemsDataProxy::GetUnLockMaterialList() const { return ItemsWhere(UserMaterials, IsHeld); }
std::vector<Equipment*> ItemsDataProxy::GetUnLockEquipmentList() const { return ItemsWhere(UserEquipments, IsHeld); }
std::vector<ItemIntensive*> ItemsDataProxy::GetUnLockIntensiveList() const { return ItemsWhere(UserIntensive, IsHeld); }
std::vector<ItemFavorite*> ItemsDataProxy::GetUnLockFavoriteList() const { return ItemsWhere(UserFavorite, IsHeld); }
std::vector<ItemFavorite*> ItemsDataProxy::GetAllFavoriteList() const { return UserFavorite.Values(); }
std::vector<ItemSuit*> ItemsDataProxy::GetAllItemSuitList() const { return ItemSuitsDic.Values(); }

std::vector<ItemSkin*> ItemsDataProxy::getItemSkinList(const std::string& armsId) const {
  // Wrapped in a list of one so that FitsAny serves both skin searches.
  const std::vector armsIds{armsId};
  return ItemsWhere(UserSkins, [&](const ItemSkin& skin) { return FitsAny(skin, armsIds); });
}

// Finds the skins that fit any of the doll's arms, whether held or not; an unknown doll gives an
// empty list.
std::vector<ItemSkin*> ItemsDataProxy::GetAllItemSkinList(const std::string& dollId) const {
  const auto doll = GameMainModel::Instance().DollData()->GetDollData(dollId);
  if (!doll) return {};
  return ItemsWhere(UserSkins, [&](const ItemSkin& skin) { return FitsAny(skin, doll->ArmsIdList); });
}

// First means first in load order, so a match among the consumables comes before one among the
// materials. The mark may stand anywhere in the id.
Item* ItemsDataProxy::GetDaZheItem() const {
  for (const auto& item : records_) {
    if (item->IsUnLock() && Contains(item->ID, "IMC")) return item.get();
  }
  return nullptr;
}

// The deadline is the server's, so it is read on the server's clock: a device clock set ahead or behind would take
// the week's extra mop-ups away early or keep them late.
bool ItemsDataProxy::HasWeekCard() const {
  const ItemPremium* card = GetItemPremium("IP0002");
  const PlayerState& state = GameMainModel::Instance().PlayerData()->PlayerState;
  // The tests run from left to right: the card must exist before its deadline is read, and the
  // server time must be known before it is compared. The card still counts at the exact moment of
  // its deadline.
  return card && state.KnowsServerTime() && card->DeadlineT >= state.ServerTime();
}

}  // namespace velkars
