#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "app/Currency.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class Image;
struct Item;
struct ItemSimpleData;
struct Sprite;
class Text;

// What the square cards for an item, a currency or a doll share. The owner says what a tap does.
class ItemBox : public Component {
 public:
  // 0 hides the count.
  void SetCount(int count);
  void SetCountString(const std::string& text);

  virtual void SetCurrency(Currency currency, int count);
  void SetOil(int count) { SetCurrency(Currency::Oil, count); }
  void SetIron(int count) { SetCurrency(Currency::Iron, count); }
  void SetDiamond(int count) { SetCurrency(Currency::Diamond, count); }
  void SetIntenCoin(int count) { SetCurrency(Currency::IntenCoin, count); }
  void SetBulidCoin(int count) { SetCurrency(Currency::BuildCoin, count); }
  void SetToken(int count) { SetCurrency(Currency::Token, count); }

  // Makes a tap open the description of whatever the card shows then.
  void DescribeOnTap();
  // The same with the owner's own description, for faces that have none of their own.
  void DescribeOnTap(std::function<void()> describe);

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;
  Ref<Image> ImageIcon, ImageBoxDown, ImageQuality;
  Ref<Text> TextCount;
  const Item* ItemData = nullptr;
  std::any TempObject;  // The owner's.

 protected:
  void ShowFrame(const std::string& frame, const std::string& plate);
  void ShowIcon(std::shared_ptr<Sprite> icon, float scale = 1);
  void ShowAvatar(const std::string& skinId);
  // The icon of an item by the rules common to both cards. False, and nothing shown, for the piece of an unknown doll.
  bool ShowIconOf(const Item& item);
  static bool IsDollPiece(const Item& item);

  Ref<Node> CountRoot;
  std::function<void()> describe_;

 private:
  int fill_ = 0;
};

// The standard card, "Prefabs/General/ItemSmallBox": 112 by 112.
class ItemSmallBox : public ItemBox {
 public:
  // An unknown item leaves the card as it was. These and SetDoll do not touch the count.
  void SetItemData(const std::string& itemId);
  void SetItemData(const Item* item);
  // Answers her name, or "" for an unknown doll.
  std::string SetDoll(const std::string& dollId);
  // Pieces of a doll drawn as the doll, in the plain pieces' frame whatever their rarity.
  void SetDollPiece(const std::string& skinId);

  void SetTokenMoney(int count) { SetCurrency(Currency::TokenMoney, count); }
  void SetTokenFree(int count);
  void SetRes(int index, int count, float size = 1);
  void SetRes(std::string_view key, int count);
  void SetExp(int count);
  void SetFav(int count);
  void SetCustomItem(std::shared_ptr<Sprite> picture, int count);
  void SetCampaignPass();
};

// The larger card of lists, with a name: "Prefabs/General/ItemSimpleBox".
class ItemSimpleBox : public ItemBox {
 public:
  void SetItemData(const Item& item);
  void SetItemData(const ItemSimpleData& data);
  void SetCurrency(Currency currency, int count) override;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImageBg;
  Ref<Text> TextName;
};

// A row of icon, name and count: "Prefabs/General/ItemCard".
class ItemCard : public Component {
 public:
  void SetItemData(const Item& item, int count);
  void SetResourceData(const std::string& name, int count);

  void Bind(Binder& bind) override;

 private:
  Ref<Text> ItemCount, ItemName;
  Ref<Image> ItemIcon;
};

}  // namespace velkars
