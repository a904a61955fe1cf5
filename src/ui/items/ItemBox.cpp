/*
 * Fills the cards that stand for an item, a doll, a currency or a custom picture, plus a row of
 * icon, name and count that shares none of the box code. A fill chooses a frame and a picture,
 * then may record in describe_ what a tap should open. ShowIcon clears describe_ and raises fill_,
 * so a description has to be assigned after the picture. The clearing keeps a refilled card from
 * describing its former content, and fill_ lets an avatar that arrives late be recognised as
 * stale.
 */
#include "ui/items/ItemBox.h"

#include "app/Game.h"
#include "engine/core/Utf8.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

namespace {

constexpr int kUpgradeMaterial = 4;
constexpr float kEquipmentScale = 0.85f;
constexpr size_t kLongestName = 7;

// These two pieces are drawn from their own icon name, without looking up a doll.
bool HasOwnIcon(const Item& piece) { return piece.ID == "IM99999" || piece.ID == "IM99998"; }

bool IsKind(const Item& item, std::initializer_list<ItemType> kinds) {
  return std::ranges::count(kinds, item.ItemType);
}

}  // namespace

REGISTER_COMPONENT(ItemSmallBox);
REGISTER_COMPONENT(ItemSimpleBox);
REGISTER_COMPONENT(ItemCard);

void ItemBox::Bind(Binder& bind) { BIND(bind, BtnCard, ImageIcon, ImageBoxDown, ImageQuality, TextCount, CountRoot); }

void ItemBox::SetCount(int count) {
  SetCountString(std::to_string(count));
  // SetCountString switches the count on, so the test for zero has to come second.
  CountRoot->SetActive(count != 0);
}

void ItemBox::SetCountString(const std::string& text) {
  CountRoot->SetActive(true);
  TextCount->SetText(text);
}

void ItemBox::SetCurrency(Currency currency, int count) {
  ShowFrame("0", "0");
  ShowIcon(ResMgr::GetIcon(CurrencyIcon(currency)));
  SetCount(count);
  // Either kind of token is told of as the tokens, with all that the player holds.
  const Currency told = currency >= Currency::Token ? Currency::Token : currency;
  describe_ = [told] { PopItemDesController::Shared()->OpenCurrency(told); };
}

void ItemBox::DescribeOnTap() {
  // Reads describe_ when the tap comes, so one call serves the card through later refills. Without
  // a description the tap does nothing.
  BtnCard->Clicked.Set(this, [this] {
    if (describe_) describe_();
  });
}

// Call this after the card is filled: the next ShowIcon drops the description given here, though
// the tap handler stays.
void ItemBox::DescribeOnTap(std::function<void()> describe) {
  describe_ = std::move(describe);
  DescribeOnTap();
}

void ItemBox::ShowFrame(const std::string& frame, const std::string& plate) {
  ImageQuality->SetSprite(ResMgr::GetIcon("Item_Quality_Boxs_" + frame));
  ImageBoxDown->SetSprite(ResMgr::GetIcon("Item_Quality_Down_" + plate));
}

void ItemBox::ShowIcon(std::shared_ptr<Sprite> icon, float scale) {
  ++fill_;
  describe_ = nullptr;
  ImageIcon->SetSprite(std::move(icon));
  ImageIcon->GetNode()->SetLocalScale(Vec3(scale, scale, 1));
}

void ItemBox::ShowAvatar(const std::string& skinId) {
  // Handing the current sprite back keeps the old picture up until the avatar arrives, yet resets
  // the scale, clears the description and takes a new fill number.
  ShowIcon(ImageIcon->GetSprite());
  // Remembers the number of this fill. If an avatar is asked for as fill 7 and the card then gets
  // an icon as fill 8, the avatar finds 8 and is dropped instead of covering the newer picture.
  const auto show = [this, fill = fill_](std::shared_ptr<Sprite> avatar) {
    if (fill == fill_) ImageIcon->SetSprite(std::move(avatar));
  };
  ResMgr::GetArmResource(skinId, ArmResourceType::Avatar_C, {this, show}, false);
}

bool ItemBox::IsDollPiece(const Item& item) {
  const auto* material = dynamic_cast<const ItemMaterial*>(&item);
  return material && material->BlueType == kUpgradeMaterial;
}

bool ItemBox::ShowIconOf(const Item& item) {
  // The Icon of such a piece holds a doll's id, not part of a sprite name. The doll is looked up
  // before anything is drawn, so answering false leaves the card untouched.
  if (IsDollPiece(item) && !HasOwnIcon(item)) {
    const Arms* arms = Model().DollData()->GetBaseArms(item.Icon);
    if (!arms) return false;
    ShowAvatar(arms->InitialSkinid);
  } else if (item.ItemType == ItemType::Item_Equipment) {
    ShowIcon(ResMgr::GetIcon("Icon_CharCT_" + item.Icon), kEquipmentScale);
  } else {
    ShowIcon(ResMgr::GetIcon("Icon_Item_" + item.Icon));
  }
  return true;
}

void ItemSmallBox::SetItemData(const std::string& itemId) { SetItemData(Model().ItemData()->GetItem(itemId)); }

// The pointer is kept in ItemData and in the tap's description, so the record must outlive both.
void ItemSmallBox::SetItemData(const Item* item) {
  if (!item) return;
  if (item->ItemType == ItemType::Item_Skin) {
    ShowFrame("Skin", "0");
    ShowAvatar(item->ID);
  } else if (item->ItemType == ItemType::Item_RoomSkin) {
    ShowFrame("Skin", "0");
    // A room skin without its own record shows the default room picture.
    const ItemRoomSkin* skin = Model().ItemData()->GetItemRoomSkin(item->ID);
    ShowIcon(ResMgr::GetIconOther("Icon_Item_" + (skin ? skin->Icon : std::string("ARP1000")), "icon_room"));
  } else if (ShowIconOf(*item)) {
    // Premium and diary items ignore their Rare. A piece of rarity "3" drawn as its doll gets the
    // "Debris" frame with plate "3"; one with its own icon gets "3" for both.
    const std::string rarity = IsKind(*item, {ItemType::Item_Premium, ItemType::Item_Diary}) ? "0" : item->Rare;
    ShowFrame(IsDollPiece(*item) && !HasOwnIcon(*item) ? "Debris" : rarity, rarity);
  } else {
    return;
  }
  ItemData = item;
  describe_ = [item] { PopItemDesController::Shared()->OpenView(*item); };
}

// Leaves no description behind, so the owner has to supply one if a tap should open anything.
void ItemSmallBox::SetDollPiece(const std::string& skinId) {
  ShowFrame("Debris", "0");
  ShowAvatar(skinId);
}

// An unknown doll returns before anything changes. A BaseRare of 3 gives frame and plate "5".
std::string ItemSmallBox::SetDoll(const std::string& dollId) {
  const Arms* arms = Model().DollData()->GetBaseArms(dollId);
  if (!arms) return "";
  // The frames of dolls follow those of items, two places up; a breakthrough leaves them as they are.
  const std::string rarity = std::to_string(Model().DollData()->getDolls(dollId).BaseRare + 2);
  ShowFrame(rarity, rarity);
  ShowAvatar(arms->InitialSkinid);
  describe_ = [dollId] { PopItemDesController::Shared()->OpenChar(dollId); };
  return arms->CharName;
}

void ItemSmallBox::SetTokenFree(int count) { SetCurrency(Currency::FreeToken, count); }

void ItemSmallBox::SetRes(int index, int count, float size) {
  // An index outside the enum is pulled to its nearest end: -1 becomes 0.
  SetCurrency(static_cast<Currency>(std::clamp(index, 0, static_cast<int>(Currency::TokenMoney))), count);
  // Has to follow SetCurrency, whose ShowIcon sets the scale back to 1.
  ImageIcon->GetNode()->SetLocalScale(Vec3(size, size, 1));
}

void ItemSmallBox::SetRes(std::string_view key, int count) {
  if (const auto currency = CurrencyOf(key)) SetCurrency(*currency, count);
}

void ItemSmallBox::SetExp(int count) {
  SetCustomItem(ResMgr::GetIcon("Icon_Exp"), count);
  describe_ = [] { PopItemDesController::Shared()->OpenExp(); };
}

void ItemSmallBox::SetFav(int count) {
  SetCustomItem(ResMgr::GetIcon("Icon_Item_Fav"), count);
  // Replaces the plain plate that SetCustomItem has just set, so the order matters.
  ShowFrame("0", "Fav");
  ImageQuality->SetVisible(false);
}

void ItemSmallBox::SetCustomItem(std::shared_ptr<Sprite> picture, int count) {
  ShowFrame("0", "0");
  ShowIcon(std::move(picture));
  SetCount(count);
}

void ItemSmallBox::SetCampaignPass() {
  ImageQuality->SetVisible(false);
  ImageBoxDown->SetAlpha(0);
}

void ItemSimpleBox::Bind(Binder& bind) {
  ItemBox::Bind(bind);
  BIND(bind, ImageBg, TextName);
}

// Keeps the address of the item, so a temporary must not be passed.
void ItemSimpleBox::SetItemData(const Item& item) {
  if (!ShowIconOf(item)) return;
  ItemData = &item;
  describe_ = [&item] { PopItemDesController::Shared()->OpenView(item); };
  ImageBg->SetSprite(ResMgr::GetIcon("Item_Quality_BG_" + item.Rare));
  ShowFrame(IsDollPiece(item) ? "Debris" : item.Rare, item.Rare);
  // Counts and cuts by characters, not bytes, so a multibyte name is not split. A name of eight
  // characters shows seven and "..", while one of seven fits whole.
  TextName->SetText(Utf8::Length(item.Name) > kLongestName ? Utf8::Substring(item.Name, 0, kLongestName) + ".."
                                                           : item.Name);
}

void ItemSimpleBox::SetItemData(const ItemSimpleData& data) {
  const Item* item = Model().ItemData()->GetItem(data.ItemID);
  if (!item) return;
  SetItemData(*item);
  // Kinds that come after Item_Intensive in the enum leave the count label as it was.
  if (item->ItemType <= ItemType::Item_Intensive) SetCount(data.AddNum);
  if (IsKind(*item, {ItemType::Item_Premium, ItemType::Item_Diary, ItemType::Item_BattlePass})) ShowFrame("0", "0");
}

// The base helpers such as SetOil reach this override too, so they also replace the name and
// background of an earlier item.
void ItemSimpleBox::SetCurrency(Currency currency, int count) {
  ItemBox::SetCurrency(currency, count);
  ImageBg->SetSprite(ResMgr::GetIcon("Item_Quality_BG_0"));
  TextName->SetText(CurrencyName(currency));
}

void ItemCard::Bind(Binder& bind) { BIND(bind, ItemCount, ItemName, ItemIcon); }

void ItemCard::SetItemData(const Item& item, int count) {
  SetResourceData(item.Name, count);
  // Any other kind gets an empty prefix, so its Icon must be the whole sprite name.
  const char* prefix = item.ItemType == ItemType::Item_Equipment                            ? "Icon_CharCT_"
                       : IsKind(item, {ItemType::Item_Consumable, ItemType::Item_Material}) ? "Icon_Item_"
                                                                                            : "";
  ItemIcon->SetSprite(ResMgr::GetIcon(prefix + item.Icon));
}

void ItemCard::SetResourceData(const std::string& name, int count) {
  ItemName->SetText(name);
  ItemCount->SetText("x" + AmountText(count));
}

}  // namespace velkars
