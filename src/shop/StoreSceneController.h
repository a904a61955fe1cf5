#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"
#include "model/shop/ShopLayout.h"

namespace velkars {

class ShopBoxItemPop;
class ShopCanBuyInfoPop;
class ShopChangePricePop;
class ShopCharPop;
class ShopFaAnPop;
class ShopMainViewController;
class ShopNormalItemPop;
class ShopResDesPop;
class ShopSetBirthdayPop;
class ShopSkinEnterPop;
class ShopSkinPop;
class ShopTopViewController;
class ShopUpdatePop;

// Where the store opens and what it shows first.
struct StoreAim {
  int entrance = 0, page = 0;
  std::string goodId = "0";
};

// The store: its layout, the goods of the last list by page, and the views and popups, each made when first asked for.
class StoreSceneController : public SceneRoot {
 public:
  static constexpr int kSingleGoodPage = 102;
  static constexpr int kSkinPage = 198;
  static constexpr int kEntranceSevenPage = 199;
  static constexpr int kSkinEntrance = 3;
  static constexpr int kActivityEntrance = 6;
  static constexpr char kNoGood[] = "-1";

  // Every "ChangeStoreScene" states the aim whole, so an opening left by a back tap leaves nothing for the next; each
  // goods list of the visit reads it.
  static void Aim(StoreAim aim) { aim_ = std::move(aim); }
  // A way to the store taken from within it: the store shown turns to the entrance and page of the aim, or with none
  // to its front page.
  void ShowAim();

  void InitializeScene() override;
  void OnExitScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;

  // A goods list has come: the pages are laid out afresh and the view that the aim asks for opens, or the one shown.
  void OnShopList(const ShopList& goods, const std::vector<std::shared_ptr<RandomShop>>& randomShops,
                  const std::vector<std::shared_ptr<RefreshShop>>& refreshShops);
  void UpdateShopPanelTypeDic();
  void OnItemListReturn(const ShopList& goods, const std::vector<std::shared_ptr<RandomShop>>& randomShops,
                        const std::vector<std::shared_ptr<RefreshShop>>& refreshShops);
  // A page of the layout, or none.
  const ShopPanelType* PageOf(int page) const;
  ShopList* GoodsOf(int page);
  void SetMaskShown(bool shown);
  bool IsMaskShown() const;
  // After each purchase that went through.
  void Touch();
  // Remembers the good sent for purchase, so that the next list can tell whether its price went up.
  void RememberPurchase(const Shop& good);
  void ForgetPurchase();
  // The good last ordered through the payment channel: the channel's receipt is handed in for it.
  void PayForGood(std::shared_ptr<Shop> good) { paidGood_ = std::move(good); }
  const std::shared_ptr<Shop>& PaidGood() const { return paidGood_; }

  ShopTopViewController* TopView();
  ShopMainViewController* MainView();
  ShopTopViewController* FindTopView() const;
  ShopMainViewController* FindMainView() const;
  ShopSkinEnterPop* SkinEnterPop();
  ShopFaAnPop* FaAnPop();
  ShopUpdatePop* UpdatePop();
  ShopCanBuyInfoPop* CanBuyInfoPop();
  ShopChangePricePop* ChangePricePop();
  ShopCharPop* CharPop();
  ShopNormalItemPop* NormalItemPop();
  ShopBoxItemPop* BoxItemPop();
  ShopSkinPop* SkinPop();
  ShopSetBirthdayPop* SetBirthdayPop();
  ShopResDesPop* ResDesPop();

  void Bind(Binder& bind) override;

  Ref<Node> TrfCanvasRoot, TrfPopCanvasRoot, TrfMaskRoot;
  std::map<int, ShopPanelType> ShopPanelTypeDic;
  // Pages in the order in which they first come in the server's list.
  std::vector<std::pair<int, ShopList>> ShopDic;
  std::map<int, std::shared_ptr<RandomShop>> RandomShopDic;
  std::map<int, std::shared_ptr<RefreshShop>> RefreshsShopDic;
  std::string lastShopId = kNoGood;
  int lastIndex = 0;
  std::string AutoToShopId = "0";
  bool HasActivityStore = false;
  int ActiveView = 0;

 private:
  static inline StoreAim aim_{1, 0, kNoGood};
  std::shared_ptr<Shop> paidGood_;
  Lazy<ShopSkinEnterPop> skinEnterPop_{"Prefabs/StoreScene/ShopSkinEnterPop"};
  Lazy<ShopFaAnPop> faAnPop_{"Prefabs/StoreScene/ShopFaAnPop"};
  Lazy<ShopUpdatePop> updatePop_{"Prefabs/StoreScene/ShopUpdatePop"};
  Lazy<ShopCanBuyInfoPop> canBuyInfoPop_{"Prefabs/StoreScene/ShopCanBuyInfoPop"};
  Lazy<ShopChangePricePop> changePricePop_{"Prefabs/StoreScene/ShopChangePricePop"};
  Lazy<ShopCharPop> charPop_{"Prefabs/StoreScene/ShopCharPop"};
  Lazy<ShopNormalItemPop> normalItemPop_{"Prefabs/StoreScene/ShopNormalItemPop"};
  Lazy<ShopBoxItemPop> boxItemPop_{"Prefabs/StoreScene/ShopBoxItemPop"};
  Lazy<ShopSkinPop> skinPop_{"Prefabs/StoreScene/ShopSkinPop"};
  Lazy<ShopSetBirthdayPop> birthdayPop_{"Prefabs/StoreScene/ShopSetBirthdayPop"};
  Lazy<ShopResDesPop> resDesPop_{"Prefabs/StoreScene/ShopResDesPop"};
};

}  // namespace velkars
