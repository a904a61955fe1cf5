#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "model/RowFormats.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Text;
struct ItemRoomSkin;
struct RoomGoods;

// A tag of the store's or the warehouse's bar: a goods type (MainTag -1), a main tag (SecTag -1) or a sub-tag.
class RoomTag : public Component {
 public:
  void SetData(const std::string& caption, int type, int mainTag, int secTag);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  Ref<Button> Btn;
  int Type = 0;
  int MainTag = -1;
  int SecTag = -1;

 private:
  Ref<Image> ImgBG;
  Ref<Text> TxtName;
  std::vector<std::shared_ptr<Sprite>> TagSprites;  // Unselected, selected.
  Color SelectedColor;                              // of the caption on the selected look
};

// A room set on sale, or bought and kept in the warehouse.
class RoomSetCard : public Component {
 public:
  void SetShopData(const RoomGoods& goods);
  void SetWarehouseData(const RoomGoods& goods);

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard, BtnInfo;
  CountMap ItemDic;

 private:
  Ref<CanvasGroup> RootCG;
  Ref<Image> ImgBG, ImgRes, ImgItem;
  Ref<Text> TxtPriceRes, TxtPriceItem, TxtCountDown, TxtName;
  Ref<Node> ResPriceRoot, ItemPriceRoot, ImgOr, CountDownRoot, PurchaseRoot;
};

// A doll's room look on sale.
class RoomSkinCard : public Component {
 public:
  void SetShopData(const RoomGoods& goods);

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;
  const ItemRoomSkin* ItemData = nullptr;

 private:
  Ref<CanvasGroup> RootCG;
  Ref<Image> ImgRes, ImgItem, ImgIcon;
  Ref<Text> TxtCountDown, TxtName, TxtPriceRes, TxtPriceItem;
  Ref<Node> CountDownRoot, ItemPriceRoot, ResPriceRoot, ImgOr;
};

// The dorm store: a bar of goods types and their tags, and the goods under the chosen one.
class RoomStorePanel : public UIPanel {
 public:
  static constexpr char kName[] = "StoreView";

  void LoadPanel();
  void LoadStorePanel();
  // The buy counts could not be had: the list stays as it was, and takes input again.
  void OnStoreInfoFailed();
  void ShowList(int type, int mainTag, int secTag);
  // After a purchase the list of the current tag shows the new counts.
  void ShowCurrentList();
  void OnBtnTag(RoomTag& tag);
  void OnBtnBack();
  void ShowMainTag(bool shown);
  void OnBtnFurnitureStore(const std::string& id);
  void OnBtnRoomSetStore(const std::string& id);
  void OnBtnSkinStore(const std::string& id);
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  Ref<RoomTag> SelectedTag, SelectedSecTag;

 private:
  void LoadMainTag();
  void LoadSecTag(int type, int mainTag);
  RoomTag& AddTag(const Template& from, Node& into, const std::string& caption, int type, int mainTag, int secTag);
  void GenerateCard(int type, const std::vector<std::string>& ids);
  const RoomGoods* Buyable(const std::string& id) const;

  Ref<Node> MainTagRoot, SecTagRoot, MainTagContent, SecTagContent;
  Ref<Node> FurnitureRoot, RoomSetRoot, SkinRoot, FurnitureContent, RoomSetContent, SkinContent;
  Ref<Image> ImgSideBG, ImgBG;
  Template MainTagObj, SecTagObj, FurnitureObj, RoomSetObj, SkinObj;
  std::vector<std::shared_ptr<Sprite>> SideBGSprites, BGSprites;
  std::vector<Ref<RoomTag>> maintaglist, mainsectaglist, sectaglist;
  bool hastag = false;
  bool sectagload = false;
  int maintag = -1;
  int secmaintag = -1;
};

}  // namespace velkars
