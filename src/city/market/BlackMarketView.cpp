/*
 * Shows the recipes of one market tab, filtered and sorted, along with the market's level and its
 * upgrade button. OpenView stores the map and resets the tab, filter and direction; taps then
 * change that state and call UpdateLeftUI, which rebuilds the list from it. Each row works out
 * whether its recipe can be afforded and opens the crafting popup. The sort popup writes the
 * public filter and comes back through UpdateShowCard.
 */
#include "city/market/BlackMarketView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "city/MainCitySceneController.h"
#include "city/map/MainCityBuildItem.h"
#include "city/map/MainCityView.h"
#include "city/market/BlackMarketPopups.h"
#include "city/popups/MainCityUpgradeDesPop.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemCraft.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

// One recipe of the list.
class BlackMarketItem : public Component {
 public:
  void SetUI(const Recipe& recipe) {
    recipe_ = recipe;
    const ItemCraft& craft = *recipe.craft;
    GetNode()->SetName(craft.Craftid);
    recipe.ShowCards(*mItemSmallBox1, *mItemSmallBox2);
    // Set after ShowCards, which has just called DescribeOnTap on this card, so that a tap here
    // leads to crafting.
    mItemSmallBox2->BtnCard->Clicked.Set(this, &BlackMarketItem::OnTransaction);
    TextName->SetText(recipe.made->Name);

    hasFull = recipe.taken->NowNum >= craft.ItemNumReq;
    // A free recipe passes even with nothing held, since 0 >= 0.
    hasFullRes = recipe.funds.held >= recipe.price;
    ShowAmount(*TextNeedCount, fmt::format("{}/{}", recipe.taken->NowNum, craft.ItemNumReq), hasFull);
    ShowAmount(*TextHasResCount, std::to_string(recipe.price), hasFullRes);
    ImageRes->SetVisible(recipe.price != 0);
    if (recipe.price != 0) ImageRes->SetSprite(ResMgr::GetIcon(recipe.funds.icon));
    TrfArrow->SetActive(hasFull && hasFullRes);

    const CampaignEvent* stage =
        craft.CampaignEventReq.empty() ? nullptr : Model().CampaignData()->GetEvent(craft.CampaignEventReq);
    // Without a required stage, or when none is found, the row shows no lock.
    BtnLock->SetActive(stage && stage->State < CampaignEvent::kCleared);
    if (stage) TextLockDes->SetText(CodeText("416", stage->EventName));
  }

 private:
  void Bind(Binder& bind) override {
    BIND(bind, TextName, TextNeedCount, TextHasResCount, TextLockDes, ImageRes, TrfArrow, BtnLock, mItemSmallBox1,
         mItemSmallBox2, OnTransaction);
  }

  static void ShowAmount(Text& label, const std::string& amount, bool isEnough) {
    label.SetText(amount);
    label.SetColor(isEnough ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
  }

  void OnTransaction() {
    // The item is tested first, so a player short of both item and resource gets message 417, and
    // 418 only when the resource alone is missing.
    if (!hasFull || !hasFullRes) return Toast(CodeText(hasFull ? "418" : "417"));
    if (auto* city = GameMediator::Shown<MainCitySceneController>())
      city->Pop<BlackMarketUpgradePop>()->OpenView(*recipe_->craft);
  }

  Ref<Text> TextName, TextNeedCount, TextHasResCount, TextLockDes;
  Ref<Image> ImageRes;
  Ref<Node> TrfArrow, BtnLock;
  Ref<ItemSmallBox> mItemSmallBox1, mItemSmallBox2;
  std::optional<Recipe> recipe_;
  bool hasFull = false, hasFullRes = false;
};
REGISTER_COMPONENT(BlackMarketItem);

// A decoration that sways between its place and another.
class BlackMarkItemLoop : public Component {
  void Bind(Binder& bind) override { BIND(bind, Target, time); }
  void OnStart() override { Tween::LocalMove(this, Target, time).Loops(-1, LoopType::Yoyo); }

  Vec3 Target{0, 0, 0};
  float time = 1;
};
REGISTER_COMPONENT(BlackMarkItemLoop);

}  // namespace

REGISTER_COMPONENT(BlackMarketView);

void BlackMarketView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ScrollRect, CGRoot, BtnTypeArray, BtnUpgrade, BtnUpAndDown, TextLevel, TrfCanUpgrade, TrfEmpty,
       OnBtnLeftClick, OnBtnUpAndDownClick, OnBtnSortClick, OnBtnUpgradeClick);
}

// Needs map_, so it may be called only after OpenView. The market is read afresh each time, which
// keeps its level current after an upgrade.
MainCityBuildItem& BlackMarketView::Market() const {
  return *map_->MainCityBuildItemArray.at(MainCityView::kMarketIndex);
}

void BlackMarketView::OpenView(MainCityView& map) {
  map_ = &map;
  RestSort();
  CurrSelect = 0;
  SortUpAndDown = false;
  // The building popups take their building from the map's ActiveuildItem, so the upgrade button
  // depends on this. OnPanelClose clears it again.
  map.ActiveuildItem = &Market();
  SetVisible(true);
  Tween::Fade(CGRoot, 1, 0.4f);
  UpdateLeftUI(false);
  ReportLoaded();
}

void BlackMarketView::OnPanelClose() {
  SetVisible(false);
  // Stops a fade-in that is still running, which would otherwise raise the alpha again after it is
  // set to 0.
  Tween::KillAll(CGRoot.Get());
  CGRoot->SetAlpha(0);
  if (map_) map_->ActiveuildItem = nullptr;
  isClosing = false;
}

void BlackMarketView::ShowTabs() {
  for (int tab = 0; const Ref<Toggle>& button : BtnTypeArray) {
    // Tabs count from 0 and levels from 1: at level 2, tabs 0 and 1 are open and tab 2 is locked.
    button->GetNode()->Require("Lock")->SetActive(tab >= Market().Level);
    button->SetOnWithoutNotify(tab++ == CurrSelect);
  }
}

void BlackMarketView::UpdateLeftUI(bool toTop) {
  // Nothing to show before its first opening.
  if (!map_) return;
  ShowTabs();
  std::vector<Recipe> recipes;
  for (const auto& [id, craft] : BaseDataLibrary::Instance().ItemCraftDic) {
    // BuildReq counts from 1, so tab 0 lists the recipes that ask for level 1.
    if (craft->BuildReq != CurrSelect + 1) continue;
    if (const Recipe recipe(*craft); filter.Passes(recipe.made->Rare, craft->Tier)) recipes.push_back(recipe);
  }
  std::ranges::stable_sort(recipes, [this](const Recipe& first, const Recipe& second) {
    if (first.made->Rare == second.made->Rare) return first.craft->Sort < second.craft->Sort;
    // With SortUpAndDown false, "4" comes before "2"; true turns that round. Equal rarities follow
    // Sort upwards in both directions, and recipes that still tie keep the dictionary's order.
    return (first.made->Rare < second.made->Rare) == SortUpAndDown;
  });
  TrfEmpty->SetActive(recipes.empty());
  // The callback holds its own copy of the recipes, because the list may fill rows while
  // scrolling, after this function has returned.
  ScrollRect->Show<BlackMarketItem>(static_cast<int>(recipes.size()),
                                    [recipes](BlackMarketItem& row, int index) { row.SetUI(recipes.at(index)); });
  if (toTop) ScrollRect->ScrollToStart();

  TextLevel->SetText(CodeText("common.level", Market().Level));
  BtnUpAndDown->Icon()->SetSprite(SortUpAndDown ? "Icons/arrow-up" : "Icons/arrow-down");
  BtnUpgrade->SetInteractable(Market().NextBuild());
  TrfCanUpgrade->SetActive(Market().NextBuild());
}

void BlackMarketView::OnBtnLeftClick(int tab) {
  // Runs before the level test, so tapping a locked tab clears the filter as well. The redraw
  // below then puts the toggles back on the tab still selected.
  RestSort();
  if (tab >= Market().Level) {
    Toast(CodeText("419"));
    return UpdateLeftUI(false);
  }
  CurrSelect = tab;
  UpdateShowCard();
}

void BlackMarketView::OnBtnUpAndDownClick() {
  SortUpAndDown = !SortUpAndDown;
  UpdateLeftUI(false);
}

void BlackMarketView::OnBtnSortClick() {
  if (auto* city = GameMediator::Shown<MainCitySceneController>()) city->Pop<BlackMarketSortPop>()->OpenView();
}

void BlackMarketView::OnBtnUpgradeClick() {
  if (auto* city = GameMediator::Shown<MainCitySceneController>()) city->Pop<MainCityUpgradeDesPop>()->OpenView();
}

}  // namespace velkars
