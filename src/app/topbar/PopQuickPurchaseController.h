#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CostRow;
class GrowingPopup;
struct Shop;
class Text;

// Tops up a resource without leaving the screen; for tokens it shows the balance and the way to the store.
class PopQuickPurchaseController : public Component {
 public:
  static PopQuickPurchaseController* Shared();

  // Does not open for a good without a price.
  void OpenPopBuyRes(std::shared_ptr<Shop> shop);
  void OpenPopBuyToken();

  void Bind(Binder& bind) override;

 private:
  void ShowReward();
  void OnBtnBuyResClick();
  void OnBtnToStoreClick();
  void OnBtnPopCanBuyInfoClick();

  Ref<GrowingPopup> TrfPopBuyNormalRes, TrfPopDes, TrfPopToken;
  Ref<Button> BtnBuyRes, BtnResPopToStore, BtnPopCanBuyInfo;
  Ref<CostRow> PriceRow, RewardRow;
  Ref<Text> TextCanBuyCount, TextContent, TextTokenFree, TextTokenMoney, TextToken;
  std::shared_ptr<Shop> TempShop;
};

}  // namespace velkars
