/*
 * Lists what the current scout run can pay out, as cards for resources, items and boxes. OpenView
 * throws away the old cards, looks up the run's configuration and builds new cards into three
 * maps, each of which finds an existing card by key so that repeated entries share one. Closing
 * destroys the cards through the callback given to Dismiss.
 */
#include "scout/ui/PopScoutKnapsack.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/ui/ScrollView.h"
#include "model/items/ItemsDataProxy.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutRewards.h"
#include "scout/ui/ScoutRewardCards.h"

namespace velkars {

REGISTER_COMPONENT(PopScoutKnapsack);

void PopScoutKnapsack::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnBack, TrfGRewardRoot, TrfSRewardRoot, SRewardScroll, OnBtnBackClick);
}

void PopScoutKnapsack::Init() {
  closeClickNum = 0;
  HideNow();
}

void PopScoutKnapsack::OpenView() {
  closeClickNum = 0;
  TopBarManager::Instance().HideTopBar();
  // Must run before SetData: a card left in the maps would take the new amounts on top of its old
  // ones.
  DestroyCards();
  SetData();
  SRewardScroll->ScrollToStart();
  Present({this, &PopScoutKnapsack::CloseView});
}

void PopScoutKnapsack::SetData() {
  const ScoutDataProxy& scout = *Model().ScoutData();
  // Stays null without a current map or a matching configuration, and the pop-up then opens with
  // no cards.
  configData = scout.SpyMap ? Lookup(scout.ScoutBaseConfigDic, scout.SpyMap->SpyId) : nullptr;
  SetRewardsData();
}

void PopScoutKnapsack::SetRewardsData() {
  // This check also covers the SpyMap access below, because SetData finds a configuration only
  // when SpyMap is set.
  if (!configData) return;
  AddResources(configData->GuaranteedRewardsBR, TrfGRewardRoot.Get(), DicGRewardCards);
  AddItems(configData->GuaranteedRewardsItem, TrfGRewardRoot.Get(), DicGRewardCards, "--道具数据配置错误");
  AddResources(configData->SuccessRewardsBR, TrfSRewardRoot.Get(), DicSRewardCards);
  AddItems(configData->SuccessRewardsItem, TrfSRewardRoot.Get(), DicSRewardCards, "--道具数据配置错误--");
  AddBoxes(Model().ScoutData()->SpyMap->BoxInfo);
}

void PopScoutKnapsack::AddResources(const std::string& list, Node* root,
                                    std::map<std::string, Ref<ScoutSettle_ItemCard>>& cards) {
  for (const auto& [key, amount] : ReadScoutList(list)) {
    // A key listed twice, say with 100 and then 50, makes one card with 100 and passes 50 to its
    // AddCount.
    if (const auto held = cards.find(key); held != cards.end()) {
      held->second->AddCount(amount);
      continue;
    }
    auto* card = Instantiate<ScoutSettle_ItemCard>(pathItemCard, root);
    card->SetRes(KeltoHelper::GetResIndex(key), amount);
    cards.emplace(key, card);
  }
}

void PopScoutKnapsack::AddItems(const std::string& list, Node* root,
                                std::map<std::string, Ref<ScoutSettle_ItemCard>>& cards, const char* complaint) {
  for (const auto& [id, amount] : ReadScoutList(list)) {
    // An unknown id is logged and skipped, and the rest of the list is still shown.
    if (!Model().ItemData()->GetItem(id)) {
      Log::Debug("{}{}", id, complaint);
      continue;
    }
    if (const auto held = cards.find(id); held != cards.end()) {
      held->second->AddCount(amount);
      continue;
    }
    auto* card = Instantiate<ScoutSettle_ItemCard>(pathItemCard, root);
    card->SetItem(id, amount);
    cards.emplace(id, card);
  }
}

void PopScoutKnapsack::AddBoxes(const std::string& list) {
  for (const auto& [id, count] : ReadScoutList(list)) {
    const ScoutBoxData* box = Lookup(Model().ScoutData()->ScoutBoxDic, id);
    if (!box) {
      Log::Debug("{}--战利品箱数据配置错误--", id);
      continue;
    }
    // Boxes are keyed by skin, not by id, so two different boxes with the same skin share the card
    // made from the first.
    if (const auto held = DicBoxCards.find(box->SkinId); held != DicBoxCards.end()) {
      held->second->AddCount(count);
      continue;
    }
    auto* card = Instantiate<ScoutSettle_BoxCard>(pathBoxCard, TrfSRewardRoot.Get());
    card->SetData(*box, count);
    DicBoxCards.emplace(box->SkinId, card);
  }
}

// Only the first press after an opening closes it; the map's HUD has no top bar to show again.
void PopScoutKnapsack::CloseView() {
  if (++closeClickNum > 1) return;
  Dismiss([this] { DestroyCards(); });
}

void PopScoutKnapsack::DestroyCards() {
  const auto destroy = [](auto& cards) {
    // The exchange empties each map before its nodes are destroyed, so no map keeps a destroyed
    // card and a repeated call finds nothing to do.
    for (const auto& [key, card] : std::exchange(cards, {})) {
      if (card) card->GetNode()->Destroy();
    }
  };
  destroy(DicBoxCards);
  destroy(DicGRewardCards);
  destroy(DicSRewardCards);
}

}  // namespace velkars
