/*
 * Holds the store scene together: it asks for the goods list, sorts the answer into pages and
 * decides which view shows it. OnShopList rebuilds the layout first, then files the goods by page,
 * then opens the main view or the front page according to aim_. The views read the results back
 * through PageOf, GoodsOf and the public maps. The aim is static and outlives a scene, while the
 * remembered purchase spans the time from an order to the next list. Views and popups are made on
 * first request, and those with an Init get it once, at that moment.
 */
#include "shop/StoreSceneController.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/SdkSupport.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "shop/ShopMainView.h"
#include "shop/ShopPopups.h"
#include "shop/ShopTopView.h"
#include "ui/popup/ShopSetBirthdayPop.h"

namespace velkars {
namespace {

// A request that failed on the network ends the store's purchase, unless the pass's own is the one under way.
[[maybe_unused]] const bool kHooked = Hooks().NetworkErrorShown.Add([] {
  auto* root = GameMediator::Shown<StoreSceneController>();
  // The pass check keeps a failure there from wiping what the store remembers of its own purchase.
  if (Sdk::IsInPassScene() || !root) return;
  root->ForgetPurchase();
  root->SetMaskShown(false);
});

// A purchase that ended without a receipt drops the mask and the good remembered for it.
[[maybe_unused]] const bool kAbandonHooked = PellmarCallBackListerner::PurchaseAbandoned().Add([] {
  auto* root = GameMediator::Shown<StoreSceneController>();
  if (!root) return;
  root->SetMaskShown(false);
  root->ForgetPurchase();
});

}  // namespace

REGISTER_COMPONENT(StoreSceneController);

void StoreSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfCanvasRoot, TrfPopCanvasRoot, TrfMaskRoot);
}

void StoreSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Its goods come with its first list, which opens the panel that the way to the store aims at.
  ForgetPanelsOfEarlierLoad();
  // With panels still on its stack the store is being returned to, and no new list is asked for
  // here.
  if (PanelManager::Instance().isStackEmpty("StoreScene")) NotificationHandler::Send("GetShopList");
}

void StoreSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  for (Node* root : {TrfCanvasRoot.Get(), TrfPopCanvasRoot.Get()}) root->DestroyChildren();
  // From here until the next list PageOf finds nothing.
  ShopPanelTypeDic.clear();
}

void StoreSceneController::LoadPanel(const std::string& name, const Body& values) {
  // The base class runs first for both panel names; the views are opened after it.
  SceneRoot::LoadPanel(name, values);
  if (name == "ShopTopView") return TopView()->OpenView();
  if (name != "ShopMainView") return;
  const Notification entry("", values);
  // The three values are entrance, page and good, in the order in which OnShopList, ShowAim and
  // the front page pass them.
  if (values.size() == 3) return MainView()->OpenView(entry.Int(0), entry.Int(1), entry.Text(2));
  // Reopened by the way back into a store that the cache kept, the page is built already and shows at once.
  MainView()->OpenView();
  LoadComplete(MainView());
}

void StoreSceneController::OnShopList(const ShopList& goods,
                                      const std::vector<std::shared_ptr<RandomShop>>& randomShops,
                                      const std::vector<std::shared_ptr<RefreshShop>>& refreshShops) {
  // The layout has to come first: OnItemListReturn drops goods and shops whose page PageOf does
  // not find, so an empty layout would leave the store empty.
  UpdateShopPanelTypeDic();
  OnItemListReturn(goods, randomShops, refreshShops);
  const Body target{aim_.entrance, aim_.page, aim_.goodId};
  if (aim_.entrance != 0) {
    // A main view that exists is reopened without the aim's values; the aim is passed on only when
    // the view has yet to be made.
    if (auto* main = FindMainView()) return main->OpenView();
    return LoadPanel("ShopMainView", target);
  }
  if (FindTopView()) {
    // The front page hides itself when it opens an entrance, so both views may exist; the active
    // main view takes precedence.
    auto* main = FindMainView();
    if (main && main->IsActiveAndEnabled()) return main->OpenView();
    return TopView()->OpenView();
  }
  LoadPanel("ShopTopView", target);
}

void StoreSceneController::ShowAim() {
  auto* main = FindMainView();
  const bool isMainShown = main && main->IsActiveAndEnabled();
  // Entrance 0 stands for the front page. If the main view is not active there is nothing to turn
  // back from.
  if (aim_.entrance == 0) {
    if (!isMainShown) return;
    // No page turns the store to its front page, as a store opened so shows it: the way back then leaves the store.
    main->OnPanelClose();
    PanelManager::Instance().ClearStack(SceneName);
    return LoadPanel("ShopTopView", {aim_.entrance, aim_.page, aim_.goodId});
  }
  // An active main view changes store in place; otherwise the panel is loaded, as on a first
  // opening.
  if (isMainShown) return main->ShopMainViewLeftCtrl->ChangeStore(aim_.entrance, aim_.page, aim_.goodId, false);
  LoadPanel("ShopMainView", {aim_.entrance, aim_.page, aim_.goodId});
}

void StoreSceneController::UpdateShopPanelTypeDic() {
  ShopPanelTypeDic.clear();
  const PlayerDataProxy& player = *Model().PlayerData();
  const ItemsDataProxy& items = *Model().ItemData();
  for (const auto& [number, row] : ShopData::ReadLayout(GameManager::Instance->UseResPath)) {
    ShopPanelType page = ShopPanelType::FromRow(row, player, items);
    // Pages are keyed by their Type, not by the row's number in the layout, and of two rows with
    // one Type the first stays.
    ShopPanelTypeDic.emplace(page.Type, std::move(page));
  }
}

// The pointer leads into the map, so it must not be kept past the next UpdateShopPanelTypeDic or
// the exit from the scene, both of which clear it.
const ShopPanelType* StoreSceneController::PageOf(int page) const {
  const auto found = ShopPanelTypeDic.find(page);
  return found == ShopPanelTypeDic.end() ? nullptr : &found->second;
}

// A linear search, because ShopDic is a vector that keeps the server's order of pages. Adding a
// page may move the entries, so the pointer must not be held across that.
ShopList* StoreSceneController::GoodsOf(int page) {
  const auto found = std::ranges::find(ShopDic, page, &std::pair<int, ShopList>::first);
  return found == ShopDic.end() ? nullptr : &found->second;
}

void StoreSceneController::OnItemListReturn(const ShopList& goods,
                                            const std::vector<std::shared_ptr<RandomShop>>& randomShops,
                                            const std::vector<std::shared_ptr<RefreshShop>>& refreshShops) {
  ShopDic.clear();
  RandomShopDic.clear();
  RefreshsShopDic.clear();
  for (const auto& shop : randomShops) {
    // If the server sends two shops for one page, the first is kept.
    if (PageOf(shop->Type)) RandomShopDic.try_emplace(shop->Type, shop);
  }
  for (const auto& shop : refreshShops) {
    if (PageOf(shop->Type)) RefreshsShopDic.try_emplace(shop->Type, shop);
  }
  HasActivityStore = false;
  for (const auto& good : goods) {
    const ShopPanelType* page = PageOf(good->Type);
    if (!page) continue;
    // Index is the good's price step. A good bought at step 1 that comes back at step 2 opens the
    // notice; one that comes back at step 1 does not. A good whose page is not in the layout never
    // gets this far.
    if (lastShopId != kNoGood && good->ID == lastShopId && lastIndex < good->Index) {
      ChangePricePop()->OpenView(*good);
      lastIndex = 0;
    }
    ShopList* list = GoodsOf(good->Type);
    if (!list) list = &ShopDic.emplace_back(good->Type, ShopList{}).second;
    list->push_back(good);
    // One good on a page of the activity entrance is enough; the front page reads the flag to show
    // or hide that button.
    if (page->StoreType == kActivityEntrance) HasActivityStore = true;
  }
  // Sorting works within each page and leaves the order of the pages alone.
  for (auto& [page, list] : ShopDic) SortGoods(list);
}

void StoreSceneController::SetMaskShown(bool shown) { TrfMaskRoot->SetActive(shown); }

bool StoreSceneController::IsMaskShown() const { return TrfMaskRoot->IsActive(); }

void StoreSceneController::Touch() {
  if (auto* main = FindMainView()) main->ShopMainViewLeftCtrl->TouchModel();
}

void StoreSceneController::RememberPurchase(const Shop& good) {
  // The ID and step are copied because the next list replaces the goods with new objects.
  lastShopId = good.ID;
  lastIndex = good.Index;
}

// The good held in paidGood_ stays, since it belongs to the payment channel's receipt and not to
// the price notice.
void StoreSceneController::ForgetPurchase() {
  lastShopId = kNoGood;
  lastIndex = 0;
}

ShopTopViewController* StoreSceneController::TopView() {
  // This has to be asked before Panel makes the view. Running Init twice would connect the front
  // page's buttons twice, and one tap would open a store two times.
  const bool isNew = !FindTopView();
  auto* view = Panel<ShopTopViewController>("ShopTopView");
  if (isNew) view->Init();
  return view;
}

ShopMainViewController* StoreSceneController::MainView() {
  const bool isNew = !FindMainView();
  auto* view = Panel<ShopMainViewController>("ShopMainView");
  if (isNew) view->Init();
  return view;
}

ShopTopViewController* StoreSceneController::FindTopView() const {
  return FindPanel<ShopTopViewController>("ShopTopView");
}

ShopMainViewController* StoreSceneController::FindMainView() const {
  return FindPanel<ShopMainViewController>("ShopMainView");
}

// This popup, CanBuyInfoPop and ChangePricePop have no Init. The others pass a callback that runs
// theirs on the newly made popup; one that gains an Init needs the same.
ShopSkinEnterPop* StoreSceneController::SkinEnterPop() { return skinEnterPop_.Under(TrfPopCanvasRoot); }
ShopFaAnPop* StoreSceneController::FaAnPop() {
  return faAnPop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}
ShopUpdatePop* StoreSceneController::UpdatePop() {
  return updatePop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}
ShopCanBuyInfoPop* StoreSceneController::CanBuyInfoPop() { return canBuyInfoPop_.Under(TrfPopCanvasRoot); }
ShopChangePricePop* StoreSceneController::ChangePricePop() { return changePricePop_.Under(TrfPopCanvasRoot); }
ShopCharPop* StoreSceneController::CharPop() {
  return charPop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}
ShopNormalItemPop* StoreSceneController::NormalItemPop() {
  return normalItemPop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}
ShopBoxItemPop* StoreSceneController::BoxItemPop() {
  return boxItemPop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}
ShopSkinPop* StoreSceneController::SkinPop() {
  return skinPop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}
ShopSetBirthdayPop* StoreSceneController::SetBirthdayPop() {
  return birthdayPop_.Under(TrfPopCanvasRoot, [](ShopSetBirthdayPop& made) { made.Init(); });
}
ShopResDesPop* StoreSceneController::ResDesPop() {
  return resDesPop_.Under(TrfPopCanvasRoot, [](auto& made) { made.Init(); });
}

}  // namespace velkars
