#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class CharacterSceneController;
class GrowingPopup;
class Image;
class ItemSmallBox;
class Slider;
struct Shop;
class Text;

enum class ChacraterShopType { ResShop, ItemShop };

// Buys the item that a doll's next breakthrough lacks, from either of her two shops, on the spot. The mediator reads
// both shops before every opening and after every purchase.
class PopBuyBreakItem : public PopupWindow {
 public:
  static PopBuyBreakItem* Of(CharacterSceneController& root);
  // None until it has been made.
  static PopBuyBreakItem* Find(CharacterSceneController& root);

  void GetTwoShopData(int shopindex, std::shared_ptr<Shop> shop);
  void OpenView(const std::string& charid);
  // Fills the pop for the doll from the two shops, shown or not.
  void SetData(const std::string& charid);
  void CloseView();
  void OnBtnClick_1();
  void OnBtnClick_2();
  void OnBtnAddClick();
  void OnBtnMinusClick();
  void OnBtnExchangeClick();
  void OnBtnHelpClick();
  void SetTxtAndNum();
  void SetBtnState();

  void Bind(Binder& bind) override;

  Ref<Node> RtfShowRoot, RtfSliderRoot, RtfFillParent, RtfHandleParent, TrfItemRoot, TrfBuyNumRoot, TrfBtnHelpRoot;
  Ref<Button> BtnClose, BtnTgl_1, BtnTgl_2, BtnAdd, BtnMinus, BtnExhange, BtnHelp;
  Ref<Image> ImgBtnBg_1, ImgBtnBg_2, ImgItem_1, ImgItem_2, ImgCost, ImgItem;
  Ref<Text> TxtItemName, TxtItemDec, TxtItemCost, TxtCost, TxtUseNum, TxtPriceNum, TxtBuyNum;
  Ref<Slider> Slider_Buy;
  Ref<GrowingPopup> PopChangePrice, PopCanBuyInfo;
  Ref<Text> TxtChangePrice, TxtCanBuyInfo;
  std::vector<std::string> SptBtnExBgs;

  std::string dollId, reqItemId;
  int reqItemNum = 0;
  std::shared_ptr<Shop> shopData_1, shopData_2, curShopData;
  Ref<ItemSmallBox> itemSmall;
  int curPrice = 0, holdNum = 0, unitItemNum = 0, totalCount = 0, maxiumCount = 0, redeemedCount = 0, resBuyCount = 0;
  int curBreakNeed = 0, curIndex = -1;
  ChacraterShopType ShopType = ChacraterShopType::ResShop;

 private:
  void SetItemData();
  void SetItemCost();
  void SetBtnImgIcon(const Shop& shop);
  bool SetExchangeData(const Shop& shop);
  void SetSlideLimit();
  void SelectTab(ChacraterShopType type);
  int Cap() const;
};

}  // namespace velkars
