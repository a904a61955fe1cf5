/*
 * Declares the proxy that keeps all items in memory and answers questions about them.
 * ReSetItemBaseDataFromJson has to run first, since it creates the records that everything else
 * looks up. After that, the Set methods replace the player's whole state from a reply, while the
 * Update methods, UseItem and AddItem change only the items they are given. Lookups and lists hand
 * out plain pointers into the proxy's own records, which stay valid until the base data is loaded
 * again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemSimpleData.h"

namespace velkars {

// Owns every item record, and with them the player's counts. Lookups answer null for an unknown id.
class ItemsDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "ItemsDataProxy";
  static constexpr char fastOrderItemId[] = "IM0006";

  // Maps an id to a record that it does not own; records_ does. Adding or removing an entry here
  // neither creates nor frees an item.
  template <class Kind>
  using Table = OrderedMap<std::string, Kind*>;

  ItemsDataProxy() : Proxy(NAME) {}

  void ReSetItemBaseDataFromJson(const Json& itemSet);
  void ResetUserState();

  // For a complete list of the player's items; UpdateItemsData is for a reply that names only some
  // of them.
  void SetItemsDataFromJson(const Json& rows);
  void ReSetItemsData();
  void OnLogOut() { ReSetItemsData(); }
  void UpdateItemsData(const std::vector<ItemSimpleData>& rows);
  void UpdateItemData(const ItemSimpleData& data);
  void SetItemPremiumsDataFromJson(const Json& rows);
  void ResetItemPremiumsData();
  void UpdateItemPremiumsData(const std::vector<ItemPremiumSimpleData>& rows);
  void UpdateItemPremiumData(const ItemPremiumSimpleData& data);
  void UseItem(const std::string& id, int count);
  void AddItem(const std::string& id, int count);

  Item* GetItem(const std::string& id) const;
  ItemConsumable* GetConsumable(const std::string& id) const;
  Equipment* GetEquipment(const std::string& id) const;
  ItemMaterial* GetMaterial(const std::string& id) const;
  ItemIntensive* GetIntensive(const std::string& id) const;
  ItemSkin* GetItemSkin(const std::string& id) const;
  ItemPremium* GetItemPremium(const std::string& id) const;
  ItemDiary* GetItemDiary(const std::string& id) const;
  ItemBattlePass* GetItemBattlePass(const std::string& id) const;
  ItemFavorite* GetFavorite(const std::string& id) const;
  ItemFavorite* getItemFavorite(const std::string& id) const { return GetFavorite(id); }
  ItemSuit* GetItemSuit(const std::string& id) const;
  ItemRoom* GetItemRoom(const std::string& id) const;
  ItemRoomSkin* GetItemRoomSkin(const std::string& id) const;
  // Searches the materials alone and answers null if the base data has no such row, so callers
  // have to check.
  ItemMaterial* FastItem() const { return GetMaterial("IM10000"); }
  ItemMaterial* FastExpeditionItem() const { return GetMaterial("IM10001"); }
  // Returns the item itself, not its id, and looks among all kinds.
  Item* getFastOrderItemId() const { return GetItem(fastOrderItemId); }
  // How many the player holds; 0 for an unknown id.
  int Count(const std::string& id) const;
  // How many the player holds and has not locked; 0 for an unknown id.
  int Spendable(const std::string& id) const;

  std::vector<TempItem> GetKindItem(const std::string& kind) const;
  std::vector<ItemMaterial*> GetBuildMaterialAvailable() const;
  std::vector<ItemMaterial*> GetUnLockMaterialList() const;
  std::vector<ItemConsumable*> GetUnLockConsumableList() const;
  std::vector<Equipment*> GetUnLockEquipmentList() const;
  std::vector<ItemIntensive*> GetUnLockIntensiveList() const;
  std::vector<ItemFavorite*> GetUnLockFavoriteList() const;
  std::vector<ItemFavorite*> GetAllFavoriteList() const;
  std::vector<ItemSuit*> GetAllItemSuitList() const;
  std::vector<ItemSkin*> getItemSkinList(const std::string& armsId) const;
  std::vector<ItemSkin*> GetAllItemSkinList(const std::string& dollId) const;
  // The first discount ticket that the player holds.
  Item* GetDaZheItem() const;
  bool HasWeekCard() const;

  // Holds the records of all the tables below under one lookup, so an id has to be unique across
  // kinds to be found reliably here.
  Table<Item> PlayerItem;
  Table<ItemConsumable> UserItemConsumables;
  Table<Equipment> UserEquipments;
  Table<ItemMaterial> UserMaterials;
  Table<ItemIntensive> UserIntensive;
  Table<ItemSkin> UserSkins;
  Table<ItemPremium> UserPremiums;
  Table<ItemDiary> UserDiarys;
  Table<ItemBattlePass> UserItemBattlePass;
  Table<ItemFavorite> UserFavorite;
  Table<ItemAppearance> UserAppearance;
  Table<ItemSuit> ItemSuitsDic;
  Table<ItemRoom> ItemRoomDic;
  Table<ItemRoomSkin> ItemRoomSkinDic;
  Table<ItemCollection> CollectionDic;
  Table<ItemBackground> BackgroundDic;

 private:
  // Tells ReadKind whether a key may be absent from the base data: Optional skips it, while
  // Required goes on to read the rows regardless.
  enum class Presence { Required, Optional };

  template <class Kind>
  void ReadKind(const Json& itemSet, const char* key, Presence presence, Table<Kind>& table);
  void IndexFurniture() const;

  // The only owner of the records, in load order, which GetKindItem and GetDaZheItem follow.
  // Deleting through Item works for every kind because its destructor is virtual.
  std::vector<std::unique_ptr<Item>> records_;
};

}  // namespace velkars
